#include "ui/kit/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace velmora {

namespace {

// The columns of QFileSystemModel.
enum Column { Name, Size, Type, Modified };

// The dialog's file list as the program's locale, QLocale(), writes it;
// Qt writes sizes and dates in the system's and leaves "Folder" in English.
class FileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == Name)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case Size:
            return info.isDir() ? QString() : QLocale().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case Type:
            // Files have the names of their types from the MIME database,
            // in the program's language already.
            return info.isDir() ? QStringLiteral("文件夹") : QIdentityProxyModel::data(index, role);
        case Modified:
            return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

void ShowFileDetailsInProgramLanguage(QFileDialog &dialog)
{
    // Only Qt's own dialog has a list of its own.
    if (dialog.findChild<QTreeView *>())
        dialog.setProxyModel(new FileDetails(&dialog));
}

}  // namespace velmora
