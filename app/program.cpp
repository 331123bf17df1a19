#include "app/program.h"

#include "sysinfo/sys_info.h"
#include "ui/kit/application.h"
#include "ui/kit/system_information.h"
#include "traditional/name_converter.h"
#include "ui/names/list_script_menu.h"
#include "ui/names/name_readings.h"
#include "ui/names/output_box.h"
#include "ui/names/source_table.h"
#include "ui/windows/classics_opener.h"
#include "ui/windows/classics_window.h"
#include "window_logic/list_script.h"

#include <QApplication>
#include <QMenu>

namespace velmora {

namespace {

// The About box's system-information button: the platform's lookup and
// start, with a failure told in a message box over the About box.
void StartSystemInformation(QWidget *parent)
{
    MessageBoxDisplay messages(parent);
    StartPlatformSysInfo(messages);
}

}  // namespace

Program::Program(ProgramParts parts)
    : m_clockRandom(parts.random ? nullptr : std::make_unique<ClockSeededRandom>())
    , m_generator(parts.random ? *parts.random : *m_clockRandom)
    , m_script(std::make_unique<ListScript>(parts.dataFolder, parts.dictionaries.empty()
                                                                   ? NameConverter::DefaultFolder()
                                                                   : std::move(parts.dictionaries)))
    , m_windows(m_generator, parts.startSysInfo ? std::move(parts.startSysInfo) : StartSystemInformation,
                m_script.get())
    , m_favourites(parts.dataFolder)
    , m_scriptMenu(std::make_unique<ListScriptMenu>(*m_script))
    , m_classics(std::make_unique<ClassicsOpener>(m_generator, parts.random ? *parts.random : *m_clockRandom,
                                                  m_script.get()))
{
    m_favourites.setReading([](const QString &name, NameKind kind, int partLength) {
        return NameReading(name, kind, partLength, PinyinStyle::Marks);
    });
    m_windows.setOutputBoxExtension([this](OutputBox *box) {
        AttachNameReadings(box);
        m_favourites.attach(box);
        QObject::connect(box, &OutputBox::contextMenuOpening, m_classics.get(),
                         [this, box](QMenu *menu) { m_classics->addEntry(menu, box->kind()); });
        m_scriptMenu->attach(box);
    });
    m_windows.setMainMenuExtension([this](QMenu *menu) {
        m_classics->addEntry(menu);
        m_favourites.addOpenEntry(menu);
    });
    m_classics->setWindowExtension([this](ClassicsWindow *window) {
        SourceTable *table = window->table();
        QObject::connect(table, &SourceTable::contextMenuOpening, table,
                         [this, table](QMenu *menu, const QList<int> &rows) {
            m_favourites.addListEntries(menu, !rows.isEmpty(), [this, table, rows] { keepRows(table, rows); });
            m_scriptMenu->addTo(menu, table->window());
        });
        m_favourites.addKeepKey(table, [this, table] { keepRows(table, table->rowsAtCursor()); });
    });
    QObject::connect(m_scriptMenu.get(), &ListScriptMenu::chosen, &m_windows, &WindowManager::rewriteLists);
    QObject::connect(m_scriptMenu.get(), &ListScriptMenu::chosen, m_classics.get(), &ClassicsOpener::rewriteTable);
}

void Program::keepRows(SourceTable *table, const QList<int> &rows)
{
    m_favourites.keepListed(table, table->notePosition(), table->listed(rows), table->kind());
}

void Program::start()
{
    Main(m_windows, m_generator);
    QWidget *menu = m_windows.loaded(WindowId::MainMenu);
    SetWindowIconAfterFirstPaint(menu);
    AfterFirstPaint(menu, [this] { m_script->prepare(); });
}

Program::~Program() = default;

int RunVelmora(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    Program program;
    program.start();
    return QApplication::exec();
}

}  // namespace velmora
