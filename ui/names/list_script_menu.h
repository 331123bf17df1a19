#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace velmora {

class ListScript;
class OutputBox;
struct ScriptEntry;

// The choice of script for every list, in the context menu of each box
// attached: a submenu with one checkable entry a script, the one in use
// checked. A choice taken is kept for the next run and told by chosen(),
// for every window to write its list again; one whose dictionaries cannot
// be read is told in a message box over the list's window, and nothing
// changes.
class ListScriptMenu : public QObject {
    Q_OBJECT

public:
    // script: the program's one choice; must outlive this.
    explicit ListScriptMenu(ListScript &script, QObject *parent = nullptr);

    void attach(OutputBox *box);
    // The submenu in the context menu of a list that is not an output box;
    // listWindow: the window a message is shown over.
    void addTo(QMenu *menu, QWidget *listWindow);

signals:
    // The choice changed: the lists are to be shown in it.
    void chosen();

private:
    void choose(QWidget *window, const ScriptEntry &entry);

    ListScript &m_script;
};

}  // namespace velmora
