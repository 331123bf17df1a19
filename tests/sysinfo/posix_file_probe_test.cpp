// Which paths count as a plain file on POSIX systems.
#include "temp_dir.h"
#include "ui/sysinfo/posix_file_probe.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::Utf8;
using testing::WriteFile;

struct ProbeCase {
    const char *tag;
    std::function<std::string(const fs::path &dir)> make;  // makes the path to probe in dir
    bool found;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << c.tag;
}

// Writes a file at path and gives the path.
std::string Placed(const fs::path &path, const std::string &content = "x")
{
    WriteFile(path, content);
    return Utf8(path);
}

std::vector<ProbeCase> ProbeCases()
{
    return {
        {"regularFile", [](const fs::path &dir) { return Placed(dir / "MSINFO32.EXE"); }, true},
        {"emptyFile", [](const fs::path &dir) { return Placed(dir / "empty", ""); }, true},
        {"dotFile", [](const fs::path &dir) { return Placed(dir / ".hidden"); }, true},
        {"chineseName", [](const fs::path &dir) { return Placed(dir / u8"系统信息"); }, true},
        {"linkToFile",
         [](const fs::path &dir) {
             fs::create_symlink(Placed(dir / "target"), dir / "link");
             return Utf8(dir / "link");
         },
         true},
        {"directory", [](const fs::path &dir) { return Utf8(dir); }, false},
        {"linkToDirectory",
         [](const fs::path &dir) {
             fs::create_directory_symlink(dir, dir / "link");
             return Utf8(dir / "link");
         },
         false},
        {"danglingLink",
         [](const fs::path &dir) {
             fs::create_symlink(dir / "gone", dir / "link");
             return Utf8(dir / "link");
         },
         false},
        {"missing", [](const fs::path &dir) { return Utf8(dir / "MSINFO32.EXE"); }, false},
        {"missingParent", [](const fs::path &dir) { return Utf8(dir / "none" / "MSINFO32.EXE"); }, false},
        {"fifo",
         [](const fs::path &dir) {
             EXPECT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
             return Utf8(dir / "fifo");
         },
         false},
        {"empty", [](const fs::path &) { return std::string(); }, false},
    };
}

class PosixPlainFile : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(PosixPlainFile, FindsRegularFilesOnly)
{
    TempDir dir;
    const std::string path = GetParam().make(dir.Path());
    EXPECT_EQ(PosixFileProbe().IsPlainFile(path), GetParam().found) << path;
}

INSTANTIATE_TEST_SUITE_P(sysinfo, PosixPlainFile, ::testing::ValuesIn(ProbeCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
