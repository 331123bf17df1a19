#include "traditional/script.h"

namespace velmora {

std::string_view ScriptWord(Script script)
{
    switch (script) {
    case Script::Simplified:
        return "simplified";
    case Script::Traditional:
        return "traditional";
    case Script::Taiwan:
        return "taiwan";
    case Script::HongKong:
        return "hongkong";
    }
    return "simplified";
}

std::optional<Script> ScriptOfWord(std::string_view word)
{
    for (Script script : kScripts) {
        if (ScriptWord(script) == word)
            return script;
    }
    return std::nullopt;
}

}  // namespace velmora
