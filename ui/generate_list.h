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
            // Names of one click differ by a few characters at most, so the
            // first tells the size of the list. With 100,000 typed
            // characters in every name, growing step by step would copy the
            // whole list over and over.
            if (list.isEmpty())
                list.reserve(qsizetype(passes) * qsizetype(name->size() + 4));
            list.append(QStringView(name->data(), static_cast<qsizetype>(name->size())));
            list.append(QLatin1Char('\n'));
        }
    }
    box->setPlainText(list);
}

}  // namespace velmora
