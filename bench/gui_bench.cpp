// How long a generate click takes, from the press to the list in the box
// and the box painted: the default choices in each generator window, and
// 100,000 typed characters joined into every name.
#include "core/module1.h"
#include "ui/application.h"
#include "ui/window_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace velmora;

class GuiBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void generateClick_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("option");   // the choice that uses the typed box, if any
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("typedLength");
        QTest::newRow("male_default") << int(FormId::frmBoyName) << QString() << QString() << 0;
        QTest::newRow("female_default") << int(FormId::frmGirlName) << QString() << QString() << 0;
        QTest::newRow("place_default") << int(FormId::frmDM) << QString() << QString() << 0;
        QTest::newRow("female_typed_given_100k") << int(FormId::frmGirlName) << "Option8" << "Text2" << 100'000;
        QTest::newRow("place_typed_name_100k") << int(FormId::frmDM) << "Option2" << "Text1" << 100'000;
    }

    void generateClick()
    {
        QFETCH(int, form);
        QFETCH(QString, option);
        QFETCH(QString, box);
        QFETCH(int, typedLength);

        ClockSeededRandom random;
        Module1 module(random);
        WindowManager windows(module, [](QWidget *) {});
        Main(windows, module);
        Form *window = windows.show(FormId(form));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (!option.isEmpty()) {
            window->findChild<QRadioButton *>(option)->click();
            window->findChild<QLineEdit *>(box)->setText(QString(typedLength, QChar(u'名')));
        }
        auto *generate = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *output = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
        QBENCHMARK {
            generate->click();
            output->repaint();  // the window is usable again once the box is painted
        }
    }

    // The window stays usable with 100,000 characters in a typed box and in
    // every name: a key press in that box, and a scroll of the output box.
    void usableWithLongText()
    {
        ClockSeededRandom random;
        Module1 module(random);
        WindowManager windows(module, [](QWidget *) {});
        Main(windows, module);
        Form *window = windows.show(FormId::frmDM);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        auto *box = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        box->setText(QString(100'000, QChar(u'名')));
        window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        auto *output = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
        box->setFocus();
        QBENCHMARK {
            QTest::keyClick(box, Qt::Key_A);
            box->repaint();
            QTest::keyClick(box, Qt::Key_Backspace);
            box->repaint();
            QTest::keyClick(output->viewport(), Qt::Key_PageDown);
            output->repaint();
        }
    }
};

QTEST_MAIN(GuiBench)
#include "gui_bench.moc"
