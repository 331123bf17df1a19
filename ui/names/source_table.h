#pragma once

#include "core/name_kind.h"
#include "window_logic/classics_name_model.h"

#include <QList>
#include <QTreeWidget>

#include <vector>

class QMenu;

namespace velmora {

// The read-only table of names from the classics: a row a name, its line
// and citation beside it, several rows selectable. It offers what the lists
// of the generator windows offer, from their entries and keys: 复制 and
// Ctrl+C (the names), 复制姓名及出处, 复制拼音, the reading over a name and at
// the current row with the same keys as a list. Features beyond it (收藏,
// 文字) hook into its context menu.
class SourceTable : public QTreeWidget {
    Q_OBJECT

public:
    explicit SourceTable(QWidget *parent = nullptr);

    // The rows of a click, all of one kind of name (Male or Female).
    void setRows(std::vector<ClassicsRow> rows, NameKind kind);
    const std::vector<ClassicsRow> &rows() const { return m_rows; }
    NameKind kind() const { return m_kind; }

    // The rows a command works on: the selected ones, in order, or else
    // the row at pos (viewport coordinates); none where there is none.
    QList<int> rowsAt(QPoint viewportPos) const;
    // The same for the keyboard: the selected rows, or the current one.
    QList<int> rowsAtCursor() const;

    // The rows as the keeping, reading and copying of names take them; they
    // view this table's rows.
    std::vector<ListedName> listed(const QList<int> &rows) const;

    // What the copying entries put on the clipboard.
    QString names(const QList<int> &rows) const;
    QString namesWithSources(const QList<int> &rows) const;
    QString readings(const QList<int> &rows) const;

    // Where a note on a command for the current row stands (global).
    QPoint notePosition() const;

signals:
    // The context menu is being built, with the table's own entries already
    // in it; a receiver may add its own. rows: rowsAt the place it was asked
    // for.
    void contextMenuOpening(QMenu *menu, const QList<int> &rows);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTipAtCursor();

    std::vector<ClassicsRow> m_rows;
    NameKind m_kind = NameKind::Male;
};

}  // namespace velmora
