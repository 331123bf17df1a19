#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A designed window as data: what it holds, where, and what it says. Every
// view builds its controls from this, under the design's names.
namespace velmora {

// Positions and sizes are in twips, 1/1440 inch, as the windows were drawn:
// 15 twips to a pixel at 96 dots per inch. A view scales them to its screen.
struct TwipsPoint {
    int x = 0;
    int y = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

enum class ControlKind {
    Frame,     // a titled box around other controls
    Option,    // an option (radio) button; its frame holds its group
    TextBox,   // one line of typed text
    OutputList,  // the read-only list of generated names
    SourceTable,  // a read-only table of names, each beside the line it comes from
    Button,
    Label,
    Picture,
};

// One control. Its rectangle is relative to its parent: the window's client
// area, or the frame named.
struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent;
    TwipsRect rect;
    // A frame's title; the text of an option, a button or a label.
    std::u16string_view caption;
    // What a screen reader says for a control without a caption.
    std::u16string_view accessibleName;
    // The most characters a text box takes; 0: no limit.
    int maxCharacters = 0;
    std::optional<Rgb> textColour;  // none: the system's
    std::optional<Rgb> backColour;  // none: the system's
};

// A drawn line between two points of the client area: a separator.
struct LineDesign {
    std::string_view name;
    int index = -1;  // its place in a control array of lines; -1: none
    TwipsPoint from;
    TwipsPoint to;
    std::optional<Rgb> colour;  // none: the window text colour
    int width = 1;              // in pixels
};

enum class Border { Sizable, FixedSingle, FixedDialog };
enum class StartPosition { Design, CentreScreen };

struct WindowDesign {
    std::string_view name;
    std::u16string_view caption;
    Border border = Border::FixedSingle;
    bool ownTaskbarEntry = false;
    TwipsSize client;  // without caption and border
    StartPosition start = StartPosition::Design;
    TwipsPoint clientOrigin;  // for StartPosition::Design: on the screen
    // In the order they are made; where two overlap, the later lies on top.
    std::vector<ControlDesign> controls;
    std::vector<LineDesign> lines;
    // The stops of the Tab key in turn; the first has the focus when the
    // window opens.
    std::vector<std::string_view> tabOrder;
};

// The control of that name, or nullptr.
const ControlDesign *FindControl(const WindowDesign &window, std::string_view name);

// The tooltip of a text box with a limit, so that a longer text is not cut
// without a word ("最多可输入 2 个字"); empty for a box without one.
std::u16string TextBoxHint(const ControlDesign &box);

// Shorthands for the design tables.
namespace design {

constexpr ControlDesign Control(std::string_view name, ControlKind kind, std::string_view parent,
                                TwipsRect rect)
{
    ControlDesign control;
    control.name = name;
    control.kind = kind;
    control.parent = parent;
    control.rect = rect;
    return control;
}

constexpr ControlDesign Frame(std::string_view name, TwipsRect rect, std::u16string_view caption)
{
    ControlDesign frame = Control(name, ControlKind::Frame, {}, rect);
    frame.caption = caption;
    return frame;
}

constexpr ControlDesign Option(std::string_view name, std::string_view frame, TwipsRect rect,
                               std::u16string_view caption)
{
    ControlDesign option = Control(name, ControlKind::Option, frame, rect);
    option.caption = caption;
    return option;
}

constexpr ControlDesign TextBox(std::string_view name, std::string_view frame, TwipsRect rect,
                                std::u16string_view accessibleName, int maxCharacters = 0)
{
    ControlDesign box = Control(name, ControlKind::TextBox, frame, rect);
    box.accessibleName = accessibleName;
    box.maxCharacters = maxCharacters;
    return box;
}

constexpr ControlDesign OutputList(std::string_view name, std::string_view frame, TwipsRect rect,
                                   std::u16string_view accessibleName)
{
    ControlDesign list = Control(name, ControlKind::OutputList, frame, rect);
    list.accessibleName = accessibleName;
    return list;
}

constexpr ControlDesign SourceTable(std::string_view name, std::string_view frame, TwipsRect rect,
                                    std::u16string_view accessibleName)
{
    ControlDesign table = Control(name, ControlKind::SourceTable, frame, rect);
    table.accessibleName = accessibleName;
    return table;
}

constexpr ControlDesign Button(std::string_view name, TwipsRect rect, std::u16string_view caption)
{
    ControlDesign button = Control(name, ControlKind::Button, {}, rect);
    button.caption = caption;
    return button;
}

constexpr ControlDesign Label(std::string_view name, TwipsRect rect, std::u16string_view caption,
                              std::optional<Rgb> textColour = std::nullopt)
{
    ControlDesign label = Control(name, ControlKind::Label, {}, rect);
    label.caption = caption;
    label.textColour = textColour;
    return label;
}

constexpr LineDesign Line(std::string_view name, TwipsPoint from, TwipsPoint to)
{
    LineDesign line;
    line.name = name;
    line.from = from;
    line.to = to;
    return line;
}

}  // namespace design

}  // namespace velmora
