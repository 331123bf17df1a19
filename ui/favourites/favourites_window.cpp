#include "ui/favourites/favourites_window.h"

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
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

// The rows the session shows, for the table.
class FavouritesModel : public QAbstractTableModel {
public:
    FavouritesModel(KeepingSession *session, QObject *parent)
        : QAbstractTableModel(parent)
        , m_session(session)
    {
    }

    // After the session's rows changed.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_session->shownCount());
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kFavouritesColumnCount;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return ToQString(m_session->cell(static_cast<std::size_t>(index.row()),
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
    KeepingSession *m_session;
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

FavouritesWindow::FavouritesWindow(FavouritesKeeper *keeper, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_keeper(keeper)
    , m_session(&keeper->session())
    , m_model(new FavouritesModel(m_session, this))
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
    m_table->setAccessibleName(ToQString(kFavouritesListName));
    m_find->setObjectName(QStringLiteral("findBox"));
    m_find->setAccessibleName(ToQString(kFindBoxName));
    m_find->setPlaceholderText(ToQString(kFindPlaceholder));
    m_find->setClearButtonEnabled(true);
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_session->find(CoreText(text));
        m_model->reload();
        // The first name found is selected: Delete, Ctrl+C and Enter work
        // on it once the list has the focus.
        select(m_session->shownCount() > 0 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
        showState();
    });
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The face the lists of names use, so that a name looks as it did there.
    m_table->setFont(OutputFont());
    // From the find box, Down or Enter goes on to the names found; Esc
    // clears a find before it closes the window.
    m_find->installEventFilter(this);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Widths from the font, not from the rows: measuring a long list is slow.
    const QFontMetrics metrics = m_table->fontMetrics();
    m_table->setColumnWidth(int(FavouritesColumn::Name), metrics.horizontalAdvance(QStringLiteral("司马长卿长卿")) + 24);
    m_table->setColumnWidth(int(FavouritesColumn::Kind), metrics.horizontalAdvance(QStringLiteral("类别")) + 24);
    m_table->setColumnWidth(int(FavouritesColumn::Added), metrics.horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + 24);
    // 出处, the last column, takes the rest: the reading has its own width.
    m_table->setColumnWidth(int(FavouritesColumn::Reading), metrics.horizontalAdvance(QStringLiteral("Sīmǎ Chángqīng")) + 24);
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    m_table->setColumnHidden(int(FavouritesColumn::Reading), !m_session->list().hasReading());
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
    m_removeAction = command(QStringLiteral("删除"), QKeySequence::Delete, &FavouritesWindow::removeSelected);
    m_undoAction = command(QStringLiteral("撤销删除"), QKeySequence::Undo, &FavouritesWindow::undoRemoval);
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
        // The same names stay selected, wherever they are now.
        const std::vector<Favourite> selected = m_session->favouritesAt(selectedRows());
        m_model->reload();
        select(m_session->shownRowsOf(selected));
        showState();
    });
    const auto enableSelectionCommands = [this, copyAction] {
        const bool any = m_table->selectionModel()->hasSelection();
        m_copy->setEnabled(any);
        copyAction->setEnabled(any);
        // A newer Velmora's file is listed, not changed.
        const bool canRemove = m_session->canRemove(any);
        m_remove->setEnabled(canRemove);
        m_removeAction->setEnabled(canRemove);
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, enableSelectionCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, enableSelectionCommands);
    enableSelectionCommands();
    showState();
}

FavouritesWindow::~FavouritesWindow() = default;

bool FavouritesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) && m_session->shownCount() > 0) {
            m_table->setFocus();
            return true;
        }
    }
    if (watched == m_find && event->type() == QEvent::ShortcutOverride && !m_find->text().isEmpty() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Esc in the find box clears the find first; the next one closes.
        m_find->clear();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FavouritesWindow::showEvent(QShowEvent *event)
{
    // Read on opening, so that names kept by another Velmora meanwhile show.
    m_session->refresh();
    if (m_table->currentIndex().row() < 0 && m_session->shownCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
    m_table->setFocus();
    QWidget::showEvent(event);
}

void FavouritesWindow::showState()
{
    m_status->setText(ToQString(m_session->status()));
    m_undo->setEnabled(m_session->canUndo());
    m_undoAction->setEnabled(m_session->canUndo());
}

std::vector<std::size_t> FavouritesWindow::selectedRows() const
{
    std::vector<std::size_t> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FavouritesWindow::select(const std::vector<std::size_t> &rows)
{
    m_table->clearSelection();
    for (const std::size_t row : rows) {
        const QModelIndex index = m_model->index(static_cast<int>(row), 0);
        m_table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (!rows.empty()) {
        // Not the view's setCurrentIndex: with Ctrl held for Ctrl+Z it would
        // take the row out of the selection again.
        const QModelIndex first = m_model->index(static_cast<int>(rows.front()), 0);
        m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        m_table->scrollTo(first);
    }
}

void FavouritesWindow::removeSelected()
{
    if (!m_removeAction->isEnabled())
        return;
    // The list goes on from where the removed names were.
    if (const std::optional<std::size_t> next = m_session->remove(selectedRows()))
        select({*next});
    showState();
}

void FavouritesWindow::undoRemoval()
{
    // The names are back where they were, selected.
    if (m_session->canUndo())
        select(m_session->undo());
    showState();
}

void FavouritesWindow::copySelected()
{
    const Text names = m_session->copyText(selectedRows());
    if (!names.empty())
        QApplication::clipboard()->setText(ToQString(names));
}

void FavouritesWindow::exportList()
{
    const QString path = m_chooseExportPath(this);
    if (!path.isEmpty())
        exportTo(path);
}

bool FavouritesWindow::exportTo(const QString &path)
{
    if (const std::optional<Text> failure =
            m_session->exportShown(std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String()))) {
        emit problem(ToQString(*failure));
        return false;
    }
    showState();
    return true;
}

}  // namespace velmora
