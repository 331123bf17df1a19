// The favourites files that released versions of Velmora wrote, and what an
// editor on Windows made of them, read by this version as they always read:
// every name with its kind, time and part length written out here, and the
// file each becomes when one more name is kept. A token of the file changed
// in the program (its first line, a kind) would leave every file written so
// far reading differently; these files are what keeps it from passing.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

using namespace velmora;
using namespace velmora::testing;

namespace {

struct StoredFile {
    std::string_view name;
    std::string bytes;
};

// tests/favourites/stored/, byte for byte.
const StoredFile kStoredFiles[] = {
#include "stored_files.inc"
};

const std::string &Stored(std::string_view name)
{
    for (const StoredFile &file : kStoredFiles) {
        if (file.name == name)
            return file.bytes;
    }
    static const std::string none;
    ADD_FAILURE() << "no stored file " << name;
    return none;
}

// The kinds in words of the test's own, so that a failure shows what was read.
std::string_view KindWord(NameKind kind)
{
    switch (kind) {
    case NameKind::Male: return "male";
    case NameKind::Female: return "female";
    case NameKind::Place: return "place";
    }
    return "?";
}

std::vector<std::string> Described(const std::vector<Favourite> &favourites)
{
    std::vector<std::string> lines;
    for (const Favourite &favourite : favourites) {
        lines.push_back(favourite.name + " | " + std::string(KindWord(favourite.kind)) + " | "
                        + (favourite.added ? std::to_string(*favourite.added) : "no time") + " | "
                        + std::to_string(favourite.partLength)
                        + (favourite.source.empty() ? "" : " | " + favourite.source.line + " / " + favourite.source.book
                                                                + " / " + favourite.source.title + " / "
                                                                + favourite.source.author));
    }
    return lines;
}

constexpr NameKind kMale = NameKind::Male;
constexpr NameKind kFemale = NameKind::Female;
constexpr NameKind kPlace = NameKind::Place;
constexpr std::optional<std::int64_t> kNoTime;

struct Release {
    const char *tag;
    std::string_view file;
    int version;
    std::vector<Favourite> listed;
    // The file once 李白 is kept at 2026-06-01T00:00:00.000Z.
    std::string rewritten;
};

void PrintTo(const Release &release, std::ostream *out)
{
    *out << release.tag;
}

const Release kReleases[] = {
    {"version_1_as_written", "version-1.txt", 1,
     {
         {"欧阳明", kMale, 1769846400000, 0},      // 2026-01-31T08:00:00.000Z
         {"桃花镇", kPlace, 1769938200250, 0},     // 2026-02-01T09:30:00.250Z
         {" 林 黛玉\\", kFemale, 1770026400000, 0},  // 2026-02-02T10:00:00.000Z
         {"薛宝钗", kFemale, kNoTime, 0},
     },
     "velmora-favourites 2\n"
     "2026-01-31T08:00:00.000Z\t男\t欧阳明\n"
     "2026-02-01T09:30:00.250Z\t地名\t桃花镇\n"
     "2026-02-02T10:00:00.000Z\t女\t\\s林 黛玉\\\\\n"
     "女\t薛宝钗\n"
     "2026-06-01T00:00:00.000Z\t男\t1\t李白\n"},
    {"version_1_edited", "version-1-edited.txt", 1,
     {
         {"欧阳明", kMale, 1769846400000, 0},   // 2026-01-31T08:00:00.000Z
         {"桃花镇", kPlace, 1769938200000, 0},  // 2026-02-01 09:30, tabs turned to spaces
         {"林黛玉", kFemale, kNoTime, 0},
         {"贾宝玉", kFemale, kNoTime, 0},  // the kind of the line above
         {"2 号", kMale, 1772323200000, 0},  // 2026-03-01; before version 2 a number began the name
         {"白云自治县", kPlace, kNoTime, 0},
     },
     "velmora-favourites 2\n"
     "2026-01-31T08:00:00.000Z\t男\t欧阳明\n"
     "2026-02-01T09:30:00.000Z\t地名\t桃花镇\n"
     "女\t林黛玉\n"
     "女\t贾宝玉\n"
     "2026-03-01T00:00:00.000Z\t男\t2 号\n"
     "地名\t白云自治县\n"
     "2026-06-01T00:00:00.000Z\t男\t1\t李白\n"},
    {"version_2_as_written", "version-2.txt", 2,
     {
         {"欧阳明", kMale, 1769846400000, 2},   // 2026-01-31T08:00:00.000Z
         {"桃花镇", kPlace, 1769938200250, 1},  // 2026-02-01T09:30:00.250Z
         {"林黛玉", kFemale, 1770026400000, 1}, // 2026-02-02T10:00:00.000Z
         {"贺兰明", kMale, 1770116400000, 1},   // 2026-02-03T11:00:00.000Z: 贺 with 兰明
         {"薛宝钗", kFemale, kNoTime, 0},
     },
     "velmora-favourites 2\n"
     "2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n"
     "2026-02-01T09:30:00.250Z\t地名\t1\t桃花镇\n"
     "2026-02-02T10:00:00.000Z\t女\t1\t林黛玉\n"
     "2026-02-03T11:00:00.000Z\t男\t1\t贺兰明\n"
     "女\t薛宝钗\n"
     "2026-06-01T00:00:00.000Z\t男\t1\t李白\n"},
    {"version_2_edited", "version-2-edited.txt", 2,
     {
         {"欧阳明", kMale, 1769846400000, 2},  // tabs turned to spaces
         {"白云自治县", kPlace, kNoTime, 3},   // the time deleted, its tab left
         {"林黛玉", kFemale, kNoTime, 1},      // the time deleted with its tab
         {"贺兰明", kMale, 1770116459000, 0},  // 2026-02-03T11:00:59Z; a length longer than the name
         {"12", kMale, 1770163200000, 0},      // 2026-02-04; a name of digits
     },
     "velmora-favourites 2\n"
     "2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n"
     "地名\t3\t白云自治县\n"
     "女\t1\t林黛玉\n"
     "2026-02-03T11:00:59.000Z\t男\t贺兰明\n"
     "2026-02-04T00:00:00.000Z\t男\t12\n"
     "2026-06-01T00:00:00.000Z\t男\t1\t李白\n"},
    {"version_3_as_written", "version-3.txt", 3,
     {
         {"林在洲", kMale, 1777622400000, 1, {"诗经", "周南·关雎", "", "在河之洲"}},  // 2026-05-01T08:00:00.000Z
         {"欧阳明", kMale, 1777708800000, 2},                                        // 2026-05-02T08:00:00.000Z
         {"蘇天材", kFemale, 1777795200000, 1, {"唐詩三百首", "將進酒", "李白", "天生我材必有用"}},  // 05-03
         {"林黛玉", kFemale, kNoTime, 0, {"楚辞", "九歌·湘夫人", "屈原", " 帝子降兮北渚\t目眇眇兮愁予\\"}},
     },
     "velmora-favourites 3\n"
     "2026-05-01T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"
     "2026-05-02T08:00:00.000Z\t男\t2\t欧阳明\n"
     "2026-05-03T08:00:00.000Z\t女\t1\t蘇天材\t唐詩三百首\t將進酒\t李白\t天生我材必有用\n"
     "女\t林黛玉\t楚辞\t九歌·湘夫人\t屈原\t\\s帝子降兮北渚\\t目眇眇兮愁予\\\\\n"
     "2026-06-01T00:00:00.000Z\t男\t1\t李白\n"},
};

class ReleasedFile : public ::testing::TestWithParam<Release> {};

TEST_P(ReleasedFile, ReadsAsItAlwaysDid)
{
    const Release &release = GetParam();
    const ParsedFavourites parsed = ParseFavourites(Stored(release.file));
    EXPECT_EQ(parsed.version, release.version);
    EXPECT_EQ(parsed.badLines, 0u);
    EXPECT_EQ(Described(parsed.favourites), Described(release.listed));
}

// On the real file system, through the store the windows use: listed as
// read, and written as this version writes once the list changes, with
// nothing copied aside.
TEST_P(ReleasedFile, IsWrittenOnAsThisVersion)
{
    const Release &release = GetParam();
    TempDir dir;
    WriteFile(FileIn(dir), Stored(release.file));
    FavouritesStore store(dir.Path());
    std::vector<std::string> told;
    store.setProblemHandler([&told](const std::string &message) { told.push_back(message); });
    store.setClock([] { return std::int64_t{1780272000000}; });  // 2026-06-01T00:00:00.000Z

    EXPECT_EQ(Described(store.items()), Described(release.listed));
    EXPECT_EQ(store.state(), FavouritesStore::State::Ready);
    EXPECT_EQ(ReadFile(FileIn(dir)), Stored(release.file)) << "read, not written";

    EXPECT_EQ(store.add({Favourite{"李白", kMale, kNoTime, 1}}).added, 1);
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(ReadFile(FileIn(dir)), release.rewritten);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
    EXPECT_TRUE(told.empty()) << told.front();
}

INSTANTIATE_TEST_SUITE_P(Favourites, ReleasedFile, ::testing::ValuesIn(kReleases),
                         [](const ::testing::TestParamInfo<Release> &info) { return std::string(info.param.tag); });

// A newer Velmora's file, of a version this one does not know, with CR LF,
// a byte-order mark and lines this version cannot read: listed as far as it
// reads, and after a name is kept
// and removed here, still byte for byte what that Velmora wrote, alone in
// its folder but for the lock.
TEST(NewerFile, StaysAsItWasWritten)
{
    const std::string &newer = Stored("version-4.txt");
    ASSERT_FALSE(newer.empty());
    TempDir dir;
    WriteFile(FileIn(dir), newer);
    FavouritesStore store(dir.Path());
    std::vector<std::string> told;
    store.setProblemHandler([&told](const std::string &message) { told.push_back(message); });

    EXPECT_EQ(Described(store.items()), (std::vector<std::string>{"林黛玉 | female | 1777708800000 | 1"}));
    EXPECT_EQ(store.state(), FavouritesStore::State::Newer);
    EXPECT_EQ(told.size(), 1u);

    store.add({Favourite{"李白", kMale, kNoTime, 1}});
    store.remove({Favourite{"林黛玉", kFemale, kNoTime, 0}});
    EXPECT_FALSE(store.save());
    store.refresh();
    EXPECT_FALSE(store.save());

    EXPECT_EQ(ReadFile(FileIn(dir)), newer);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
}

}  // namespace
