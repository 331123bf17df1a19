#pragma once

#include "core/name_kind.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <vector>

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

    // For each line of the current list, how many characters of its name
    // are the surname (person names, at the start) or the level (place
    // names, at the end), as NameList has them. The window sets them with
    // each new list.
    void setPartLengths(std::vector<int> lengths) { m_partLengths = std::move(lengths); }
    // The part length of a line; 0, for the reading to find it, when the
    // list does not say.
    int partLengthAt(int line) const;

    // The line at pos (viewport coordinates), or -1 where there is none.
    int lineAt(QPoint viewportPos) const;
    // The name on the line at pos, or an empty string.
    QString nameAt(QPoint viewportPos) const;

    // The lines of the names a command works on: every line the selection
    // touches, whole, or else the line at pos. Empty lines are left out.
    QList<int> linesAt(QPoint viewportPos) const;
    // The same for the keyboard: the selected lines, or the text cursor's.
    QList<int> linesAtCursor() const;
    QString lineText(int line) const;

    // The names on linesAt() and linesAtCursor().
    QStringList namesAt(QPoint viewportPos) const { return names(linesAt(viewportPos)); }
    QStringList namesAtCursor() const { return names(linesAtCursor()); }

signals:
    // The context menu is being built, with the standard entries already in
    // it; a receiver may add its own. names: namesAt the place it was asked
    // for; lines: their lines.
    void contextMenuOpening(QMenu *menu, const QStringList &names, const QList<int> &lines);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QList<int> selectedLines() const;
    QStringList names(const QList<int> &lines) const;

    NameKind m_kind;
    std::vector<int> m_partLengths;
};

}  // namespace velmora
