/*
 * Maps a list's kind to the sex option the classics window selects, and builds the tooltip over a
 * row's source cell.
 */
#include "window_logic/classics_window.h"

#include "core/utf8.h"

namespace velmora {

std::optional<std::string_view> ClassicsSexOption(NameKind listKind)
{
    switch (listKind) {
    case NameKind::Male:
        return ClassicsNameModel::kMaleOption;
    case NameKind::Female:
        return ClassicsNameModel::kFemaleOption;
    // A list of places gives no option.
    case NameKind::Place:
        break;
    }
    return std::nullopt;
}

Text SourceTip(const ClassicsRow &row)
{
    Text tip = row.sourceCell;
    // The book line is added only when the UTF-8 decodes and the book is not empty.
    if (const std::optional<std::u16string> book = DecodeUtf8(row.source.book); book && !book->empty()) {
        tip += u"\n出自《";
        tip += *book;
        tip += u'》';
    }
    return tip;
}

}  // namespace velmora
