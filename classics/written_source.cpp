/*
 * Converts a classic line's source into the requested script. Simplified text is returned as
 * stored. Otherwise the book, title and line go through the given-name conversion, and a known
 * author goes through the whole-name conversion so that the surname is kept.
 */
#include "classics/written_source.h"

#include "core/pinyin.h"

namespace velmora {

SourceText WrittenSource(NameConverter &converter, const ClassicLine &line, Script script)
{
    SourceText source = SourceOf(line);
    if (script == Script::Simplified)
        return source;
    source.book = converter.GivenName(source.book, script);
    source.title = converter.GivenName(source.title, script);
    source.line = converter.GivenName(source.line, script);
    if (!source.author.empty()) {
        const GeneratedName author{source.author, NameKind::Male, FindSurnameLength(source.author)};
        source.author = converter.Convert(author, script).text;
    }
    return source;
}

}  // namespace velmora
