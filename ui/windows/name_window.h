#pragma once

#include "ui/windows/form.h"
#include "window_logic/name_list.h"
#include "window_logic/name_window_model.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class ListScript;
class OutputBox;

// A generator window over its model: built from the model's design, it
// hands every choice and every change of a typed box to the model, shows
// which options are selected and which controls are in play, and on "生成"
// shows the list the model makes, written in the program's script.
class NameWindow : public Form {
    Q_OBJECT

public:
    // script: the program's choice of script, which must outlive the
    // window; none shows every list as it is made.
    NameWindow(WindowId id, std::unique_ptr<NameWindowModel> model, ListScript *script);
    ~NameWindow() override;

    OutputBox *outputBox() const { return m_outputBox; }

    // Shows the last list again, written in the script chosen now.
    void rewriteList();

private:
    void showChoices();
    void generate();
    // Shows made in the script; false when the user was told it could not
    // be, and this window may then be gone.
    bool showList(const NameList &made);

    std::unique_ptr<NameWindowModel> m_model;
    // The options and text boxes, by design name.
    std::vector<std::pair<std::string_view, QWidget *>> m_choices;
    OutputBox *m_outputBox = nullptr;
    ListScript *m_script;
    // The last list as it was made, in Simplified characters: a new script
    // writes the same names again.
    std::optional<NameList> m_made;
};

}  // namespace velmora
