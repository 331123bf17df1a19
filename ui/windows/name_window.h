#pragma once

#include "ui/windows/form.h"
#include "window_logic/name_window_model.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

class OutputBox;

// A generator window over its model: built from the model's design, it
// hands every choice and every change of a typed box to the model, shows
// which options are selected and which controls are in play, and on "生成"
// shows the list the model makes.
class NameWindow : public Form {
    Q_OBJECT

public:
    NameWindow(WindowId id, std::unique_ptr<NameWindowModel> model);
    ~NameWindow() override;

    OutputBox *outputBox() const { return m_outputBox; }

private:
    void showChoices();
    void generate();

    std::unique_ptr<NameWindowModel> m_model;
    // The options and text boxes, by design name.
    std::vector<std::pair<std::string_view, QWidget *>> m_choices;
    OutputBox *m_outputBox = nullptr;
};

}  // namespace velmora
