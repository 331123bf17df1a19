// Typed text too long for a list: the click is refused with a message, and
// the list, the typed text and the window stay as they were. Running out of
// memory during a click ends the same way.
#include "gui_fixture.h"
#include "ui/names/output_box.h"

#include <new>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString kTooLong = QStringLiteral("指定的文字太长，无法生成名字列表。请缩短指定的文字后再试。");

// u = 0.5 for every draw, until told to run out of memory some draws later.
class MemoryRunsOut final : public RandomSource {
public:
    explicit MemoryRunsOut(int) {}

    float NextUniform() override
    {
        if (m_drawsLeft == 0) {
            m_ranOut = true;
            throw std::bad_alloc();
        }
        if (m_drawsLeft > 0)
            --m_drawsLeft;
        return 0.5f;
    }
    void ReseedFromClock() override {}

    void runOutAfter(int draws) { m_drawsLeft = draws; }
    bool ranOut() const { return m_ranOut; }

private:
    int m_drawsLeft = -1;
    bool m_ranOut = false;
};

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
        QTest::newRow("girlGivenName_million") << int(WindowId::FemaleNames) << 8 << "Text2" << 1'000'000;
        QTest::newRow("girlSurname_million") << int(WindowId::FemaleNames) << 4 << "Text1" << 1'000'000;
        QTest::newRow("placeName_million") << int(WindowId::PlaceNames) << 2 << "Text1" << 1'000'000;
        QTest::newRow("level_million") << int(WindowId::PlaceNames) << 4 << "Text2" << 1'000'000;
        QTest::newRow("girlGivenName_200k") << int(WindowId::FemaleNames) << 8 << "Text2" << 200'000;
        QTest::newRow("placeName_200k") << int(WindowId::PlaceNames) << 2 << "Text1" << 200'000;
    }

    void tooLongTypedTextChangesNothing()
    {
        QFETCH(int, form);
        QFETCH(int, option);
        QFETCH(QString, box);
        QFETCH(int, length);
        GeneratorWindow generator{WindowId(form)};
        const QStringList before = generator.generate();
        QVERIFY(before.size() >= 100);
        auto *output = qobject_cast<OutputBox *>(Child<QWidget>(generator.window, "Text3"));
        const int partLength = output->partLengthAt(0);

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
        QCOMPARE(output->partLengthAt(0), partLength);
        QCOMPARE(typedBox->text(), typed);
        QCOMPARE(typedBox->cursorPosition(), 7);
        QVERIFY(Child<QRadioButton>(generator.window, OptionName(option))->isChecked());
        QCOMPARE(generator.program.windows.loaded(WindowId(form)), generator.window);
    }

    // 100,000 typed characters in every name still make a list: the bound
    // lies above them.
    void hundredThousandCharactersStillWork()
    {
        for (WindowId id : {WindowId::FemaleNames, WindowId::PlaceNames}) {
            GeneratorWindow generator(id);
            const QString typed(100'000, QChar(u'名'));
            Child<QLineEdit>(generator.window, "Text1")->setText(typed);
            MessageBoxWatcher watcher([](QMessageBox *message) { ReadAndClose(message); });
            const QStringList names = generator.generate({id == WindowId::PlaceNames ? 2 : 4});
            QCOMPARE(watcher.boxes(), 0);
            QCOMPARE(names.size(), id == WindowId::PlaceNames ? 101 : 100);
            for (const QString &name : names)
                QVERIFY(name.contains(typed));
        }
    }

    // The backstop: memory runs out in the middle of a click.
    void runningOutOfMemoryChangesNothing()
    {
        testing::Program<MemoryRunsOut> program(0);
        Form *window = program.windows.show(WindowId::FemaleNames);
        Click(window, "Option3");  // compound surnames: two characters
        Click(window, "Command1");
        const QStringList before = OutputLines(window);
        auto *box = qobject_cast<OutputBox *>(Child<QWidget>(window, "Text3"));
        QCOMPARE(box->partLengthAt(0), 2);

        // Single surnames next, and memory runs out in the 51st pass: eight
        // draws a pass.
        Click(window, "Option2");
        program.random.runOutAfter(50 * 8);
        QList<MessageSeen> seen;
        MessageBoxWatcher watcher([&seen](QMessageBox *message) { seen << ReadAndClose(message); });
        Click(window, "Command1");
        QVERIFY(program.random.ranOut());
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Velmora"));
        QCOMPARE(seen[0].text, kTooLong);
        QCOMPARE(OutputLines(window), before);
        QCOMPARE(box->partLengthAt(0), 2);
    }

    // The window is closed while its message is open: nothing is freed
    // twice (run under AddressSanitizer in CI), and the window is gone.
    void closingTheWindowWhileItsMessageIsOpen()
    {
        GeneratorWindow generator(WindowId::FemaleNames);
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
        QVERIFY(!generator.program.windows.loaded(WindowId::FemaleNames));
        QVERIFY(generator.program.windows.show(WindowId::FemaleNames));
    }
};

QTEST_MAIN(LongTextTest)
#include "long_text_test.moc"
