// Long use: hundreds of windows opened and closed and thousands of clicks
// leave nothing behind. Run under LeakSanitizer in CI, which reports any
// memory the program loses.
#include "gui_fixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

int LiveWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::allWidgets().size());
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void openAndCloseEveryWindowHundredsOfTimes()
    {
        SeededProgram program(11);
        WindowManager &windows = program.windows;
        Form *menu = windows.loaded(WindowId::MainMenu);
        const int start = LiveWidgets();

        const char *openers[] = {"Command1", "Command2", "Command3", "Command4"};
        for (int round = 0; round < 200; ++round) {
            for (const char *opener : openers)
                Click(menu, opener);
            for (WindowId id : {WindowId::MaleNames, WindowId::FemaleNames, WindowId::PlaceNames})
                Click(windows.loaded(id), "Command1");
            // Close each by its own button, or by the window system now and then.
            for (WindowId id : {WindowId::MaleNames, WindowId::FemaleNames, WindowId::PlaceNames}) {
                if (round % 3 == 0)
                    windows.loaded(id)->close();
                else
                    Click(windows.loaded(id), "Command3");
            }
            Click(windows.loaded(WindowId::AboutBox), "cmdOK");
            QCOMPARE(windows.loaded(WindowId::MainMenu), menu);
        }
        QCOMPARE(LiveWidgets(), start);
    }

    void thousandsOfClicks()
    {
        SeededProgram program(12);
        WindowManager &windows = program.windows;
        Form *generators[] = {windows.show(WindowId::MaleNames), windows.show(WindowId::FemaleNames),
                              windows.show(WindowId::PlaceNames)};
        const int start = LiveWidgets();
        for (int click = 0; click < 1000; ++click) {
            Form *window = generators[click % 3];
            Click(window, "Command1");
        }
        for (Form *window : generators)
            QVERIFY(OutputLines(window).size() >= 100);
        QCOMPARE(LiveWidgets(), start);
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
