#include "ui/kit/passing_note.h"

#include <QAccessible>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

namespace velmora {

namespace {

// Long enough to read a line of a dozen characters twice.
constexpr int kShownMs = 3000;

class PassingNote : public QLabel {
public:
    explicit PassingNote(QWidget *anchor)
        : QLabel(anchor, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                             Qt::WindowTransparentForInput)
    {
        // A click meant for the list under it reaches the list.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("passingNote"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    void show(QPoint at, const QString &text, NoteSide side)
    {
        setText(text);
        setAccessibleName(text);
        adjustSize();
        move(side == NoteSide::Above ? at - QPoint(0, height()) : at);
        QLabel::show();
        raise();
        m_timer.start(kShownMs);
        QAccessibleEvent shown(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QTimer m_timer;
};

}  // namespace

void ShowPassingNote(QWidget *anchor, QPoint globalPos, const QString &text, NoteSide side)
{
    auto *note = anchor->findChild<PassingNote *>(QStringLiteral("passingNote"), Qt::FindDirectChildrenOnly);
    if (!note)
        note = new PassingNote(anchor);
    note->show(globalPos, text, side);
}

}  // namespace velmora
