// Names written in Traditional characters, against how their bearers and
// the places write them.
#include "traditional/name_converter.h"

#include "core/characters.h"
#include "core/name_rules.h"
#include "core/pinyin.h"
#include "core/random_source.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

std::unique_ptr<NameConverter> OpenDefault()
{
    NameConverter::Failure failure;
    auto converter = NameConverter::Open(NameConverter::DefaultFolder(), &failure);
    EXPECT_TRUE(converter) << "cannot read " << failure.file;
    return converter;
}

struct Written {
    std::u16string_view simplified;
    NameKind kind;
    std::size_t partLength;  // the surname's, or the level's
    std::u16string_view traditional;
    std::u16string_view taiwan;
    std::u16string_view hongKong;
};

// Each row: the name as Traditional-character sources write it.
constexpr Written kReferenceNames[] = {
    // Surnames that keep their own character where the word takes another.
    {u"范仲淹", NameKind::Male, 1, u"范仲淹", u"范仲淹", u"范仲淹"},      // 《宋史·范仲淹傳》
    {u"于谦", NameKind::Male, 1, u"于謙", u"于謙", u"于謙"},              // 《明史·于謙傳》
    {u"余光中", NameKind::Male, 1, u"余光中", u"余光中", u"余光中"},      // 《余光中詩選》
    {u"后羿", NameKind::Male, 1, u"后羿", u"后羿", u"后羿"},              // 《左傳·襄公四年》
    {u"干宝", NameKind::Male, 1, u"干寶", u"干寶", u"干寶"},              // 《晉書·干寶傳》
    {u"郁达夫", NameKind::Male, 1, u"郁達夫", u"郁達夫", u"郁達夫"},      // 《郁達夫全集》
    {u"党怀英", NameKind::Male, 1, u"党懷英", u"党懷英", u"党懷英"},      // 《金史·党懷英傳》
    {u"游锡堃", NameKind::Male, 1, u"游錫堃", u"游錫堃", u"游錫堃"},      // 行政院 (Taiwan), 院長 游錫堃
    {u"岳飞", NameKind::Male, 1, u"岳飛", u"岳飛", u"岳飛"},              // 《宋史·岳飛傳》
    {u"种师道", NameKind::Male, 1, u"种師道", u"种師道", u"种師道"},      // 《宋史·种師道傳》
    {u"沈从文", NameKind::Male, 1, u"沈從文", u"沈從文", u"沈從文"},      // 《沈從文全集》
    // Surnames whose Traditional form differs from the character's.
    {u"钟馗", NameKind::Male, 1, u"鍾馗", u"鍾馗", u"鍾馗"},              // 《夢溪筆談·補筆談》 鍾馗
    {u"叶圣陶", NameKind::Male, 1, u"葉聖陶", u"葉聖陶", u"葉聖陶"},      // 《葉聖陶集》
    {u"丰子恺", NameKind::Male, 1, u"豐子愷", u"豐子愷", u"豐子愷"},      // 《豐子愷文集》
    {u"单雄信", NameKind::Male, 1, u"單雄信", u"單雄信", u"單雄信"},      // 《舊唐書·李勣傳》
    {u"萧红", NameKind::Female, 1, u"蕭紅", u"蕭紅", u"蕭紅"},            // 《呼蘭河傳》, 蕭紅 著
    {u"温庭筠", NameKind::Male, 1, u"溫庭筠", u"溫庭筠", u"温庭筠"},      // 《舊唐書·溫庭筠傳》; Hong Kong writes 温
    {u"卫青", NameKind::Male, 1, u"衛青", u"衛青", u"衞青"},              // 《史記·衛將軍驃騎列傳》; Hong Kong writes 衞
    // Compound surnames.
    {u"欧阳修", NameKind::Male, 2, u"歐陽修", u"歐陽修", u"歐陽修"},      // 《新五代史》, 歐陽修 撰
    {u"司马迁", NameKind::Male, 2, u"司馬遷", u"司馬遷", u"司馬遷"},      // 《漢書·司馬遷傳》
    {u"诸葛亮", NameKind::Male, 2, u"諸葛亮", u"諸葛亮", u"諸葛亮"},      // 《三國志·諸葛亮傳》
    {u"万俟卨", NameKind::Male, 2, u"万俟卨", u"万俟卨", u"万俟卨"},      // 《宋史·奸臣傳》
    {u"淳于髡", NameKind::Male, 2, u"淳于髡", u"淳于髡", u"淳于髡"},      // 《史記·滑稽列傳》
    {u"钟离春", NameKind::Female, 2, u"鍾離春", u"鍾離春", u"鍾離春"},    // 《列女傳·齊鍾離春》
    {u"澹台灭明", NameKind::Male, 2, u"澹臺滅明", u"澹臺滅明", u"澹台滅明"},  // 《史記·仲尼弟子列傳》
    // Given names take the word's character.
    {u"王发", NameKind::Male, 1, u"王發", u"王發", u"王發"},
    {u"林丽云", NameKind::Female, 1, u"林麗雲", u"林麗雲", u"林麗雲"},
    {u"陈采薇", NameKind::Female, 1, u"陳采薇", u"陳采薇", u"陳采薇"},    // 《詩經·小雅·采薇》; 采 as in 風采
    // Places: the stem as the place writes it, the level by table.
    {u"长沙市", NameKind::Place, 1, u"長沙市", u"長沙市", u"長沙市"},      // 長沙市政府
    {u"乌鲁木齐市", NameKind::Place, 1, u"烏魯木齊市", u"烏魯木齊市", u"烏魯木齊市"},
    {u"安阳县", NameKind::Place, 1, u"安陽縣", u"安陽縣", u"安陽縣"},
    {u"周庄镇", NameKind::Place, 1, u"周莊鎮", u"周莊鎮", u"周莊鎮"},
    {u"凤凰台", NameKind::Place, 1, u"鳳凰臺", u"鳳凰臺", u"鳳凰台"},      // 李白《登金陵鳳凰臺》; Hong Kong writes 台
};

std::string Utf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

TEST(NameConverter, WritesNamesAsTheirBearersAndPlacesDo)
{
    auto converter = OpenDefault();
    ASSERT_TRUE(converter);
    for (const Written &name : kReferenceNames) {
        const GeneratedName simplified{Text(name.simplified), name.kind, name.partLength};
        for (const auto &[script, expected] : {std::pair{Script::Traditional, name.traditional},
                                               std::pair{Script::Taiwan, name.taiwan},
                                               std::pair{Script::HongKong, name.hongKong}}) {
            const GeneratedName written = converter->Convert(simplified, script);
            EXPECT_EQ(Utf8(written.text), Utf8(expected)) << Utf8(name.simplified) << " in " << ScriptWord(script);
            EXPECT_EQ(written.kind, name.kind);
            EXPECT_EQ(written.partLength, name.partLength) << Utf8(name.simplified);
        }
        // Simplified is the name as made.
        EXPECT_EQ(converter->Convert(simplified, Script::Simplified), simplified);
    }
}

// A surname typed in the box may be several, or a whole name: each surname
// in it is still written as a surname.
TEST(NameConverter, TypedSurnamesAreWrittenAsSurnamesEachOne)
{
    auto converter = OpenDefault();
    ASSERT_TRUE(converter);
    const struct {
        std::u16string_view typed;
        std::u16string_view written;
    } cases[] = {
        {u"欧阳诸葛司马上官", u"歐陽諸葛司馬上官"},
        {u"范于", u"范于"},
        {u"范仲淹", u"范仲淹"},
        {u"钟离", u"鍾離"},
        {u"", u""},
        // Traditional text stays as typed.
        {u"歐陽", u"歐陽"},
        {u"範", u"範"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Utf8(converter->Surname(c.typed, Script::Traditional)), Utf8(c.written)) << Utf8(c.typed);
    EXPECT_EQ(Utf8(converter->GivenName(u"歐陽修", Script::Traditional)), Utf8(u"歐陽修"));
    EXPECT_EQ(Utf8(converter->Level(u"自治区", Script::Traditional)), Utf8(u"自治區"));
    EXPECT_EQ(Utf8(converter->Level(u"", Script::Taiwan)), "");
}

// The same name asked twice is written the same, the second time from
// memory: a part remembered for one script is not given for another.
TEST(NameConverter, RemembersEachScriptApart)
{
    auto converter = OpenDefault();
    ASSERT_TRUE(converter);
    const GeneratedName name{u"丽台", NameKind::Place, 1};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Utf8(converter->Convert(name, Script::Taiwan).text), Utf8(u"麗臺"));
        EXPECT_EQ(Utf8(converter->Convert(name, Script::HongKong).text), Utf8(u"麗台"));
    }
}

// A fixed stream of draws, the same on every machine.
class SplitMix final : public RandomSource {
public:
    explicit SplitMix(std::uint64_t seed) : m_state(seed) {}
    float NextUniform() override
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<float>((z ^ (z >> 31)) >> 40) / 16777216.0f;
    }
    void ReseedFromClock() override {}

private:
    std::uint64_t m_state;
};

// Over many drawn names of every kind and shape, in every script: the name
// keeps its shape (its part is still its surname or level, written), and it
// reads exactly as the name it was made as, in both styles.
TEST(NameConverter, ManyDrawnNamesReadAsTheyWereMade)
{
    auto converter = OpenDefault();
    ASSERT_TRUE(converter);
    SplitMix random(20261214);
    NameGenerator generator(random);
    generator.InitPools();
    std::size_t written = 0;
    std::size_t differ = 0;
    for (int i = 0; i < 6000; ++i) {
        const NameKind kind = std::array{NameKind::Male, NameKind::Female, NameKind::Place}[i % 3];
        const std::optional<GeneratedName> name =
            kind == NameKind::Place ? PlaceNamePass(generator, PlaceChoices{})
                                    : PersonNamePass(generator, PersonChoices{kind, SurnameMode::Random, GivenMode::Random, {}, {}});
        ASSERT_TRUE(name);
        for (const Script script : {Script::Traditional, Script::Taiwan, Script::HongKong}) {
            const GeneratedName shown = converter->Convert(*name, script);
            ++written;
            differ += shown.text != name->text;
            ASSERT_EQ(CharacterCount(shown.text), CharacterCount(name->text)) << Utf8(name->text);
            for (const PinyinStyle style : {PinyinStyle::Marks, PinyinStyle::Ascii}) {
                const Text made = kind == NameKind::Place ? PlaceNameReading(name->text, name->partLength, style)
                                                          : PersonNameReading(name->text, name->partLength, style);
                const Text read = kind == NameKind::Place ? PlaceNameReading(shown.text, shown.partLength, style)
                                                          : PersonNameReading(shown.text, shown.partLength, style);
                EXPECT_EQ(Utf8(read), Utf8(made)) << Utf8(name->text) << " as " << Utf8(shown.text) << " in "
                                                  << ScriptWord(script);
            }
        }
    }
    // Most names have some character that Traditional writes otherwise.
    EXPECT_GT(differ, written / 2);
}

class MissingDictionaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-opencc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const char *name : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "HKVariants.ocd2"})
            std::filesystem::copy_file(std::filesystem::path(NameConverter::DefaultFolder()) / name, folder / name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(MissingDictionaries, EachOneMissingIsNamed)
{
    for (const char *name : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "HKVariants.ocd2"}) {
        const std::filesystem::path path = folder / name;
        std::filesystem::rename(path, folder / "aside");
        NameConverter::Failure failure;
        EXPECT_FALSE(NameConverter::Open(folder.string(), &failure)) << name;
        EXPECT_EQ(failure.problem, NameConverter::Problem::Missing) << name;
        EXPECT_EQ(failure.file, path.string());
        std::filesystem::rename(folder / "aside", path);
    }
    EXPECT_TRUE(NameConverter::Open(folder.string()));
    EXPECT_FALSE(NameConverter::Open((folder / "nowhere").string()));
}

// A folder named in characters no code page holds all of, as a user's
// folder on Windows may be: read all the same.
TEST_F(MissingDictionaries, AFolderOfAnyNameIsRead)
{
    const std::filesystem::path named = folder / std::filesystem::path(u8"词典 🌸 한글");
    std::filesystem::create_directories(named);
    for (const char *name : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "HKVariants.ocd2"})
        std::filesystem::copy_file(folder / name, named / name);
    const std::u8string utf8 = named.u8string();
    auto converter = NameConverter::Open(std::string(utf8.begin(), utf8.end()));
    ASSERT_TRUE(converter);
    EXPECT_EQ(Utf8(converter->Surname(u"钟", Script::Traditional)), Utf8(u"鍾"));
}

TEST_F(MissingDictionaries, DamagedOnesAreToldApart)
{
    const struct {
        const char *what;
        std::string bytes;
    } damages[] = {
        {"empty", ""},
        {"text", "not a dictionary\n"},
        {"header only", "OPENCC_MARISA_0.2.5"},
    };
    for (const auto &damage : damages) {
        std::ofstream(folder / "TWVariants.ocd2", std::ios::binary | std::ios::trunc) << damage.bytes;
        NameConverter::Failure failure;
        EXPECT_FALSE(NameConverter::Open(folder.string(), &failure)) << damage.what;
        EXPECT_EQ(failure.problem, NameConverter::Problem::Damaged) << damage.what;
        EXPECT_EQ(failure.file, (folder / "TWVariants.ocd2").string()) << damage.what;
    }
    // Cut short: the first half of a real one.
    const auto source = std::filesystem::path(NameConverter::DefaultFolder()) / "STPhrases.ocd2";
    std::ifstream in(source, std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder / "STPhrases.ocd2", std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    NameConverter::Failure failure;
    EXPECT_FALSE(NameConverter::Open(folder.string(), &failure));
    EXPECT_EQ(failure.problem, NameConverter::Problem::Damaged);
}

TEST(Script, WordsAreTheCommandLineOnes)
{
    EXPECT_EQ(ScriptOfWord("simplified"), Script::Simplified);
    EXPECT_EQ(ScriptOfWord("traditional"), Script::Traditional);
    EXPECT_EQ(ScriptOfWord("taiwan"), Script::Taiwan);
    EXPECT_EQ(ScriptOfWord("hongkong"), Script::HongKong);
    for (const char *word : {"", "Traditional", "hong-kong", "tw", "simplified "})
        EXPECT_FALSE(ScriptOfWord(word)) << word;
}

}  // namespace
}  // namespace velmora
