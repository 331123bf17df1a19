#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace velmora {

class Module1;
class Forms;

enum class FormId { frmMain, frmBoyName, frmGirlName, frmDM, frmAbout };

// A window of the program. It is created when first shown and destroyed when
// closed, whether by its own button or by the window system, so the next
// Show starts again from the design-time state.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(Forms &forms, FormId id);

    FormId id() const { return m_id; }

    // Runs once, after the window is created and before it is first shown.
    virtual void Form_Load() {}

protected:
    Forms &forms() const { return m_forms; }

    // Unloads this window, then shows the main menu: how every window but the
    // menu hands control back.
    void UnloadAndShowMain();

    void closeEvent(QCloseEvent *event) override;

private:
    Forms &m_forms;
    FormId m_id;
};

// The open windows of the process, at most one of each, and the generator
// they share.
class Forms {
public:
    explicit Forms(Module1 &module);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Creates the window if it is not open (running its load handler), shows
    // it and brings it to the front. An open window keeps its state.
    Form *Show(FormId id);

    // Closes and destroys an open window.
    void Unload(Form *form);

    // The open window, or nullptr.
    Form *Loaded(FormId id) const;

    Module1 &Generator() const { return m_module; }

    // Finds and starts the system-information program, or says that it is
    // unavailable. Tests replace how, to stay off the real machine.
    using SysInfoStarter = std::function<void(QWidget *about)>;
    void StartSysInfo(QWidget *about) const { m_startSysInfo(about); }
    void SetSysInfoStarter(SysInfoStarter starter) { m_startSysInfo = std::move(starter); }

private:
    friend class Form;
    void Forget(Form *form);
    Form *Create(FormId id);

    Module1 &m_module;
    SysInfoStarter m_startSysInfo;
    std::array<QPointer<Form>, 5> m_forms;
};

}  // namespace velmora
