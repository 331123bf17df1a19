#include "ui/windows/about_box.h"

#include "ui/kit/about_picture.h"
#include "ui/windows/designed_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

AboutBox::AboutBox(std::function<void(QWidget *parent)> startSysInfo)
    : Form(WindowId::AboutBox)
    , m_startSysInfo(std::move(startSysInfo))
{
    BuildDesignedWindow(this, AboutBoxDesign());
    setWindowTitle(ToQString(m_model.caption()));
    control<QLabel>("picIcon")->setPixmap(AboutPicture());
    m_titleLabel = control<QLabel>("lblTitle");
    m_versionLabel = control<QLabel>("lblVersion");

    m_okButton = control<QPushButton>(AboutBoxModel::kOkButton);
    m_okButton->setDefault(true);
    m_sysInfoButton = control<QPushButton>(AboutBoxModel::kSysInfoButton);
    // Drawn as an auto-default button, as it always was. Enter presses the
    // focused button; anywhere else it is "确定" (see keyPressEvent).
    m_sysInfoButton->setAutoDefault(true);

    connect(m_okButton, &QPushButton::clicked, this, &AboutBox::backToMenuRequested);
    connect(m_sysInfoButton, &QPushButton::clicked, this, &AboutBox::startSysInfo);
}

void AboutBox::load()
{
    m_versionLabel->setText(ToQString(m_model.versionText()));
    m_versionLabel->setAccessibleName(m_versionLabel->text());
    m_titleLabel->setText(ToQString(m_model.title()));
    m_titleLabel->setAccessibleName(m_titleLabel->text());
}

void AboutBox::startSysInfo()
{
    // The box may be closed, and deleted, while a message of the start is
    // open: call a copy, and touch nothing of the box afterwards.
    const auto start = m_startSysInfo;
    start(this);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // "确定" is both the default and the cancel button of the box.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            m_okButton->click();
            return;
        }
        break;
    default:
        break;
    }
    Form::keyPressEvent(event);
}

}  // namespace velmora
