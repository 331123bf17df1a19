#pragma once

#include "core/pinyin.h"
#include "ui/names/output_box.h"

#include <QKeySequence>
#include <QString>

namespace velmora {

// The reading of one listed name (see window_logic/name_readings.h), for Qt.
QString NameReading(const QString &name, NameKind kind, int partLength, PinyinStyle style);

// The keys that show the reading of the name at the text cursor.
QKeySequence ShowReadingKeys();

// Gives box the readings of its names without changing what it shows:
// hovering over a name shows its reading as a tooltip; the context menu gains
// "复制拼音", which copies the readings (tone marks) of the names it was opened
// on, one a line; ShowReadingKeys show the tooltip at the text cursor. The
// attachment is a child of box and goes with it.
void AttachNameReadings(OutputBox *box);

}  // namespace velmora
