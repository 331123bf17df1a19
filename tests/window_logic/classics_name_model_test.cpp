/*
 * Tests the 诗文取名 window's model and the functions that turn a drawn name into a table row. The
 * fixture builds one name generator over a seeded random source and fills its pools before any
 * test runs. Each model is lent that generator and random source, changed through select() with
 * option names and setText() with box names, and read back through choices() or generate().
 * WrittenRow() then renders a name with its source line, either unchanged or through an OpenCC
 * converter into a Traditional script.
 */
#include "window_logic/classics_name_model.h"

#include "core/utf8.h"
#include "traditional/name_converter.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Appends the UTF-16 text to an empty string, so Traditional results can be compared as UTF-8
// literals.
std::string Utf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

class ClassicsNameModelTest : public ::testing::Test {
protected:
    ClassicsNameModelTest()
        : generator(random)
    {
        // The pools must be filled before any model asks the generator for names.
        generator.InitPools();
    }

    // Declared before generator because generator is built from it in the constructor's
    // initialiser list, and members are built in declaration order.
    ClockSeededRandom random{11};
    NameGenerator generator;
};

// The window opens on all four books, a man's name, a drawn surname and a
// given name of either length; each option then sets its choice.
TEST_F(ClassicsNameModelTest, OptionsSetTheChoices)
{
    ClassicsNameModel model(generator, random);
    ClassicChoices choices = model.choices();
    EXPECT_EQ(choices.book, Book::All);
    EXPECT_EQ(choices.kind, NameKind::Male);
    EXPECT_EQ(choices.surname, SurnameMode::Random);
    EXPECT_EQ(choices.given, GivenMode::Random);

    // Each option name paired with the book it selects; the table ends on bookAll, so the model is
    // back at its opening book afterwards.
    const struct {
        std::string_view option;
        Book book;
    } books[] = {{"bookShijing", Book::Shijing}, {"bookChuci", Book::Chuci}, {"bookTangshi", Book::Tangshi},
                 {"bookSongci", Book::Songci},   {"bookAll", Book::All}};
    for (const auto &[option, book] : books) {
        model.select(option);
        EXPECT_EQ(model.choices().book, book) << option;
    }
    model.select("sexFemale");
    model.select("surnameTyped");
    // The surname typed into the box is kept apart from the mode, and choices() returns it as
    // typedSurname.
    model.setText("surnameText", u"林");
    model.select("givenTwo");
    choices = model.choices();
    EXPECT_EQ(choices.kind, NameKind::Female);
    EXPECT_EQ(choices.surname, SurnameMode::Specified);
    EXPECT_EQ(choices.typedSurname, u"林");
    EXPECT_EQ(choices.given, GivenMode::TwoChars);
    // Each remaining option is checked right after it is selected, so a later option cannot hide
    // one that had no effect.
    model.select("givenOne");
    EXPECT_EQ(model.choices().given, GivenMode::OneChar);
    model.select("surnameCompound");
    EXPECT_EQ(model.choices().surname, SurnameMode::Compound);
    model.select("surnameSingle");
    EXPECT_EQ(model.choices().surname, SurnameMode::Single);
    model.select("sexMale");
    EXPECT_EQ(model.choices().kind, NameKind::Male);
}

TEST_F(ClassicsNameModelTest, AClickGivesAHundredNamesOfTheChoices)
{
    ClassicsNameModel model(generator, random);
    model.select("bookChuci");
    model.select("sexFemale");
    model.select("surnameTyped");
    model.setText("surnameText", u"屈");
    // One generate() call gives exactly 100 names, and every one follows all four choices made
    // above.
    const std::vector<ClassicName> names = model.generate();
    ASSERT_EQ(names.size(), 100u);
    for (const ClassicName &name : names) {
        EXPECT_EQ(name.source.book, Book::Chuci);
        EXPECT_EQ(name.name.kind, NameKind::Female);
        // The first UTF-16 unit must be the typed surname, and partLength 1 records that the
        // surname is one character long.
        EXPECT_EQ(name.name.text.substr(0, 1), u"屈");
        EXPECT_EQ(name.name.partLength, 1u);
    }
}

// What a row shows and keeps, in Simplified characters and in Taiwan's.
TEST(ClassicsRows, ShowTheLineAndItsSource)
{
    // The first brace holds the name text, its kind and its part length; the second holds the
    // book, title, author and line.
    const ClassicName guanju{{u"林好逑", NameKind::Female, 1},
                             {Book::Shijing, u"周南·关雎", u"", u"君子好逑"}};
    // A null converter with Simplified leaves the text as made; the book's display name is filled
    // in from its enum.
    ClassicsRow row = WrittenRow(guanju, nullptr, Script::Simplified);
    EXPECT_EQ(row.name, u"林好逑");
    EXPECT_EQ(row.partLength, 1);
    // With no author the cell reads line——《book·title》.
    EXPECT_EQ(row.sourceCell, u"君子好逑——《诗经·周南·关雎》");
    EXPECT_EQ(row.source, (NameSource{"诗经", "周南·关雎", "", "君子好逑"}));

    const ClassicName jiangjinjiu{{u"欧阳天生", NameKind::Male, 2},
                                  {Book::Tangshi, u"鼓吹曲辞·将进酒", u"李白", u"天生我材必有用"}};
    row = WrittenRow(jiangjinjiu, nullptr, Script::Simplified);
    // With an author the cell reads line——author《title》, and the book is left out.
    EXPECT_EQ(row.sourceCell, u"天生我材必有用——李白《鼓吹曲辞·将进酒》");
    EXPECT_EQ(row.source.author, "李白");

    // The Traditional checks need OpenCC's dictionaries at the default folder; the ASSERT stops
    // this test at that point if they cannot be opened.
    std::unique_ptr<NameConverter> converter = NameConverter::Open(NameConverter::DefaultFolder());
    ASSERT_TRUE(converter) << "OpenCC's dictionaries in " << NameConverter::DefaultFolder();
    // Taiwan's script converts the name, the cell and every source field, and the part length
    // stays 2.
    row = WrittenRow(jiangjinjiu, converter.get(), Script::Taiwan);
    EXPECT_EQ(Utf8(row.name), "歐陽天生");
    EXPECT_EQ(row.partLength, 2);
    EXPECT_EQ(Utf8(row.sourceCell), "天生我材必有用——李白《鼓吹曲辭·將進酒》");
    EXPECT_EQ(row.source, (NameSource{"唐詩三百首", "鼓吹曲辭·將進酒", "李白", "天生我材必有用"}));
    // An author keeps the character of his surname: 范成大, not 範成大.
    const ClassicName fan{{u"王石湖", NameKind::Male, 1}, {Book::Songci, u"忆秦娥", u"范成大", u"楼阴缺"}};
    EXPECT_EQ(WrittenRow(fan, converter.get(), Script::Traditional).source.author, "范成大");
}

TEST(ClassicsRows, CopyAndKeepTakeTheNameAndItsLine)
{
    ClassicsRow first{u"林好逑", 1, u"君子好逑——《诗经·周南·关雎》", {"诗经", "周南·关雎", "", "君子好逑"}};
    ClassicsRow second{u"欧阳天生", 2, u"天生我材必有用——李白《将进酒》", {"唐诗三百首", "将进酒", "李白", "天生我材必有用"}};
    // Each row gives name, a tab, its source cell and a newline; the last row is also followed by
    // a newline.
    EXPECT_EQ(CopiedWithSources({&first, &second}),
              u"林好逑\t君子好逑——《诗经·周南·关雎》\n欧阳天生\t天生我材必有用——李白《将进酒》\n");
    const ListedName listed = ListedNameOf(second);
    EXPECT_EQ(listed.text, u"欧阳天生");
    EXPECT_EQ(listed.partLength, 2);
    ASSERT_NE(listed.source, nullptr);
    EXPECT_EQ(listed.source->line, "天生我材必有用");
    // A row with an empty cell and a default source is listed with a null source.
    ClassicsRow plain{u"王五", 1, u"", {}};
    EXPECT_EQ(ListedNameOf(plain).source, nullptr);
}

}  // namespace
}  // namespace velmora
