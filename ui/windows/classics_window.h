#pragma once

#include "window_logic/classics_name_model.h"

#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

class QRadioButton;

namespace velmora {

class ListScript;
class SourceTable;

// 诗文取名, over a ClassicsNameModel: built from its design as the designed
// windows are, it hands every choice and the typed surname to the model,
// and on "生成" shows the model's names in its table, written in the
// program's script. "关闭" and the close box close it; it is deleted then.
class ClassicsWindow : public QWidget {
    Q_OBJECT

public:
    // generator, random and script (none: the names as made) must outlive
    // the window.
    ClassicsWindow(NameGenerator &generator, RandomSource &random, ListScript *script);
    ~ClassicsWindow() override;

    SourceTable *table() const { return m_table; }

    // Selects an option, as a click on it does.
    void select(std::string_view option);

    // Shows the last names again, written in the script chosen now.
    void rewriteTable();

private:
    void showChoices();
    void generate();
    void showRows();

    ClassicsNameModel m_model;
    std::vector<std::pair<std::string_view, QRadioButton *>> m_options;
    SourceTable *m_table = nullptr;
    ListScript *m_script;
    // The last names as they were made, in Simplified characters.
    std::vector<ClassicName> m_made;
};

}  // namespace velmora
