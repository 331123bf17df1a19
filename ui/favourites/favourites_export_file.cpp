#include "ui/favourites/favourites_export_file.h"

#include "favourites/favourites_export.h"
#include "favourites/favourites_store.h"
#include "favourites/file_system.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace velmora {

std::vector<Favourite> NewestFirst(const std::vector<Favourite> &favourites)
{
    std::vector<Favourite> rows(favourites.rbegin(), favourites.rend());
    std::stable_sort(rows.begin(), rows.end(), [](const Favourite &a, const Favourite &b) { return a.added > b.added; });
    return rows;
}

QString ChooseExportPath(QWidget *parent)
{
    const QString text = QStringLiteral("文本文件，每行一个名字 (*.txt)");
    const QString csv = QStringLiteral("CSV 表格 (*.csv)");
    QString chosenFilter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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
    std::string bytes;
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        FavouriteReading readingOf;
        if (reading) {
            readingOf = [&reading](const Favourite &favourite) {
                return reading(QString::fromStdString(favourite.name), favourite.kind).toStdString();
            };
        }
        const auto shownTime = [](const Favourite &favourite) {
            if (!favourite.added)
                return std::string();
            return QDateTime::fromMSecsSinceEpoch(*favourite.added, Qt::UTC)
                .toLocalTime()
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .toStdString();
        };
        bytes = SpreadsheetCsv(favourites, shownTime, readingOf);
    } else {
        bytes = NamesAsText(favourites);
    }
    if (const files::Error failure = files::ReplaceFile(path.toStdU16String(), bytes, {}, files::NewFile::Shared)) {
        *error = QStringLiteral("收藏夹没有导出到 %1：%2。")
                     .arg(QDir::toNativeSeparators(path), QString::fromStdString(DescribeFailure(failure)));
        return false;
    }
    return true;
}

}  // namespace velmora
