#include "app/program.h"
#include "app/terminal.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // --help and --version need no window, and no display to open one in.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto environment = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (const auto answer = velmora::AnswerInTerminal(arguments, environment)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->status;
    }
    return velmora::RunVelmora(argc, argv);
}
