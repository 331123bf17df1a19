#include "ui/favourites/favourites_keeper.h"

#include "ui/kit/text.h"

namespace velmora {

namespace {

std::vector<ListedName> Listed(const QStringList &names, const std::vector<int> &partLengths)
{
    std::vector<ListedName> listed;
    listed.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        listed.push_back({CoreText(names[i]), at < partLengths.size() ? partLengths[at] : 0});
    }
    return listed;
}

}  // namespace

FavouritesKeeper::FavouritesKeeper(const std::filesystem::path &folder, QObject *parent)
    : QObject(parent)
    , m_session(folder, {})
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &FavouritesKeeper::saveNow);
    KeepingSession::Hooks hooks;
    hooks.retryTimer = [this](std::optional<std::chrono::milliseconds> delay) {
        if (delay)
            m_retry.start(*delay);
        else
            m_retry.stop();
    };
    // After the change that ran into them has ended: a message box runs its
    // own event loop, in which the user may already keep the next name.
    hooks.problemsWaiting = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const Text problems = m_session.takeProblems();
                if (!problems.empty())
                    emit problem(ToQString(problems));  // shown before it returns
                m_session.problemsTold();
            },
            Qt::QueuedConnection);
    };
    hooks.changed = [this] { emit changed(); };
    // On the store's thread: the window's thread takes the save in.
    hooks.saveEndedElsewhere = [this] {
        QMetaObject::invokeMethod(this, [this] { m_session.saveEnded(); }, Qt::QueuedConnection);
    };
    m_session.setHooks(std::move(hooks));
}

QString FavouritesKeeper::keep(const QStringList &names, NameKind kind, const std::vector<int> &partLengths)
{
    return ToQString(m_session.keep(Listed(names, partLengths), kind));
}

QString FavouritesKeeper::keep(const std::vector<ListedName> &names, NameKind kind)
{
    return ToQString(m_session.keep(names, kind));
}

int FavouritesKeeper::add(const QStringList &names, NameKind kind)
{
    return m_session.keepCounted(Listed(names, {}), kind).added;
}

}  // namespace velmora
