#pragma once

#include "favourites/favourite.h"
#include "ui/favourites/favourites_export_file.h"
#include "window_logic/favourites_list.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velmora {

class FavouritesKeeper;
class FavouritesModel;
class KeepingSession;

// 收藏夹: the kept names, newest first, with their kind, the time they were
// kept and, when the owner can give it, their reading. Removes the selected
// names (each removal undone in turn), copies them, and exports the whole
// list to a text or CSV file. A find box narrows the list to the names whose
// name or reading holds what is typed, tone marks and case aside. The status
// line says what is not saved, and when the file is a newer Velmora's, which
// is only listed, that it is. What it lists and does is the keeping
// session's; the window shows it and forwards the user's commands.
class FavouritesWindow : public QWidget {
    Q_OBJECT

public:
    // Where to export to, or an empty string when the user declines.
    using ExportPathChooser = std::function<QString(QWidget *parent)>;

    explicit FavouritesWindow(FavouritesKeeper *keeper, QWidget *parent = nullptr);
    ~FavouritesWindow() override;

    void setExportPathChooser(ExportPathChooser chooser) { m_chooseExportPath = std::move(chooser); }

    // The export in one of the two forms, by the file's suffix: .csv for
    // spreadsheets, anything else as names one a line; of the names found
    // while a find narrows the list. Written whole through
    // a temporary file, or not at all: false when it could not be, and
    // problem() says why; the status line says when it is done.
    bool exportTo(const QString &path);

public slots:
    void removeSelected();
    void undoRemoval();
    void copySelected();
    void exportList();

signals:
    void problem(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The rows selected, in the session's count, in order.
    std::vector<std::size_t> selectedRows() const;
    void select(const std::vector<std::size_t> &rows);
    void showState();

    FavouritesKeeper *m_keeper;
    KeepingSession *m_session;
    FavouritesModel *m_model;
    QLineEdit *m_find;
    QTableView *m_table;
    QLabel *m_status;
    QPushButton *m_remove;
    QPushButton *m_undo;
    QPushButton *m_copy;
    QPushButton *m_export;
    QPushButton *m_close;
    QAction *m_undoAction = nullptr;
    QAction *m_removeAction = nullptr;
    ExportPathChooser m_chooseExportPath;
};

}  // namespace velmora
