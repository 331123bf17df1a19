#include "ui/windows/classics_opener.h"

#include "ui/kit/program_window.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"
#include "ui/windows/classics_window.h"
#include "window_logic/classics_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>

namespace velmora {

namespace {

const QString kShortcutName = QStringLiteral("openClassicsShortcut");

// The kind of the names a window lists, if it lists any: the keys pressed in
// the 女 window ask for female names.
std::optional<NameKind> ListKindOf(const QWidget *window)
{
    if (const auto *box = window->findChild<OutputBox *>())
        return box->kind();
    return std::nullopt;
}

}  // namespace

QKeySequence OpenClassicsKeys()
{
    return QKeySequence(ToQString(kOpenClassicsKeys), QKeySequence::PortableText);
}

ClassicsOpener::ClassicsOpener(NameGenerator &generator, RandomSource &random, ListScript *script, QObject *parent)
    : QObject(parent)
    , m_generator(generator)
    , m_random(random)
    , m_script(script)
{
    if (qApp)
        qApp->installEventFilter(this);
}

ClassicsOpener::~ClassicsOpener()
{
    delete m_window;
}

ClassicsWindow *ClassicsOpener::showWindow(std::optional<NameKind> fromList)
{
    if (!m_window) {
        m_window = new ClassicsWindow(m_generator, m_random, m_script);
        if (m_extend)
            m_extend(m_window);
    }
    if (fromList) {
        if (const std::optional<std::string_view> sex = ClassicsSexOption(*fromList))
            m_window->select(*sex);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

QAction *ClassicsOpener::addEntry(QMenu *menu, std::optional<NameKind> fromList)
{
    QAction *open = menu->addAction(ToQString(kOpenClassicsEntry.text));
    open->setObjectName(ObjectName(kOpenClassicsEntry.name));
    open->setStatusTip(ToQString(kOpenClassicsEntry.statusTip));
    open->setShortcut(OpenClassicsKeys());
    connect(open, &QAction::triggered, this, [this, fromList] { showWindow(fromList); });
    return open;
}

void ClassicsOpener::rewriteTable()
{
    if (m_window)
        m_window->rewriteTable();
}

bool ClassicsOpener::eventFilter(QObject *watched, QEvent *event)
{
    // 诗文取名 from every window of the program, not only from a menu.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *shown = static_cast<QWidget *>(watched);
        if (IsProgramWindow(shown) && !shown->findChild<QShortcut *>(kShortcutName, Qt::FindDirectChildrenOnly)) {
            auto *shortcut = new QShortcut(OpenClassicsKeys(), shown);
            shortcut->setObjectName(kShortcutName);
            connect(shortcut, &QShortcut::activated, this, [this, shown] { showWindow(ListKindOf(shown)); });
        }
    }
    return false;
}

}  // namespace velmora
