// The least a Qt Widgets program does to show a window of four buttons:
// the yardstick for the program's start-up.
#include "quit_on_first_paint.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(283, 138);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(24 + (i % 2) * 136, 16 + (i / 2) * 64, 97, 41);
    QuitOnFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
