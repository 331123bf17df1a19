#include "ui/favourites/favourites_window.h"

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
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

enum Column { NameColumn, KindColumn, AddedColumn, ReadingColumn, ColumnCount };

QString ShownTime(const QDateTime &added, const QString &format)
{
    return added.toLocalTime().toString(format);
}

QString ChooseExportPath(QWidget *parent)
{
    const QString text = QStringLiteral("文本文件，每行一个名字 (*.txt)");
    const QString csv = QStringLiteral("CSV 表格 (*.csv)");
    QString chosenFilter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出收藏夹"),
                                                QDir(folder).filePath(QStringLiteral("收藏夹.txt")),
                                                text + QStringLiteral(";;") + csv, &chosenFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += chosenFilter == csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    return path;
}

// A CSV field as RFC 4180 has it: quoted when it holds a comma, a quote or
// a line break, quotes doubled.
QString CsvField(QString field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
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
    FavouritesModel(FavouritesStore *store, ReadingFunction reading, QObject *parent)
        : QAbstractTableModel(parent)
        , m_store(store)
        , m_reading(std::move(reading))
    {
    }

    bool hasReading() const { return static_cast<bool>(m_reading); }

    void reload()
    {
        beginResetModel();
        m_rows = m_store->items();
        // Newest first; of names kept at one moment, the later in the list first.
        std::reverse(m_rows.begin(), m_rows.end());
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Favourite &a, const Favourite &b) { return a.added > b.added; });
        endResetModel();
    }

    const QList<Favourite> &rows() const { return m_rows; }

    QString reading(const Favourite &favourite) const
    {
        return m_reading ? m_reading(favourite.name, KindFromLabel(favourite.kind)) : QString();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const Favourite &favourite = m_rows.at(index.row());
        switch (index.column()) {
        case NameColumn: return favourite.name;
        case KindColumn: return favourite.kind;
        case AddedColumn: return ShownTime(favourite.added, QStringLiteral("yyyy-MM-dd HH:mm"));
        case ReadingColumn: return reading(favourite);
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
    FavouritesStore *m_store;
    ReadingFunction m_reading;
    QList<Favourite> m_rows;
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

FavouritesWindow::FavouritesWindow(FavouritesStore *store, ReadingFunction reading, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_model(new FavouritesModel(store, std::move(reading), this))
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
    connect(m_store, &FavouritesStore::changed, this, [this] {
        m_model->reload();
        showState();
    });
    const auto enableSelectionCommands = [this, removeAction, copyAction] {
        const bool any = m_list->selectionModel()->hasSelection();
        for (QWidget *button : {static_cast<QWidget *>(m_remove), static_cast<QWidget *>(m_copy)})
            button->setEnabled(any);
        removeAction->setEnabled(any);
        copyAction->setEnabled(any);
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
    m_store->refresh();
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
    if (m_store->hasUnsavedChanges())
        status += QStringLiteral("；有更改没有保存");
    m_status->setText(status);
    m_undo->setEnabled(!m_lastRemoved.isEmpty());
    m_undoAction->setEnabled(!m_lastRemoved.isEmpty());
}

QList<Favourite> FavouritesWindow::selectedFavourites() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<Favourite> favourites;
    for (int row : rows)
        favourites.append(m_model->rows().at(m_shown->mapToSource(m_shown->index(row, NameColumn)).row()));
    return favourites;
}

void FavouritesWindow::removeSelected()
{
    const QList<Favourite> selected = selectedFavourites();
    if (selected.isEmpty())
        return;
    const int row = m_list->selectionModel()->selectedRows().constFirst().row();
    m_lastRemoved = m_store->remove(selected);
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
    if (m_lastRemoved.isEmpty())
        return;
    const QList<Favourite> restored = std::exchange(m_lastRemoved, {});
    m_store->add(restored);
    showState();
    // The names are back where they were, selected.
    m_list->clearSelection();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const Favourite &favourite = m_model->rows().at(row);
        for (const Favourite &back : restored) {
            if (back.key() == favourite.key()) {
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
        names.append(favourite.name);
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
    QString text;
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        const QString end = QStringLiteral("\r\n");
        text = QStringLiteral("名字,类别,收藏时间");
        if (m_model->hasReading())
            text += QStringLiteral(",读音");
        text += end;
        for (const Favourite &favourite : m_model->rows()) {
            QStringList fields{CsvField(favourite.name), favourite.kind,
                               ShownTime(favourite.added, QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
            if (m_model->hasReading())
                fields.append(CsvField(m_model->reading(favourite)));
            text += fields.join(QLatin1Char(',')) + end;
        }
    } else {
        for (const Favourite &favourite : m_model->rows())
            text += favourite.name + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        emit problem(QStringLiteral("收藏夹没有导出到 %1：%2。").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

}  // namespace velmora
