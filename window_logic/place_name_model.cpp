/*
 * Describes the place-name window and runs its generation. MakeDesign builds the single layout,
 * which PlaceNameDesign keeps once built. PlaceNameModel holds two two-option groups, one for the
 * stem and one for the level, plus the two typed texts. choices() maps each group's selection to a
 * mode. emptyTypedBox() and generate() both read those choices and use them to report an empty
 * typed box or to run kPasses rounds of PlaceNamePass through BuildNameList.
 */
#include "window_logic/place_name_model.h"

namespace velmora {

namespace {

WindowDesign MakeDesign()
{
    using namespace design;
    // Positions inside a frame are relative to the frame.
    return {
        .name = "frmDM",
        .caption = u"中国地名生成",
        .border = Border::FixedSingle,
        .ownTaskbarEntry = false,
        .client = {4545, 5520},
        .start = StartPosition::Design,
        .clientOrigin = {5595, 3120},
        .controls =
            {
                Frame("Frame1", {120, 120, 2295, 1575}, u"地名"),
                Option("Option1", "Frame1", {120, 360, 735, 375}, u"随机"),
                Option("Option2", "Frame1", {120, 960, 1215, 255}, u"指定为："),
                TextBox("Text1", "Frame1", {1080, 960, 1095, 270}, u"指定的地名"),
                Frame("Frame2", {120, 2880, 2295, 1455}, u"级别"),
                Option("Option3", "Frame2", {120, 360, 1335, 255}, u"随机"),
                Option("Option4", "Frame2", {120, 960, 1095, 300}, u"指定为："),
                TextBox("Text2", "Frame2", {1080, 960, 1095, 270}, u"指定的级别"),
                Frame("Frame4", {2520, 120, 1935, 4215}, u"地名"),
                OutputList("Text3", "Frame4", {240, 240, 1575, 3855}, u"地名"),
                Button("Command1", {360, 4800, 735, 495}, u"生成"),
                Button("Command3", {3360, 4800, 735, 495}, u"关闭"),
            },
        .lines = {Line("Line3", {0, 4560}, {4440, 4560})},
        .tabOrder = {"Option1", "Option2", "Text1", "Option3", "Option4", "Text2", "Text3", "Command1",
                     "Command3"},
    };
}

}  // namespace

// The design is built on the first call and kept for the rest of the program.
const WindowDesign &PlaceNameDesign()
{
    static const WindowDesign design = MakeDesign();
    return design;
}

// Group 0 is the stem (Option1, Option2) and group 1 the level (Option3, Option4). Each typed
// option lists the controls of the other group that it takes out of play.
PlaceNameModel::PlaceNameModel(NameGenerator &generator)
    : m_generator(generator)
    , m_options({{"Option1", "Option2"}, {"Option3", "Option4"}},
                // A typed place name and a typed level cannot be chosen together.
                {{"Option2", {"Option4", "Text2"}}, {"Option4", {"Option2", "Text1"}}})
{
}

void PlaceNameModel::setText(std::string_view textBox, std::u16string_view text)
{
    // Other box names are ignored.
    if (textBox == "Text1")
        m_typedPlaceName = text;
    else if (textBox == "Text2")
        m_typedLevel = text;
}

PlaceChoices PlaceNameModel::choices() const
{
    // Index 1 is the second option of a group, the typed one; any other index, including 0, is
    // read as Random.
    return {m_options.selected(0) == 1 ? PlaceNameMode::Specified : PlaceNameMode::Random,
            m_options.selected(1) == 1 ? LevelMode::Specified : LevelMode::Random, m_typedPlaceName,
            m_typedLevel};
}

// The stem box is checked before the level box, so at most one note comes back.
std::optional<NameWindowModel::BoxNote> PlaceNameModel::emptyTypedBox() const
{
    const PlaceChoices c = choices();
    if (c.placeName == PlaceNameMode::Specified && c.typedPlaceName.empty())
        return BoxNote{"Text1", u"指定的地名是空的，所以只列出级别"};
    if (c.level == LevelMode::Specified && c.typedLevel.empty())
        return BoxNote{"Text2", u"指定的级别是空的，地名里就没有级别"};
    return std::nullopt;
}

std::optional<NameList> PlaceNameModel::generate()
{
    const PlaceChoices c = choices();
    // For example, a two-unit typed stem with a Random level gives typedLength 2. A text whose
    // mode is Random adds nothing even when its box holds text.
    std::size_t typedLength = 0;
    if (c.placeName == PlaceNameMode::Specified)
        typedLength += c.typedPlaceName.size();
    if (c.level == LevelMode::Specified)
        typedLength += c.typedLevel.size();
    return BuildNameList(kPasses, typedLength, [this, &c] { return PlaceNamePass(m_generator, c); });
}

}  // namespace velmora
