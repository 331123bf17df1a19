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

FavouritesKeeper::Kept FavouritesKeeper::add(const QStringList &names, NameKind kind,
                                              const std::vector<int> &partLengths)
{
    std::vector<ListedName> listed;
    listed.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        listed.push_back({CoreText(names[i]), at < partLengths.size() ? partLengths[at] : 0});
    }
    NamesToKeep toKeep = FavouritesOf(listed, kind);
    Kept kept;
    kept.refused = toKeep.refused;
    if (!toKeep.favourites.empty()) {
        const FavouritesStore::Added added = m_store.add(std::move(toKeep.favourites));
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
