// The program's start as a user sees it, ending at the first paint of the
// main menu: measured against minimal_probe by run_gui_benchmarks.sh.
#include "core/module1.h"
#include "core/random_source.h"
#include "ui/application.h"
#include "ui/window_manager.h"

#include "quit_on_first_paint.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    velmora::SetUpApplication(app);
    velmora::ClockSeededRandom random;
    velmora::Module1 module(random);
    velmora::WindowManager windows(module, [](QWidget *) {});
    QuitOnFirstPaint quitter;
    velmora::Main(windows, module);
    windows.loaded(velmora::FormId::frmMain)->installEventFilter(&quitter);
    return QApplication::exec();
}
