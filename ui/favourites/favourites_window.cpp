#include "ui/favourites/favourites_window.h"

#include "ui/favourites/favourites_export_file.h"
#include "ui/favourites/favourites_keeper.h"
#include "ui/kit/fonts.h"
#include "ui/kit/text.h"
#include "window_logic/keeping_names.h"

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
#include <QKeyEvent>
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

// The window's reading as the list asks for it.
FavouritesList::Reading ReadingOf(const ReadingFunction &reading)
{
    if (!reading)
        return {};
    return [reading](std::u16string_view name, NameKind kind, int partLength) {
        return reading(ToQString(name), kind, partLength).toStdU16String();
    };
}

}  // namespace

// The rows the find box lets through: those whose name or reading holds
// what was typed.
class FoundFavourites : public QSortFilterProxyModel {
public:
    FoundFavourites(const FavouritesList *list, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_list(list)
    {
    }

    // After the list has been told what to find.
    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override
    {
        return m_list->found(static_cast<std::size_t>(sourceRow));
    }

private:
    const FavouritesList *m_list;
};

// The store's list, newest first, for the table.
class FavouritesModel : public QAbstractTableModel {
public:
    FavouritesModel(FavouritesKeeper *keeper, FavouritesList *list, QObject *parent)
        : QAbstractTableModel(parent)
        , m_keeper(keeper)
        , m_list(list)
    {
    }

    void reload()
    {
        beginResetModel();
        m_list->reload(m_keeper->store().items());
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_list->size());
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kFavouritesColumnCount;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return ToQString(m_list->cell(static_cast<std::size_t>(index.row()),
                                      static_cast<FavouritesColumn>(index.column())));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= kFavouritesColumnCount)
            return QAbstractTableModel::headerData(section, orientation, role);
        return ToQString(ColumnHeading(static_cast<FavouritesColumn>(section)));
    }

private:
    FavouritesKeeper *m_keeper;
    FavouritesList *m_list;
};

namespace {

QPushButton *Button(const FavouritesCommand &command)
{
    auto *button = new QPushButton(ToQString(command.caption));
    button->setObjectName(ObjectName(command.name));
    button->setAccessibleName(ToQString(command.accessibleName));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FavouritesWindow::FavouritesWindow(FavouritesKeeper *keeper, ReadingFunction reading, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_keeper(keeper)
    , m_reading(std::move(reading))
    , m_list(ReadingOf(m_reading))
    , m_model(new FavouritesModel(keeper, &m_list, this))
    , m_shown(new FoundFavourites(&m_list, this))
    , m_find(new QLineEdit)
    , m_table(new QTableView)
    , m_status(new QLabel)
    , m_remove(Button(kRemoveCommand))
    , m_undo(Button(kUndoCommand))
    , m_copy(Button(kCopyCommand))
    , m_export(Button(kExportCommand))
    , m_close(Button(kCloseCommand))
    , m_chooseExportPath(ChooseExportPath)
{
    setObjectName(QStringLiteral("favouritesWindow"));
    setWindowTitle(ToQString(kFavouritesTitle));
    setAccessibleName(ToQString(kFavouritesTitle));
    resize(520, 420);

    m_table->setObjectName(QStringLiteral("favouritesList"));
    m_table->setAccessibleName(QStringLiteral("收藏的名字"));
    m_shown->setSourceModel(m_model);
    m_find->setObjectName(QStringLiteral("findBox"));
    m_find->setAccessibleName(QStringLiteral("查找"));
    m_find->setPlaceholderText(ToQString(kFindPlaceholder));
    m_find->setClearButtonEnabled(true);
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_list.find(CoreText(text));
        m_shown->refilter();
        // The first name found is selected: Delete, Ctrl+C and Enter work
        // on it once the list has the focus.
        m_table->clearSelection();
        if (m_shown->rowCount() > 0) {
            const QModelIndex first = m_shown->index(0, 0);
            m_table->setCurrentIndex(first);
            m_table->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        showState();
    });
    m_table->setModel(m_shown);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The face the lists of names use, so that a name looks as it did there.
    m_table->setFont(OutputFont());
    // From the find box, Down or Enter goes on to the names found.
    m_find->installEventFilter(this);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Widths from the font, not from the rows: measuring a long list is slow.
    const QFontMetrics metrics = m_table->fontMetrics();
    m_table->setColumnWidth(int(FavouritesColumn::Name), metrics.horizontalAdvance(QStringLiteral("司马长卿长卿")) + 24);
    m_table->setColumnWidth(int(FavouritesColumn::Kind), metrics.horizontalAdvance(QStringLiteral("类别")) + 24);
    m_table->setColumnWidth(int(FavouritesColumn::Added), metrics.horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + 24);
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    m_table->setColumnHidden(int(FavouritesColumn::Reading), !m_list.hasReading());
    m_status->setObjectName(QStringLiteral("statusLabel"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_remove, m_undo, m_copy, m_export})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_find);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    setTabOrder(m_find, m_table);
    setTabOrder(m_table, m_remove);
    setTabOrder(m_remove, m_undo);
    setTabOrder(m_undo, m_copy);
    setTabOrder(m_copy, m_export);
    setTabOrder(m_export, m_close);

    // The same commands from the keyboard and the list's context menu.
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto command = [this](const QString &text, const QKeySequence &key, void (FavouritesWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_table->addAction(action);
        return action;
    };
    QAction *removeAction = command(QStringLiteral("删除"), QKeySequence::Delete, &FavouritesWindow::removeSelected);
    QAction *undoAction = command(QStringLiteral("撤销删除"), QKeySequence::Undo, &FavouritesWindow::undoRemoval);
    QAction *copyAction = command(QStringLiteral("复制"), QKeySequence::Copy, &FavouritesWindow::copySelected);
    command(ToQString(kExportCaption), QKeySequence::Save, &FavouritesWindow::exportList);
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
        const bool any = m_table->selectionModel()->hasSelection();
        m_copy->setEnabled(any);
        copyAction->setEnabled(any);
        // A newer Velmora's file is listed, not changed.
        const bool canRemove = FavouritesList::canRemove(any, m_keeper->store().state());
        m_remove->setEnabled(canRemove);
        m_removeAction->setEnabled(canRemove);
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, enableSelectionCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, enableSelectionCommands);
    m_undoAction = undoAction;
    enableSelectionCommands();
    showState();
}

FavouritesWindow::~FavouritesWindow() = default;

bool FavouritesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) && m_shown->rowCount() > 0) {
            m_table->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FavouritesWindow::showEvent(QShowEvent *event)
{
    // Read on opening, so that names kept by another Velmora meanwhile show.
    m_keeper->refresh();
    if (m_table->currentIndex().row() < 0 && m_shown->rowCount() > 0)
        m_table->setCurrentIndex(m_shown->index(0, 0));
    m_table->setFocus();
    QWidget::showEvent(event);
}

void FavouritesWindow::showState()
{
    const Text status = m_list.status(static_cast<std::size_t>(m_shown->rowCount()), m_keeper->store().state(),
                                      UnsavedNote(m_keeper->store()), CoreText(m_note));
    m_status->setText(ToQString(status));
    m_undo->setEnabled(m_list.canUndo());
    m_undoAction->setEnabled(m_list.canUndo());
}

std::vector<Favourite> FavouritesWindow::selectedFavourites() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<Favourite> favourites;
    for (int row : rows)
        favourites.push_back(m_list.rows().at(m_shown->mapToSource(m_shown->index(row, 0)).row()));
    return favourites;
}

void FavouritesWindow::removeSelected()
{
    const std::vector<Favourite> selected = selectedFavourites();
    if (selected.empty() || !m_removeAction->isEnabled())
        return;
    const int row = m_table->selectionModel()->selectedRows().constFirst().row();
    m_note.clear();
    m_list.removed(m_keeper->remove(selected));
    showState();
    // The list goes on from where the removed names were.
    if (m_shown->rowCount() > 0) {
        const QModelIndex next = m_shown->index(std::min(row, m_shown->rowCount() - 1), 0);
        m_table->setCurrentIndex(next);
        m_table->selectionModel()->select(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void FavouritesWindow::undoRemoval()
{
    if (!m_list.canUndo())
        return;
    const std::vector<Favourite> restored = m_list.takeRemoved();
    m_note.clear();
    m_keeper->restore(restored);
    showState();
    // The names are back where they were, selected.
    m_table->clearSelection();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const Favourite &favourite = m_list.rows().at(static_cast<std::size_t>(row));
        for (const Favourite &back : restored) {
            if (back.sameAs(favourite)) {
                const QModelIndex shown = m_shown->mapFromSource(m_model->index(row, 0));
                if (!shown.isValid())
                    break;  // not among the names found
                m_table->selectionModel()->select(shown,
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
                // Not the view's setCurrentIndex: with Ctrl held for Ctrl+Z
                // it would take the row out of the selection again.
                m_table->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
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
    // While a find narrows the list, what is found is what is exported.
    std::vector<Favourite> rows;
    for (const std::size_t row : m_list.foundRows())
        rows.push_back(m_list.rows()[row]);
    QString error;
    if (!ExportFavouritesFile(rows, m_reading, path, &error)) {
        emit problem(error);
        return false;
    }
    m_note = ToQString(ExportedNote(rows.size(), m_list.finding(), CoreText(QDir::toNativeSeparators(path))));
    showState();
    return true;
}

}  // namespace velmora
