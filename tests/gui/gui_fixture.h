#pragma once

#include "core/module1.h"
#include "tests/scripted_random.h"
#include "ui/application.h"
#include "ui/window_manager.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <memory>

namespace velmora::testing {

// A fresh program for one test function: generator, windows and the main
// menu as Main leaves them. The system-information start is recorded, never
// run for real.
template <typename Random>
struct Program {
    template <typename Seed>
    explicit Program(Seed &&seed)
        : random(std::forward<Seed>(seed))
        , module(random)
        , windows(module, [this](QWidget *) { ++sysInfoStarts; })
    {
        Main(windows, module);
    }

    Random random;
    Module1 module;
    int sysInfoStarts = 0;
    WindowManager windows;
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

inline QStringList OutputLines(QWidget *window)
{
    const QString text = Child<QPlainTextEdit>(window, "Text3")->toPlainText();
    QStringList lines = text.split(QLatin1Char('\n'));
    // Every line ends with a line break, the last one included.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    else if (!text.isEmpty())
        qWarning("the last name has no line break");
    return lines;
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
