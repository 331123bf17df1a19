// The least a Qt Widgets program does to show the main menu's window: its
// Chinese title and four Chinese captions in the same fonts, nothing else.
// The yardstick for the program's start-up: loading the CJK fonts costs both
// the same.
#include "quit_on_first_paint.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFang SC"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("sans-serif")});
    font.setPointSize(9);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle(QStringLiteral("姓名地名生成器"));
    window.resize(283, 138);
    const QString captions[] = {QStringLiteral("男姓名生成"), QStringLiteral("女姓名生成"),
                                QStringLiteral("中国地名生成"), QStringLiteral("关于")};
    for (int i = 0; i < 4; ++i)
        (new QPushButton(captions[i], &window))->setGeometry(24 + (i % 2) * 136, 16 + (i / 2) * 64, 97, 41);
    QuitOnFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
