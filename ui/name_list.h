#pragma once

#include "ui/output_box.h"

#include <QString>

#include <new>
#include <optional>
#include <string_view>

namespace velmora {

// The most UTF-16 code units one list may hold: 16 Mi, 32 MiB of text. A
// click's time and memory grow with its list. This passes 100,000 typed
// characters in every name of a click (about 10.1 Mi code units) with room
// to spare, and refuses a million, whose list took seconds and hundreds of
// megabytes, and a few million, which ran out of memory.
inline constexpr qsizetype kMaxListLength = qsizetype(16) * 1024 * 1024;

// Whether passes names, each of the typed text's length plus at most four
// drawn characters and a line break, fit in one list.
bool ListFits(int passes, qsizetype typedLength);

// Tells the user that the typed text is too long for a list, over window.
void ShowListTooLong(QWidget *window);

// Runs the passes of one generate click and shows their names in box, one a
// line, each line ending with a line break, the last one included, and then
// the click's part length. The list is built first and set once, so a click
// costs one layout of the box however long the names are.
//
// A list that would not fit (typedLength: the typed characters in every
// name) is never built; neither it nor running out of memory while building
// it changes the box: the user is told, and the previous list stays.
template <typename Pass>
void ShowList(OutputBox *box, int passes, qsizetype typedLength, int partLength, Pass pass)
{
    if (!ListFits(passes, typedLength)) {
        ShowListTooLong(box->window());
        return;
    }
    try {
        QString list;
        for (int i = 0; i < passes; ++i) {
            if (const std::optional<std::u16string_view> name = pass()) {
                // Names of one click differ by a few characters at most, so
                // the first tells the size of the list. With long typed text
                // in every name, growing step by step would copy the whole
                // list over and over.
                if (list.isEmpty())
                    list.reserve(qsizetype(passes) * qsizetype(name->size() + 4));
                list.append(QStringView(name->data(), static_cast<qsizetype>(name->size())));
                list.append(QLatin1Char('\n'));
            }
        }
        box->setPlainText(list);
        box->setPartLength(partLength);
        return;
    } catch (const std::bad_alloc &) {
        // Told outside the handler, once the memory of the list is free again.
    }
    ShowListTooLong(box->window());
}

}  // namespace velmora
