#pragma once

#include "core/name_kind.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace velmora {

class ClassicsWindow;
class ListScript;
class NameGenerator;
class RandomSource;

// The keys that open 诗文取名 from any window.
QKeySequence OpenClassicsKeys();

// The one 诗文取名 window of the program: made when first asked for, raised
// when open. It is asked for from the entry this adds to a context menu (a
// generator list's, the main menu's) and with OpenClassicsKeys in every
// window of the program; asked for from a list of male or female names, or
// with the keys in its window, it shows that sex.
class ClassicsOpener : public QObject {
    Q_OBJECT

public:
    // Adds features to a window made from now on.
    using WindowExtension = std::function<void(ClassicsWindow *window)>;

    // generator, random and script (none: the names as made) must outlive
    // this.
    ClassicsOpener(NameGenerator &generator, RandomSource &random, ListScript *script, QObject *parent = nullptr);
    ~ClassicsOpener() override;

    void setWindowExtension(WindowExtension extension) { m_extend = std::move(extension); }

    // The open window, or null.
    ClassicsWindow *window() const { return m_window; }

    // Shows the window; fromList: the kind of the list it was asked from.
    ClassicsWindow *showWindow(std::optional<NameKind> fromList = std::nullopt);

    // "诗文取名...", its keys shown, at the end of menu.
    QAction *addEntry(QMenu *menu, std::optional<NameKind> fromList = std::nullopt);

    // The open window shows its names again, in the script chosen now.
    void rewriteTable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NameGenerator &m_generator;
    RandomSource &m_random;
    ListScript *m_script;
    WindowExtension m_extend;
    QPointer<ClassicsWindow> m_window;
};

}  // namespace velmora
