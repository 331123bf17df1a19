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
class FoundFavourites;

// 收藏夹: the kept names, newest first, with their kind, the time they were
// kept and, when the owner can give it, their reading. Removes the selected
// names (with undo of the last removal), copies them, and exports the whole
// list to a text or CSV file. A find box narrows the list to the names whose
// name or reading holds what is typed, tone marks and case aside. The status
// line says what is not saved, and when the file is a newer Velmora's, which
// is only listed, that it is.
class FavouritesWindow : public QWidget {
    Q_OBJECT

public:
    // Where to export to, or an empty string when the user declines.
    using ExportPathChooser = std::function<QString(QWidget *parent)>;

    FavouritesWindow(FavouritesKeeper *keeper, ReadingFunction reading, QWidget *parent = nullptr);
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
    std::vector<Favourite> selectedFavourites() const;
    void showState();

    FavouritesKeeper *m_keeper;
    ReadingFunction m_reading;
    FavouritesList m_list;
    FavouritesModel *m_model;
    FoundFavourites *m_shown;  // the rows the find box lets through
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
    QString m_note;  // what the last command did, for the status line
    ExportPathChooser m_chooseExportPath;
};

}  // namespace velmora
