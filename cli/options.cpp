/*
 * Parses the command-line arguments into a Request: help, the version, a usage error, the
 * favourites listing, or Options for one generator. ParseArguments walks the arguments once. It
 * resolves long names by a unique prefix, splits grouped short options, and hands each option with
 * its value to Parser::Apply, which records the option's long name in given. Parser::Finish then
 * checks the rules across options, which need the generator to be known. Options::Person, Classic
 * and Place copy the parsed fields into the choices of each generator.
 */
#include "cli/options.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velmora::cli {

namespace {

// 2^64 - 1, the largest value ParseUnsigned accepts, spelled out for the range messages.
constexpr std::string_view kMax64 = "18446744073709551615";

// One option of the command line: its long name, its short one if any,
// whether it takes a value, which subcommands it belongs to, and the value it
// takes when it is given without one ("--pinyin" alone), if it may be.
struct OptionInfo {
    std::string_view name;
    std::string_view shortName;
    bool takesValue;
    // person, place and favourites say where the option may appear; Finish checks each given name
    // against them.
    bool person;
    bool place;
    bool favourites;
    std::string_view implicitValue = {};
};

// Only --count has a short name, and only --pinyin has an implicit value. For favourites only
// --format and --pinyin are allowed. --help and --version are in kActions, not here, so FindOption
// never returns them.
constexpr std::array kOptions = {
    OptionInfo{"--count", "-n", true, true, true, false},
    OptionInfo{"--seed", "", true, true, true, false},
    OptionInfo{"--unique", "", false, true, true, false},
    OptionInfo{"--format", "", true, true, true, true},
    OptionInfo{"--pinyin", "", true, true, true, true, "marks"},
    OptionInfo{"--script", "", true, true, true, false},
    OptionInfo{"--surname", "", true, true, false, false},
    OptionInfo{"--surname-is", "", true, true, false, false},
    OptionInfo{"--given", "", true, true, false, false},
    OptionInfo{"--given-is", "", true, true, false, false},
    OptionInfo{"--given-from", "", true, true, false, false},
    OptionInfo{"--name-is", "", true, false, true, false},
    OptionInfo{"--level-is", "", true, false, true, false},
};

// Matches whole names only, so prefixes must go through LongName first. An empty name returns
// nullptr, because the empty short names are skipped.
const OptionInfo *FindOption(std::string_view name)
{
    for (const OptionInfo &option : kOptions) {
        if (option.name == name || (!option.shortName.empty() && option.shortName == name))
            return &option;
    }
    return nullptr;
}

// The long options with no value of their own to parse.
constexpr std::array<std::string_view, 2> kActions = {"--help", "--version"};

// A long option as getopt_long reads it: its whole name, or the start of
// exactly one name (--sur for --surname-is fails: --surname too begins so,
// and a whole name always wins). Empty when none or several begin so; the
// names that do, for the message, in ambiguous.
std::string_view LongName(std::string_view given, std::vector<std::string_view> *ambiguous)
{
    std::vector<std::string_view> names;
    for (const OptionInfo &option : kOptions)
        names.push_back(option.name);
    // The actions are included so that a prefix such as --he resolves to --help.
    names.insert(names.end(), kActions.begin(), kActions.end());
    std::vector<std::string_view> matches;
    for (const std::string_view name : names) {
        // A whole name returns at once even when it also begins longer names, as --surname begins
        // --surname-is.
        if (name == given)
            return name;
        // Nothing shorter than three bytes matches as a prefix, so "--" alone begins no name. For
        // example, --giv collects --given, --given-is and --given-from.
        if (given.size() > 2 && name.starts_with(given))
            matches.push_back(name);
    }
    if (matches.size() == 1)
        return matches.front();
    *ambiguous = matches;
    return {};
}

// The length of the UTF-8 character that starts at text[at], or 0 when no
// well-formed one does.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The length is read off the lead byte alone. IsUtf8 then decides whether those bytes form a
    // character, and a sequence running past the end gives 0.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size() || !IsUtf8(text.substr(at, length)))
        return 0;
    return length;
}

// A user's text inside a message: quoted, cut short after 40 bytes between
// characters with "…", and with control characters, line separators and
// bytes that are not UTF-8 shown as escapes, so that the message stays one
// line of UTF-8.
std::string Quote(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "'";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CharacterLength(text, at);
        // Stops before a character that would end past 40 bytes, so a multi-byte character is
        // never split. With 39 ASCII bytes and then a 3-byte character, 39 + 3 = 42 > 40 breaks
        // with 39 bytes kept.
        if (at + std::max<std::size_t>(length, 1) > kLongest)
            break;
        const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
        const auto first = static_cast<unsigned char>(character[0]);
        // An ill-formed byte is shown alone as \xNN and the scan moves on by one byte, as it does
        // for C0 controls and DEL.
        if (length == 0 || first < 0x20 || first == 0x7F) {
            out += "\\x";
            out += kHex[first >> 4];
            out += kHex[first & 0xF];
        } else if (length == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) {
            const auto second = static_cast<unsigned char>(character[1]);  // U+0080 to U+009F
            out += "\\u00";
            out += kHex[second >> 4];
            out += kHex[second & 0xF];
        } else if (character == "\xE2\x80\xA8" || character == "\xE2\x80\xA9") {
            out += character == "\xE2\x80\xA8" ? "\\u2028" : "\\u2029";
        } else {
            out += character;
        }
        at += character.size();
    }
    // The ellipsis marks only text that was cut.
    if (at < text.size())
        out += "…";
    out += "'";
    return out;
}

// A decimal number from 0 to 2^64 - 1; nothing for anything else.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text)
{
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    // This rejects empty text and any sign. from_chars then fails on overflow, and stop != end
    // rejects trailing characters as in "5x". Leading zeros pass: "007" gives 7.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// An optional minus and then digits only. It tells a number out of range ("-1" or
// "18446744073709551616") from text that is no number at all.
bool LooksWhole(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A message in the language of the user's locale.
std::string Say(Language language, std::string english, std::string chinese)
{
    return language == Language::Chinese ? std::move(chinese) : std::move(english);
}

// The state of one parse. Apply fills it option by option, and Finish checks it at the end.
struct Parser {
    Language language = Language::English;
    Options options;
    std::optional<NameKind> generator;
    bool favourites = false;  // velmora-cli favourites rather than a generator
    // The order is first seen and holds no duplicates, so Finish reports the earliest offending
    // option.
    std::vector<std::string_view> given;  // long names of the options seen

    bool Seen(std::string_view name) const
    {
        for (const std::string_view seen : given) {
            if (seen == name)
                return true;
        }
        return false;
    }

    // Decodes the value into UTF-16 for into. Ill-formed UTF-8 is refused, and empty text is
    // refused for every option but --given-is.
    std::optional<UsageError> Typed(std::string_view name, std::string_view value,
                                    std::u16string &into)
    {
        std::optional<std::u16string> text = DecodeUtf8(value);
        if (!text)
            return UsageError{Say(language, "the text of " + std::string(name) + " is not valid UTF-8",
                                  std::string(name) + " 的文本不是有效的 UTF-8")};
        // A script whose variable is unset would get names without a surname,
        // or bare levels or place names. An empty given name stays: it writes
        // the surnames alone.
        if (text->empty() && name != "--given-is")
            return UsageError{Say(language, "the text of " + std::string(name) + " is empty",
                                  std::string(name) + " 的文本是空的")};
        into = std::move(*text);
        return std::nullopt;
    }

    // Sets what an option says. Given again, the last one counts, as with
    // getopt: a wrapper that puts its defaults first lets its caller's
    // options override them.
    std::optional<UsageError> Apply(const OptionInfo &option, std::string_view value)
    {
        const std::string_view name = option.name;
        // A repeated option is recorded once, while its later value still overwrites the earlier
        // one.
        if (!Seen(name))
            given.push_back(name);
        if (name == "--count") {
            if (const auto count = ParseUnsigned(value)) {
                options.count = *count;
                return std::nullopt;
            }
            // A number too large, or a negative one, gets the range message; anything else is
            // reported as not a whole number.
            if (LooksWhole(value))
                return UsageError{Say(language, "count " + Quote(value) + " is out of range (0 to " + std::string(kMax64) + ")",
                                      "数目 " + Quote(value) + " 超出范围（0 到 " + std::string(kMax64) + "）")};
            return UsageError{Say(language, "count " + Quote(value) + " is not a whole number",
                                  "数目 " + Quote(value) + " 不是整数")};
        }
        if (name == "--seed") {
            if (const auto seed = ParseUnsigned(value)) {
                options.seed = *seed;
                return std::nullopt;
            }
            return UsageError{Say(language, "seed " + Quote(value) + " is not a 64-bit number (0 to " + std::string(kMax64) + ")",
                                  "种子 " + Quote(value) + " 不是 64 位的数（0 到 " + std::string(kMax64) + "）")};
        }
        if (name == "--unique") {
            options.unique = true;
            return std::nullopt;
        }
        if (name == "--format") {
            if (value == "text")
                options.format = Format::Text;
            else if (value == "tsv")
                options.format = Format::Tsv;
            else if (value == "csv")
                options.format = Format::Csv;
            else if (value == "jsonl")
                options.format = Format::Jsonl;
            else
                return UsageError{Say(language, "unknown format " + Quote(value) + " (text, tsv, csv or jsonl)",
                                      "未知的格式 " + Quote(value) + "（text、tsv、csv 或 jsonl）")};
            return std::nullopt;
        }
        if (name == "--pinyin") {
            // The value may be the implicit "marks" that take supplies for a bare --pinyin.
            options.pinyin = PinyinStyleNamed(value);
            if (!options.pinyin)
                return UsageError{Say(language, "unknown reading style " + Quote(value) + " (marks or ascii)",
                                      "未知的拼音样式 " + Quote(value) + "（marks 或 ascii）")};
            return std::nullopt;
        }
        if (name == "--script") {
            if (const std::optional<Script> script = ScriptOfWord(value)) {
                options.script = *script;
                return std::nullopt;
            }
            return UsageError{Say(language, "unknown script " + Quote(value) + " (simplified, traditional, taiwan or hongkong)",
                                  "未知的字形 " + Quote(value) + "（simplified、traditional、taiwan 或 hongkong）")};
        }
        if (name == "--surname") {
            if (value == "random")
                options.surname = SurnameMode::Random;
            else if (value == "single")
                options.surname = SurnameMode::Single;
            else if (value == "compound")
                options.surname = SurnameMode::Compound;
            else
                return UsageError{Say(language, "unknown surname kind " + Quote(value) + " (random, single or compound)",
                                      "未知的姓氏类别 " + Quote(value) + "（random、single 或 compound）")};
            return std::nullopt;
        }
        if (name == "--given") {
            if (value == "random")
                options.given = GivenMode::Random;
            else if (value == "1")
                options.given = GivenMode::OneChar;
            else if (value == "2")
                options.given = GivenMode::TwoChars;
            else
                return UsageError{Say(language, "unknown given-name kind " + Quote(value) + " (random, 1 or 2)",
                                      "未知的名字类别 " + Quote(value) + "（random、1 或 2）")};
            return std::nullopt;
        }
        if (name == "--given-from") {
            if (const std::optional<Book> book = BookNamed(value)) {
                options.givenFrom = *book;
                return std::nullopt;
            }
            return UsageError{Say(language, "unknown book " + Quote(value) + " (诗经, 楚辞, 唐诗, 宋词 or classics)",
                                  "未知的书 " + Quote(value) + "（诗经、楚辞、唐诗、宋词 或 classics）")};
        }
        if (name == "--surname-is") {
            // The mode is set before the text is checked; a failed check still ends the whole
            // parse with the error.
            options.surname = SurnameMode::Specified;
            return Typed(name, value, options.typedSurname);
        }
        if (name == "--given-is") {
            options.given = GivenMode::Specified;
            return Typed(name, value, options.typedGivenName);
        }
        if (name == "--name-is") {
            options.placeName = PlaceNameMode::Specified;
            return Typed(name, value, options.typedPlaceName);
        }
        // Every other name in kOptions has returned above, so only --level-is reaches this point.
        options.level = LevelMode::Specified;  // --level-is
        return Typed(name, value, options.typedLevel);
    }

    // The rules that hold across options, checked once all are known.
    std::optional<UsageError> Finish()
    {
        if (favourites) {
            for (const std::string_view name : given) {
                // FindOption cannot be null here, because given holds only names taken from
                // kOptions.
                if (!FindOption(name)->favourites)
                    return UsageError{Say(language, "option " + std::string(name) + " does not apply to favourites",
                                          "选项 " + std::string(name) + " 不适用于 favourites")};
            }
            return std::nullopt;
        }
        if (!generator)
            return UsageError{Say(language, "missing generator: male, female or place", "缺少生成器：male、female 或 place")};
        options.generator = *generator;
        const bool person = *generator != NameKind::Place;
        for (const std::string_view name : given) {
            const OptionInfo &option = *FindOption(name);
            // For example, "place --surname single" fails, because --surname is not marked for
            // places.
            if (person ? !option.person : !option.place)
                return UsageError{Say(language,
                                      "option " + std::string(name) + " does not apply to " +
                                          (person ? "person names" : "place names"),
                                      "选项 " + std::string(name) + " 不适用于" + (person ? "人名" : "地名"))};
        }
        const auto conflict = [this](std::string_view a,
                                     std::string_view b) -> std::optional<UsageError> {
            if (Seen(a) && Seen(b))
                return UsageError{Say(language, "options " + std::string(a) + " and " + std::string(b) + " cannot be used together",
                                      "选项 " + std::string(a) + " 和 " + std::string(b) + " 不能同时使用")};
            return std::nullopt;
        };
        // The pairs are checked in this order, and the first pair given together is reported.
        for (const auto &[a, b] : {std::pair{"--surname", "--surname-is"},
                                   std::pair{"--given", "--given-is"},
                                   std::pair{"--given-from", "--given-is"},
                                   std::pair{"--surname-is", "--given-is"},
                                   std::pair{"--name-is", "--level-is"}}) {
            if (auto error = conflict(a, b))
                return error;
        }
        // An explicit --count 0 is kept; the default applies only when --count is absent.
        if (!Seen("--count"))
            options.count = DefaultCount(*generator);

        // One name a line: a typed line break would split a name in two, and a
        // tab would add a column to tsv. Line readers break lines at more than
        // \n and \r: vertical tab, form feed, next line (U+0085), line and
        // paragraph separator (U+2028, U+2029).
        if (options.format == Format::Text || options.format == Format::Tsv) {
            // With the reading or the line, text has more columns after tabs too.
            const bool columns = options.format == Format::Tsv || options.pinyin || options.givenFrom;
            const std::u16string_view breaks = columns ? u"\n\r\v\f\u0085\u2028\u2029\t"
                                                       : u"\n\r\v\f\u0085\u2028\u2029";
            // Typed fields that were never set are empty and pass.
            for (const std::u16string *typed : {&options.typedSurname, &options.typedGivenName,
                                                &options.typedPlaceName, &options.typedLevel}) {
                if (typed->find_first_of(breaks) != std::u16string::npos) {
                    return UsageError{columns ? Say(language,
                                                    "typed text with a tab or line break cannot be written in columns; "
                                                    "use --format csv or jsonl",
                                                    "含有制表符或换行的文本无法分列写出；请用 --format csv 或 jsonl")
                                              : Say(language,
                                                    "typed text with a line break cannot be written as text; use "
                                                    "--format csv or jsonl",
                                                    "含有换行的文本无法写成 text；请用 --format csv 或 jsonl")};
                }
            }
        }
        return std::nullopt;
    }
};

}  // namespace

PersonChoices Options::Person() const
{
    PersonChoices choices;
    // Any generator other than Female gives Male here, Place included.
    choices.kind = generator == NameKind::Female ? NameKind::Female : NameKind::Male;
    choices.surname = surname;
    choices.given = given;
    choices.typedSurname = typedSurname;
    choices.typedGivenName = typedGivenName;
    return choices;
}

ClassicChoices Options::Classic() const
{
    ClassicChoices choices;
    choices.kind = generator == NameKind::Female ? NameKind::Female : NameKind::Male;
    // Without --given-from every book is used. No typed given name is copied, because --given-from
    // conflicts with --given-is.
    choices.book = givenFrom.value_or(Book::All);
    choices.surname = surname;
    choices.given = given;
    choices.typedSurname = typedSurname;
    return choices;
}

PlaceChoices Options::Place() const
{
    PlaceChoices choices;
    choices.placeName = placeName;
    choices.level = level;
    choices.typedPlaceName = typedPlaceName;
    choices.typedLevel = typedLevel;
    return choices;
}

std::uint64_t DefaultCount(NameKind generator)
{
    // Female gives 100; Male and Place give 101.
    return generator == NameKind::Female ? 100 : 101;
}

Request ParseArguments(const std::vector<std::string_view> &args, Language language)
{
    Parser parser;
    parser.language = language;
    // After "--" every argument is read as a generator name, even one starting with '-'.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is no option, so it reaches the generator check and is reported as an unknown
        // generator.
        const bool looksLikeOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (!looksLikeOption) {
            // Only one generator or "favourites" may appear; a second word of any kind is an
            // error.
            if (parser.generator || parser.favourites)
                return UsageError{Say(parser.language, "unexpected argument " + Quote(arg), "多余的参数 " + Quote(arg))};
            if (arg == "favourites")
                parser.favourites = true;
            else if (arg == "male")
                parser.generator = NameKind::Male;
            else if (arg == "female")
                parser.generator = NameKind::Female;
            else if (arg == "place")
                parser.generator = NameKind::Place;
            else
                return UsageError{Say(parser.language, "unknown generator " + Quote(arg) + " (male, female or place)",
                                      "未知的生成器 " + Quote(arg) + "（male、female 或 place）")};
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help and the version answer at once, ignoring the arguments after them. "--help=x" is
        // skipped here and later fails as an unknown option.
        if (arg.starts_with("--") && arg.find('=') == std::string_view::npos) {
            std::vector<std::string_view> ambiguous;
            const std::string_view name = LongName(arg, &ambiguous);
            if (name == "--help")
                return ShowHelp{};
            if (name == "--version")
                return ShowVersion{};
        }

        // The value of an option: after '=' (--count=5), attached (-n5), or
        // the next argument.
        const auto take = [&](const OptionInfo &option,
                              std::optional<std::string_view> value) -> std::optional<UsageError> {
            if (!option.takesValue && value)
                return UsageError{Say(parser.language, "option " + std::string(option.name) + " takes no value",
                                      "选项 " + std::string(option.name) + " 不带值")};
            // For example, a bare --pinyin becomes "marks". A flag such as --unique gets the empty
            // string through value_or.
            if (option.takesValue && !value && !option.implicitValue.empty()) {
                value = option.implicitValue;  // only --pinyin=STYLE gives it another
            } else if (option.takesValue && !value) {
                if (i + 1 == args.size())
                    return UsageError{Say(parser.language, "option " + std::string(option.name) + " needs a value",
                                          "选项 " + std::string(option.name) + " 需要一个值")};
                // The next argument is taken whatever it looks like: "-n -5" gives the count "-5",
                // which gets the range message.
                value = args[++i];
            }
            return parser.Apply(option, value.value_or(""));
        };

        if (arg.starts_with("--")) {
            std::string_view name = arg;
            std::optional<std::string_view> value;
            // The split is at the first '='; "--count=" passes an empty value.
            if (const auto equals = arg.find('='); equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
            std::vector<std::string_view> ambiguous;
            const std::string_view whole = LongName(name, &ambiguous);
            if (ambiguous.size() > 1) {
                std::string names;
                for (const std::string_view candidate : ambiguous)
                    names += (names.empty() ? "" : ", ") + std::string(candidate);
                return UsageError{Say(parser.language, "option " + Quote(name) + " is ambiguous (" + names + ")",
                                      "选项 " + Quote(name) + " 有歧义（" + names + "）")};
            }
            // With no match, whole is empty and FindOption returns nullptr.
            const OptionInfo *option = FindOption(whole);
            if (!option)
                return UsageError{Say(parser.language, "unknown option " + Quote(name), "未知的选项 " + Quote(name))};
            if (auto error = take(*option, value))
                return *error;
            // "--pinyin ascii" reads as a reading style given the way most
            // options take their values; this one takes it only after "=".
            if (option->name == "--pinyin" && !value && i + 1 < args.size() && PinyinStyleNamed(args[i + 1]))
                return UsageError{Say(parser.language,
                                      "the reading style goes after an equals sign: --pinyin=" + std::string(args[i + 1]),
                                      "拼音样式要写在等号后面：--pinyin=" + std::string(args[i + 1]))};
            continue;
        }
        // Short options may be grouped, as getopt takes them: -hx is -h -x,
        // and one that takes a value takes the rest of the argument, -n5.
        for (std::size_t at = 1; at < arg.size();) {
            // A letter may be a multi-byte character; an ill-formed byte is taken alone so that
            // the loop always advances.
            const std::string letter(arg.substr(at, std::max<std::size_t>(CharacterLength(arg, at), 1)));
            at += letter.size();
            // -h is handled here because it is not in kOptions.
            if (letter == "h")
                return ShowHelp{};
            const OptionInfo *option = FindOption("-" + letter);
            if (!option)
                return UsageError{Say(parser.language, "unknown option " + Quote("-" + letter), "未知的选项 " + Quote("-" + letter))};
            std::optional<std::string_view> value;
            // "-n5" gives "5". A bare "-n" leaves value empty, and take then uses the next
            // argument.
            if (option->takesValue && at < arg.size()) {
                value = arg.substr(at);
                at = arg.size();
            }
            if (auto error = take(*option, value))
                return *error;
        }
    }
    // The cross-option rules run only after every argument has been read.
    if (auto error = parser.Finish())
        return *error;
    if (parser.favourites)
        return ListFavourites{parser.options.format, parser.options.pinyin};
    return parser.options;
}

}  // namespace velmora::cli
