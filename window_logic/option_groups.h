#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora {

// The option buttons of a window, by their design names: the groups they
// form, the one selected in each (the first, when the window opens), and
// the controls a selected option takes out of play.
class OptionGroups {
public:
    using Group = std::vector<std::string_view>;

    // While option is selected, the controls named are disabled.
    struct Disables {
        std::string_view option;
        std::vector<std::string_view> controls;
    };

    OptionGroups(std::vector<Group> groups, std::vector<Disables> rules);

    // Selects option in its group, enabled or not: a view may set a disabled
    // button. Any other name changes nothing.
    void select(std::string_view option);
    bool isSelected(std::string_view option) const;

    // The position in the group of its selected option.
    std::size_t selected(std::size_t group) const { return m_selected[group]; }

    // Whether a control is in play: no selected option disables it.
    bool isEnabled(std::string_view control) const;

private:
    std::vector<Group> m_groups;
    std::vector<std::size_t> m_selected;
    std::vector<Disables> m_rules;
};

}  // namespace velmora
