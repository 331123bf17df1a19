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
    case NameKind::Place:
        break;
    }
    return std::nullopt;
}

Text SourceTip(const ClassicsRow &row)
{
    Text tip = row.sourceCell;
    if (const std::optional<std::u16string> book = DecodeUtf8(row.source.book); book && !book->empty()) {
        tip += u"\n出自《";
        tip += *book;
        tip += u'》';
    }
    return tip;
}

std::vector<ClassicsRow> ShownRows(const std::vector<ClassicName> &made, ListScript &script)
{
    NameConverter *converter = script.writer();
    const Script written = converter ? script.script() : Script::Simplified;
    std::vector<ClassicsRow> rows;
    rows.reserve(made.size());
    for (const ClassicName &name : made)
        rows.push_back(WrittenRow(name, converter, written));
    return rows;
}

}  // namespace velmora
