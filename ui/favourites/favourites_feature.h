#pragma once

#include "ui/favourites/favourites_export_file.h"
#include "ui/favourites/favourites_keeper.h"
#include "ui/favourites/favourites_window.h"
#include "window_logic/keeping_names.h"

#include <QObject>
#include <QPointer>
#include <QKeySequence>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace velmora {

class OutputBox;

// The keys that open 收藏夹 from any window: Ctrl+Shift+O.
QKeySequence OpenFavouritesKeys();

// The favourites for a whole program: keeps the names chosen in any output
// box attached to it, and opens the one 收藏夹 window. An attached box's
// context menu gains 收藏 (the names it was asked for) and 收藏夹..., and
// Ctrl+D keeps the names at its text cursor. Nothing is read from disk until
// a name is kept or the window opens. Closing the program's last window
// while kept names are not saved asks first: 重试, 导出... or 放弃.
class FavouritesFeature : public QObject {
    Q_OBJECT

public:
    // Tells the user of a problem; by default a message box titled Velmora.
    using Notifier = std::function<void(QWidget *parent, const QString &message)>;
    using UnsavedChoice = ::velmora::UnsavedChoice;
    // Asks the question (the session's words) about changes not saved as
    // the last window closes; by default a message box whose safe answer,
    // also for Esc, is 重试.
    using UnsavedQuestion = std::function<UnsavedChoice(QWidget *parent, const QString &question)>;

    explicit FavouritesFeature(const std::filesystem::path &folder = FavouritesStore::DefaultFolder(),
                               QObject *parent = nullptr);
    ~FavouritesFeature() override;

    void attach(OutputBox *box);

    // For a list that is not an output box, its parts: 收藏 (off without
    // names; keep does it) and 收藏夹... in its context menu; 收藏夹... alone
    // for a menu of a window without names; Ctrl+D on the list; and the
    // keeping itself, told in a note above notePosition (global).
    void addListEntries(QMenu *menu, bool anyNames, const std::function<void()> &keep);
    QAction *addOpenEntry(QMenu *menu);
    void addKeepKey(QWidget *list, const std::function<void()> &keep);
    void keepListed(QWidget *list, QPoint notePosition, const std::vector<ListedName> &names, NameKind kind);

    // The reading column of the window; hidden when none is given. Takes
    // effect for a window opened after the call.
    void setReading(ReadingFunction reading);
    void setNotifier(Notifier notifier) { m_notify = std::move(notifier); }
    void setUnsavedQuestion(UnsavedQuestion question) { m_askUnsaved = std::move(question); }
    void setExportPathChooser(FavouritesWindow::ExportPathChooser chooser);

    FavouritesKeeper *keeper() { return &m_keeper; }
    // The open window, or null.
    FavouritesWindow *window() const { return m_window; }

public slots:
    // Keeps the names; returns how many were new.
    int add(const QStringList &names, NameKind kind);
    // Shows the window, made when it is not open, raised when it is.
    FavouritesWindow *showWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepFromBox(OutputBox *box, const QList<int> &lines);
    void tell(const QString &message);

    FavouritesKeeper m_keeper;
    QPointer<FavouritesWindow> m_window;
    Notifier m_notify;
    UnsavedQuestion m_askUnsaved;
    FavouritesWindow::ExportPathChooser m_chooseExportPath;
};

}  // namespace velmora
