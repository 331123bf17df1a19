// The script the windows write their lists in: what a list looks like in
// it, and that the choice outlives the run.
#include "window_logic/list_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

std::string PathText(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class ListScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("velmora-list-script-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    files::Path Folder() const { return files::PathFromUtf8(PathText(folder)); }
    std::string Settings() const
    {
        std::ifstream in(folder / "settings.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
};

const NameList kMale{u"欧阳修\n范仲淹\n钟发\n", {2, 1, 1}};
const NameList kPlaces{u"长沙市\n凤凰台\n", {1, 1}};

TEST_F(ListScriptTest, AListIsWrittenNameByName)
{
    ListScript script(Folder());
    EXPECT_EQ(script.script(), Script::Simplified);
    EXPECT_EQ(script.shown(kMale, NameKind::Male).text, kMale.text);

    EXPECT_FALSE(script.choose(Script::HongKong));
    const NameList male = script.shown(kMale, NameKind::Male);
    EXPECT_EQ(male.text, u"歐陽修\n范仲淹\n鍾發\n");
    EXPECT_EQ(male.partLengths, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(script.shown(kPlaces, NameKind::Place).text, u"長沙市\n鳳凰台\n");

    EXPECT_FALSE(script.choose(Script::Taiwan));
    EXPECT_EQ(script.shown(kPlaces, NameKind::Place).text, u"長沙市\n鳳凰臺\n");
    // Back to Simplified: the list as it was made.
    EXPECT_FALSE(script.choose(Script::Simplified));
    EXPECT_EQ(script.shown(kMale, NameKind::Male).text, kMale.text);
}

TEST_F(ListScriptTest, TheChoiceIsKeptForTheNextRun)
{
    {
        ListScript script(Folder());
        EXPECT_FALSE(script.choose(Script::Taiwan));
    }
    EXPECT_EQ(Settings(), "script=taiwan\n");
    EXPECT_EQ(ListScript(Folder()).script(), Script::Taiwan);

    // What this build cannot read is Simplified, and is not fatal.
    for (const char *bytes : {"script=klingon\n", "", "\xff\xfe", "script=Taiwan\n", "other=1\nscript=hongkong\r\n"}) {
        std::ofstream(folder / "settings.txt", std::ios::binary | std::ios::trunc) << bytes;
        const Script expected = std::string(bytes).find("hongkong") != std::string::npos ? Script::HongKong : Script::Simplified;
        EXPECT_EQ(ListScript(Folder()).script(), expected) << bytes;
    }
}

TEST_F(ListScriptTest, WithoutDictionariesTraditionalIsRefusedWithAWord)
{
    ListScript script(Folder(), (folder / "no-dictionaries").string());
    const std::optional<Text> problem = script.choose(Script::Traditional);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(u"无法读取繁体字转换词典"), Text::npos);
    EXPECT_NE(problem->find(u"STPhrases.ocd2"), Text::npos);
    EXPECT_EQ(script.script(), Script::Simplified);
    EXPECT_EQ(script.shown(kMale, NameKind::Male).text, kMale.text);
    // Simplified still works, and nothing was written.
    EXPECT_FALSE(script.choose(Script::Simplified));
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.txt"));
}

// A program started in Traditional reads the dictionaries when it is told
// to, and its lists need them no more: taken away afterwards, the names are
// still written in Traditional. Without that, the list stays as made.
TEST_F(ListScriptTest, PreparingReadsTheDictionariesThen)
{
    for (const bool prepared : {true, false}) {
        const std::filesystem::path dictionaries = folder / "dictionaries";
        std::filesystem::create_directories(dictionaries);
        for (const char *file : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "HKVariants.ocd2"})
            std::filesystem::copy_file(std::filesystem::path(NameConverter::DefaultFolder()) / file,
                                       dictionaries / file, std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "settings.txt", std::ios::binary | std::ios::trunc) << "script=traditional\n";

        ListScript script(Folder(), PathText(dictionaries));
        if (prepared)
            script.prepare();
        std::filesystem::remove_all(dictionaries);
        EXPECT_EQ(script.shown(kMale, NameKind::Male).text, prepared ? u"歐陽修\n范仲淹\n鍾發\n" : kMale.text)
            << prepared;
    }
}

// A remembered 繁体 this run cannot serve is said once, at the first list;
// nothing is said for a choice that is served, nor after the user chooses.
TEST_F(ListScriptTest, ARememberedChoiceOutOfReachIsSaidOnce)
{
    {
        ListScript script(Folder());
        ASSERT_FALSE(script.choose(Script::HongKong));
        EXPECT_FALSE(script.rememberedProblem());
    }
    EXPECT_FALSE(ListScript(Folder()).rememberedProblem());

    const std::string missing = (folder / "no-dictionaries").string();
    ListScript script(Folder(), missing);
    EXPECT_EQ(script.script(), Script::HongKong);
    const std::optional<Text> problem = script.rememberedProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->rfind(u"无法读取繁体字转换词典 ", 0), 0u);
    EXPECT_FALSE(script.rememberedProblem());
    EXPECT_EQ(script.shown(kMale, NameKind::Male).text, kMale.text);

    ListScript chosen(Folder(), missing);
    EXPECT_FALSE(chosen.choose(Script::Simplified));
    EXPECT_FALSE(chosen.rememberedProblem());
}

}  // namespace
}  // namespace velmora
