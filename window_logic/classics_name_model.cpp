/*
 * Holds the design and the model of the 诗文取名 window. Four option groups (book, sex, surname,
 * given-name length) give selected indices that parallel arrays map to ClassicChoices, together
 * with the typed surname. generate draws kNamesPerClick names under one snapshot of those choices.
 * The free functions turn each drawn name into a table row in the list's script, into copy text,
 * or into a ListedName that views the row.
 */
#include "window_logic/classics_name_model.h"

#include "core/utf8.h"
#include "classics/written_source.h"
#include "traditional/name_converter.h"

namespace velmora {

namespace {

// The book options in the order of kBookChoices.
constexpr std::string_view kBookOptions[] = {"bookAll", "bookShijing", "bookChuci", "bookTangshi", "bookSongci"};
// Index i here must match kBookOptions[i] and the book group's order in the constructor;
// reordering only one of them makes choices pick the wrong book.
constexpr Book kBookChoices[] = {Book::All, Book::Shijing, Book::Chuci, Book::Tangshi, Book::Songci};
// The same pairing holds for the surname options and modes.
constexpr std::string_view kSurnameOptions[] = {"surnameRandom", "surnameSingle", "surnameCompound", "surnameTyped"};
constexpr SurnameMode kSurnameModes[] = {SurnameMode::Random, SurnameMode::Single, SurnameMode::Compound,
                                         SurnameMode::Specified};
// The same pairing holds for the given-name options and modes.
constexpr std::string_view kGivenOptions[] = {"givenRandom", "givenOne", "givenTwo"};
constexpr GivenMode kGivenModes[] = {GivenMode::Random, GivenMode::OneChar, GivenMode::TwoChars};

// The options' rectangles are relative to their frame; surnameText takes at most 4 characters, and
// bookAll is the first tab stop, so it has the focus when the window opens.
WindowDesign MakeDesign()
{
    using namespace design;
    // The left column and its frames follow the person-name windows, so
    // that the choices a user knows from there stand where they expect.
    return {
        .name = "frmClassicsName",
        .caption = u"诗文取名",
        .border = Border::FixedSingle,
        .ownTaskbarEntry = false,
        .client = {9900, 7275},
        .start = StartPosition::CentreScreen,
        .clientOrigin = {},
        .controls =
            {
                Frame("bookFrame", {120, 120, 1815, 2055}, u"诗文"),
                Option("bookAll", "bookFrame", {120, 240, 1215, 255}, u"全部"),
                Option("bookShijing", "bookFrame", {120, 600, 1215, 255}, u"诗经"),
                Option("bookChuci", "bookFrame", {120, 960, 1215, 255}, u"楚辞"),
                Option("bookTangshi", "bookFrame", {120, 1320, 1215, 255}, u"唐诗"),
                Option("bookSongci", "bookFrame", {120, 1680, 1215, 255}, u"宋词"),
                Frame("sexFrame", {120, 2280, 1815, 975}, u"性别"),
                Option("sexMale", "sexFrame", {120, 240, 1215, 255}, u"男"),
                Option("sexFemale", "sexFrame", {120, 600, 1215, 255}, u"女"),
                Frame("surnameFrame", {120, 3360, 1815, 1575}, u"姓"),
                Option("surnameRandom", "surnameFrame", {120, 240, 1095, 255}, u"随机"),
                Option("surnameSingle", "surnameFrame", {120, 600, 1095, 255}, u"单姓"),
                Option("surnameCompound", "surnameFrame", {120, 960, 1215, 255}, u"复姓"),
                Option("surnameTyped", "surnameFrame", {120, 1200, 1215, 255}, u"指定为："),
                TextBox("surnameText", "surnameFrame", {1080, 1200, 615, 270}, u"指定的姓", 4),
                Frame("givenFrame", {120, 5040, 1815, 1335}, u"名"),
                Option("givenRandom", "givenFrame", {120, 240, 1215, 255}, u"随机"),
                Option("givenOne", "givenFrame", {120, 600, 1215, 255}, u"一个字"),
                Option("givenTwo", "givenFrame", {120, 960, 1215, 255}, u"二个字"),
                Frame("tableFrame", {2160, 120, 7620, 6255}, u"姓名"),
                SourceTable("nameTable", "tableFrame", {240, 240, 7140, 5895}, u"姓名及出处"),
                Button("generateButton", {7080, 6600, 1215, 495}, u"生成"),
                Button("closeButton", {8460, 6600, 1215, 495}, u"关闭"),
            },
        .lines = {},
        .tabOrder = {"bookAll", "bookShijing", "bookChuci", "bookTangshi", "bookSongci", "sexMale", "sexFemale",
                     "surnameRandom", "surnameSingle", "surnameCompound", "surnameTyped", "surnameText",
                     "givenRandom", "givenOne", "givenTwo", "nameTable", "generateButton", "closeButton"},
    };
}

// NameSource keeps its fields in UTF-8, so the UTF-16 texts are converted here.
std::string Utf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

}  // namespace

const WindowDesign &ClassicsNameDesign()
{
    static const WindowDesign design = MakeDesign();
    return design;
}

ClassicsRow WrittenRow(const ClassicName &name, NameConverter *converter, Script script)
{
    // Simplified, or a missing converter, leaves the name and its source exactly as they were
    // drawn.
    const bool convert = converter != nullptr && script != Script::Simplified;
    const GeneratedName shown = convert ? converter->Convert(name.name, script) : name.name;
    const SourceText source = convert ? WrittenSource(*converter, name.source, script) : SourceOf(name.source);
    ClassicsRow row;
    row.name = shown.text;
    row.partLength = static_cast<int>(shown.partLength);
    // The line, a dash pair, then the citation, as in the header's 关雎 example.
    row.sourceCell = source.line + u"——" + Citation(source);
    row.source = {Utf8(source.book), Utf8(source.title), Utf8(source.author), Utf8(source.line)};
    return row;
}

// Each row is written as name, tab, source cell, newline; the last row also ends in a newline, and
// no rows give empty text.
Text CopiedWithSources(const std::vector<const ClassicsRow *> &rows)
{
    Text text;
    for (const ClassicsRow *row : rows) {
        text += row->name;
        text += u'\t';
        text += row->sourceCell;
        text += u'\n';
    }
    return text;
}

ListedName ListedNameOf(const ClassicsRow &row)
{
    // The ListedName points into row.source, so the row must outlive it; an empty source gives
    // nullptr.
    return {row.name, row.partLength, row.source.empty() ? nullptr : &row.source};
}

// The groups are in a fixed order, 0 book, 1 sex, 2 surname, 3 given, and choices reads them by
// these indices.
ClassicsNameModel::ClassicsNameModel(NameGenerator &generator, RandomSource &random)
    : m_drawer(generator, random)
    , m_options({{kBookOptions[0], kBookOptions[1], kBookOptions[2], kBookOptions[3], kBookOptions[4]},
                 {"sexMale", "sexFemale"},
                 {kSurnameOptions[0], kSurnameOptions[1], kSurnameOptions[2], kSurnameOptions[3]},
                 {kGivenOptions[0], kGivenOptions[1], kGivenOptions[2]}},
                {})
{
}

void ClassicsNameModel::setText(std::string_view textBox, std::u16string_view text)
{
    // Text for any other box is ignored.
    if (textBox == kSurnameBox)
        m_typedSurname = text;
}

ClassicChoices ClassicsNameModel::choices() const
{
    ClassicChoices choices;
    // For example, with bookTangshi selected the index is 3, which gives Book::Tangshi.
    choices.book = kBookChoices[m_options.selected(0)];
    // Index 0 of the sex group is sexMale.
    choices.kind = m_options.selected(1) == 0 ? NameKind::Male : NameKind::Female;
    choices.surname = kSurnameModes[m_options.selected(2)];
    choices.given = kGivenModes[m_options.selected(3)];
    choices.typedSurname = m_typedSurname;
    return choices;
}

std::vector<ClassicName> ClassicsNameModel::generate()
{
    // The choices are read once, so all the names of one click follow the same choices.
    const ClassicChoices now = choices();
    std::vector<ClassicName> names;
    names.reserve(kNamesPerClick);
    for (int i = 0; i < kNamesPerClick; ++i)
        names.push_back(m_drawer.Next(now));
    return names;
}

}  // namespace velmora
