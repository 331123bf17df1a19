#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora::testing {

inline constexpr wchar_t kSysInfoKey[] = L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr wchar_t kSysInfoLocationKey[] = L"SOFTWARE\\Microsoft\\Shared Tools Location";

// For tests that write the two keys the About box reads under
// HKEY_LOCAL_MACHINE. On a real Windows installation that would destroy its
// entries, so these tests run only where VELMORA_SCRATCH_REGISTRY=1 declares
// the registry a throwaway one (scripts/test-windows.sh sets it for its
// private Wine prefix). A named mutex keeps tests in parallel processes from
// meeting in the same keys, and each test starts with neither key there.
class ScratchRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *scratch = std::getenv("VELMORA_SCRATCH_REGISTRY");
        if (scratch == nullptr || std::string_view(scratch) != "1")
            GTEST_SKIP() << "writes HKEY_LOCAL_MACHINE; set VELMORA_SCRATCH_REGISTRY=1 in a throwaway "
                            "Wine prefix or virtual machine";
        m_lock = CreateMutexW(nullptr, FALSE, L"VelmoraScratchRegistry");
        ASSERT_NE(m_lock, nullptr);
        // An abandoned lock (a test process that died) is still ours now.
        ASSERT_NE(WaitForSingleObject(m_lock, INFINITE), WAIT_FAILED);
        RemoveKeys();
    }

    void TearDown() override
    {
        if (m_lock == nullptr)
            return;
        RemoveKeys();
        ReleaseMutex(m_lock);
        CloseHandle(m_lock);
    }

private:
    static void RemoveKeys()
    {
        for (const wchar_t *key : {kSysInfoKey, kSysInfoLocationKey}) {
            RegDeleteTreeW(HKEY_LOCAL_MACHINE, key);
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, key);
        }
    }

    HANDLE m_lock = nullptr;
};

inline void SetRegistryValue(const wchar_t *key, const wchar_t *name, DWORD type, const void *data,
                             DWORD size)
{
    HKEY handle = nullptr;
    const LONG created =
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr);
    ASSERT_EQ(created, ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(handle, name, 0, type, static_cast<const BYTE *>(data), size), ERROR_SUCCESS);
    RegCloseKey(handle);
}

// Text as the registry keeps it, in UTF-16. withNul false stores it without
// its terminating NUL, as a careless writer may; since the registry quietly
// counts a NUL that directly follows the data it is given, the text is handed
// over followed by another character.
inline void SetRegistryText(const wchar_t *key, const wchar_t *name, const std::wstring &text,
                            bool withNul = true, DWORD type = REG_SZ)
{
    const std::wstring data = withNul ? text : text + L'!';
    const std::size_t characters = text.size() + (withNul ? 1 : 0);
    SetRegistryValue(key, name, type, data.c_str(), static_cast<DWORD>(characters * sizeof(wchar_t)));
}

// Whether text survives the system's ANSI code page, the way the registry's
// ANSI calls pass it.
inline bool AnsiCodePageHolds(const std::wstring &text)
{
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                        nullptr, &lost);
    return !lost;
}

}  // namespace velmora::testing
