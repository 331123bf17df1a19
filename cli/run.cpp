#include "cli/run.h"

#include "cli/format.h"
#include "cli/seeded_random.h"
#include "classics/classic_names.h"
#include "classics/written_source.h"
#include "core/characters.h"
#include "core/name_rules.h"
#include "core/name_space.h"
#include "core/utf8.h"
#include "favourites/favourites_export.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace velmora::cli {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kTryHelp = "Try 'velmora-cli --help' for more information.\n";
constexpr std::string_view kTryHelpChinese = "用 'velmora-cli --help' 查看更多说明。\n";

constexpr std::string_view kHelp = R"(Usage: velmora-cli male   [--surname random|single|compound | --surname-is TEXT]
                          [--given random|1|2 | --given-is TEXT]  [OPTION]...
                          [--given-from BOOK]
       velmora-cli female (the same options as male)
       velmora-cli place  [--name-is TEXT | --level-is TEXT]     [OPTION]...
       velmora-cli favourites [--format FORMAT] [--pinyin[=STYLE]]
       velmora-cli --help | --version

Invents Chinese names: male and female personal names and place names,
written one a line as they are made.

Person names:
  --surname random     single or compound surname, drawn at random (default)
  --surname single     a one-character surname
  --surname compound   a two-character surname such as 欧阳
  --surname-is TEXT    this surname, exactly as typed
  --given random       a one- or two-character given name (default)
  --given 1            a one-character given name
  --given 2            a two-character given name
  --given-is TEXT      this given name, exactly as typed
  A typed surname and a typed given name cannot be used together.

Names from the classics:
  --given-from BOOK    the given name taken, in order, from one line of BOOK:
                       诗经 (shijing), 楚辞 (chuci), 唐诗 (tangshi, 唐诗三百首),
                       宋词 (songci, 宋词三百首), or classics for all four.
                       One or two characters (--given), leaving out function
                       words and words of ill sense; the line is written
                       beside the name: after a tab with its source (text),
                       as the columns line, book, title and author (tsv,
                       csv), or as "given" and "source" (jsonl)

Place names:
  --name-is TEXT       this place name, followed by a drawn level such as 县
  --level-is TEXT      two drawn characters, followed by this level
  A typed place name and a typed level cannot be used together.

Favourites:
  velmora-cli favourites lists the names kept in the window's 收藏夹, oldest
  first; tsv, csv and jsonl add each one's kind (male, female or place) and
  the UTC time it was kept. A name drawn from the classics has its line
  after it (text), "source" with book, title, author and line (jsonl), and,
  when any name has one, the columns line, book, title and author last in
  tsv and csv. It only reads the file, favourites.txt in
  $XDG_DATA_HOME/velmora (~/.local/share/velmora when unset), on Windows in
  %APPDATA%\velmora. Of the options below it takes --format and --pinyin.

Options:
  -n, --count N        how many names to write (default 101 male, 100 female,
                       101 place); 0 writes no names (tsv, csv: the header)
  --seed N             a number from 0 to 18446744073709551615: the same seed
                       and choices give the same names on every machine; each
                       generator draws its own names from it.
                       A seed's names may change from one version to the next.
  --unique             no name twice, each as likely against the others left
                       as without --unique; fails before writing anything when
                       the choices cannot give N different names. It draws
                       its own way: a seed gives other names with it than
                       without it
  --pinyin[=STYLE]     write each name's reading beside it: a second column
                       after a tab (text), "pinyin" (tsv, csv, jsonl).
                       STYLE marks: tone marks, "Ōuyáng Xiū" (default);
                       ascii: no tones, ü as yu, "Ouyang Xiu"
  --script SCRIPT      how the names are written: simplified (default);
                       traditional, as OpenCC writes Traditional characters;
                       taiwan or hongkong, in the forms used there. Surnames
                       keep their own characters (范仲淹 stays 范, 钟 is 鍾).
                       A seed gives the same names in every script, and the
                       reading is the same
  --format FORMAT      text: one name a line (default)
                       tsv, csv: a header line 'name', then one name a line
                       (csv quoted as RFC 4180 requires, lines end in CR LF)
                       jsonl: one JSON object a line, {"name":"欧阳修"}
  -h, --help           show this help and exit
  --version            show the version and exit
  A long option may be shortened while no other begins the same (--cou 5).
  An option given twice takes its last value. Typed text with a line break
  (also \v, \f, U+0085, U+2028, U+2029) is written only as csv or jsonl.

Examples:
  velmora-cli male                          101 male names
  velmora-cli female --surname compound -n 20
  velmora-cli male --surname-is 林 --given 1 --unique -n 151
  velmora-cli place --level-is 镇 --format csv > towns.csv
  velmora-cli female --seed 42 --format jsonl | jq -r .name
  velmora-cli male --surname compound --pinyin -n 5
  velmora-cli female --script taiwan -n 10
  velmora-cli female --given-from 诗经 --surname-is 林 -n 20

Exit status: 0 on success, 1 when the output could not be written, the
favourites file could not be read in full or the dictionaries of --script
could not be read, 2 for bad usage.
)";

constexpr std::string_view kHelpChinese = R"(用法：velmora-cli male   [--surname random|single|compound | --surname-is 文本]
                         [--given random|1|2 | --given-is 文本]  [选项]...
                         [--given-from 书]
      velmora-cli female （选项与 male 相同）
      velmora-cli place  [--name-is 文本 | --level-is 文本]     [选项]...
      velmora-cli favourites [--format 格式] [--pinyin[=样式]]
      velmora-cli --help | --version

生成中文名字：男性和女性的姓名，以及地名，边生成边写出，一行一个。

人名：
  --surname random     单姓或复姓，随机抽取（默认）
  --surname single     一个字的单姓
  --surname compound   两个字的复姓，例如 欧阳
  --surname-is 文本    用这个姓，照原样
  --given random       一个字或两个字的名（默认）
  --given 1            一个字的名
  --given 2            两个字的名
  --given-is 文本      用这个名，照原样
  指定的姓和指定的名不能同时使用。

诗文取名：
  --given-from 书      名字按原顺序取自书中的一句：诗经 (shijing)、楚辞
                       (chuci)、唐诗 (tangshi，唐诗三百首)、宋词 (songci，宋词
                       三百首)，classics 为四部全部。一个字或两个字
                       （--given），不取虚词和寓意不好的字；出处写在名字旁：
                       text 中为制表符后的诗句和出处，tsv、csv 中为 line、
                       book、title、author 四列，jsonl 中为 "given" 和 "source"

地名：
  --name-is 文本       用这个地名，后接抽取的级别，例如 县
  --level-is 文本      两个抽取的字，后接这个级别
  指定的地名和指定的级别不能同时使用。

收藏夹：
  velmora-cli favourites 列出窗口里收藏夹中的名字，先收藏的在前；tsv、csv 和
  jsonl 还写出类别（male、female 或 place）和收藏时的 UTC 时间。取自古诗文
  的名字另写出原句：text 中写在名字后面，jsonl 中为 "source"（book、title、
  author、line），有这样的名字时 tsv、csv 最后加 line、book、title、author
  四列。它只读取
  $XDG_DATA_HOME/velmora（未设置时为 ~/.local/share/velmora）中的
  favourites.txt，Windows 上是 %APPDATA%\velmora 中的。下面的选项中它只接受
  --format 和 --pinyin。

选项：
  -n, --count N        写出多少个名字（默认男名 101 个、女名 100 个、地名 101
                       个）；0 不写名字（tsv、csv 仍写表头）
  --seed N             0 到 18446744073709551615 之间的数：同样的种子和选择在
                       任何机器上给出同样的名字；每个生成器各自从中抽取。
                       一个种子给出的名字可能随版本而变。
  --unique             名字不重复，每个名字相对于余下的名字与不加 --unique 时
                       一样可能；选择给不出 N 个不同的名字时，什么也不写就失
                       败。它另有抽法：同一个种子加不加它给出的名字不同
  --pinyin[=样式]      在每个名字旁写出读音：text 中为制表符后的第二列，tsv、
                       csv、jsonl 中为 "pinyin"。
                       样式 marks：带声调符号，"Ōuyáng Xiū"（默认）；
                       ascii：不带声调，ü 写作 yu，"Ouyang Xiu"
  --script 字形        名字用什么字写：simplified 简体（默认）；traditional
                       按 OpenCC 标准的繁体；taiwan、hongkong 台湾或香港通行
                       的繁体。姓氏保留本字（范仲淹的范不变，钟写作 鍾）。
                       同一个种子在各种字形下给出同样的名字，读音也相同
  --format 格式        text：一行一个名字（默认）
                       tsv、csv：表头行 'name'，然后一行一个名字
                       （csv 按 RFC 4180 加引号，行尾为 CR LF）
                       jsonl：一行一个 JSON 对象，{"name":"欧阳修"}
  -h, --help           显示本说明并退出
  --version            显示版本并退出
  长选项在不与其他选项混淆时可以缩写（--cou 5）。同一选项给出两次时以后一次为
  准。含有换行（也包括 \v、\f、U+0085、U+2028、U+2029）的文本只能写成 csv
  或 jsonl。

示例：
  velmora-cli male                          101 个男名
  velmora-cli female --surname compound -n 20
  velmora-cli male --surname-is 林 --given 1 --unique -n 151
  velmora-cli place --level-is 镇 --format csv > towns.csv
  velmora-cli female --seed 42 --format jsonl | jq -r .name
  velmora-cli male --surname compound --pinyin -n 5
  velmora-cli female --script taiwan -n 10
  velmora-cli female --given-from 诗经 --surname-is 林 -n 20

退出状态：成功为 0；输出无法写出、收藏夹文件没有完整读出，或 --script 的词典
无法读取时为 1；用法错误为 2。
)";

ExportFormat ExportFormatOf(Format format)
{
    switch (format) {
    case Format::Tsv:
        return ExportFormat::Tsv;
    case Format::Csv:
        return ExportFormat::Csv;
    case Format::Jsonl:
        return ExportFormat::Jsonl;
    case Format::Text:
        break;
    }
    return ExportFormat::Text;
}

// The UTF-16 units of a favourite's part, from its length in characters.
std::size_t PartUnits(std::u16string_view name, const Favourite &favourite)
{
    if (favourite.partLength <= 0)
        return 0;
    return UnitsOfCharacters(name, static_cast<std::size_t>(favourite.partLength), favourite.kind == NameKind::Place);
}

// A kept name read as the generators read it, with its surname or level as
// it was drawn, or found in the name where the file does not say.
std::string ReadingOf(const Favourite &favourite, PinyinStyle style)
{
    const std::optional<std::u16string> name = DecodeUtf8(favourite.name);
    if (!name)
        return favourite.name;  // cannot happen: the store keeps UTF-8 names only
    const Text reading = favourite.kind == NameKind::Place ? PlaceNameReading(*name, PartUnits(*name, favourite), style)
                                                           : PersonNameReading(*name, PartUnits(*name, favourite), style);
    std::string out;
    AppendUtf8(out, reading);
    return out;
}

std::string PathText(const files::Path &path)
{
    return files::PathToUtf8(path);
}

// What a CSV starts with. On Windows the UTF-8 byte-order mark, as the
// window's export writes it: Excel opens a CSV without one in the ANSI code
// page (GBK on a Chinese Windows) and shows the names garbled. Elsewhere it
// would be a stray character at the start of the first heading for every
// tool that reads the file.
std::string_view CsvStart([[maybe_unused]] Format format)
{
#ifdef _WIN32
    if (format == Format::Csv)
        return "\xEF\xBB\xBF";
#endif
    return {};
}

// Writes the header and options.count names from next, in blocks of about
// kBlock bytes, so that a reader sees them as they come. next gives a
// GeneratedName, or a ClassicName whose line is written beside it.
template <typename NextName>
int WriteRecords(const Options &options, const WriteFunction &write, NameConverter *converter, NextName next)
{
    using Drawn = typename std::invoke_result_t<NextName>::value_type;
    constexpr bool fromClassics = std::is_same_v<Drawn, ClassicName>;
    const bool isPlace = options.generator == NameKind::Place;
    std::string buffer;
    buffer.reserve(kBlock + 1024);
    buffer += CsvStart(options.format);
    buffer += Header(options.format, options.pinyin.has_value(), fromClassics);
    std::u16string reading;
    for (std::uint64_t written = 0; written < options.count; ++written) {
        const std::optional<Drawn> drawn = next();
        if (!drawn)
            break;  // cannot happen: the parser rules out the cells that yield nothing
        const GeneratedName *name;
        if constexpr (fromClassics)
            name = &drawn->name;
        else
            name = &*drawn;
        // The generator says where the surname or the level ends; the
        // reading need not guess it.
        if (options.pinyin) {
            reading = isPlace ? PlaceNameReading(name->text, name->partLength, *options.pinyin)
                              : PersonNameReading(name->text, name->partLength, *options.pinyin);
        }
        // The reading is the name's, whichever way it is written.
        const GeneratedName converted = converter ? converter->Convert(*name, options.script) : GeneratedName{};
        const GeneratedName &shown = converter ? converted : *name;
        if constexpr (fromClassics) {
            const SourceText source = converter ? WrittenSource(*converter, drawn->source, options.script)
                                                : SourceOf(drawn->source);
            const RecordSource record{std::u16string_view(shown.text).substr(shown.partLength), &source};
            AppendRecord(buffer, options.format, shown.text, options.pinyin ? &reading : nullptr, &record);
        } else {
            AppendRecord(buffer, options.format, shown.text, options.pinyin ? &reading : nullptr);
        }
        if (buffer.size() >= kBlock) {
            if (!write(buffer))
                return kExitWriteFailed;
            buffer.clear();
        }
    }
    if (!buffer.empty() && !write(buffer))
        return kExitWriteFailed;
    return kExitOk;
}

// Names from the classics, each different from those before. The odds of a
// line and its characters are too uneven to count the names they can give,
// so the names are drawn first, each one not drawn before kept, and the run
// fails before writing anything when kGiveUp draws in a row bring nothing
// new.
int WriteUniqueClassicNames(const Options &options, ClassicNameDrawer &drawer, const WriteFunction &write,
                            NameConverter *converter, std::string &error, Language language)
{
    constexpr int kGiveUp = 100000;
    const ClassicChoices choices = options.Classic();
    std::vector<ClassicName> names;
    std::unordered_set<Text> seen;
    for (int misses = 0; names.size() < options.count;) {
        ClassicName name = drawer.Next(choices);
        if (seen.insert(name.name.text).second) {
            names.push_back(std::move(name));
            misses = 0;
        } else if (++misses == kGiveUp) {
            const std::string found = std::to_string(names.size());
            const std::string wanted = std::to_string(options.count);
            if (language == Language::Chinese) {
                error = "velmora-cli: --unique：这些选择给出 " + found + " 个不同的名字后，再抽 " +
                        std::to_string(kGiveUp) + " 次也没有新的，少于 " + wanted + " 个\n";
                error += kTryHelpChinese;
            } else {
                error = "velmora-cli: --unique: these choices gave no new name in " + std::to_string(kGiveUp) +
                        " draws after " + found + " different names, fewer than " + wanted + "\n";
                error += kTryHelp;
            }
            return kExitUsage;
        }
    }
    std::size_t next = 0;
    return WriteRecords(options, write, converter, [&names, &next]() -> std::optional<ClassicName> {
        if (next == names.size())
            return std::nullopt;
        return names[next++];
    });
}

}  // namespace

std::string_view HelpText(Language language)
{
    return language == Language::Chinese ? kHelpChinese : kHelp;
}

int WriteNames(const Options &options, RandomSource &random, const WriteFunction &write,
               std::string &error, Language language, const std::string &dictionaries)
{
    std::unique_ptr<NameConverter> converter;
    if (options.script != Script::Simplified) {
        NameConverter::Failure failure;
        converter = NameConverter::Open(dictionaries, &failure);
        if (!converter) {
            const bool damaged = failure.problem == NameConverter::Problem::Damaged;
            if (language == Language::Chinese)
                error = "velmora-cli: 无法读取繁体字转换词典 " + failure.file + (damaged ? "：文件已损坏\n" : "：找不到该文件\n");
            else
                error = "velmora-cli: cannot read the dictionary for Traditional characters " + failure.file +
                        (damaged ? ": the file is damaged\n" : ": no such file\n");
            return kExitDataUnread;
        }
    }
    NameGenerator generator(random);
    generator.InitPools();
    if (options.givenFrom) {
        ClassicNameDrawer drawer(generator, random);
        if (options.unique)
            return WriteUniqueClassicNames(options, drawer, write, converter.get(), error, language);
        const ClassicChoices choices = options.Classic();
        return WriteRecords(options, write, converter.get(),
                            [&]() -> std::optional<ClassicName> { return drawer.Next(choices); });
    }
    const PersonChoices person = options.Person();
    const PlaceChoices place = options.Place();
    const bool isPlace = options.generator == NameKind::Place;

    if (!options.unique) {
        return WriteRecords(options, write, converter.get(), [&] {
            return isPlace ? PlaceNamePass(generator, place) : PersonNamePass(generator, person);
        });
    }
    const NameSpace space =
        isPlace ? NameSpace(generator.pools(), place) : NameSpace(generator.pools(), person);
    if (options.count > space.Size()) {
        const std::string most = std::to_string(space.Size());
        const std::string wanted = std::to_string(options.count);
        if (language == Language::Chinese) {
            error = "velmora-cli: --unique：这些选择最多只能给出 " + most + " 个不同的名字，少于 " + wanted + " 个\n";
            error += kTryHelpChinese;
        } else {
            error = "velmora-cli: --unique: these choices give at most " + most + " different names, fewer than " +
                    wanted + "\n";
            error += kTryHelp;
        }
        return kExitUsage;
    }
    // Drawing again until a name comes that was not written would take ever
    // longer as the names run out; UniqueNames draws among those left.
    UniqueNames names(space, random);
    return WriteRecords(options, write, converter.get(), [&names] { return names.Next(); });
}

int ListKeptNames(const ListFavourites &request, FavouritesStore &store, const WriteFunction &write,
                  std::string &error, Language language)
{
    std::vector<std::string> problems;
    store.setReadOnly(true);
    store.setLanguage(language);
    store.setProblemHandler([&problems](const std::string &message) { problems.push_back(message); });
    const std::vector<Favourite> &favourites = store.items();
    const FavouritesStore::State state = store.state();
    if (state == FavouritesStore::State::Unreadable && problems.empty())
        problems.push_back((language == Language::Chinese ? "无法读取 " : "cannot read ") + PathText(store.filePath()));
    // What the store says of a newer file speaks of the window; one line
    // here says all a script's user needs.
    if (state != FavouritesStore::State::Newer) {
        for (const std::string &problem : problems)
            error += "velmora-cli: " + problem + "\n";
    }
    if (state == FavouritesStore::State::Unreadable)
        return kExitFavouritesUnread;

    FavouriteReading reading;
    if (request.pinyin) {
        reading = [style = *request.pinyin](const Favourite &favourite) {
            return ReadingOf(favourite, style);
        };
    }
    std::string list(CsvStart(request.format));
    list += ExportFavourites(favourites, ExportFormatOf(request.format), reading);
    if (!list.empty() && !write(list))
        return kExitWriteFailed;
    if (state == FavouritesStore::State::Newer) {
        if (language == Language::Chinese)
            error += "velmora-cli: 注意：" + PathText(store.filePath()) + " 由较新版本的 Velmora 写成；列出的是这个版本能读出的名字\n";
        else
            error += "velmora-cli: note: " + PathText(store.filePath()) +
                     " is from a newer Velmora; listed as far as this version reads it\n";
        return kExitOk;
    }
    return problems.empty() ? kExitOk : kExitFavouritesUnread;
}

int RunCommandLine(const std::vector<std::string_view> &args, const WriteFunction &write,
                   std::string &error, Language language)
{
    const Request request = ParseArguments(args, language);
    if (const auto *usage = std::get_if<UsageError>(&request)) {
        error = "velmora-cli: " + usage->message + "\n";
        error += language == Language::Chinese ? kTryHelpChinese : kTryHelp;
        return kExitUsage;
    }
    if (std::holds_alternative<ShowHelp>(request))
        return write(HelpText(language)) ? kExitOk : kExitWriteFailed;
    if (std::holds_alternative<ShowVersion>(request))
        return write("velmora-cli " VELMORA_VERSION "\n") ? kExitOk : kExitWriteFailed;
    if (const auto *list = std::get_if<ListFavourites>(&request)) {
        FavouritesStore store(FavouritesStore::DefaultFolder());
        return ListKeptNames(*list, store, write, error, language);
    }

    const Options &options = std::get<Options>(request);
    if (options.seed) {
        SeededRandom random(*options.seed, options.generator);
        return WriteNames(options, random, write, error, language);
    }
    ClockSeededRandom random;
    return WriteNames(options, random, write, error, language);
}

}  // namespace velmora::cli
