/*
 * Turns listed names into pinyin readings. Each name's part length, counted in characters, is
 * turned into UTF-16 units before the core's person or place reading is asked for, and the tooltip
 * and copy helpers both build on NameReading.
 */
#include "window_logic/name_readings.h"

#include "core/characters.h"

namespace velmora {

Text NameReading(std::u16string_view name, NameKind kind, int partLength, PinyinStyle style)
{
    // The list counts a character outside the BMP as one, the core's
    // readings count UTF-16 units.
    const bool place = kind == NameKind::Place;
    // A part length of zero or less passes 0, which leaves the reading to find the part itself.
    const std::size_t part =
        partLength > 0 ? UnitsOfCharacters(name, static_cast<std::size_t>(partLength), place) : 0;
    return place ? PlaceNameReading(name, part, style) : PersonNameReading(name, part, style);
}

Text NameReadingTip(std::u16string_view name, NameKind kind, int partLength)
{
    return NameReading(name, kind, partLength, PinyinStyle::Marks) + u'\n'
        + NameReading(name, kind, partLength, PinyinStyle::Ascii);
}

Text CopiedReadings(const std::vector<ListedName> &names, NameKind kind)
{
    Text readings;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Breaks go only between readings, so the copied text has no trailing line break.
        if (i > 0)
            readings += u'\n';
        readings += NameReading(names[i].text, kind, names[i].partLength, PinyinStyle::Marks);
    }
    return readings;
}

}  // namespace velmora
