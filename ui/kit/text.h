#pragma once

#include <QString>

#include <string_view>

// Text crosses between Qt and the logic below it unchanged: both hold
// UTF-16, unpaired surrogates and all.
namespace velmora {

// The text as the core and the window logic read it, without copying; valid
// while text is unchanged.
inline std::u16string_view CoreText(const QString &text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A design name, plain ASCII, as an object name.
inline QString ObjectName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace velmora
