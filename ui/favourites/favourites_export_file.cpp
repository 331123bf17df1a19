#include "ui/favourites/favourites_export_file.h"

#include "ui/kit/file_dialog.h"
#include "ui/kit/text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace velmora {

namespace {

const QString kTextFilter = QStringLiteral("文本文件，每行一条 (*.txt)");
const QString kCsvFilter = QStringLiteral("CSV 表格 (*.csv)");

}  // namespace

QString ExportStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return QDir::homePath();
    return documents;
}

std::unique_ptr<QFileDialog> MakeExportDialog(QWidget *parent)
{
    const QString folder = ExportStartFolder();
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("导出收藏夹"), folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({kTextFilter, kCsvFilter});
    dialog->selectFile(QDir(folder).filePath(QStringLiteral("收藏夹.txt")));
    ShowFileDetailsInProgramLanguage(*dialog);
    return dialog;
}

QString ChooseExportPath(QWidget *parent)
{
    const std::unique_ptr<QFileDialog> dialog = MakeExportDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    QString path = dialog->selectedFiles().constFirst();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += dialog->selectedNameFilter() == kCsvFilter ? QStringLiteral(".csv") : QStringLiteral(".txt");
    return path;
}

}  // namespace velmora
