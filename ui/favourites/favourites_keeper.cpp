#include "ui/favourites/favourites_keeper.h"

#include "ui/kit/text.h"
#include "window_logic/keeping_names.h"

namespace velmora {

FavouritesKeeper::FavouritesKeeper(const std::filesystem::path &folder, QObject *parent)
    : QObject(parent)
    , m_store(folder)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &FavouritesKeeper::saveNow);
    m_store.setProblemHandler(
        [this](const std::string &message) { emit problem(QString::fromStdString(message)); });
}

FavouritesKeeper::Kept FavouritesKeeper::add(const QStringList &names, NameKind kind)
{
    Kept kept;
    std::vector<Favourite> favourites;
    for (const QString &name : names) {
        if (!QStringView(name).isValidUtf16()) {
            ++kept.refused;
            continue;
        }
        favourites.push_back(Favourite{name.toStdString(), kind, std::nullopt});
    }
    if (!favourites.empty()) {
        const FavouritesStore::Added added = m_store.add(std::move(favourites));
        kept.added = added.added;
        kept.refused += added.refused;
        afterChange();
    }
    return kept;
}

void FavouritesKeeper::restore(const std::vector<Favourite> &favourites)
{
    m_store.add(favourites);
    afterChange();
}

std::vector<Favourite> FavouritesKeeper::remove(const std::vector<Favourite> &favourites)
{
    std::vector<Favourite> removed = m_store.remove(favourites);
    afterChange();
    return removed;
}

void FavouritesKeeper::refresh()
{
    m_store.refresh();
    afterChange();
}

bool FavouritesKeeper::saveNow()
{
    const bool saved = m_store.save();
    afterChange();
    return saved;
}

QString FavouritesKeeper::unsavedNote() const
{
    return ToQString(UnsavedNote(m_store));
}

void FavouritesKeeper::afterChange()
{
    if (const auto delay = RetryDelay(m_store))
        m_retry.start(*delay);
    else
        m_retry.stop();
    emit changed();
}

}  // namespace velmora
