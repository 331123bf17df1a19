#pragma once

#include "core/text.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// Remembers how short parts of names (up to three UTF-16 units, as every
// drawn surname, given name, stem and level is) are written, each packed in
// a word and kept in one open-addressed array: a node-based map's lookups
// were a third of a Traditional list's time, in cache misses.
class PartCache {
public:
    static constexpr std::size_t kLongest = 3;

    // The part as a key; nothing when it is longer than kLongest or empty.
    static std::optional<std::uint64_t> Key(std::u16string_view part)
    {
        if (part.empty() || part.size() > kLongest)
            return std::nullopt;
        std::uint64_t packed = part.size();
        for (const char16_t unit : part)
            packed = packed << 16 | unit;
        return packed;
    }

    // Appends the written form remembered for key to out; false when there
    // is none.
    bool appendTo(std::uint64_t key, Text &out) const
    {
        if (m_slots.empty())
            return false;
        for (std::size_t at = Slot(key);; at = (at + 1) & (m_slots.size() - 1)) {
            const Entry &entry = m_slots[at];
            if (entry.key == key) {
                Unpack(entry.value, out);
                return true;
            }
            if (entry.key == 0)
                return false;
        }
    }

    // Remembers written for key; a written form too long to pack is not kept.
    void add(std::uint64_t key, std::u16string_view written)
    {
        const std::optional<std::uint64_t> value = Key(written);
        if (!value)
            return;
        if ((m_used + 1) * 2 > m_slots.size()) {
            // Drawn parts are a few hundred thousand at most; past that the
            // cache starts again rather than grow without end.
            if (m_slots.size() >= kMostSlots) {
                m_slots.assign(m_slots.size(), Entry{});
                m_used = 0;
            } else {
                grow();
            }
        }
        std::size_t at = Slot(key);
        while (m_slots[at].key != 0 && m_slots[at].key != key)
            at = (at + 1) & (m_slots.size() - 1);
        if (m_slots[at].key == 0)
            ++m_used;
        m_slots[at] = {key, *value};
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint64_t value = 0;
    };
    static constexpr std::size_t kMostSlots = std::size_t(1) << 20;

    std::size_t Slot(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (m_slots.size() - 1);
    }

    static void Unpack(std::uint64_t value, Text &out)
    {
        // The units come out last first; what is left above them is the length.
        char16_t units[kLongest] = {};
        std::size_t length = 0;
        for (; value > 0xFFFF; value >>= 16)
            units[length++] = static_cast<char16_t>(value & 0xFFFF);
        while (length > 0)
            out += units[--length];
    }

    void grow()
    {
        std::vector<Entry> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 1024 : old.size() * 2, Entry{});
        m_used = 0;
        for (const Entry &entry : old) {
            if (entry.key != 0) {
                std::size_t at = Slot(entry.key);
                while (m_slots[at].key != 0)
                    at = (at + 1) & (m_slots.size() - 1);
                m_slots[at] = entry;
                ++m_used;
            }
        }
    }

    std::vector<Entry> m_slots;
    std::size_t m_used = 0;
};

}  // namespace velmora
