#include "ui/favourites/favourites_export_file.h"

#include "ui/kit/text.h"
#include "window_logic/keeping_names.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace velmora {

QString ChooseExportPath(QWidget *parent)
{
    const QString text = QStringLiteral("文本文件，每行一条 (*.txt)");
    const QString csv = QStringLiteral("CSV 表格 (*.csv)");
    QString chosenFilter;
    // The user's documents, or home where there is no such folder: never
    // the folder the program happened to start in.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出收藏夹"),
                                                QDir(folder).filePath(QStringLiteral("收藏夹.txt")),
                                                text + QStringLiteral(";;") + csv, &chosenFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += chosenFilter == csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    return path;
}

bool ExportFavouritesFile(const std::vector<Favourite> &favourites, const ReadingFunction &reading,
                          const QString &path, QString *error)
{
    FavouritesList::Reading readingOf;
    if (reading) {
        readingOf = [&reading](std::u16string_view name, NameKind kind, int partLength) {
            return reading(ToQString(name), kind, partLength).toStdU16String();
        };
    }
    const std::optional<Text> failure = ExportFavouritesFile(
        favourites, readingOf, std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String()));
    if (failure) {
        *error = ToQString(*failure);
        return false;
    }
    return true;
}

}  // namespace velmora
