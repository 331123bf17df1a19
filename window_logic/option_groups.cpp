/*
 * Tracks the selected option of each group and works out from the selection which controls are
 * enabled. select() updates every group that holds the name, and isEnabled() checks each rule
 * through isSelected().
 */
#include "window_logic/option_groups.h"

#include <algorithm>
#include <utility>

namespace velmora {

OptionGroups::OptionGroups(std::vector<Group> groups, std::vector<Disables> rules)
    : m_groups(std::move(groups))
    , m_selected(m_groups.size(), 0)
    , m_rules(std::move(rules))
{
}

void OptionGroups::select(std::string_view option)
{
    // Every group is searched, so a name found in several groups is selected in each of them.
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const auto at = std::find(m_groups[group].begin(), m_groups[group].end(), option);
        if (at != m_groups[group].end())
            m_selected[group] = static_cast<std::size_t>(at - m_groups[group].begin());
    }
}

bool OptionGroups::isSelected(std::string_view option) const
{
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        // Each group must hold at least one option, because the selected index is read without a
        // check.
        if (m_groups[group][m_selected[group]] == option)
            return true;
    }
    return false;
}

bool OptionGroups::isEnabled(std::string_view control) const
{
    // A control is enabled unless a rule whose option is selected lists it; with no rules, every
    // control is enabled.
    return std::none_of(m_rules.begin(), m_rules.end(), [this, control](const Disables &rule) {
        return isSelected(rule.option)
            && std::find(rule.controls.begin(), rule.controls.end(), control) != rule.controls.end();
    });
}

}  // namespace velmora
