// Typed text too long for a list: the click is refused with a message, and
// the list, the typed text and the window stay as they were. Running out of
// memory during a click ends the same way.
#include "gui_fixture.h"
#include "ui/name_list.h"
#include "ui/output_box.h"

#include <new>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString kTooLong = QStringLiteral("指定的文字太长，无法生成名字列表。请缩短指定的文字后再试。");

}  // namespace

class LongTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void tooLongTypedTextChangesNothing_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::newRow("girlGivenName_million") << int(FormId::frmGirlName) << 8 << "Text2" << 1'000'000;
        QTest::newRow("girlSurname_million") << int(FormId::frmGirlName) << 4 << "Text1" << 1'000'000;
        QTest::newRow("placeName_million") << int(FormId::frmDM) << 2 << "Text1" << 1'000'000;
        QTest::newRow("level_million") << int(FormId::frmDM) << 4 << "Text2" << 1'000'000;
        QTest::newRow("girlGivenName_200k") << int(FormId::frmGirlName) << 8 << "Text2" << 200'000;
        QTest::newRow("placeName_200k") << int(FormId::frmDM) << 2 << "Text1" << 200'000;
    }

    void tooLongTypedTextChangesNothing()
    {
        QFETCH(int, form);
        QFETCH(int, option);
        QFETCH(QString, box);
        QFETCH(int, length);
        GeneratorWindow generator{FormId(form)};
        const QStringList before = generator.generate();
        QVERIFY(before.size() >= 100);
        auto *output = qobject_cast<OutputBox *>(Child<QWidget>(generator.window, "Text3"));
        const int partLength = output->partLength();

        const QString typed(length, QChar(u'名'));
        auto *typedBox = Child<QLineEdit>(generator.window, qPrintable(box));
        typedBox->setText(typed);
        typedBox->setCursorPosition(7);
        QList<MessageSeen> seen;
        MessageBoxWatcher watcher([&seen](QMessageBox *message) { seen << ReadAndClose(message); });
        const QStringList after = generator.generate({option});

        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Velmora"));
        QCOMPARE(seen[0].text, kTooLong);
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(after, before);
        QCOMPARE(output->partLength(), partLength);
        QCOMPARE(typedBox->text(), typed);
        QCOMPARE(typedBox->cursorPosition(), 7);
        QVERIFY(Child<QRadioButton>(generator.window, OptionName(option))->isChecked());
        QCOMPARE(generator.program.windows.loaded(FormId(form)), generator.window);
    }

    // 100,000 typed characters in every name still make a list: the bound
    // lies above them.
    void hundredThousandCharactersStillWork()
    {
        for (FormId id : {FormId::frmGirlName, FormId::frmDM}) {
            GeneratorWindow generator(id);
            const QString typed(100'000, QChar(u'名'));
            Child<QLineEdit>(generator.window, "Text1")->setText(typed);
            MessageBoxWatcher watcher([](QMessageBox *message) { ReadAndClose(message); });
            const QStringList names = generator.generate({id == FormId::frmDM ? 2 : 4});
            QCOMPARE(watcher.boxes(), 0);
            QCOMPARE(names.size(), id == FormId::frmDM ? 101 : 100);
            for (const QString &name : names)
                QVERIFY(name.contains(typed));
        }
    }

    // The backstop: memory runs out in the middle of a click.
    void runningOutOfMemoryChangesNothing()
    {
        QWidget window;
        OutputBox box(NameKind::Female, &window);
        box.setPlainText(QStringLiteral("赵安\n"));
        box.setPartLength(1);
        window.show();
        int passes = 0;
        QList<MessageSeen> seen;
        MessageBoxWatcher watcher([&seen](QMessageBox *message) { seen << ReadAndClose(message); });
        ShowList(&box, 100, 0, 2, [&passes]() -> std::optional<std::u16string_view> {
            if (++passes > 50)
                throw std::bad_alloc();
            return u"万俟云安";
        });
        QCOMPARE(passes, 51);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Velmora"));
        QCOMPARE(seen[0].text, kTooLong);
        QCOMPARE(box.toPlainText(), QStringLiteral("赵安\n"));
        QCOMPARE(box.partLength(), 1);
    }

    // The window is closed while its message is open: nothing is freed
    // twice (run under AddressSanitizer in CI), and the window is gone.
    void closingTheWindowWhileItsMessageIsOpen()
    {
        GeneratorWindow generator(FormId::frmGirlName);
        QPointer<Form> window = generator.window;
        Child<QLineEdit>(window, "Text2")->setText(QString(1'000'000, QChar(u'名')));
        QPointer<QMessageBox> message;
        MessageBoxWatcher watcher([&](QMessageBox *box) {
            message = box;
            window->close();
        });
        Click(window, "Option8");
        Click(window, "Command1");
        QCOMPARE(watcher.boxes(), 1);
        QTRY_VERIFY(message.isNull());
        QTRY_VERIFY(window.isNull());
        QVERIFY(!generator.program.windows.loaded(FormId::frmGirlName));
        QVERIFY(generator.program.windows.show(FormId::frmGirlName));
    }
};

QTEST_MAIN(LongTextTest)
#include "long_text_test.moc"
