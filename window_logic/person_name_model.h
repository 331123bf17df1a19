#pragma once

#include "core/name_rules.h"
#include "window_logic/design.h"
#include "window_logic/name_list.h"
#include "window_logic/name_window_model.h"
#include "window_logic/option_groups.h"

#include <optional>
#include <string_view>

namespace velmora {

// frmBoyName (Male) and frmGirlName (Female): one window, two
// configurations, which differ in caption, size, place on the screen, the
// width of the buttons and the length limits of the typed boxes.
const WindowDesign &PersonNameDesign(NameKind kind);

// What a person-name window holds and does: the surname choice (Option1 to
// Option4, Text1), the given-name choice (Option5 to Option8, Text2) and the
// range (Option9 to Option12). The range takes part in the enabling rules
// but changes no name: every given-name character comes from the one pool
// of its kind.
class PersonNameModel final : public NameWindowModel {
public:
    // kind: Male or Female. The generator must outlive the model.
    PersonNameModel(NameKind kind, NameGenerator &generator);

    const WindowDesign &design() const override { return PersonNameDesign(m_kind); }
    NameKind kind() const override { return m_kind; }
    // The passes of one generate click: 101 for male names, 100 for female.
    int passes() const;

    void select(std::string_view option) override { m_options.select(option); }
    bool isSelected(std::string_view option) const override { return m_options.isSelected(option); }
    bool isEnabled(std::string_view control) const override { return m_options.isEnabled(control); }

    // Text1 or Text2.
    void setText(std::string_view textBox, std::u16string_view text) override;

    // The choices as a pass reads them; the typed texts view the model's.
    PersonChoices choices() const;

    std::optional<NameList> generate() override;
    std::optional<BoxNote> emptyTypedBox() const override;

private:
    NameKind m_kind;
    NameGenerator &m_generator;
    OptionGroups m_options;
    Text m_typedSurname;
    Text m_typedGivenName;
};

}  // namespace velmora
