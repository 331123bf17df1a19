#include "app/program.h"

#include "sysinfo/sys_info.h"
#include "ui/kit/application.h"
#include "ui/kit/system_information.h"
#include "ui/names/name_readings.h"
#include "ui/names/output_box.h"

#include <QApplication>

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
    , m_windows(m_generator, parts.startSysInfo ? std::move(parts.startSysInfo) : StartSystemInformation)
    , m_favourites(parts.dataFolder)
{
    m_favourites.setReading([](const QString &name, NameKind kind, int partLength) {
        return NameReading(name, kind, partLength, PinyinStyle::Marks);
    });
    m_windows.setOutputBoxExtension([this](OutputBox *box) {
        AttachNameReadings(box);
        m_favourites.attach(box);
    });
}

void Program::start()
{
    Main(m_windows, m_generator);
    SetWindowIconAfterFirstPaint(m_windows.loaded(WindowId::MainMenu));
}

int RunVelmora(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    Program program;
    program.start();
    return QApplication::exec();
}

}  // namespace velmora
