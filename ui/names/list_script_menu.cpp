#include "ui/names/list_script_menu.h"

#include "ui/kit/message_box.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"
#include "window_logic/list_script.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace velmora {

ListScriptMenu::ListScriptMenu(ListScript &script, QObject *parent)
    : QObject(parent)
    , m_script(script)
{
}

void ListScriptMenu::attach(OutputBox *box)
{
    connect(box, &OutputBox::contextMenuOpening, this, [this, box](QMenu *menu) { addTo(menu, box->window()); });
}

void ListScriptMenu::addTo(QMenu *menu, QWidget *listWindow)
{
    menu->addSeparator();
    QMenu *scripts = menu->addMenu(ToQString(kScriptMenu.text));
    scripts->menuAction()->setObjectName(ObjectName(kScriptMenu.name));
    scripts->menuAction()->setStatusTip(ToQString(kScriptMenu.statusTip));
    auto *group = new QActionGroup(scripts);
    group->setExclusive(true);
    // The message over the list's window, if that is still open when the
    // entry is chosen.
    const QPointer<QWidget> window(listWindow);
    for (const ScriptEntry &entry : kScriptEntries) {
        QAction *action = scripts->addAction(ToQString(entry.entry.text));
        action->setObjectName(ObjectName(entry.entry.name));
        action->setStatusTip(ToQString(entry.entry.statusTip));
        action->setCheckable(true);
        action->setChecked(entry.script == m_script.script());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, window, &entry] { choose(window, entry); });
    }
}

void ListScriptMenu::choose(QWidget *window, const ScriptEntry &entry)
{
    const Script before = m_script.script();
    if (const std::optional<Text> problem = m_script.choose(entry.script)) {
        ShowMessage(window, ToQString(*problem));
        return;
    }
    if (m_script.script() != before)
        emit chosen();
}

}  // namespace velmora
