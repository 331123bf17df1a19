#include "ui/favourites/favourites_window.h"

#include "ui/favourites/favourites_export_file.h"
#include "ui/favourites/favourites_keeper.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

enum Column { NameColumn, KindColumn, AddedColumn, ReadingColumn, ColumnCount };

// The time a name was kept, in local time; empty for a name added to the
// file by hand without one.
QString ShownTime(const Favourite &favourite, const QString &format)
{
    if (!favourite.added)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*favourite.added, Qt::UTC).toLocalTime().toString(format);
}

// Text as the find box compares it: without tone marks or case, so that
// "ouyang" finds Ōuyáng.
QString Folded(const QString &text)
{
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c.toCaseFolded());
    }
    return folded;
}

}  // namespace

// The rows the find box lets through: those whose name or reading holds
// what was typed.
class FoundFavourites : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void find(const QString &text)
    {
        m_folded = Folded(text.trimmed());
        invalidateFilter();
    }

    bool finding() const { return !m_folded.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        if (m_folded.isEmpty())
            return true;
        for (int column : {NameColumn, ReadingColumn}) {
            const QString text = sourceModel()->index(sourceRow, column, sourceParent).data().toString();
            if (Folded(text).contains(m_folded))
                return true;
        }
        return false;
    }

private:
    QString m_folded;
};

// The store's list, newest first, for the table.
class FavouritesModel : public QAbstractTableModel {
public:
    FavouritesModel(FavouritesKeeper *keeper, ReadingFunction reading, QObject *parent)
        : QAbstractTableModel(parent)
        , m_keeper(keeper)
        , m_reading(std::move(reading))
    {
    }

    bool hasReading() const { return static_cast<bool>(m_reading); }

    void reload()
    {
        beginResetModel();
        m_rows = NewestFirst(m_keeper->store().items());
        m_names.clear();
        m_names.reserve(static_cast<qsizetype>(m_rows.size()));
        for (const Favourite &favourite : m_rows)
            m_names.append(QString::fromStdString(favourite.name));
        endResetModel();
    }

    const std::vector<Favourite> &rows() const { return m_rows; }
    const QString &name(int row) const { return m_names.at(row); }

    QString reading(int row) const { return m_reading ? m_reading(m_names.at(row), m_rows[row].kind) : QString(); }
    const ReadingFunction &readingFunction() const { return m_reading; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const int row = index.row();
        switch (index.column()) {
        case NameColumn: return m_names.at(row);
        case KindColumn: return KindLabel(m_rows[row].kind);
        case AddedColumn: return ShownTime(m_rows[row], QStringLiteral("yyyy-MM-dd HH:mm"));
        case ReadingColumn: return reading(row);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case NameColumn: return QStringLiteral("名字");
        case KindColumn: return QStringLiteral("类别");
        case AddedColumn: return QStringLiteral("收藏时间");
        case ReadingColumn: return QStringLiteral("读音");
        }
        return {};
    }

private:
    FavouritesKeeper *m_keeper;
    ReadingFunction m_reading;
    std::vector<Favourite> m_rows;
    QStringList m_names;
};

namespace {

QPushButton *Button(const QString &caption, const QString &accessibleName, const char *objectName)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FavouritesWindow::FavouritesWindow(FavouritesKeeper *keeper, ReadingFunction reading, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_keeper(keeper)
    , m_model(new FavouritesModel(keeper, std::move(reading), this))
    , m_shown(new FoundFavourites(this))
    , m_find(new QLineEdit)
    , m_list(new QTableView)
    , m_status(new QLabel)
    , m_remove(Button(QStringLiteral("删除(&D)"), QStringLiteral("删除"), "removeButton"))
    , m_undo(Button(QStringLiteral("撤销删除(&U)"), QStringLiteral("撤销删除"), "undoButton"))
    , m_copy(Button(QStringLiteral("复制(&C)"), QStringLiteral("复制"), "copyButton"))
    , m_export(Button(QStringLiteral("导出(&E)…"), QStringLiteral("导出"), "exportButton"))
    , m_close(Button(QStringLiteral("关闭"), QStringLiteral("关闭"), "closeButton"))
    , m_chooseExportPath(ChooseExportPath)
{
    setObjectName(QStringLiteral("favouritesWindow"));
    setWindowTitle(QStringLiteral("收藏夹"));
    setAccessibleName(QStringLiteral("收藏夹"));
    resize(520, 420);

    m_list->setObjectName(QStringLiteral("favouritesList"));
    m_list->setAccessibleName(QStringLiteral("收藏的名字"));
    m_shown->setSourceModel(m_model);
    m_find->setObjectName(QStringLiteral("findBox"));
    m_find->setAccessibleName(QStringLiteral("查找"));
    m_find->setPlaceholderText(QStringLiteral("查找名字或读音（Ctrl+F）"));
    m_find->setClearButtonEnabled(true);
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_shown->find(text);
        if (m_list->currentIndex().row() < 0 && m_shown->rowCount() > 0)
            m_list->setCurrentIndex(m_shown->index(0, NameColumn));
        showState();
    });
    m_list->setModel(m_shown);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->setWordWrap(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Widths from the font, not from the rows: measuring a long list is slow.
    const QFontMetrics metrics = m_list->fontMetrics();
    m_list->setColumnWidth(NameColumn, metrics.horizontalAdvance(QStringLiteral("司马长卿长卿")) + 24);
    m_list->setColumnWidth(KindColumn, metrics.horizontalAdvance(QStringLiteral("类别")) + 24);
    m_list->setColumnWidth(AddedColumn, metrics.horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + 24);
    m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    m_list->setColumnHidden(ReadingColumn, !m_model->hasReading());
    m_status->setObjectName(QStringLiteral("statusLabel"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_remove, m_undo, m_copy, m_export})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_find);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    setTabOrder(m_find, m_list);
    setTabOrder(m_list, m_remove);
    setTabOrder(m_remove, m_undo);
    setTabOrder(m_undo, m_copy);
    setTabOrder(m_copy, m_export);
    setTabOrder(m_export, m_close);

    // The same commands from the keyboard and the list's context menu.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto command = [this](const QString &text, const QKeySequence &key, void (FavouritesWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_list->addAction(action);
        return action;
    };
    QAction *removeAction = command(QStringLiteral("删除"), QKeySequence::Delete, &FavouritesWindow::removeSelected);
    QAction *undoAction = command(QStringLiteral("撤销删除"), QKeySequence::Undo, &FavouritesWindow::undoRemoval);
    QAction *copyAction = command(QStringLiteral("复制"), QKeySequence::Copy, &FavouritesWindow::copySelected);
    command(QStringLiteral("导出…"), QKeySequence::Save, &FavouritesWindow::exportList);
    auto *findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, m_find, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });
    addAction(findAction);
    auto *closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence::Cancel);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(m_remove, &QPushButton::clicked, this, &FavouritesWindow::removeSelected);
    connect(m_undo, &QPushButton::clicked, this, &FavouritesWindow::undoRemoval);
    connect(m_copy, &QPushButton::clicked, this, &FavouritesWindow::copySelected);
    connect(m_export, &QPushButton::clicked, this, &FavouritesWindow::exportList);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_keeper, &FavouritesKeeper::changed, this, [this] {
        m_model->reload();
        showState();
    });
    m_removeAction = removeAction;
    const auto enableSelectionCommands = [this, copyAction] {
        const bool any = m_list->selectionModel()->hasSelection();
        m_copy->setEnabled(any);
        copyAction->setEnabled(any);
        // A newer Velmora's file is listed, not changed.
        const bool canRemove = any && m_keeper->store().state() != FavouritesStore::State::Newer;
        m_remove->setEnabled(canRemove);
        m_removeAction->setEnabled(canRemove);
    };
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, enableSelectionCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, enableSelectionCommands);
    m_undoAction = undoAction;
    enableSelectionCommands();
    showState();
}

FavouritesWindow::~FavouritesWindow() = default;

void FavouritesWindow::showEvent(QShowEvent *event)
{
    // Read on opening, so that names kept by another Velmora meanwhile show.
    m_keeper->refresh();
    if (m_list->currentIndex().row() < 0 && m_shown->rowCount() > 0)
        m_list->setCurrentIndex(m_shown->index(0, NameColumn));
    m_list->setFocus();
    QWidget::showEvent(event);
}

void FavouritesWindow::showState()
{
    QString status = QStringLiteral("共 %1 个名字").arg(m_model->rowCount());
    if (m_shown->finding())
        status += QStringLiteral("，找到 %1 个").arg(m_shown->rowCount());
    if (m_keeper->store().state() == FavouritesStore::State::Newer)
        status += QStringLiteral("；收藏夹文件由较新版本的 Velmora 写成，只能查看和导出");
    else if (m_keeper->store().state() == FavouritesStore::State::Unreadable)
        status += QStringLiteral("；收藏夹文件无法读取");
    if (const QString unsaved = m_keeper->unsavedNote(); !unsaved.isEmpty())
        status += QStringLiteral("；") + unsaved;
    if (!m_note.isEmpty())
        status += QStringLiteral("；") + m_note;
    m_status->setText(status);
    m_undo->setEnabled(!m_lastRemoved.empty());
    m_undoAction->setEnabled(!m_lastRemoved.empty());
}

std::vector<Favourite> FavouritesWindow::selectedFavourites() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<Favourite> favourites;
    for (int row : rows)
        favourites.push_back(m_model->rows().at(m_shown->mapToSource(m_shown->index(row, NameColumn)).row()));
    return favourites;
}

void FavouritesWindow::removeSelected()
{
    const std::vector<Favourite> selected = selectedFavourites();
    if (selected.empty() || !m_removeAction->isEnabled())
        return;
    const int row = m_list->selectionModel()->selectedRows().constFirst().row();
    m_note.clear();
    m_lastRemoved = m_keeper->remove(selected);
    showState();
    // The list goes on from where the removed names were.
    if (m_shown->rowCount() > 0) {
        const QModelIndex next = m_shown->index(std::min(row, m_shown->rowCount() - 1), NameColumn);
        m_list->setCurrentIndex(next);
        m_list->selectionModel()->select(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void FavouritesWindow::undoRemoval()
{
    if (m_lastRemoved.empty())
        return;
    const std::vector<Favourite> restored = std::exchange(m_lastRemoved, {});
    m_note.clear();
    m_keeper->restore(restored);
    showState();
    // The names are back where they were, selected.
    m_list->clearSelection();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const Favourite &favourite = m_model->rows().at(row);
        for (const Favourite &back : restored) {
            if (back.sameAs(favourite)) {
                const QModelIndex shown = m_shown->mapFromSource(m_model->index(row, NameColumn));
                if (!shown.isValid())
                    break;  // not among the names found
                m_list->selectionModel()->select(shown,
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
                m_list->setCurrentIndex(shown);
                break;
            }
        }
    }
}

void FavouritesWindow::copySelected()
{
    QStringList names;
    for (const Favourite &favourite : selectedFavourites())
        names.append(QString::fromStdString(favourite.name));
    if (!names.isEmpty())
        QApplication::clipboard()->setText(names.join(QLatin1Char('\n')));
}

void FavouritesWindow::exportList()
{
    const QString path = m_chooseExportPath(this);
    if (!path.isEmpty())
        exportTo(path);
}

bool FavouritesWindow::exportTo(const QString &path)
{
    QString error;
    if (!ExportFavouritesFile(m_model->rows(), m_model->readingFunction(), path, &error)) {
        emit problem(error);
        return false;
    }
    m_note = QStringLiteral("已导出 %1 个名字到 %2").arg(m_model->rows().size()).arg(QDir::toNativeSeparators(path));
    showState();
    return true;
}

}  // namespace velmora
