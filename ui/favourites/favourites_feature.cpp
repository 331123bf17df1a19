#include "ui/favourites/favourites_feature.h"

#include "ui/output_box.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>

namespace velmora {

namespace {

// Not run modally here: its window may close while the message is open,
// and the user may keep names meanwhile.
void ShowMessageBox(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

FavouritesFeature::FavouritesFeature(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_store(folder)
    , m_notify(ShowMessageBox)
{
    // After the change that ran into it has ended: a message box runs its
    // own event loop, in which the user may already keep the next name.
    connect(&m_store, &FavouritesStore::problem, this, &FavouritesFeature::tell, Qt::QueuedConnection);
}

FavouritesFeature::~FavouritesFeature()
{
    delete m_window;
}

void FavouritesFeature::setExportPathChooser(FavouritesWindow::ExportPathChooser chooser)
{
    m_chooseExportPath = std::move(chooser);
    if (m_window && m_chooseExportPath)
        m_window->setExportPathChooser(m_chooseExportPath);
}

void FavouritesFeature::attach(OutputBox *box)
{
    connect(box, &OutputBox::contextMenuOpening, this, [this, box](QMenu *menu, const QStringList &names) {
        menu->addSeparator();
        QAction *keep = menu->addAction(QStringLiteral("收藏"));
        keep->setObjectName(QStringLiteral("keepFavourite"));
        keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        keep->setEnabled(!names.isEmpty());
        connect(keep, &QAction::triggered, this, [this, box, names] { keepFromBox(box, names); });
        QAction *open = menu->addAction(QStringLiteral("收藏夹…"));
        open->setObjectName(QStringLiteral("openFavourites"));
        connect(open, &QAction::triggered, this, &FavouritesFeature::showWindow);
    });
    auto *keep = new QAction(box);
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keep->setShortcutContext(Qt::WidgetShortcut);
    connect(keep, &QAction::triggered, this, [this, box] { keepFromBox(box, box->namesAtCursor()); });
    box->addAction(keep);
}

int FavouritesFeature::add(const QStringList &names, NameKind kind)
{
    QList<Favourite> favourites;
    for (const QString &name : names)
        favourites.append(Favourite{name, KindLabel(kind), {}});
    return m_store.add(favourites);
}

void FavouritesFeature::keepFromBox(OutputBox *box, const QStringList &names)
{
    if (names.isEmpty())
        return;
    const int added = add(names, box->kind());
    // A word where the user looks, so that Ctrl+D is seen to have worked.
    QString note = added == 0 ? QStringLiteral("已在收藏夹中") : QStringLiteral("已收藏 %1 个名字").arg(added);
    if (m_store.hasUnsavedChanges())
        note += QStringLiteral("（没有保存）");
    const QPoint at = box->viewport()->mapToGlobal(box->cursorRect().bottomLeft());
    QToolTip::showText(at, note, box);
}

FavouritesWindow *FavouritesFeature::showWindow()
{
    if (!m_window) {
        m_window = new FavouritesWindow(&m_store, m_reading);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        if (m_chooseExportPath)
            m_window->setExportPathChooser(m_chooseExportPath);
        connect(m_window, &FavouritesWindow::problem, this, &FavouritesFeature::tell);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

void FavouritesFeature::tell(const QString &message)
{
    QWidget *parent = m_window && m_window->isActiveWindow() ? m_window.data() : QApplication::activeWindow();
    m_notify(parent, message);
}

}  // namespace velmora
