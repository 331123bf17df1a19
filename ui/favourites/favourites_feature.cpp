#include "ui/favourites/favourites_feature.h"

#include "ui/favourites/favourites_export_file.h"
#include "ui/kit/passing_note.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace velmora {

namespace {

// Not run modally here: its window may close while the message is open,
// and the user may keep names meanwhile.
void ShowMessageBox(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, ToQString(kFavouritesMessageTitle), message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

FavouritesFeature::UnsavedChoice AskAboutUnsaved(QWidget *parent, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, ToQString(kFavouritesMessageTitle),
                    ToQString(UnsavedQuestion(CoreText(reason))), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("unsavedFavouritesBox"));
    QPushButton *retry = box.addButton(ToQString(kRetryCaption), QMessageBox::AcceptRole);
    QPushButton *exportList = box.addButton(ToQString(kExportCaption), QMessageBox::ActionRole);
    QPushButton *discard = box.addButton(ToQString(kDiscardCaption), QMessageBox::DestructiveRole);
    retry->setObjectName(QStringLiteral("retryButton"));
    exportList->setObjectName(QStringLiteral("exportButton"));
    discard->setObjectName(QStringLiteral("discardButton"));
    // Enter and Esc both do what loses nothing.
    box.setDefaultButton(retry);
    box.setEscapeButton(retry);
    box.exec();
    if (box.clickedButton() == discard)
        return FavouritesFeature::UnsavedChoice::Discard;
    if (box.clickedButton() == exportList)
        return FavouritesFeature::UnsavedChoice::Export;
    return FavouritesFeature::UnsavedChoice::Retry;
}

// One of the program's windows, whose closing may end it: not a message box,
// dialog, tooltip or menu.
bool IsProgramWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->isVisible() && widget->windowType() == Qt::Window &&
           widget->testAttribute(Qt::WA_QuitOnClose);
}

}  // namespace

FavouritesFeature::FavouritesFeature(const std::filesystem::path &folder, QObject *parent)
    : QObject(parent)
    , m_keeper(folder)
    , m_notify(ShowMessageBox)
    , m_askUnsaved(AskAboutUnsaved)
{
    // After the change that ran into it has ended: a message box runs its
    // own event loop, in which the user may already keep the next name.
    connect(&m_keeper, &FavouritesKeeper::problem, this, &FavouritesFeature::tell, Qt::QueuedConnection);
    if (qApp)
        qApp->installEventFilter(this);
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
    connect(box, &OutputBox::contextMenuOpening, this,
            [this, box](QMenu *menu, const QStringList &names, const QList<int> &lines) {
        menu->addSeparator();
        QAction *keep = menu->addAction(ToQString(kKeepEntry.text));
        keep->setObjectName(ObjectName(kKeepEntry.name));
        keep->setStatusTip(ToQString(kKeepEntry.statusTip));
        keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        keep->setEnabled(!names.isEmpty());
        connect(keep, &QAction::triggered, this, [this, box, lines] { keepFromBox(box, lines); });
        QAction *open = menu->addAction(ToQString(kOpenFavouritesEntry.text));
        open->setObjectName(ObjectName(kOpenFavouritesEntry.name));
        open->setShortcut(OpenFavouritesKeys());
        open->setStatusTip(ToQString(kOpenFavouritesEntry.statusTip));
        connect(open, &QAction::triggered, this, &FavouritesFeature::showWindow);
    });
    auto *keep = new QAction(box);
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keep->setShortcutContext(Qt::WidgetShortcut);
    connect(keep, &QAction::triggered, this, [this, box] { keepFromBox(box, box->linesAtCursor()); });
    box->addAction(keep);
}

int FavouritesFeature::add(const QStringList &names, NameKind kind)
{
    return m_keeper.add(names, kind).added;
}

void FavouritesFeature::keepFromBox(OutputBox *box, const QList<int> &lines)
{
    if (lines.isEmpty())
        return;
    QStringList names;
    std::vector<int> partLengths;
    for (const int line : lines) {
        names.append(box->lineText(line));
        partLengths.push_back(box->partLengthAt(line));
    }
    const FavouritesKeeper::Kept kept = m_keeper.add(names, box->kind(), partLengths);
    // A word where the user looks, so that the command is seen to have
    // worked, also when a closing menu moves the focus.
    const QString note = ToQString(KeptNote(kept.added, kept.refused, m_keeper.hasUnsavedChanges(), box->kind()));
    const QPoint at = box->viewport()->mapToGlobal(box->cursorRect().bottomLeft());
    ShowPassingNote(box, at, note);
}

FavouritesWindow *FavouritesFeature::showWindow()
{
    if (!m_window) {
        m_window = new FavouritesWindow(&m_keeper, m_reading);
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

QKeySequence OpenFavouritesKeys()
{
    return QKeySequence(ToQString(kOpenFavouritesKeys), QKeySequence::PortableText);
}

bool FavouritesFeature::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // 收藏夹 from every window of the program, not only from a list.
        auto *shown = static_cast<QWidget *>(watched);
        if (IsProgramWindow(shown) && !shown->findChild<QShortcut *>(QStringLiteral("openFavouritesShortcut"),
                                                                      Qt::FindDirectChildrenOnly)) {
            auto *shortcut = new QShortcut(OpenFavouritesKeys(), shown);
            shortcut->setObjectName(QStringLiteral("openFavouritesShortcut"));
            connect(shortcut, &QShortcut::activated, this, &FavouritesFeature::showWindow);
        }
        return false;
    }
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    auto *closing = static_cast<QWidget *>(watched);
    if (!IsProgramWindow(closing) || !m_keeper.hasUnsavedChanges())
        return false;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != closing && IsProgramWindow(other))
            return false;  // not the last: the names stay in the program
    }
    if (mayCloseLastWindow(closing))
        return false;
    event->ignore();
    return true;
}

bool FavouritesFeature::mayCloseLastWindow(QWidget *closing)
{
    QString exportFailure;
    while (m_keeper.hasUnsavedChanges()) {
        QString reason = QString::fromStdString(m_keeper.store().unsavedReason());
        if (!exportFailure.isEmpty())
            reason += QStringLiteral("；") + std::exchange(exportFailure, {});
        switch (m_askUnsaved(closing, reason)) {
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Retry:
            m_keeper.saveNow();
            break;
        case UnsavedChoice::Export: {
            const QString path = m_chooseExportPath ? m_chooseExportPath(closing) : ChooseExportPath(closing);
            if (path.isEmpty())
                break;
            if (ExportFavouritesFile(NewestFirst(m_keeper.store().items()), m_reading, path, &exportFailure))
                return true;
            break;
        }
        }
    }
    return true;
}

}  // namespace velmora
