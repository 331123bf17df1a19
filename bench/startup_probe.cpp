// The program's start as a user sees it, ending at the first paint of the
// main menu: measured against minimal_probe by run_gui_benchmarks.sh.
#include "app/program.h"
#include "ui/kit/application.h"

#include "quit_on_first_paint.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    velmora::SetUpApplication(app);
    velmora::Program program;
    QuitOnFirstPaint quitter;
    program.start();
    program.windows().loaded(velmora::WindowId::MainMenu)->installEventFilter(&quitter);
    return QApplication::exec();
}
