#pragma once

#include "sysinfo/file_probe.h"
#include "sysinfo/registry.h"
#include "sysinfo/sys_info.h"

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

// A registry of keys under HKEY_LOCAL_MACHINE that records every call and
// knows which keys are still open. Its environment holds one variable,
// SystemRoot, set to C:\Windows.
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
        openKeys.insert(key);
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
        return openKeys.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
    }

    std::string ExpandText(const std::string &text) const override
    {
        std::string expanded = text;
        const std::string name = "%SystemRoot%";
        for (auto at = expanded.find(name); at != std::string::npos; at = expanded.find(name, at))
            expanded.replace(at, name.size(), "C:\\Windows");
        return expanded;
    }

    std::vector<OpenCall> opens;
    std::vector<std::string> queries;
    std::vector<KeyHandle> closes;
    // Keys opened and not closed since.
    std::set<KeyHandle> openKeys;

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

class RecordingMessages : public MessageDisplay {
public:
    void Show(const std::string &text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

}  // namespace velmora::testing
