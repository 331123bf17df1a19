// Property fuzzer of velmora-cli's argument parser. The input is the command
// line after the program's name, its arguments split at NUL bytes (up to 16;
// the last keeps any further NULs), as any shell or script may pass them.
// Whatever they are, the parser answers, and:
//   - an error is one line of UTF-8 that says something, as it is printed
//     after the program's name on standard error: no character in it that
//     a terminal or a line reader takes as a line break;
//   - a run asked for is one the generators can make: a typed text only with
//     the choice that uses it, never a typed surname and a typed given name
//     together, nor a typed place name and a typed level, no choice of the
//     other generator, the window's count unless one was given, no empty
//     typed surname, place name or level, and no typed text that would
//     break the output's lines or columns.
#include "cli/options.h"
#include "core/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::cli;

void Require(bool condition, const char *property)
{
    if (!condition) {
        std::fprintf(stderr, "arguments_fuzzer: broken: %s\n", property);
        std::abort();
    }
}

std::vector<std::string_view> SplitArguments(std::string_view bytes)
{
    std::vector<std::string_view> args;
    if (bytes.empty())
        return args;
    for (std::size_t nul; args.size() < 15 && (nul = bytes.find('\0')) != std::string_view::npos;) {
        args.push_back(bytes.substr(0, nul));
        bytes.remove_prefix(nul + 1);
    }
    args.push_back(bytes);
    return args;
}

void CheckOptions(const Options &options, const std::vector<std::string_view> &args)
{
    Require(options.typedSurname.empty() || options.surname == SurnameMode::Specified,
        "a typed surname is used as one");
    Require(options.typedGivenName.empty() || options.given == GivenMode::Specified,
        "a typed given name is used as one");
    Require(options.typedPlaceName.empty() || options.placeName == PlaceNameMode::Specified,
        "a typed place name is used as one");
    Require(
        options.typedLevel.empty() || options.level == LevelMode::Specified, "a typed level is used as one");
    Require(options.surname != SurnameMode::Specified || options.given != GivenMode::Specified,
        "not a typed surname and a typed given name");
    Require(options.placeName != PlaceNameMode::Specified || options.level != LevelMode::Specified,
        "not a typed place name and a typed level");
    Require(options.surname != SurnameMode::Specified || !options.typedSurname.empty(),
        "a typed surname is not empty");
    Require(options.placeName != PlaceNameMode::Specified || !options.typedPlaceName.empty(),
        "a typed place name is not empty");
    Require(options.level != LevelMode::Specified || !options.typedLevel.empty(), "a typed level is not empty");
    Require(!options.givenFrom || options.given != GivenMode::Specified,
        "a given name from the classics is not also typed");
    if (options.generator == NameKind::Place)
        Require(options.surname == SurnameMode::Random && options.given == GivenMode::Random && !options.givenFrom,
            "a place run has no person choices");
    else
        Require(options.placeName == PlaceNameMode::Random && options.level == LevelMode::Random,
            "a person run has no place choices");

    // Only --count, --count=N, a shortening of them (--co 5), -n and -nN set
    // the count.
    bool countGiven = false;
    for (const std::string_view arg : args) {
        const std::string_view name = arg.substr(0, arg.find('='));
        countGiven = countGiven || (name.size() > 2 && std::string_view("--count").starts_with(name)) ||
                     arg.starts_with("--count") || arg.starts_with("-n");
    }
    Require(countGiven || options.count == DefaultCount(options.generator), "the window's count by default");

    // Text and tsv write one name a line, and tsv, like text with a reading
    // or a line from the classics, a tab between columns.
    if (options.format == Format::Text || options.format == Format::Tsv) {
        const std::u16string_view breaks = options.format == Format::Tsv || options.pinyin || options.givenFrom
            ? u"\n\r\v\f\u0085\u2028\u2029\t"
            : u"\n\r\v\f\u0085\u2028\u2029";
        for (const std::u16string_view typed :
            { options.typedSurname, options.typedGivenName, options.typedPlaceName, options.typedLevel })
            Require(typed.find_first_of(breaks) == std::u16string_view::npos, "typed text keeps to its line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string_view> args = SplitArguments({ reinterpret_cast<const char *>(data), size });
    const Request request = ParseArguments(args);
    if (const auto *error = std::get_if<UsageError>(&request)) {
        Require(!error->message.empty(), "an error says something");
        Require(IsUtf8(error->message), "an error is UTF-8");
        const std::u16string message = *DecodeUtf8(error->message);
        for (const char16_t c : message)
            Require(c >= 0x20 && (c < 0x7F || c > 0x9F) && c != 0x2028 && c != 0x2029, "an error is one line");
    } else if (const auto *options = std::get_if<Options>(&request)) {
        CheckOptions(*options, args);
    }
    return 0;
}
