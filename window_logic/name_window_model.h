#pragma once

#include "core/name_kind.h"
#include "window_logic/design.h"
#include "window_logic/name_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A generator window's model as its view sees it: the option buttons and
// text boxes a user works, which of them are in play, and the list a click
// of "生成" gives. The person-name and the place-name windows differ only
// behind it.
class NameWindowModel {
public:
    // "生成" makes a list; "关闭" goes back to the main menu.
    static constexpr std::string_view kGenerateButton = "Command1";
    static constexpr std::string_view kCloseButton = "Command3";

    virtual ~NameWindowModel() = default;

    virtual const WindowDesign &design() const = 0;
    // The kind of names the window lists.
    virtual NameKind kind() const = 0;

    // An option chosen by the user; the others of its group are no longer
    // selected.
    virtual void select(std::string_view option) = 0;
    virtual bool isSelected(std::string_view option) const = 0;
    virtual bool isEnabled(std::string_view control) const = 0;

    // The text of a text box, as the box holds it.
    virtual void setText(std::string_view textBox, std::u16string_view text) = 0;

    // One click of "生成" (see BuildNameList).
    virtual std::optional<NameList> generate() = 0;

    // A 指定为 chosen with its box left empty gives names without that part,
    // as designed (the surname alone, the level alone). After a click the
    // view says so beside that box, so that it is no surprise: the box and
    // the words; nothing when every chosen box holds text.
    struct BoxNote {
        std::string_view box;
        std::u16string_view text;
    };
    virtual std::optional<BoxNote> emptyTypedBox() const = 0;
};

}  // namespace velmora
