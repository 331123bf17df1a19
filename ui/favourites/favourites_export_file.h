#pragma once

#include "core/name_kind.h"

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace velmora {

// The reading of a name (its pinyin), given by whoever knows it.
// partLength: as the favourite has it, 0 when not known.
using ReadingFunction = std::function<QString(const QString &name, NameKind kind, int partLength)>;

// Asks where to export to: a text or CSV file, by default in the user's
// documents; an empty string when the user declines.
QString ChooseExportPath(QWidget *parent);
// The dialog it asks with, not yet shown, open at ExportStartFolder().
std::unique_ptr<QFileDialog> MakeExportDialog(QWidget *parent);
// The user's documents, or home where there is no such folder: never the
// folder the program happened to start in.
QString ExportStartFolder();

}  // namespace velmora
