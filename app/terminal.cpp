#include "app/terminal.h"

#include "core/message_language.h"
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

constexpr std::string_view kHelpChinese = R"(用法：velmora [选项]
Velmora（姓名地名生成器）为写故事和小说的人生成中文姓名和地名。它打开主窗口，
从那里打开男名、女名和地名生成窗口；它需要图形桌面会话。

  -h, --help     显示本说明并退出
  --version      显示版本并退出

收藏的名字在 $XDG_DATA_HOME/velmora（未设置时为 ~/.local/share/velmora）中的
favourites.txt 里。要在终端或脚本里生成名字，不用桌面：velmora-cli --help。
更多：man velmora。
)";

}  // namespace

std::optional<TerminalAnswer> AnswerInTerminal(const std::vector<std::string_view> &arguments,
                                               const std::function<std::string(const char *)> &environment)
{
    const bool chinese = LanguageOfLocale(environment) == Language::Chinese;
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return TerminalAnswer{0, std::string(chinese ? kHelpChinese : kHelp), {}};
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
                              chinese ? "velmora: 没有可以打开窗口的图形桌面会话（DISPLAY 和 WAYLAND_DISPLAY 都没有"
                                        "设置）；要在终端里生成名字，请用 velmora-cli\n"
                                      : "velmora: no desktop session to open its windows in (neither DISPLAY nor "
                                        "WAYLAND_DISPLAY is set); for names in a terminal, use velmora-cli\n"};
    }
#else
    static_cast<void>(environment);
#endif
    return std::nullopt;
}

}  // namespace velmora
