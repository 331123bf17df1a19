// Whatever a typed box holds, in every typed box of every window, is joined
// unchanged into every name, and nothing crashes.
#include "gui_fixture.h"

#include <QClipboard>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Draws: single surname "赵", male B "伟", female B "安", place type "楼".
const std::vector<float> kScript{0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};

// How a plain-text box shows text: every kind of line break as a new line,
// a no-break space as a space.
QString AsShown(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

struct Box {
    WindowId form;
    const char *box;
    QList<const char *> options;  // the choices that use the box
    QString before;               // the drawn parts around the typed text
    QString after;
    int passes;
};

const QList<Box> kBoxes{
    {WindowId::MaleNames, "Text1", {"Option4", "Option6"}, QString(), QStringLiteral("伟"), 101},
    {WindowId::MaleNames, "Text2", {"Option2", "Option8"}, QStringLiteral("赵"), QString(), 101},
    {WindowId::FemaleNames, "Text1", {"Option4", "Option6"}, QString(), QStringLiteral("安"), 100},
    {WindowId::FemaleNames, "Text2", {"Option2", "Option8"}, QStringLiteral("赵"), QString(), 100},
    {WindowId::PlaceNames, "Text1", {"Option2"}, QString(), QStringLiteral("楼"), 101},
    {WindowId::PlaceNames, "Text2", {"Option4"}, QStringLiteral("安伟"), QString(), 101},
};

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void typedTextStandsWholeInEveryBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("whitespace") << QStringLiteral("  \t \u3000");
        QTest::newRow("controlCharacters") << QStringLiteral("\u0001\u001b\u007f\u0000x");
        QTest::newRow("rightToLeft") << QStringLiteral("\u202Eשלום\u202C");
        QTest::newRow("combiningMarks") << QStringLiteral("e\u0301\u0308\u0489");
        QTest::newRow("emojiSequences") << QStringLiteral("👨‍👩‍👧‍👦🏳️‍🌈👍🏽");
        QTest::newRow("outsideBmp") << QStringLiteral("𠀀𝒜𪚥");
        QTest::newRow("unpairedSurrogate") << QString(QChar(0xD800)) + QStringLiteral("林");
        QTest::newRow("multiLine") << QStringLiteral("第一行\n第二行\r\n第三行\r");
        QTest::newRow("noBreakSpace") << QStringLiteral("长\u00A0安");
        QString longText;
        for (int i = 0; i < 100'000; ++i)
            longText.append(QChar(u'一' + i % 20'000));
        QTest::newRow("hundredThousand") << longText;
    }

    void typedTextStandsWholeInEveryBox()
    {
        QFETCH(QString, typed);
        for (const Box &b : kBoxes) {
            GuiProgram program(kScript);
            Form *window = program.windows.show(b.form);
            for (const char *option : b.options)
                Click(window, option);
            auto *box = Child<QLineEdit>(window, b.box);
            QGuiApplication::clipboard()->setText(typed);
            box->selectAll();
            box->paste();
            Click(window, "Command1");

            // The male window's boxes keep only as many characters as fit;
            // whatever a box holds is what every name carries.
            const QString held = box->text();
            if (b.form != WindowId::MaleNames)
                QCOMPARE(held, typed);
            QString expected;
            for (int i = 0; i < b.passes; ++i)
                expected += b.before + held + b.after + QLatin1Char('\n');
            const QString shown = Child<QPlainTextEdit>(window, "Text3")->toPlainText();
            QVERIFY2(shown == AsShown(expected), qPrintable(window->objectName() + QLatin1Char('.') + QLatin1String(b.box)));
        }
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
