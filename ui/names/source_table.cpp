#include "ui/names/source_table.h"

#include "ui/kit/fonts.h"
#include "ui/kit/text.h"
#include "ui/names/name_readings.h"
#include "window_logic/classics_window.h"
#include "window_logic/name_readings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kNameColumn = 0;
constexpr int kSourceColumn = 1;

// A row whose tooltips are made when asked for: a click's hundred readings
// cost nothing until the pointer rests on one.
class SourceItem : public QTreeWidgetItem {
public:
    SourceItem(const ClassicsRow &row, NameKind kind)
        : QTreeWidgetItem(QStringList{ToQString(row.name), ToQString(row.sourceCell)})
        , m_row(row)
        , m_kind(kind)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTreeWidgetItem::data(column, role);
        if (column == kNameColumn)
            return ToQString(NameReadingTip(m_row.name, m_kind, m_row.partLength));
        return ToQString(SourceTip(m_row));
    }

private:
    const ClassicsRow &m_row;
    NameKind m_kind;
};

QAction *AddEntry(QMenu *menu, const MenuEntry &entry, bool enabled)
{
    QAction *action = menu->addAction(ToQString(entry.text));
    action->setObjectName(ObjectName(entry.name));
    action->setStatusTip(ToQString(entry.statusTip));
    action->setEnabled(enabled);
    return action;
}

void ToClipboard(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

}  // namespace

SourceTable::SourceTable(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({ToQString(kNameHeading), ToQString(kSourceHeading)});
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(OutputFont());
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
    // Room for a compound surname and two characters.
    setColumnWidth(kNameColumn, fontMetrics().horizontalAdvance(QStringLiteral("欧阳关关")) + 24);
}

void SourceTable::setRows(std::vector<ClassicsRow> rows, NameKind kind)
{
    // The items view the rows: gone before the rows change.
    clear();
    m_rows = std::move(rows);
    m_kind = kind;
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(m_rows.size()));
    for (const ClassicsRow &row : m_rows)
        items.append(new SourceItem(row, kind));
    addTopLevelItems(items);
}

QList<int> SourceTable::rowsAt(QPoint viewportPos) const
{
    QList<int> selected;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        selected.append(index.row());
    if (!selected.isEmpty()) {
        std::sort(selected.begin(), selected.end());
        return selected;
    }
    const QModelIndex at = indexAt(viewportPos);
    return at.isValid() ? QList<int>{at.row()} : QList<int>();
}

QList<int> SourceTable::rowsAtCursor() const
{
    QList<int> selected;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        selected.append(index.row());
    if (!selected.isEmpty()) {
        std::sort(selected.begin(), selected.end());
        return selected;
    }
    const QModelIndex current = currentIndex();
    return current.isValid() ? QList<int>{current.row()} : QList<int>();
}

std::vector<ListedName> SourceTable::listed(const QList<int> &rows) const
{
    std::vector<ListedName> names;
    for (const int row : rows) {
        if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size())
            names.push_back(ListedNameOf(m_rows[static_cast<std::size_t>(row)]));
    }
    return names;
}

QString SourceTable::names(const QList<int> &rows) const
{
    QStringList names;
    for (const ListedName &name : listed(rows))
        names.append(ToQString(name.text));
    return names.join(QLatin1Char('\n'));
}

QString SourceTable::namesWithSources(const QList<int> &rows) const
{
    std::vector<const ClassicsRow *> chosen;
    for (const int row : rows) {
        if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size())
            chosen.push_back(&m_rows[static_cast<std::size_t>(row)]);
    }
    return ToQString(CopiedWithSources(chosen));
}

QString SourceTable::readings(const QList<int> &rows) const
{
    return ToQString(CopiedReadings(listed(rows), m_kind));
}

QPoint SourceTable::notePosition() const
{
    const QRect current = visualRect(currentIndex());
    return viewport()->mapToGlobal(current.isValid() ? current.topLeft() : QPoint(0, 0));
}

void SourceTable::contextMenuEvent(QContextMenuEvent *event)
{
    const QList<int> rows =
        event->reason() == QContextMenuEvent::Keyboard ? rowsAtCursor() : rowsAt(event->pos());
    // A popup that deletes itself, so that closing the window while the menu
    // is open frees nothing twice.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool any = !rows.isEmpty();
    // The same text as at the moment the menu opened, whatever is selected
    // or rewritten while it is open.
    QAction *copy = AddEntry(menu, {"edit-copy", u"复制(&C)", u"复制所选名称，一行一个"}, any);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, copy, [text = names(rows)] { ToClipboard(text); });
    QAction *withSources = AddEntry(menu, kCopyWithSourceEntry, any);
    connect(withSources, &QAction::triggered, withSources, [text = namesWithSources(rows)] { ToClipboard(text); });
    QAction *pinyin = AddEntry(menu, kCopyReadingsEntry, any);
    connect(pinyin, &QAction::triggered, pinyin, [text = readings(rows)] { ToClipboard(text); });
    menu->addSeparator();
    QAction *all = AddEntry(menu, {"select-all", u"全选(&A)", u"选中表中所有名称"}, !m_rows.empty());
    all->setShortcut(QKeySequence::SelectAll);
    connect(all, &QAction::triggered, this, &QTreeWidget::selectAll);
    emit contextMenuOpening(menu, rows);
    menu->popup(event->globalPos());
}

void SourceTable::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        ToClipboard(names(rowsAtCursor()));
        event->accept();
        return;
    }
    if (QKeySequence(event->keyCombination()) == ShowReadingKeys()) {
        showTipAtCursor();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SourceTable::showTipAtCursor()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex name = current.siblingAtColumn(kNameColumn);
    const QRect rect = visualRect(name);
    QToolTip::showText(viewport()->mapToGlobal(rect.bottomLeft()), name.data(Qt::ToolTipRole).toString(),
                       viewport(), visualRect(current).united(rect));
}

}  // namespace velmora
