#pragma once

#include "ui/sysinfo/file_probe.h"
#include "ui/sysinfo/message_display.h"
#include "ui/sysinfo/program_launcher.h"
#include "ui/sysinfo/registry.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// A value as the registry hands it out: its type and its data bytes exactly
// as they would arrive in the caller's buffer (text with or without its NUL).
struct StoredValue {
    std::uint32_t type = kRegSz;
    std::string data;
};

// Text as the registry stores it, with its NUL.
inline StoredValue Sz(const std::string &text)
{
    return {kRegSz, text + '\0'};
}

// A registry of keys under HKEY_LOCAL_MACHINE that records every call.
class FakeRegistry : public Registry {
public:
    struct OpenCall {
        std::uint32_t root;
        std::string subKey;
        std::uint32_t access;
    };

    void Set(const std::string &key, const std::string &valueName, StoredValue value)
    {
        m_keys[key][valueName] = std::move(value);
    }

    void AddKey(const std::string &key) { m_keys[key]; }

    std::int32_t OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                         KeyHandle &key) override
    {
        opens.push_back({root, subKey, access});
        if (root != kHkeyLocalMachine || !m_keys.contains(subKey))
            return kErrorFileNotFound;
        key = kFirstHandle + m_openNames.size();
        m_openNames.push_back(subKey);
        return kErrorSuccess;
    }

    std::int32_t QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                            std::span<char> data, std::uint32_t &size) override
    {
        queries.push_back(valueName);
        if (key < kFirstHandle || key >= kFirstHandle + m_openNames.size())
            return kErrorInvalidHandle;
        const auto &values = m_keys.at(m_openNames[key - kFirstHandle]);
        const auto found = values.find(valueName);
        if (found == values.end())
            return kErrorFileNotFound;
        const StoredValue &value = found->second;
        const std::uint32_t room = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(data.size()));
        type = value.type;
        size = static_cast<std::uint32_t>(value.data.size());
        if (value.data.size() > room)
            return kErrorMoreData;
        std::ranges::copy(value.data, data.begin());
        return kErrorSuccess;
    }

    std::int32_t CloseKey(KeyHandle key) override
    {
        closes.push_back(key);
        return key >= kFirstHandle && key < kFirstHandle + m_openNames.size() ? kErrorSuccess
                                                                                : kErrorInvalidHandle;
    }

    std::vector<OpenCall> opens;
    std::vector<std::string> queries;
    std::vector<KeyHandle> closes;

    static constexpr KeyHandle kFirstHandle = 0x100;

private:
    std::map<std::string, std::map<std::string, StoredValue>> m_keys;
    std::vector<std::string> m_openNames;
};

// Finds exactly the files it is given.
class FakeFiles : public FileProbe {
public:
    explicit FakeFiles(std::set<std::string> files = {})
        : m_files(std::move(files))
    {
    }

    bool IsPlainFile(const std::string &path) const override
    {
        asked.push_back(path);
        return m_files.contains(path);
    }

    mutable std::vector<std::string> asked;

private:
    std::set<std::string> m_files;
};

// Starts exactly the programs it is given, and records every attempt.
class RecordingLauncher : public ProgramLauncher {
public:
    explicit RecordingLauncher(std::set<std::string> startable = {})
        : m_startable(std::move(startable))
    {
    }

    bool Start(const std::string &path) override
    {
        attempts.push_back(path);
        return m_startable.contains(path);
    }

    std::vector<std::string> attempts;

private:
    std::set<std::string> m_startable;
};

class RecordingMessages : public MessageDisplay {
public:
    void Show(const std::string &text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

}  // namespace velmora::testing
