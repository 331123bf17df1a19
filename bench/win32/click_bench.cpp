// A click of 生成 in velmora.exe's male-name and place-name windows, 101
// names each, driven from outside as the tests drive it: the time from
// sending BM_CLICK to its return, when the window has made the names and put
// them in its list (the list paints afterwards, unmeasured). Its parts are
// timed apart: the round trip of a message between the two processes, the
// list's edit control taking the same text from outside (WM_SETTEXT), and
// the click with the window hidden, when Wine's edit control takes far less
// time over the text.
//
//   click_bench.exe [CLICKS]      (default 200 clicks of each window)
#include "velmora_program.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora::testing;

namespace {

struct Figures {
    double median;
    double p95;
};

Figures Percentiles(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double fraction) {
        return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
    };
    return { at(0.5), at(0.95) };
}

template <typename Action> Figures Time(int times, Action action)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> milliseconds;
    for (int i = 0; i < times; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        action();
        QueryPerformanceCounter(&end);
        milliseconds.push_back(
            1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart));
    }
    return Percentiles(std::move(milliseconds));
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const int clicks = argc > 1 ? std::max(1, _wtoi(argv[1])) : 200;
    VelmoraProgram program;
    HWND menu = program.window(L"姓名地名生成器");
    if (!menu) {
        std::fprintf(stderr, "velmora.exe did not show its main menu\n");
        return 1;
    }

    struct Window {
        const char *label;
        std::string_view menuButton;
        const wchar_t *title;
    };
    std::printf("Clicks of 生成 from another process (%d each; median and 95th percentile)\n", clicks);
    for (const Window &which : { Window { "male names (101)", "Command1", L"男姓名生成" },
             Window { "place names (101)", "Command3", L"中国地名生成" } }) {
        Click(menu, which.menuButton);
        HWND window = program.window(which.title);
        if (!window) {
            std::fprintf(stderr, "%s did not open\n", which.label);
            return 1;
        }
        // A few first, unmeasured: the pools and the list's memory in use.
        for (int i = 0; i < 5; ++i)
            Click(window, "Command1");
        if (ListedNames(window).size() != 101) {
            std::fprintf(stderr, "%s: a click did not list 101 names\n", which.label);
            return 1;
        }
        const Figures click = Time(clicks, [&] { Click(window, "Command1"); });
        const Figures roundTrip = Time(clicks, [&] {
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60'000, &result);
        });
        const std::wstring names = TextOf(Control(window, "Text3"));
        const Figures listTakes = Time(clicks, [&] { Type(window, "Text3", names); });
        std::printf("%-28s %7.3f ms   p95 %7.3f ms   (goal: under 5 ms)\n", which.label, click.median, click.p95);
        std::printf("%-28s %7.3f ms   p95 %7.3f ms\n", "  of which a round trip", roundTrip.median, roundTrip.p95);
        // Wine's edit control spends most of a click over the text while the
        // window is shown; hidden, what is left is mostly the window's own.
        ShowWindow(window, SW_HIDE);
        const Figures hidden = Time(clicks, [&] { Click(window, "Command1"); });
        std::printf("%-28s %7.3f ms   p95 %7.3f ms\n", "  the list taking its text", listTakes.median,
            listTakes.p95);
        std::printf("%-28s %7.3f ms   p95 %7.3f ms\n", "  the click, window hidden", hidden.median, hidden.p95);
    }
    return 0;
}
