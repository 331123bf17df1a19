// What the favourites survive on Windows's real file system, with programs
// of their own as durability_test.cpp has them on Linux: other programs
// writing at the same time, a lock holder that is killed, and a save killed
// between its steps. The folder has Chinese characters and a space in its
// name, as a user's folder may, so the programs get it through a quoted
// UTF-16 command line.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The exit code favourites_writer ends itself with between the steps.
constexpr DWORD kKilledItself = 9;
// The exit code a test gives a program it kills.
constexpr DWORD kKilledByTest = 99;
// What wait() reports of a program still running when the wait gave up.
constexpr DWORD kStillRunning = STILL_ACTIVE;

// favourites_writer.exe, built beside the test program.
std::filesystem::path WriterProgram()
{
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return std::filesystem::path(self).parent_path() / L"favourites_writer.exe";
}

// One argument as the C runtime splits a command line again: in quotes,
// with a quote inside escaped and the backslashes before a quote doubled;
// backslashes anywhere else stand as they are.
std::wstring Quoted(const std::wstring &argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

// The test writer started with arguments, its standard output a pipe and its
// errors the test's own. Killed, if still running, when the test ends.
class Writer {
public:
    explicit Writer(const std::vector<std::wstring> &arguments)
    {
        const std::filesystem::path program = WriterProgram();
        std::wstring commandLine = Quoted(program.wstring());
        for (const std::wstring &argument : arguments)
            commandLine += L" " + Quoted(argument);

        // Only the pipe's write end and the error handle are inherited, and
        // the test's copies are closed right after the start: a writer
        // started later inherits none of an earlier one's, so each pipe ends
        // when its own writer does.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&m_output, &write, &inherited, 0)) {
            m_startError = GetLastError();
            m_output = nullptr;
            return;
        }
        SetHandleInformation(m_output, HANDLE_FLAG_INHERIT, 0);
        HANDLE errors = nullptr;
        DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(), &errors, 0,
                        TRUE, DUPLICATE_SAME_ACCESS);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = errors;
        PROCESS_INFORMATION process{};
        // Under load Wine now and then fails to create a process at all;
        // a start that fails every time still fails the test.
        bool started = false;
        for (int attempt = 0; !started && attempt < 5; ++attempt) {
            if (attempt > 0)
                Sleep(200);
            std::wstring line = commandLine;  // CreateProcessW may write to it
            started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &startup, &process);
            if (!started)
                m_startError = GetLastError();
        }
        CloseHandle(write);
        if (errors != nullptr)
            CloseHandle(errors);
        if (started) {
            CloseHandle(process.hThread);
            m_process = process.hProcess;
        }
    }

    ~Writer()
    {
        if (m_process != nullptr) {
            if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
                TerminateProcess(m_process, kKilledByTest);
                WaitForSingleObject(m_process, 30000);
            }
            CloseHandle(m_process);
        }
        if (m_output != nullptr)
            CloseHandle(m_output);
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool started() const { return m_process != nullptr; }
    // Why it did not start: the system's error code.
    DWORD startError() const { return m_startError; }

    // The next line it printed, without its line break; empty at the end.
    std::string line()
    {
        for (;;) {
            const std::size_t end = m_unread.find('\n');
            if (end != std::string::npos) {
                std::string read = m_unread.substr(0, end);
                m_unread.erase(0, end + 1);
                if (!read.empty() && read.back() == '\r')
                    read.pop_back();
                return read;
            }
            char chunk[256];
            DWORD got = 0;
            if (!::ReadFile(m_output, chunk, sizeof chunk, &got, nullptr) || got == 0) {
                std::string rest;
                rest.swap(m_unread);
                return rest;
            }
            m_unread.append(chunk, got);
        }
    }

    void kill() { TerminateProcess(m_process, kKilledByTest); }

    // Waits for its end: its exit code. The bound only matters for a writer
    // that never ends, which is killed and reported still running.
    DWORD wait()
    {
        if (m_process == nullptr)
            return kStillRunning;
        if (WaitForSingleObject(m_process, 120000) != WAIT_OBJECT_0) {
            TerminateProcess(m_process, kKilledByTest);
            WaitForSingleObject(m_process, 30000);
            return kStillRunning;
        }
        DWORD code = kStillRunning;
        GetExitCodeProcess(m_process, &code);
        return code;
    }

private:
    HANDLE m_process = nullptr;
    HANDLE m_output = nullptr;
    DWORD m_startError = 0;
    std::string m_unread;
};

// A folder of the test's own whose name only a UTF-16 command line carries.
std::filesystem::path ChineseFolderIn(const TempDir &dir)
{
    const std::filesystem::path folder = dir.Path() / L"我的 收藏";
    std::filesystem::create_directory(folder);
    return folder;
}

bool HasTemporaryFiles(const std::filesystem::path &folder)
{
    for (const std::string &name : FilesIn(folder)) {
        if (name.starts_with("favourites.txt.saving-"))
            return true;
    }
    return false;
}

std::string ManyFavourites(int count)
{
    std::vector<Favourite> many;
    for (int i = 0; i < count; ++i)
        many.push_back(Favourite{"旧名字" + std::to_string(i), NameKind::Female, 1769846400000 + i, i % 3});
    return SerialiseFavourites(many);
}

TEST(FavouritesWindowsProcesses, WritersAtTheSameTimeLoseNothing)
{
    TempDir dir;
    const std::filesystem::path folder = ChineseFolderIn(dir);
    constexpr int kEach = 30;
    const std::vector<std::wstring> prefixes = {L"左", L"中", L"右"};
    std::vector<std::unique_ptr<Writer>> writers;
    for (const std::wstring &prefix : prefixes) {
        writers.push_back(std::make_unique<Writer>(
            std::vector<std::wstring>{L"add", folder.wstring(), prefix, std::to_wstring(kEach)}));
        ASSERT_TRUE(writers.back()->started()) << "error " << writers.back()->startError();
    }
    for (const auto &writer : writers)
        EXPECT_EQ(writer->wait(), 0u);

    const ParsedFavourites parsed = ParseFavourites(ReadFile(folder / "favourites.txt"));
    EXPECT_EQ(parsed.badLines, 0u);
    const std::vector<std::string> names = Names(parsed.favourites);
    const std::set<std::string> onDisk(names.begin(), names.end());
    EXPECT_EQ(onDisk.size(), prefixes.size() * kEach);
    for (const std::wstring &prefix : prefixes) {
        for (int i = 0; i < kEach; ++i) {
            const std::string name = "男:" + Utf8(std::filesystem::path(prefix)) + std::to_string(i);
            EXPECT_TRUE(onDisk.contains(name)) << name;
        }
    }
}

// Windows drops a dead program's byte-range lock: the next save goes at once,
// with no stale lock to guess at.
TEST(FavouritesWindowsProcesses, LockHolderKilledFreesTheLock)
{
    TempDir dir;
    const std::filesystem::path folder = ChineseFolderIn(dir);
    Writer holder({L"hold", folder.wstring()});
    ASSERT_TRUE(holder.started()) << "error " << holder.startError();
    ASSERT_EQ(holder.line(), "held ");

    FavouritesStore store(folder);
    store.setLockWait(std::chrono::milliseconds(0));
    store.add({Fav("李白")});
    EXPECT_TRUE(store.waitingForLock());
    EXPECT_TRUE(store.hasUnsavedChanges());

    holder.kill();
    EXPECT_EQ(holder.wait(), kKilledByTest);
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.waitingForLock());
    EXPECT_EQ(NamesOnDisk(folder), std::vector<std::string>{"男:李白"});
}

// A save killed right after each of its steps: before the move the old file
// stands whole, from the move on the new one; the next save clears the
// temporary file the killed one left.
TEST(FavouritesWindowsProcesses, KilledBetweenTheStepsOfASave)
{
    struct Case {
        const wchar_t *step;
        bool newFile;
    };
    for (const Case &c : {Case{L"written", false}, Case{L"synced", false}, Case{L"renamed", true},
                          Case{L"folder-synced", true}}) {
        const std::string step = Utf8(std::filesystem::path(c.step));
        SCOPED_TRACE(step);
        TempDir dir;
        const std::filesystem::path folder = ChineseFolderIn(dir);
        const std::filesystem::path file = folder / "favourites.txt";
        const std::string old = ManyFavourites(500);
        WriteFile(file, old);

        Writer writer({L"stop", folder.wstring(), L"新名字", c.step});
        ASSERT_TRUE(writer.started()) << "error " << writer.startError();
        EXPECT_EQ(writer.line(), "at " + step);
        ASSERT_EQ(writer.wait(), kKilledItself);

        const std::string bytes = ReadFile(file);
        const ParsedFavourites parsed = ParseFavourites(bytes);
        EXPECT_EQ(parsed.badLines, 0u);
        std::vector<std::string> expected = Names(ParseFavourites(old).favourites);
        if (c.newFile)
            expected.push_back("男:新名字");
        else
            EXPECT_EQ(bytes, old);
        EXPECT_EQ(Names(parsed.favourites), expected);
        EXPECT_EQ(HasTemporaryFiles(folder), !c.newFile);

        FavouritesStore next(folder);
        EXPECT_EQ(next.add({Fav("再一个")}).added, 1);
        EXPECT_FALSE(next.hasUnsavedChanges());
        EXPECT_FALSE(HasTemporaryFiles(folder));
        expected.push_back("男:再一个");
        EXPECT_EQ(NamesOnDisk(folder), expected);
    }
}

}  // namespace
