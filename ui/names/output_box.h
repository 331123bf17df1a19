#pragma once

#include "core/name_kind.h"

#include <QPlainTextEdit>
#include <QStringList>

class QMenu;

namespace velmora {

// The read-only list of generated names in every generator window: one name a
// line, selectable and copyable, in the output font, with a vertical scroll
// bar always shown, and a stop of the Tab key that Tab also leaves. Features
// that work on the listed names (the reading, the favourites) hook into its
// context menu and its tooltip without the window knowing them.
class OutputBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit OutputBox(NameKind kind, QWidget *parent = nullptr);

    NameKind kind() const { return m_kind; }

    // How many characters of every name in the current list are its surname
    // (person names, at the start) or its level (place names, at the end);
    // 0 when the window cannot tell and the name itself must show it. The
    // window sets it with each new list: one click's names share it.
    void setPartLength(int length) { m_partLength = length; }
    int partLength() const { return m_partLength; }

    // The name on the line at pos (viewport coordinates), or an empty string.
    QString nameAt(QPoint viewportPos) const;

    // The names a command works on: every line the selection touches, whole,
    // or else the name at pos. Empty lines are left out.
    QStringList namesAt(QPoint viewportPos) const;

    // The same for the keyboard: the selected names, or the name on the
    // text cursor's line.
    QStringList namesAtCursor() const;

signals:
    // The context menu is being built, with the standard entries already in
    // it; a receiver may add its own. names: namesAt the place it was asked
    // for.
    void contextMenuOpening(QMenu *menu, const QStringList &names);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QStringList selectedNames() const;

    NameKind m_kind;
    int m_partLength = 0;
};

}  // namespace velmora
