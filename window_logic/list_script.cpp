/*
 * Keeps the script that the generator lists are written in. The constructor reads a remembered
 * choice from settings.txt in the folder, and choose() checks the dictionaries before taking a new
 * choice and writing it back. shown() and writer() both go through converter(), which opens one
 * NameConverter when it is first needed and keeps it from then on. WrittenList rewrites a made
 * list line by line: each part length goes into the converter as UTF-16 units and comes back out
 * as characters.
 */
#include "window_logic/list_script.h"

#include "core/characters.h"
#include "core/utf8.h"

#include <algorithm>
#include <string>

namespace velmora {
namespace {

constexpr std::string_view kSettingsFile = "settings.txt";
constexpr std::string_view kScriptKey = "script=";

files::Path SettingsPath(const files::Path &folder)
{
    return folder / files::PathFromUtf8(kSettingsFile);
}

// A name of the list and its part, in UTF-16 units, as the converter takes it.
GeneratedName LineName(std::u16string_view line, NameKind kind, int partCharacters)
{
    // A negative part length counts as zero. For a place name the part is the level, at the end of
    // the name, so the place flag is passed on.
    const std::size_t units = UnitsOfCharacters(line, static_cast<std::size_t>(std::max(partCharacters, 0)),
                                                kind == NameKind::Place);
    return {Text(line), kind, units};
}

int PartCharacters(const GeneratedName &name)
{
    const std::u16string_view text = name.text;
    // The part is cut from the end for place names and from the start otherwise, then counted in
    // characters, so a surrogate pair counts as one.
    const std::u16string_view part = name.kind == NameKind::Place ? text.substr(text.size() - name.partLength)
                                                                  : text.substr(0, name.partLength);
    return static_cast<int>(CharacterCount(part));
}

}  // namespace

NameList WrittenList(const NameList &made, NameKind kind, Script script, NameConverter &converter)
{
    if (script == Script::Simplified)
        return made;
    NameList written;
    // An eighth more room is reserved because converted text may run somewhat longer than the made
    // text.
    written.text.reserve(made.text.size() + made.text.size() / 8);
    written.partLengths.reserve(made.partLengths.size());
    const std::u16string_view text = made.text;
    std::size_t line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        const GeneratedName name =
            converter.Convert(LineName(text.substr(start, end - start), kind, made.partLengthOf(line)), script);
        written.text += name.text;
        // A break is written only where the made text had one, so the written text ends the way
        // the made text does.
        if (end < text.size())
            written.text += u'\n';
        // A part length is pushed only for a line that had one, so written.partLengths is never
        // longer than made.partLengths.
        if (line < made.partLengths.size())
            written.partLengths.push_back(PartCharacters(name));
        start = end + 1;
    }
    return written;
}

ListScript::ListScript(files::Path folder, std::string dictionaries)
    : m_folder(std::move(folder)), m_dictionaries(std::move(dictionaries))
{
    const files::ReadResult read = files::ReadFile(SettingsPath(m_folder), 4096);
    // A settings file that is missing or cannot be read leaves the choice Simplified.
    if (read.error)
        return;
    std::string_view bytes = read.bytes;
    while (!bytes.empty()) {
        // On a last line without a break, find gives npos, and min turns that into the end of the
        // bytes.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // An unknown word after script= is ignored. When the key appears more than once, the last
        // valid word wins.
        if (line.starts_with(kScriptKey)) {
            if (const std::optional<Script> script = ScriptOfWord(line.substr(kScriptKey.size())))
                m_script = *script;
        }
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
}

NameConverter *ListScript::converter(Text *problem)
{
    // A failed open leaves m_converter null, so the next call tries to open the dictionaries
    // again.
    if (m_converter)
        return m_converter.get();
    NameConverter::Failure failure;
    m_converter = NameConverter::Open(m_dictionaries, &failure);
    // The message is built only when the caller asked for one; it names the file and says whether
    // it is damaged or missing.
    if (!m_converter && problem) {
        *problem = u"无法读取繁体字转换词典 ";
        *problem += DecodeUtf8(failure.file).value_or(u"");
        *problem += failure.problem == NameConverter::Problem::Damaged ? u"：文件已损坏。" : u"：找不到该文件。";
        *problem += u"名字仍用简体字书写。";
    }
    return m_converter.get();
}

std::optional<Text> ListScript::choose(Script script)
{
    // Any choice by the user, even one that fails, ends the single notice that rememberedProblem
    // gives.
    m_rememberedAsked = true;
    if (script != Script::Simplified) {
        Text problem;
        // The dictionaries are checked before anything changes, so a failed choice leaves m_script
        // as it was.
        if (!converter(&problem))
            return problem;
    }
    if (script == m_script)
        return std::nullopt;
    m_script = script;
    // A choice that cannot be kept is still the choice of this run; the
    // names are what matters, and they are not touched.
    if (!files::MakeFolder(m_folder)) {
        std::string bytes(kScriptKey);
        bytes += ScriptWord(script);
        bytes += '\n';
        (void)files::ReplaceFile(SettingsPath(m_folder), bytes);
    }
    return std::nullopt;
}

NameList ListScript::shown(const NameList &made, NameKind kind)
{
    if (m_script == Script::Simplified)
        return made;
    NameConverter *written = converter(nullptr);
    // When the dictionaries cannot be opened, the list is shown as it was made.
    return written ? WrittenList(made, kind, m_script, *written) : made;
}

NameConverter *ListScript::writer()
{
    return m_script == Script::Simplified ? nullptr : converter(nullptr);
}

void ListScript::prepare()
{
    // The result is dropped: only the opening matters here, and a failure is left for
    // rememberedProblem to tell.
    if (m_script != Script::Simplified)
        (void)converter(nullptr);
}

std::optional<Text> ListScript::rememberedProblem()
{
    // Only the first call can report a problem, and only for a choice other than Simplified.
    if (m_rememberedAsked || m_script == Script::Simplified)
        return std::nullopt;
    m_rememberedAsked = true;
    Text problem;
    if (converter(&problem))
        return std::nullopt;
    return problem;
}

}  // namespace velmora
