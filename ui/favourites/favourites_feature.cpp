#include "ui/favourites/favourites_feature.h"

#include "ui/favourites/favourites_export_file.h"
#include "ui/kit/passing_note.h"
#include "ui/kit/program_window.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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

FavouritesFeature::UnsavedChoice AskAboutUnsaved(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Warning, ToQString(kFavouritesMessageTitle), question, QMessageBox::NoButton,
                    parent);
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

std::filesystem::path FilePath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

}  // namespace

FavouritesFeature::FavouritesFeature(const std::filesystem::path &folder, QObject *parent)
    : QObject(parent)
    , m_keeper(folder)
    , m_notify(ShowMessageBox)
    , m_askUnsaved(AskAboutUnsaved)
{
    connect(&m_keeper, &FavouritesKeeper::problem, this, &FavouritesFeature::tell);
    if (qApp)
        qApp->installEventFilter(this);
}

FavouritesFeature::~FavouritesFeature()
{
    delete m_window;
}

void FavouritesFeature::setReading(ReadingFunction reading)
{
    if (!reading) {
        m_keeper.session().setReading({});
        return;
    }
    m_keeper.session().setReading([reading = std::move(reading)](std::u16string_view name, NameKind kind,
                                                                 int partLength) {
        return reading(ToQString(name), kind, partLength).toStdU16String();
    });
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
        addListEntries(menu, !names.isEmpty(), [this, box, lines] { keepFromBox(box, lines); });
    });
    addKeepKey(box, [this, box] { keepFromBox(box, box->linesAtCursor()); });
}

void FavouritesFeature::addListEntries(QMenu *menu, bool anyNames, const std::function<void()> &keep)
{
    menu->addSeparator();
    QAction *keepAction = menu->addAction(ToQString(kKeepEntry.text));
    keepAction->setObjectName(ObjectName(kKeepEntry.name));
    keepAction->setStatusTip(ToQString(kKeepEntry.statusTip));
    keepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keepAction->setEnabled(anyNames);
    connect(keepAction, &QAction::triggered, this, keep);
    addOpenEntry(menu);
}

QAction *FavouritesFeature::addOpenEntry(QMenu *menu)
{
    QAction *open = menu->addAction(ToQString(kOpenFavouritesEntry.text));
    open->setObjectName(ObjectName(kOpenFavouritesEntry.name));
    open->setShortcut(OpenFavouritesKeys());
    open->setStatusTip(ToQString(kOpenFavouritesEntry.statusTip));
    connect(open, &QAction::triggered, this, &FavouritesFeature::showWindow);
    return open;
}

void FavouritesFeature::addKeepKey(QWidget *list, const std::function<void()> &keep)
{
    auto *keepAction = new QAction(list);
    keepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keepAction->setShortcutContext(Qt::WidgetShortcut);
    connect(keepAction, &QAction::triggered, this, keep);
    list->addAction(keepAction);
}

void FavouritesFeature::keepListed(QWidget *list, QPoint notePosition, const std::vector<ListedName> &names,
                                   NameKind kind)
{
    if (names.empty())
        return;
    ShowPassingNote(list, notePosition, m_keeper.keep(names, kind), NoteSide::Above);
}

int FavouritesFeature::add(const QStringList &names, NameKind kind)
{
    return m_keeper.add(names, kind);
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
    // A word where the user looks, so that the command is seen to have
    // worked, also when a closing menu moves the focus: above the line,
    // where it covers no name the user may go on to.
    const QString note = m_keeper.keep(names, box->kind(), partLengths);
    const QPoint at = box->viewport()->mapToGlobal(box->cursorRect().topLeft());
    ShowPassingNote(box, at, note, NoteSide::Above);
}

FavouritesWindow *FavouritesFeature::showWindow()
{
    if (!m_window) {
        m_window = new FavouritesWindow(&m_keeper);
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
    if (!IsProgramWindow(closing))
        return false;
    std::size_t open = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        open += IsProgramWindow(window) ? 1 : 0;
    const auto ask = [this, closing](const Text &question) { return m_askUnsaved(closing, ToQString(question)); };
    const auto choose = [this, closing] {
        return FilePath(m_chooseExportPath ? m_chooseExportPath(closing) : ChooseExportPath(closing));
    };
    if (m_keeper.session().mayCloseWindow(open, ask, choose))
        return false;
    event->ignore();
    return true;
}

}  // namespace velmora
