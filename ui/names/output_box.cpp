#include "ui/names/output_box.h"

#include "ui/kit/fonts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

namespace velmora {

OutputBox::OutputBox(NameKind kind, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_kind(kind)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    setFont(OutputFont());
}

QString OutputBox::nameAt(QPoint viewportPos) const
{
    const QTextCursor cursor = cursorForPosition(viewportPos);
    // Below the last line the cursor lands on the last block; only a point
    // inside a line's own rectangle counts.
    if (!cursorRect(cursor).adjusted(-width(), 0, width(), 0).contains(viewportPos))
        return {};
    return cursor.block().text();
}

QStringList OutputBox::namesAt(QPoint viewportPos) const
{
    if (textCursor().hasSelection())
        return selectedNames();
    const QString name = nameAt(viewportPos);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

QStringList OutputBox::namesAtCursor() const
{
    if (textCursor().hasSelection())
        return selectedNames();
    const QString name = textCursor().block().text();
    return name.isEmpty() ? QStringList() : QStringList{name};
}

QStringList OutputBox::selectedNames() const
{
    const QTextCursor cursor = textCursor();
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QStringList names;
    for (;; block = block.next()) {
        // A selection that ends at the very start of a line does not take it.
        const bool untouched = block == last && block.position() == cursor.selectionEnd() &&
                               cursor.selectionStart() != cursor.selectionEnd() &&
                               block != document()->findBlock(cursor.selectionStart());
        if (!untouched && !block.text().isEmpty())
            names.append(block.text());
        if (block == last || !block.isValid())
            break;
    }
    return names;
}

void OutputBox::contextMenuEvent(QContextMenuEvent *event)
{
    // As QPlainTextEdit does it: a popup that deletes itself, so that closing
    // the window while the menu is open frees nothing twice.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList names =
        event->reason() == QContextMenuEvent::Keyboard ? namesAtCursor() : namesAt(event->pos());
    emit contextMenuOpening(menu, names);
    menu->popup(event->globalPos());
}

}  // namespace velmora
