// How long a generate click takes, from the press to the list in the box
// and the box painted: the default choices in each generator window, and
// 100,000 typed characters joined into every name. A million typed
// characters are refused with a message, which a timer closes at once; the
// time of that click includes showing and closing it. clickMemory prints how
// much the process's peak memory grows in one click.
#include "app/program.h"
#include "ui/kit/application.h"
#include "ui/windows/window_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

// Closes every message box as soon as it is shown.
class MessageCloser {
public:
    MessageCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        m_poll.start(0);
    }

private:
    QTimer m_poll;
};

// A line of /proc/self/status, in KiB.
qint64 StatusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

}  // namespace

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
        const int male = int(WindowId::MaleNames);
        const int female = int(WindowId::FemaleNames);
        const int place = int(WindowId::PlaceNames);
        QTest::newRow("male_default") << male << QString() << QString() << 0;
        QTest::newRow("female_default") << female << QString() << QString() << 0;
        QTest::newRow("place_default") << place << QString() << QString() << 0;
        QTest::newRow("female_typed_given_100k") << female << "Option8" << "Text2" << 100'000;
        QTest::newRow("place_typed_name_100k") << place << "Option2" << "Text1" << 100'000;
        QTest::newRow("female_typed_given_1m") << female << "Option8" << "Text2" << 1'000'000;
        QTest::newRow("place_typed_name_1m") << place << "Option2" << "Text1" << 1'000'000;
    }

    void generateClick()
    {
        QFETCH(int, form);
        QFETCH(QString, option);
        QFETCH(QString, box);
        QFETCH(int, typedLength);

        // The program as it ships, but for its data folder.
        QTemporaryDir data;
        Program program({nullptr, data.path().toStdU16String(), [](QWidget *) {}});
        program.start();
        WindowManager &windows = program.windows();
        Form *window = windows.show(WindowId(form));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (!option.isEmpty()) {
            window->findChild<QRadioButton *>(option)->click();
            window->findChild<QLineEdit *>(box)->setText(QString(typedLength, QChar(u'名')));
        }
        auto *generate = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *output = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
        MessageCloser closer;
        QBENCHMARK {
            generate->click();
            output->repaint();  // the window is usable again once the box is painted
        }
    }

    // The growth of the peak resident memory in the first click with long
    // typed text (Linux only: it resets the peak through clear_refs).
    void clickMemory_data()
    {
        QTest::addColumn<int>("typedLength");
        QTest::newRow("100k") << 100'000;
        QTest::newRow("1m") << 1'000'000;
    }

    void clickMemory()
    {
        QFETCH(int, typedLength);
        // The program as it ships, but for its data folder.
        QTemporaryDir data;
        Program program({nullptr, data.path().toStdU16String(), [](QWidget *) {}});
        program.start();
        WindowManager &windows = program.windows();
        Form *window = windows.show(WindowId::FemaleNames);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QRadioButton *>(QStringLiteral("Option8"))->click();
        window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QString(typedLength, QChar(u'名')));
        auto *output = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
        MessageCloser closer;
        QCoreApplication::processEvents();

        const qint64 before = StatusKib("VmRSS:");
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        if (before < 0 || !clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
            QSKIP("no /proc/self/clear_refs to reset the peak");
        clearRefs.close();
        window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        output->repaint();
        const qint64 peak = StatusKib("VmHWM:");
        qInfo("%d typed characters: %lld lines, peak memory +%.1f MB", typedLength,
              qint64(output->document()->blockCount() - 1), double(peak - before) / 1024.0);
    }

    // The window stays usable with 100,000 characters in a typed box and in
    // every name: a key press in that box, and a scroll of the output box.
    void usableWithLongText()
    {
        // The program as it ships, but for its data folder.
        QTemporaryDir data;
        Program program({nullptr, data.path().toStdU16String(), [](QWidget *) {}});
        program.start();
        WindowManager &windows = program.windows();
        Form *window = windows.show(WindowId::PlaceNames);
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
