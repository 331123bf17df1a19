#pragma once

#include "ui/favourites/favourite_kind.h"
#include "ui/favourites/favourites_store.h"
#include "ui/favourites/favourites_window.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace velmora {

class OutputBox;

// The favourites for a whole program: keeps the names chosen in any output
// box attached to it, and opens the one 收藏夹 window. An attached box's
// context menu gains 收藏 (the names it was asked for) and 收藏夹…, and
// Ctrl+D keeps the names at its text cursor. Nothing is read from disk until
// a name is kept or the window opens.
class FavouritesFeature : public QObject {
    Q_OBJECT

public:
    // Tells the user of a problem; by default a message box titled Velmora.
    using Notifier = std::function<void(QWidget *parent, const QString &message)>;

    explicit FavouritesFeature(const QString &folder = FavouritesStore::defaultFolder(), QObject *parent = nullptr);
    ~FavouritesFeature() override;

    void attach(OutputBox *box);

    // The reading column of the window; hidden when none is given. Takes
    // effect for a window opened after the call.
    void setReading(ReadingFunction reading) { m_reading = std::move(reading); }
    void setNotifier(Notifier notifier) { m_notify = std::move(notifier); }
    void setExportPathChooser(FavouritesWindow::ExportPathChooser chooser);

    FavouritesStore *store() { return &m_store; }
    // The open window, or null.
    FavouritesWindow *window() const { return m_window; }

public slots:
    // Keeps the names; returns how many were new.
    int add(const QStringList &names, NameKind kind);
    // Shows the window, made when it is not open, raised when it is.
    FavouritesWindow *showWindow();

private:
    void keepFromBox(OutputBox *box, const QStringList &names);
    void tell(const QString &message);

    FavouritesStore m_store;
    QPointer<FavouritesWindow> m_window;
    ReadingFunction m_reading;
    Notifier m_notify;
    FavouritesWindow::ExportPathChooser m_chooseExportPath;
};

}  // namespace velmora
