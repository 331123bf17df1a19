#pragma once

#include "core/name_rules.h"
#include "window_logic/design.h"
#include "window_logic/name_list.h"
#include "window_logic/name_window_model.h"
#include "window_logic/option_groups.h"

#include <optional>
#include <string_view>

namespace velmora {

// frmDM, the place-name window.
const WindowDesign &PlaceNameDesign();

// What the place-name window holds and does: a stem, drawn or typed
// (Option1, Option2, Text1), followed by a level, a place-type character
// drawn or typed (Option3, Option4, Text2).
class PlaceNameModel final : public NameWindowModel {
public:
    // The generator must outlive the model.
    explicit PlaceNameModel(NameGenerator &generator);

    // The passes of one generate click.
    static constexpr int kPasses = 101;

    const WindowDesign &design() const override { return PlaceNameDesign(); }
    NameKind kind() const override { return NameKind::Place; }

    void select(std::string_view option) override { m_options.select(option); }
    bool isSelected(std::string_view option) const override { return m_options.isSelected(option); }
    bool isEnabled(std::string_view control) const override { return m_options.isEnabled(control); }

    // Text1 or Text2.
    void setText(std::string_view textBox, std::u16string_view text) override;

    // The choices as a pass reads them; the typed texts view the model's.
    PlaceChoices choices() const;

    std::optional<NameList> generate() override;
    std::optional<BoxNote> emptyTypedBox() const override;

private:
    NameGenerator &m_generator;
    OptionGroups m_options;
    Text m_typedPlaceName;
    Text m_typedLevel;
};

}  // namespace velmora
