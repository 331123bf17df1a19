#pragma once

#include "app/program.h"
#include "core/name_generator.h"
#include "tests/core/scripted_random.h"
#include "ui/kit/application.h"
#include "ui/windows/window_manager.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

namespace velmora::testing {

// A fresh program for one test function, wired as the shipped one is, with
// the main menu as Main leaves it: its draws from the test's random source,
// its favourites in a folder of its own, and the system-information start
// recorded, never run for real.
template <typename Random>
struct Program {
    template <typename Seed>
    explicit Program(Seed &&seed)
        : random(std::forward<Seed>(seed))
        , program({&random, dataFolder.path().toStdU16String(), [this](QWidget *) { ++sysInfoStarts; }})
    {
        program.start();
    }

    Random random;
    QTemporaryDir dataFolder;
    int sysInfoStarts = 0;
    velmora::Program program;
    NameGenerator &generator = program.generator();
    WindowManager &windows = program.windows();
};

// Exact values of u, in turn ({0.5f} for every draw unless told).
struct GuiProgram : Program<ScriptedRandom> {
    explicit GuiProgram(std::vector<float> script = {0.5f})
        : Program(std::move(script))
    {
    }
};

// The real generator from a fixed seed, with a clock that never moves: many
// repeatable draws, for shapes and frequencies.
struct SeededProgram : Program<FrozenClockRandom> {
    explicit SeededProgram(std::uint64_t seed)
        : Program(seed)
    {
    }
};

template <typename T>
T *Child(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s in %s", name, qPrintable(window->objectName()));
    return child;
}

// The names in a window's output box. The list format is part of what is
// checked: every name on a line of its own, every line ending with a line
// break, the last one included, and no empty line; anything else fails the
// test.
inline QStringList OutputLines(QWidget *window)
{
    const QString text = Child<QPlainTextEdit>(window, "Text3")->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.last().isEmpty())
        QTest::qFail("the last name has no line break", __FILE__, __LINE__);
    else
        lines.removeLast();
    if (lines.contains(QString()))
        QTest::qFail("the list has an empty line", __FILE__, __LINE__);
    return lines;
}

// The design's name of an option button, Option1 to Option12.
inline QByteArray OptionName(int number)
{
    return "Option" + QByteArray::number(number);
}

// One generator window of a fresh program whose draws follow a script.
struct GeneratorWindow {
    explicit GeneratorWindow(WindowId id, std::vector<float> script = {0.5f})
        : program(std::move(script))
        , window(program.windows.show(id))
    {
    }

    // Selects the options given, then presses "生成", and returns the list.
    QStringList generate(std::initializer_list<int> options = {})
    {
        for (int option : options)
            Child<QAbstractButton>(window, OptionName(option).constData())->click();
        Child<QAbstractButton>(window, "Command1")->click();
        return OutputLines(window);
    }

    GuiProgram program;
    Form *window;
};

// Calls handle once for every message box that opens while this lives; the
// handler must close the box, or the test waits for ever. A message box
// waits until it is closed, so a test can only reach it from the event loop.
class MessageBoxWatcher {
public:
    explicit MessageBoxWatcher(std::function<void(QMessageBox *)> handle)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, handle] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box != m_last) {
                m_last = box;
                ++m_boxes;
                handle(box);
            }
        });
        m_poll.start(5);
    }

    int boxes() const { return m_boxes; }

private:
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
    int m_boxes = 0;
};

// What a message box shows, read as it opens; then it is closed with OK.
struct MessageSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QStringList buttons;
};

inline MessageSeen ReadAndClose(QMessageBox *box)
{
    MessageSeen seen{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    box->button(QMessageBox::Ok)->click();
    return seen;
}

// Types text as an input method commits it, one character at a time: how
// Chinese reaches a text box.
inline void TypeText(QWidget *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent event;
        event.setCommitString(text.mid(i, length));
        QApplication::sendEvent(box, &event);
        i += length - 1;
    }
}

inline void Click(QWidget *window, const char *name)
{
    Child<QAbstractButton>(window, name)->click();
}

// The object names along the focus chain, from the widget with the focus
// when the window opens, over every control that Tab can reach.
inline QStringList TabStops(QWidget *window, int count)
{
    QStringList names;
    QWidget *w = window->focusWidget();
    for (int i = 0; i < count && w; ++i) {
        names << w->objectName();
        do {
            w = w->nextInFocusChain();
        } while (w != window && !((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)));
        if (w == window)
            break;
    }
    return names;
}

}  // namespace velmora::testing
