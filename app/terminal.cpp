#include "app/terminal.h"

#include "core/utf8.h"
#include "window_logic/app_info.h"

namespace velmora {

namespace {

constexpr std::string_view kHelp = R"(Usage: velmora [OPTION]
Velmora (姓名地名生成器) invents Chinese personal and place names for writers of
stories and novels. It opens its main window, from which the male, female and
place-name generators open; it needs a desktop session.

  -h, --help     show this help and exit
  --version      show the version and exit

The names you keep (收藏) are in favourites.txt in $XDG_DATA_HOME/velmora
(~/.local/share/velmora when unset). To make names in a terminal or a
script, without a desktop: velmora-cli --help. More: man velmora.
)";

}  // namespace

std::optional<TerminalAnswer> AnswerInTerminal(const std::vector<std::string_view> &arguments,
                                               const std::function<std::string(const char *)> &environment)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return TerminalAnswer{0, std::string(kHelp), {}};
        if (argument == "--version") {
            std::string version;
            AppendUtf8(version, AppVersion());
            return TerminalAnswer{0, "velmora " + version + "\n", {}};
        }
    }
#if !defined(_WIN32) && !defined(__APPLE__)
    // A platform chosen outright (offscreen, say) needs no display.
    if (environment("QT_QPA_PLATFORM").empty() && environment("DISPLAY").empty()
        && environment("WAYLAND_DISPLAY").empty()) {
        return TerminalAnswer{1, {},
                              "velmora: no desktop session to open its windows in (neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set); for names in a terminal, use velmora-cli\n"};
    }
#else
    static_cast<void>(environment);
#endif
    return std::nullopt;
}

}  // namespace velmora
