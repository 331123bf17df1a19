#include "ui/names/output_box.h"

#include "ui/kit/fonts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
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

int OutputBox::partLengthAt(int line) const
{
    return line >= 0 && static_cast<std::size_t>(line) < m_partLengths.size()
               ? m_partLengths[static_cast<std::size_t>(line)]
               : 0;
}

int OutputBox::lineAt(QPoint viewportPos) const
{
    const QTextCursor cursor = cursorForPosition(viewportPos);
    // Below the last line the cursor lands on the last block; only a point
    // inside a line's own rectangle counts.
    if (!cursorRect(cursor).adjusted(-width(), 0, width(), 0).contains(viewportPos))
        return -1;
    return cursor.blockNumber();
}

QString OutputBox::nameAt(QPoint viewportPos) const
{
    return lineText(lineAt(viewportPos));
}

QString OutputBox::lineText(int line) const
{
    return line < 0 ? QString() : document()->findBlockByNumber(line).text();
}

QList<int> OutputBox::linesAt(QPoint viewportPos) const
{
    if (textCursor().hasSelection())
        return selectedLines();
    const int line = lineAt(viewportPos);
    return lineText(line).isEmpty() ? QList<int>() : QList<int>{line};
}

QList<int> OutputBox::linesAtCursor() const
{
    if (textCursor().hasSelection())
        return selectedLines();
    const QTextBlock block = textCursor().block();
    return block.text().isEmpty() ? QList<int>() : QList<int>{block.blockNumber()};
}

QList<int> OutputBox::selectedLines() const
{
    const QTextCursor cursor = textCursor();
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QList<int> lines;
    for (;; block = block.next()) {
        // A selection that ends at the very start of a line does not take it.
        const bool untouched = block == last && block.position() == cursor.selectionEnd() &&
                               cursor.selectionStart() != cursor.selectionEnd() &&
                               block != document()->findBlock(cursor.selectionStart());
        if (!untouched && !block.text().isEmpty())
            lines.append(block.blockNumber());
        if (block == last || !block.isValid())
            break;
    }
    return lines;
}

QStringList OutputBox::names(const QList<int> &lines) const
{
    QStringList names;
    for (const int line : lines)
        names.append(lineText(line));
    return names;
}

void OutputBox::contextMenuEvent(QContextMenuEvent *event)
{
    // As QPlainTextEdit does it: a popup that deletes itself, so that closing
    // the window while the menu is open frees nothing twice.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<int> lines =
        event->reason() == QContextMenuEvent::Keyboard ? linesAtCursor() : linesAt(event->pos());
    // 复制 works on the names the entries beside it work on: with nothing
    // selected, the name the menu is for.
    if (!textCursor().hasSelection() && !lines.isEmpty()) {
        for (QAction *action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-copy"))
                continue;
            action->disconnect();
            action->setEnabled(true);
            const QString text = names(lines).join(QLatin1Char('\n'));
            connect(action, &QAction::triggered, action, [text] { QGuiApplication::clipboard()->setText(text); });
        }
    }
    emit contextMenuOpening(menu, names(lines), lines);
    menu->popup(event->globalPos());
}

}  // namespace velmora
