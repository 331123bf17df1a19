#pragma once

#include <functional>
#include <string>

namespace velmora {

// The language of what the programs write to a terminal (help, usage errors,
// a file that did not read), system errors included: Chinese when the
// user's locale is Chinese, English otherwise. The windows speak Chinese, as
// they are designed, whatever the locale.
enum class Language { English, Chinese };

// From the locale as POSIX looks it up: LC_ALL, else LC_MESSAGES, else
// LANG; Chinese when that names zh (zh_CN.UTF-8, zh_TW, zh), English for
// anything else, C and unset included. environment gives a variable's value,
// empty when unset.
Language LanguageOfLocale(const std::function<std::string(const char *)> &environment);

// For this process: its environment; on Windows, the user's display language.
Language ProcessLanguage();

}  // namespace velmora
