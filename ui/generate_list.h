#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <optional>
#include <string_view>

namespace velmora {

// Runs the passes of one generate click and shows their names, one per line,
// each line ending with a line break, the last one included. The list is
// built first and set once, so a click costs one layout of the box however
// long the names are.
template <typename Pass>
void ShowList(QPlainTextEdit *box, int passes, Pass pass)
{
    QString list;
    for (int i = 0; i < passes; ++i) {
        if (const std::optional<std::u16string_view> name = pass()) {
            list.append(QStringView(name->data(), static_cast<qsizetype>(name->size())));
            list.append(QLatin1Char('\n'));
        }
    }
    box->setPlainText(list);
}

}  // namespace velmora
