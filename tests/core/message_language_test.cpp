// Which language the programs speak in a terminal, from the locale.
#include "core/message_language.h"

#include <gtest/gtest.h>

#include <map>

using velmora::Language;
using velmora::LanguageOfLocale;

namespace {

// Each row's variables reach LanguageOfLocale through a lookup function rather than the process
// environment, so rows cannot leak into one another or into other tests.
TEST(MessageLanguage, TheLocaleAsPosixLooksItUp)
{
    using Environment = std::map<std::string, std::string>;
    // One row: the variables that are set, and the language they should give.
    const struct {
        Environment environment;
        Language language;
    } rows[] = {
        {{}, Language::English},
        {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "zh_TW.Big5"}}, Language::Chinese},
        {{{"LANG", "zh"}}, Language::Chinese},
        {{{"LANG", "zh_HK@stroke"}}, Language::Chinese},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "C"}}, Language::English},
        {{{"LANG", "C.UTF-8"}}, Language::English},
        {{{"LANG", "zha_CN"}}, Language::English},  // Zhuang, not Chinese
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "C"}}, Language::English},
        // LC_ALL outranks the rest, both ways.
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "C"}}, Language::English},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "zh_SG.UTF-8"}}, Language::Chinese},
        // An empty variable counts as unset.
        {{{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
    };
    for (const auto &row : rows) {
        // A name missing from the row gives an empty string, which the last row shows counts the
        // same as an unset variable.
        const Language language = LanguageOfLocale([&row](const char *name) {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? std::string() : found->second;
        });
        // Lists the row's variables in key order, since std::map sorts them, so a failure names
        // the row that failed.
        std::string shown;
        for (const auto &[name, value] : row.environment)
            shown += name + "=" + value + " ";
        // Each row is checked on its own; a failure does not stop the rows after it.
        EXPECT_EQ(language, row.language) << shown;
    }
}

}  // namespace
