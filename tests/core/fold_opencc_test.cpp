// Every piece a name is made of, written in Traditional characters as OpenCC
// writes it (its standard forms, Taiwan's and Hong Kong's), folds back to
// the piece it was and reads as it: the fold table is checked against the
// converter that Traditional names come from, not against itself.
#include "core/characters.h"
#include "core/pinyin.h"
#include "core/pinyin_surnames.h"
#include "core/pools.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velmora {
namespace {

std::string Utf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

// Each character of the five pools, each compound surname of the pool and
// of the surname readings, and the clans of three and four characters.
std::vector<Text> Pieces()
{
    std::set<Text> pieces;
    for (const std::u16string_view pool : {pools::kPlaceSuffixes, pools::kSingleSurnames,
                                           pools::kCompoundSurnames, pools::kBoyChars,
                                           pools::kGirlChars})
        for (const char16_t c : pool)
            pieces.insert(Text(1, c));
    for (std::size_t i = 0; i + 1 < pools::kCompoundSurnames.size(); i += 2)
        pieces.insert(Text(pools::kCompoundSurnames.substr(i, 2)));
    for (const SurnameSyllables &entry : SurnameReadings())
        pieces.insert(Text(entry.surname));
    for (const char16_t *clan : {u"爱新觉罗", u"叶赫那拉", u"乌拉那拉", u"钮祜禄", u"瓜尔佳",
                                 u"赫舍里", u"阿史那", u"步六孤"})
        pieces.insert(clan);
    return {pieces.begin(), pieces.end()};
}

// The pieces as OpenCC converts them with configuration, one a line.
std::vector<Text> Converted(const std::vector<Text> &pieces, const std::string &configuration)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-fold-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path in = folder / "in.txt";
    const std::filesystem::path out = folder / "out.txt";
    {
        std::ofstream file(in, std::ios::binary);
        for (const Text &piece : pieces)
            file << Utf8(piece) << '\n';
    }
    const std::string command = std::string("'") + VELMORA_OPENCC + "' -c " + configuration + " -i '" +
                                in.string() + "' -o '" + out.string() + "'";
    const int status = std::system(command.c_str());
    std::vector<Text> lines;
    std::ifstream file(out, std::ios::binary);
    for (std::string line; std::getline(file, line);)
        lines.push_back(DecodeUtf8(line).value_or(Text()));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0) << command;
    return lines;
}

class FoldOfOpenCC : public ::testing::TestWithParam<const char *> {};

TEST_P(FoldOfOpenCC, GivesEveryPieceBackAndItsReading)
{
    const std::vector<Text> pieces = Pieces();
    const std::vector<Text> converted = Converted(pieces, GetParam());
    ASSERT_EQ(converted.size(), pieces.size());

    std::size_t changed = 0;
    std::string notBack;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Text &piece = pieces[i];
        const Text &traditional = converted[i];
        changed += traditional != piece;
        if (FoldToSimplified(traditional) != piece) {
            // piece→its Traditional form→that form's fold
            notBack += ' ';
            for (const Text &form : {piece, traditional, FoldToSimplified(traditional)})
                notBack.append(Utf8(form)).append("→");
            notBack.resize(notBack.size() - std::string_view("→").size());
            continue;
        }
        if (piece.size() == 1 && traditional.size() == 1) {
            EXPECT_EQ(Utf8(CharacterReading(traditional[0])), Utf8(CharacterReading(piece[0])))
                << Utf8(traditional);
        }
        EXPECT_EQ(FindSurnameLength(traditional + u"明"), FindSurnameLength(piece + u"明")) << Utf8(traditional);
        EXPECT_EQ(Utf8(PersonNameReading(traditional + u"明", 0, PinyinStyle::Marks)),
                  Utf8(PersonNameReading(piece + u"明", 0, PinyinStyle::Marks)));
        // A place name ends in the piece; 明 before it is its proper name.
        Text place = u"明";
        Text traditionalPlace = place + traditional;
        place += piece;
        EXPECT_EQ(Utf8(PlaceNameReading(traditionalPlace, 0, PinyinStyle::Marks)),
                  Utf8(PlaceNameReading(place, 0, PinyinStyle::Marks)));
    }
    // OpenCC writes the surnames 于 and 於 alike as 於; names write 于 far
    // more often, so 於 folds to 于, and the surname 於 Yū, written in
    // Traditional characters, reads as 于 Yú. No other piece is lost.
    EXPECT_EQ(notBack, " 於→於→于") << "pieces whose Traditional form folds to another";
    // The converter did write Traditional characters: hundreds of the
    // pieces differ from theirs.
    EXPECT_GT(changed, 300u);
}

INSTANTIATE_TEST_SUITE_P(Conversions, FoldOfOpenCC, ::testing::Values("s2t.json", "s2tw.json", "s2hk.json"),
                         [](const auto &info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

// What the converter writes, as a reader sees it, so that the pieces above
// are known to reach it in each form.
TEST(FoldOfOpenCC, TheConverterWritesEachForm)
{
    const std::vector<Text> pieces = {u"欧阳", u"卫", u"启"};
    EXPECT_EQ(Converted(pieces, "s2t.json"), (std::vector<Text>{u"歐陽", u"衛", u"啓"}));
    EXPECT_EQ(Converted(pieces, "s2tw.json"), (std::vector<Text>{u"歐陽", u"衛", u"啟"}));
    EXPECT_EQ(Converted(pieces, "s2hk.json"), (std::vector<Text>{u"歐陽", u"衞", u"啓"}));
}

}  // namespace
}  // namespace velmora
