/*
 * Describes the two person-name windows and runs their generation. MakeDesign builds one layout
 * that the male and female variants share; PersonNameDesign builds each variant once and keeps it.
 * PersonNameModel keeps three option groups and the two typed texts, with the window's enabling
 * rules passed to OptionGroups. choices() turns the selected option in the first two groups into
 * modes for a pass. emptyTypedBox() and generate() both read those choices: one reports an empty
 * typed box, the other hands PersonNamePass to BuildNameList for passes() rounds.
 */
#include "window_logic/person_name_model.h"

namespace velmora {

namespace {

WindowDesign MakeDesign(NameKind kind)
{
    using namespace design;
    const bool male = kind == NameKind::Male;
    // Both buttons get the same width, so the variants differ only in how wide Command1 and
    // Command3 are; their left edges stay at 360 and 3000.
    const int buttonWidth = male ? 735 : 855;
    // Positions inside a frame are relative to the frame.
    return {
        .name = male ? "frmBoyName" : "frmGirlName",
        .caption = male ? u"男姓名生成" : u"女姓名生成",
        .border = Border::FixedSingle,
        .ownTaskbarEntry = false,
        .client = male ? TwipsSize{4200, 6915} : TwipsSize{4230, 6900},
        .start = StartPosition::Design,
        .clientOrigin = male ? TwipsPoint{5595, 2745} : TwipsPoint{5595, 2565},
        .controls =
            {
                Frame("Frame1", {120, 120, 1815, 1575}, u"姓"),
                Option("Option1", "Frame1", {120, 240, 1095, 375}, u"随机"),
                Option("Option2", "Frame1", {120, 600, 1095, 255}, u"单姓"),
                Option("Option3", "Frame1", {120, 840, 1215, 375}, u"复姓"),
                Option("Option4", "Frame1", {120, 1200, 1215, 255}, u"指定为："),
                TextBox("Text1", "Frame1", {1080, 1200, 615, 270}, u"指定的姓", male ? 2 : 0),
                Frame("Frame2", {120, 2160, 1815, 1695}, u"名"),
                Option("Option5", "Frame2", {120, 240, 1335, 255}, u"随机"),
                Option("Option6", "Frame2", {120, 600, 1215, 255}, u"一个字"),
                Option("Option7", "Frame2", {120, 960, 1215, 255}, u"二个字"),
                Option("Option8", "Frame2", {120, 1320, 1095, 300}, u"指定为："),
                TextBox("Text2", "Frame2", {1080, 1320, 615, 270}, u"指定的名", male ? 4 : 0),
                Frame("Frame3", {120, 4320, 1815, 1695}, u"范围"),
                Option("Option9", "Frame3", {120, 240, 1095, 255}, u"最常用字"),
                Option("Option10", "Frame3", {120, 600, 1215, 255}, u"较常用字"),
                Option("Option11", "Frame3", {120, 960, 1215, 255}, u"常用字"),
                Option("Option12", "Frame3", {120, 1320, 1095, 255}, u"全部"),
                Frame("Frame4", {2160, 120, 1935, 5895}, u"姓名"),
                OutputList("Text3", "Frame4", {240, 240, 1575, 5535}, u"姓名"),
                Button("Command1", {360, 6360, buttonWidth, 495}, u"生成"),
                Button("Command3", {3000, 6360, buttonWidth, 495}, u"关闭"),
            },
        .lines =
            {
                Line("Line1", {120, 1920}, {1920, 1920}),
                Line("Line2", {120, 4080}, {1920, 4080}),
                Line("Line3", {120, 6240}, {4080, 6240}),
            },
        .tabOrder = {"Option1", "Option2", "Option3", "Option4", "Text1", "Option5", "Option6", "Option7",
                     "Option8", "Text2", "Option9", "Option10", "Option11", "Option12", "Text3", "Command1",
                     "Command3"},
    };
}

// In the order of the options of each group.
constexpr SurnameMode kSurnameModes[] = {SurnameMode::Random, SurnameMode::Single, SurnameMode::Compound,
                                         SurnameMode::Specified};
// Indexed by the position of the selected option in the second group, so Option5 maps to Random
// and Option8 to Specified; the order must match the constructor's group lists.
constexpr GivenMode kGivenModes[] = {GivenMode::Random, GivenMode::OneChar, GivenMode::TwoChars,
                                     GivenMode::Specified};

}  // namespace

// Both designs are built on the first call, whatever the kind. Function-local statics are
// initialised once, so the returned reference stays valid for the whole program.
const WindowDesign &PersonNameDesign(NameKind kind)
{
    static const WindowDesign male = MakeDesign(NameKind::Male);
    static const WindowDesign female = MakeDesign(NameKind::Female);
    return kind == NameKind::Male ? male : female;
}

// Groups are addressed by position: 0 is the surname, 1 the given name and 2 the range. The second
// list maps a selected option to the controls it takes out of play.
PersonNameModel::PersonNameModel(NameKind kind, NameGenerator &generator)
    : m_kind(kind)
    , m_generator(generator)
    , m_options({{"Option1", "Option2", "Option3", "Option4"},
                 {"Option5", "Option6", "Option7", "Option8"},
                 {"Option9", "Option10", "Option11", "Option12"}},
                // A typed surname and a typed given name can never be chosen
                // together, and a typed given name also takes the range out
                // of play.
                {{"Option4", {"Option8", "Text2"}},
                 {"Option8", {"Option4", "Text1", "Option9", "Option10", "Option11", "Option12"}}})
{
}

int PersonNameModel::passes() const
{
    return m_kind == NameKind::Male ? 101 : 100;
}

void PersonNameModel::setText(std::string_view textBox, std::u16string_view text)
{
    // Any other box name is ignored, so a typo here drops the text without notice.
    if (textBox == "Text1")
        m_typedSurname = text;
    else if (textBox == "Text2")
        m_typedGivenName = text;
}

PersonChoices PersonNameModel::choices() const
{
    // selected(g) is used as an index into the four-entry tables, so it must be 0 to 3. The range
    // group (2) is not read at all.
    return {m_kind, kSurnameModes[m_options.selected(0)], kGivenModes[m_options.selected(1)], m_typedSurname,
            m_typedGivenName};
}

// The surname box is checked first, so when both boxes qualify only Text1's note is returned.
std::optional<NameWindowModel::BoxNote> PersonNameModel::emptyTypedBox() const
{
    const PersonChoices c = choices();
    if (c.surname == SurnameMode::Specified && c.typedSurname.empty())
        return BoxNote{"Text1", u"指定的姓是空的，名字里就没有姓"};
    if (c.given == GivenMode::Specified && c.typedGivenName.empty())
        return BoxNote{"Text2", u"指定的名是空的，所以只列出姓"};
    return std::nullopt;
}

std::optional<NameList> PersonNameModel::generate()
{
    const PersonChoices c = choices();
    // Only a typed text whose mode is Specified counts. For example, a one-unit surname with a
    // Random given name gives typedLength 1, however long Text2's content is.
    std::size_t typedLength = 0;
    if (c.surname == SurnameMode::Specified)
        typedLength += c.typedSurname.size();
    if (c.given == GivenMode::Specified)
        typedLength += c.typedGivenName.size();
    // The lambda holds c by reference. That is valid because BuildNameList runs it before generate
    // returns and c goes out of scope.
    return BuildNameList(passes(), typedLength, [this, &c] { return PersonNamePass(m_generator, c); });
}

}  // namespace velmora
