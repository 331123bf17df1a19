#pragma once

#include "classics/classic_names.h"
#include "favourites/favourite.h"
#include "traditional/script.h"
#include "window_logic/design.h"
#include "window_logic/name_readings.h"
#include "window_logic/option_groups.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

class NameConverter;

// "诗文取名(&N)...": opens the window of names from the classics, from the
// main menu's context menu and every generator list's, with kOpenClassicsKeys
// in every window.
inline constexpr MenuEntry kOpenClassicsEntry{"openClassics", u"诗文取名(&N)...",
                                              u"从诗经、楚辞、唐诗、宋词中取名，附上出处"};
inline constexpr std::u16string_view kOpenClassicsKeys = u"Ctrl+Shift+C";

// The window's own layout, built as the designed windows are: the book, the
// sex, the surname (as the person-name windows choose it) and the length of
// the given name on the left; the table of names and their lines on the
// right; "生成" and "关闭" below.
const WindowDesign &ClassicsNameDesign();

// The headings of the table's two columns.
inline constexpr std::u16string_view kNameHeading = u"姓名";
inline constexpr std::u16string_view kSourceHeading = u"出处";

// One row of the table as it is shown, in the list's script.
struct ClassicsRow {
    Text name;
    int partLength = 0;  // the surname's characters, for the reading
    // The line and its citation: 在河之洲——《诗经·周南·关雎》.
    Text sourceCell;
    // The same for keeping, UTF-8: the book, title, author and line.
    NameSource source;
};

// A name written in script (converter is not used for Simplified and may
// then be null).
ClassicsRow WrittenRow(const ClassicName &name, NameConverter *converter, Script script);

// "复制姓名及出处": each row's name and source cell, a tab between, one a
// line; "复制" of the table copies the names alone, as the other lists do.
inline constexpr MenuEntry kCopyWithSourceEntry{"copyWithSource", u"复制姓名及出处(&S)",
                                                u"复制所选名称及其出处，一行一个"};
Text CopiedWithSources(const std::vector<const ClassicsRow *> &rows);

// A row as the keeping, reading and copying of names take it; it views the
// row.
ListedName ListedNameOf(const ClassicsRow &row);

// What the window holds and does.
class ClassicsNameModel {
public:
    // The design's names of the controls a view works with.
    static constexpr std::string_view kSurnameBox = "surnameText";
    static constexpr std::string_view kTable = "nameTable";
    static constexpr std::string_view kGenerateButton = "generateButton";
    static constexpr std::string_view kCloseButton = "closeButton";
    static constexpr std::string_view kMaleOption = "sexMale";
    static constexpr std::string_view kFemaleOption = "sexFemale";
    // The names of one click of "生成".
    static constexpr int kNamesPerClick = 100;

    // The generator and random must outlive the model.
    ClassicsNameModel(NameGenerator &generator, RandomSource &random);

    const WindowDesign &design() const { return ClassicsNameDesign(); }

    void select(std::string_view option) { m_options.select(option); }
    bool isSelected(std::string_view option) const { return m_options.isSelected(option); }
    bool isEnabled(std::string_view control) const { return m_options.isEnabled(control); }
    // The typed surname (kSurnameBox).
    void setText(std::string_view textBox, std::u16string_view text);

    // The choices as a draw reads them; the typed surname views the model's.
    ClassicChoices choices() const;

    // One click of "生成": kNamesPerClick names.
    std::vector<ClassicName> generate();

private:
    ClassicNameDrawer m_drawer;
    OptionGroups m_options;
    Text m_typedSurname;
};

}  // namespace velmora
