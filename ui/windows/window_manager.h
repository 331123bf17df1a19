#pragma once

#include "ui/windows/form.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QMenu;

namespace velmora {

class ListScript;
class NameGenerator;
class OutputBox;

// The open windows of the process, at most one of each. It creates them,
// gives each what it needs, and carries out what they ask for.
class WindowManager : public QObject {
    Q_OBJECT

public:
    // Finds and starts the system-information program for the About box, or
    // says that it is unavailable, in a message over parent.
    using SysInfoStarter = std::function<void(QWidget *parent)>;
    // Adds a feature to the output box of a generator window.
    using OutputBoxExtension = std::function<void(OutputBox *box)>;
    // Adds entries to the main menu's context menu as it opens.
    using MainMenuExtension = std::function<void(QMenu *menu)>;

    // script: the script the generator windows write their lists in, which
    // must outlive the manager; none writes them as made.
    WindowManager(NameGenerator &generator, SysInfoStarter startSysInfo, ListScript *script = nullptr);
    ~WindowManager() override;

    // Creates the window if it is not open (running its load step), shows it
    // and brings it to the front. An open window keeps its state.
    Form *show(WindowId id);

    // Closes and destroys an open window.
    void unload(Form *form);

    // The open window, or nullptr.
    Form *loaded(WindowId id) const;

    // Called with the output box of every generator window created from now
    // on.
    void setOutputBoxExtension(OutputBoxExtension extension) { m_extendOutputBox = std::move(extension); }
    void setMainMenuExtension(MainMenuExtension extension) { m_extendMainMenu = std::move(extension); }

    // Every open generator window shows its list again, in the script
    // chosen now.
    void rewriteLists();

private:
    Form *create(WindowId id);
    void forget(Form *form);

    NameGenerator &m_generator;
    SysInfoStarter m_startSysInfo;
    ListScript *m_script;
    OutputBoxExtension m_extendOutputBox;
    MainMenuExtension m_extendMainMenu;
    std::array<QPointer<Form>, 5> m_windows;
};

// The program's start: shows the main menu, then fills the pools. Events are
// handled only after this returns, so no click can come before the pools
// are full.
void Main(WindowManager &windows, NameGenerator &generator);

}  // namespace velmora
