#include "ui/kit/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <limits>

namespace velmora::controls {

namespace {

// A caption as a screen reader should say it: without the access-key mark
// and the trailing dots.
QString AccessibleCaption(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption;
}

void TabStopWhenSelected(QRadioButton *option, bool selected)
{
    option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}

// QPushButton takes Enter only as an auto-default button, which also changes
// how some styles draw it; this takes it without.
class EnterPressesButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QGroupBox *Frame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    // The caption sits on the frame's line, as in a classic dialog, so the
    // designed positions inside the frame fall below it; styles that draw
    // the caption above the line would push the frame into the controls.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 0.5em; padding: 0 0.2em; }"));
    frame->setAccessibleName(caption);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setAccessibleName(caption);
    TabStopWhenSelected(option, false);
    QObject::connect(option, &QRadioButton::toggled, option,
                     [option](bool checked) { TabStopWhenSelected(option, checked); });
    return option;
}

QLineEdit *TextBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new EnterPressesButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(AccessibleCaption(caption));
    button->setAutoDefault(false);
    return button;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel *Picture(QWidget *parent, const QString &name)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setFrameShadow(QFrame::Sunken);
    picture->setAutoFillBackground(true);
    return picture;
}

void TabOrder(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace velmora::controls
