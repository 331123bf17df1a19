#include "ui/names/name_readings.h"

#include "ui/kit/text.h"
#include "window_logic/name_readings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTextBlock>
#include <QToolTip>

#include <vector>

namespace velmora {

namespace {

QString AccessibleTipName(const QString &tip)
{
    return QStringLiteral("拼音：") + QString(tip).replace(QLatin1Char('\n'), QStringLiteral(" / "));
}

// Hooks one box: its viewport's tooltip events, its context menu, its keys.
class NameReadings : public QObject {
public:
    explicit NameReadings(OutputBox *box)
        : QObject(box)
        , m_box(box)
        , m_viewport(box->viewport())
    {
        m_viewport->installEventFilter(this);
        connect(box, &OutputBox::contextMenuOpening, this, &NameReadings::addCopyAction);
        auto *shortcut = new QShortcut(ShowReadingKeys(), box, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &NameReadings::showTipAtCursor);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the pointers are compared: the filter still sees events while
        // the box is being destroyed, when it may no longer be called.
        if (watched == m_viewport && event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const int line = m_box->lineAt(help->pos());
            if (m_box->lineText(line).isEmpty()) {
                QToolTip::hideText();
                event->ignore();
            } else {
                showTip(line, help->globalPos(), lineRect(m_box->cursorForPosition(help->pos())));
            }
            return true;
        }
        // Qt's one tooltip label serves every widget: the name given for
        // ours must not outlive our text in it.
        if (watched == m_tipLabel && (event->type() == QEvent::Hide ||
                                      (event->type() == QEvent::Paint && m_tipLabel->text() != m_tip))) {
            m_tipLabel->setAccessibleName(QString());
            m_tipLabel->removeEventFilter(this);
            m_tipLabel = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString tipFor(int line) const
    {
        return ToQString(
            NameReadingTip(CoreText(m_box->lineText(line)), m_box->kind(), m_box->partLengthAt(line)));
    }

    // The whole width of the viewport at the line of cursor: the tip stays
    // while the mouse stays on that name.
    QRect lineRect(const QTextCursor &cursor) const
    {
        const QRect r = m_box->cursorRect(cursor);
        return QRect(0, r.top(), m_box->viewport()->width(), r.height());
    }

    void showTip(int line, QPoint globalPos, QRect rect)
    {
        m_tip = tipFor(line);
        QToolTip::showText(globalPos, m_tip, m_box->viewport(), rect);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *label = qobject_cast<QLabel *>(widget);
            if (label && widget->objectName() == QLatin1String("qtooltip_label") && label->isVisible()) {
                label->setAccessibleName(AccessibleTipName(m_tip));
                if (m_tipLabel != label) {
                    m_tipLabel = label;
                    label->installEventFilter(this);
                }
            }
        }
    }

    void showTipAtCursor()
    {
        const QTextCursor cursor = m_box->textCursor();
        if (cursor.block().text().isEmpty())
            return;
        const QRect line = lineRect(cursor);
        const QRect at = m_box->cursorRect(cursor);
        showTip(cursor.blockNumber(), m_box->viewport()->mapToGlobal(at.bottomLeft()), line);
    }

    void addCopyAction(QMenu *menu, const QStringList &names, const QList<int> &lines)
    {
        auto *copy = new QAction(ToQString(kCopyReadingsEntry.text), menu);
        copy->setObjectName(ObjectName(kCopyReadingsEntry.name));
        copy->setStatusTip(ToQString(kCopyReadingsEntry.statusTip));
        copy->setEnabled(!names.isEmpty());
        const NameKind kind = m_box->kind();
        std::vector<int> partLengths;
        for (const int line : lines)
            partLengths.push_back(m_box->partLengthAt(line));
        connect(copy, &QAction::triggered, copy, [names, kind, partLengths] {
            std::vector<ListedName> listed;
            for (qsizetype i = 0; i < names.size(); ++i)
                listed.push_back({CoreText(names[i]), partLengths[static_cast<std::size_t>(i)]});
            QApplication::clipboard()->setText(ToQString(CopiedReadings(listed, kind)));
        });
        // Right after the plain Copy, where a reader looks for copying.
        const QList<QAction *> actions = menu->actions();
        QAction *before = nullptr;
        for (qsizetype i = 0; i + 1 < actions.size(); ++i)
            if (actions[i]->objectName() == QLatin1String("edit-copy"))
                before = actions[i + 1];
        menu->insertAction(before, copy);
    }

    OutputBox *m_box;
    QWidget *m_viewport;
    QString m_tip;
    QPointer<QLabel> m_tipLabel;
};

}  // namespace

QString NameReading(const QString &name, NameKind kind, int partLength, PinyinStyle style)
{
    return ToQString(NameReading(CoreText(name), kind, partLength, style));
}

QKeySequence ShowReadingKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

void AttachNameReadings(OutputBox *box)
{
    new NameReadings(box);
}

}  // namespace velmora
