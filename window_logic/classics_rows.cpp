#include "window_logic/classics_rows.h"

namespace velmora {

std::vector<ClassicsRow> ShownRows(const std::vector<ClassicName> &made, ListScript &script)
{
    // Without a converter (Simplified, or dictionaries that cannot be read)
    // the rows are the names as made, as ListScript::shown has the lists.
    NameConverter *converter = script.writer();
    const Script written = converter ? script.script() : Script::Simplified;
    std::vector<ClassicsRow> rows;
    rows.reserve(made.size());
    for (const ClassicName &name : made)
        rows.push_back(WrittenRow(name, converter, written));
    return rows;
}

}  // namespace velmora
