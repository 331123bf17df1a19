#include "core/message_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora {

Language LanguageOfLocale(const std::function<std::string(const char *)> &environment)
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        if (value.empty())
            continue;
        const bool chinese = value.starts_with("zh") && (value.size() == 2 || value[2] == '_' || value[2] == '.'
                                                         || value[2] == '@' || value[2] == '-');
        return chinese ? Language::Chinese : Language::English;
    }
    return Language::English;
}

Language ProcessLanguage()
{
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? Language::Chinese : Language::English;
#else
    return LanguageOfLocale([](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    });
#endif
}

}  // namespace velmora
