// Renders each window to a PNG file, with a generated list in the generator
// windows, so that anyone can look at them. Run on the offscreen platform;
// the files land in the folder given as the first argument (default
// "screenshots"). QT_SCALE_FACTOR=2 gives the high-DPI renderings.
#include "core/name_generator.h"
#include "tests/core/scripted_random.h"
#include "ui/kit/application.h"
#include "ui/favourites/favourites_feature.h"
#include "ui/names/name_readings.h"
#include "ui/windows/classics_opener.h"
#include "ui/windows/classics_window.h"
#include "ui/windows/window_manager.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The exit code is the number of images that could not be written, so 0 means every file was
// saved.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    velmora::SetUpApplication(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    // For example, QT_SCALE_FACTOR=2 gives the suffix "@2x". With the variable unset, the suffix
    // is empty.
    const QString suffix = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? QStringLiteral("@%1x").arg(qgetenv("QT_SCALE_FACTOR").toDouble())
        : QString();

    velmora::testing::FrozenClockRandom random(1);
    velmora::NameGenerator generator(random);
    velmora::WindowManager windows(generator, [](QWidget *) {});
    velmora::Main(windows, generator);

    using velmora::WindowId;
    int failures = 0;
    for (WindowId id :
         {WindowId::MainMenu, WindowId::MaleNames, WindowId::FemaleNames, WindowId::PlaceNames, WindowId::AboutBox}) {
        velmora::Form *form = windows.show(id);
        // Every window except the main menu gets its Command1 clicked to fill its list. The main
        // menu's Command1 opens a window instead, and a window without a Command1 is rendered as
        // it stands.
        if (auto *generate = form->findChild<QPushButton *>(QStringLiteral("Command1"));
            generate && id != WindowId::MainMenu)
            generate->click();
        // Lets pending events run so the list and layout are drawn before the grab.
        QTest::qWait(20);
        // The file is named folder/objectName plus suffix .png. With suffix "@2x", that is the
        // window's object name followed by "@2x.png".
        const QString path = QStringLiteral("%1/%2%3.png").arg(folder, form->objectName(), suffix);
        // grab renders the widget into a pixmap. A failed save is reported on stderr and counted,
        // and the loop goes on to the next window.
        if (!form->grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }

    // 诗文取名, with a click's names.
    velmora::ClassicsOpener classics(generator, random, nullptr);
    velmora::ClassicsWindow *poems = classics.showWindow();
    // If no generateButton is found, the window is rendered empty.
    if (auto *generate = poems->findChild<QPushButton *>(QStringLiteral("generateButton")))
        generate->click();
    QTest::qWait(20);
    const QString poemsPath = QStringLiteral("%1/classics%2.png").arg(folder, suffix);
    if (!poems->grab().save(poemsPath)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(poemsPath));
        ++failures;
    } else {
        std::printf("%s\n", qPrintable(poemsPath));
    }

    // The favourites window, with a few kept names, from a folder of its own.
    QTemporaryDir favouritesFolder;
    velmora::FavouritesFeature favourites(favouritesFolder.path().toStdU16String());
    // Readings are written with tone marks.
    favourites.setReading([](const QString &name, velmora::NameKind kind, int partLength) {
        return velmora::NameReading(name, kind, partLength, velmora::PinyinStyle::Marks);
    });
    // Two names added in one call, both kept as male names.
    favourites.add({QStringLiteral("欧阳修"), QStringLiteral("单明月")}, velmora::NameKind::Male);
    favourites.add({QStringLiteral("林黛玉")}, velmora::NameKind::Female);
    favourites.add({QStringLiteral("盛又郡")}, velmora::NameKind::Place);
    QWidget *window = favourites.showWindow();
    QTest::qWait(20);
    const QString path = QStringLiteral("%1/favourites%2.png").arg(folder, suffix);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++failures;
    } else {
        std::printf("%s\n", qPrintable(path));
    }
    // A nonzero return marks the run as failed for whatever launched it.
    return failures;
}
