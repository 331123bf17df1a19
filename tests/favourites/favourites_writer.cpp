// A second program writing the favourites, for the tests:
//   favourites_writer add FOLDER PREFIX COUNT
//       adds PREFIX0 ... PREFIX<COUNT-1> (male), one write each; exit 0 when
//       every one was saved.
//   favourites_writer loop FOLDER PREFIX
//       adds PREFIX0, PREFIX1, ... and removes every third name again, one
//       write each, without end; after each change that was saved it prints
//       "added NAME" or "removed NAME" on a line of its own, and before a
//       removal "removing NAME".
#include "ui/favourites/favourites_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using velmora::Favourite;
using velmora::FavouritesStore;

namespace {

Favourite Male(const QString &name)
{
    return Favourite{name, QStringLiteral("男"), {}};
}

void Say(const char *what, const QString &name)
{
    std::printf("%s %s\n", what, name.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 64;
    FavouritesStore store(args[2]);
    QObject::connect(&store, &FavouritesStore::problem, [](const QString &message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    });
    const QString prefix = args[3];

    if (args[1] == QLatin1String("add") && args.size() == 5) {
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            store.add({Male(prefix + QString::number(i))});
            if (store.hasUnsavedChanges())
                return 1;
        }
        return 0;
    }
    if (args[1] == QLatin1String("loop")) {
        for (int i = 0;; ++i) {
            const QString name = prefix + QString::number(i);
            if (store.add({Male(name)}) != 1 || store.hasUnsavedChanges())
                return 1;
            Say("added", name);
            if (i % 3 == 2) {
                const QString earlier = prefix + QString::number(i - 1);
                Say("removing", earlier);
                if (store.remove({Male(earlier)}).size() != 1 || store.hasUnsavedChanges())
                    return 1;
                Say("removed", earlier);
            }
        }
    }
    return 64;
}
