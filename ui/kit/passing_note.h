#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace velmora {

// Where a note stands against globalPos: its top left corner there, or its
// bottom left, so that it stands above a line and covers none below.
enum class NoteSide { Below, Above };

// Shows a short note at globalPos, in the colours of a tooltip, for a few
// seconds: a word that a command has worked. Unlike a tooltip it stays
// when focus or the pointer moves, as it does when a context menu closes
// after its command. One note an anchor: the next replaces it. The note's
// object name is "passingNote"; it belongs to anchor. Clicks go through it
// to what it covers.
void ShowPassingNote(QWidget *anchor, QPoint globalPos, const QString &text, NoteSide side = NoteSide::Below);

}  // namespace velmora
