// A stand-in for libFuzzer's <fuzzer/FuzzedDataProvider.h>, for compilers that
// do not ship it (gcc, mingw-w64): the build uses it only where the real header
// is missing. It has just the calls the fuzz targets make, and each takes the
// same bytes as libFuzzer's does, so a committed seed means the same input in
// every build: integers from the end of the data, big end first, reduced
// modulo the range; strings from the front, where a backslash followed by
// anything but a backslash ends the string.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

class FuzzedDataProvider {
public:
    FuzzedDataProvider(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_remaining(size)
    {
    }

    template <typename T> T ConsumeIntegralInRange(T min, T max)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t));
        if (min > max)
            std::abort();
        const std::uint64_t range = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
        std::uint64_t result = 0;
        for (std::size_t offset = 0;
             offset < sizeof(T) * CHAR_BIT && (range >> offset) > 0 && m_remaining != 0; offset += CHAR_BIT) {
            --m_remaining;
            result = (result << CHAR_BIT) | m_data[m_remaining];
        }
        if (range != std::numeric_limits<std::uint64_t>::max())
            result = result % (range + 1);
        return static_cast<T>(static_cast<std::uint64_t>(min) + result);
    }

    template <typename T> T ConsumeIntegral()
    {
        return ConsumeIntegralInRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }

    bool ConsumeBool() { return 1 & ConsumeIntegral<std::uint8_t>(); }

    std::string ConsumeRandomLengthString(std::size_t maxLength)
    {
        std::string result;
        for (std::size_t i = 0; i < maxLength && m_remaining != 0; ++i) {
            char next = static_cast<char>(Take());
            if (next == '\\' && m_remaining != 0) {
                next = static_cast<char>(Take());
                if (next != '\\')
                    break;
            }
            result += next;
        }
        return result;
    }

    std::string ConsumeRandomLengthString() { return ConsumeRandomLengthString(m_remaining); }

    template <typename T, std::size_t size> T PickValueInArray(const T (&array)[size])
    {
        static_assert(size > 0);
        return array[ConsumeIntegralInRange<std::size_t>(0, size - 1)];
    }

    std::size_t remaining_bytes() const { return m_remaining; }

private:
    std::uint8_t Take()
    {
        --m_remaining;
        return *m_data++;
    }

    const std::uint8_t *m_data;
    std::size_t m_remaining;
};
