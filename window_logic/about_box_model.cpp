/*
 * Builds the About box's design once, as a static that AboutBoxDesign returns, and supplies the
 * caption, title and version texts that replace the design's texts when the box loads. All three
 * texts come from app_info.
 */
#include "window_logic/about_box_model.h"

#include "window_logic/app_info.h"

namespace velmora {

namespace {

// Title, description and disclaimer are black; the other labels have no colour, so they use the
// system's.
constexpr Rgb kBlack{0, 0, 0};

// The picture box of the program's picture, grey and sunken.
constexpr ControlDesign Picture()
{
    // 540 by 540 twips is 36 by 36 pixels at 15 twips a pixel.
    ControlDesign picture = design::Control("picIcon", ControlKind::Picture, {}, {240, 240, 540, 540});
    // A picture has no caption, so a screen reader needs this name.
    picture.accessibleName = u"程序图标";
    picture.backColour = Rgb{0xC0, 0xC0, 0xC0};
    return picture;
}

// One line of the control array Line1, which draws an etched separator:
// the highlight over the shadow.
constexpr LineDesign EtchedLine(int index, int left, Rgb colour, int width)
{
    // Both lines run to x 5657 at y 3240; only the start, colour and width differ.
    LineDesign line = design::Line("Line1", {left, 3240}, {5657, 3240});
    // The index gives the line's place in the Line1 array.
    line.index = index;
    line.colour = colour;
    line.width = width;
    return line;
}

WindowDesign MakeDesign()
{
    using namespace design;
    return {
        .name = "frmAbout",
        .caption = u"关于",
        .border = Border::FixedDialog,
        .ownTaskbarEntry = false,
        .client = {5865, 4530},
        .start = StartPosition::CentreScreen,
        .clientOrigin = {},
        .controls =
            {
                Picture(),
                Label("lblTitle", {1050, 240, 4575, 480}, u"Velmora 故事小说姓名地名生成器", kBlack),
                Label("lblVersion", {1050, 780, 4575, 225}, u"版本"),
                Label("lblDescription", {90, 1125, 5535, 1170},
                      u"Velmora 故事小说姓名地名生成器是一款用于写作故事和小说时为取姓名和地名而心烦的人制作的一款小软件。",
                      kBlack),
                Label("Label1", {720, 2640, 735, 255}, u"制作人："),
                Label("Label2", {1560, 2400, 3975, 255}, u"Velmora 开发组：程序与界面"),
                Label("Label3", {1560, 2880, 3975, 255}, u"Velmora 开发组：姓氏与用字整理"),
                Label("lblDisclaimer", {240, 3480, 3870, 825},
                      u"本软件生成的姓名与地名均为随机组合，仅供创作参考；如与真实的人名、地名相同，纯属巧合。", kBlack),
                Button("cmdOK", {4245, 3585, 1467, 345}, u"确定"),
                Button("cmdSysInfo", {4260, 4035, 1452, 345}, u"系统信息(&S)..."),
            },
        .lines = {EtchedLine(0, 240, {0xFF, 0xFF, 0xFF}, 2), EtchedLine(1, 225, {0x80, 0x80, 0x80}, 1)},
        .tabOrder = {"cmdOK", "cmdSysInfo"},
    };
}

}  // namespace

const WindowDesign &AboutBoxDesign()
{
    // A function-local static is built on the first call only, and C++ makes that build
    // thread-safe.
    static const WindowDesign design = MakeDesign();
    return design;
}

Text AboutBoxModel::caption() const
{
    // For example, "关于 Velmora".
    return Text(u"关于 ") + Text(kAppTitle);
}

Text AboutBoxModel::title() const
{
    // Replaces the longer design-time text of lblTitle with the application title.
    return Text(kAppTitle);
}

Text AboutBoxModel::versionText() const
{
    // With a version of 1.2.3 this gives "版本 1.2.3".
    return u"版本 " + AppVersion();
}

}  // namespace velmora
