/*
 * Describes the main menu window and maps its buttons to the windows they open. MainMenuDesign
 * builds the layout once and hands out that same instance, and MainMenuModel::opens turns a
 * button's design name into a WindowId.
 */
#include "window_logic/main_menu_model.h"

namespace velmora {

namespace {

WindowDesign MakeDesign()
{
    using namespace design;
    return {
        .name = "frmMain",
        .caption = u"姓名地名生成器",
        .border = Border::Sizable,
        .ownTaskbarEntry = true,
        .client = {4245, 2070},
        .start = StartPosition::CentreScreen,
        .clientOrigin = {},
        .controls =
            {
                Button("Command1", {360, 240, 1455, 615}, u"男姓名生成"),
                Button("Command2", {2400, 240, 1455, 615}, u"女姓名生成"),
                Button("Command3", {360, 1200, 1455, 615}, u"中国地名生成"),
                Button("Command4", {2400, 1200, 1455, 615}, u"关于"),
            },
        .lines = {},
        .tabOrder = {"Command1", "Command2", "Command3", "Command4"},
    };
}

}  // namespace

const WindowDesign &MainMenuDesign()
{
    // The function-local static is built on the first call and shared after that; its
    // initialisation is thread-safe in C++11 and later.
    static const WindowDesign design = MakeDesign();
    return design;
}

std::optional<WindowId> MainMenuModel::opens(std::string_view button) const
{
    if (button == "Command1")
        return WindowId::MaleNames;
    if (button == "Command2")
        return WindowId::FemaleNames;
    if (button == "Command3")
        return WindowId::PlaceNames;
    if (button == "Command4")
        return WindowId::AboutBox;
    // Names are matched exactly, so any other control's name gives nothing.
    return std::nullopt;
}

}  // namespace velmora
