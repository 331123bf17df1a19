#include "ui/frm_about.h"

#include "ui/about_picture.h"
#include "ui/app_info.h"
#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/line_widget.h"
#include "ui/window_settings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

constexpr ControlGeometry kGeometry[] = {
    {"picIcon", 240, 240, 540, 540},
    {"lblTitle", 1050, 240, 4575, 480},
    {"lblVersion", 1050, 780, 4575, 225},
    {"lblDescription", 90, 1125, 5535, 1170},
    {"Label1", 720, 2640, 735, 255},
    {"Label2", 1560, 2400, 3975, 255},
    {"Label3", 1560, 2880, 3975, 255},
    {"lblDisclaimer", 240, 3480, 3870, 825},
    {"cmdOK", 4245, 3585, 1467, 345},
    {"cmdSysInfo", 4260, 4035, 1452, 345},
};

// Left-aligned text in a fixed box, wrapped onto further lines.
QLabel *Label(QWidget *parent, const char *name, const QString &text, bool black = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace

FrmAbout::FrmAbout(std::function<void(QWidget *parent)> startSysInfo)
    : Form(FormId::frmAbout)
    , m_startSysInfo(std::move(startSysInfo))
{
    setObjectName(QStringLiteral("frmAbout"));
    ApplyWindowSettings(this, {.caption = QStringLiteral("关于 ") + AppTitle(),
                               .border = WindowSettings::Border::FixedDialog,
                               .ownTaskbarEntry = false,
                               .clientTwips = {5865, 4530},
                               .start = WindowSettings::Start::CentreScreen,
                               .clientOriginTwips = {}});

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(AboutPicture());
    icon->setAlignment(Qt::AlignCenter);
    icon->setFrameShape(QFrame::StyledPanel);
    icon->setFrameShadow(QFrame::Sunken);
    icon->setAutoFillBackground(true);
    QPalette iconPalette = icon->palette();
    iconPalette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    icon->setPalette(iconPalette);
    icon->setAccessibleName(QStringLiteral("程序图标"));

    m_titleLabel = Label(this, "lblTitle", QStringLiteral("Velmora 故事小说姓名地名生成器"), true);
    m_versionLabel = Label(this, "lblVersion", QStringLiteral("版本"));
    Label(this, "lblDescription",
          QStringLiteral("Velmora 故事小说姓名地名生成器是一款用于写作故事和小说时为取姓名和地名而心烦的人制作的一款小软件。"),
          true);
    Label(this, "Label1", QStringLiteral("制作人："));
    Label(this, "Label2", QStringLiteral("Velmora 开发组：程序与界面"));
    Label(this, "Label3", QStringLiteral("Velmora 开发组：姓氏与用字整理"));

    // Two lines on top of each other draw an etched separator.
    auto *highlight = new LineWidget(QStringLiteral("Line1"), {240, 3240}, {5657, 3240},
                                     {QColor(0xFF, 0xFF, 0xFF), 2}, this);
    highlight->setProperty("index", 0);
    auto *shadow = new LineWidget(QStringLiteral("Line1"), {225, 3240}, {5657, 3240},
                                  {QColor(0x80, 0x80, 0x80), 1}, this);
    shadow->setProperty("index", 1);

    Label(this, "lblDisclaimer",
          QStringLiteral("本软件生成的姓名与地名均为随机组合，仅供创作参考；如与真实的人名、地名相同，纯属巧合。"), true);

    m_okButton = controls::Button(this, "cmdOK", QStringLiteral("确定"));
    m_okButton->setDefault(true);
    m_sysInfoButton = controls::Button(this, "cmdSysInfo", QStringLiteral("系统信息(&S)..."));
    // Drawn as an auto-default button, as it always was. Enter presses the
    // focused button; anywhere else it is "确定" (see keyPressEvent).
    m_sysInfoButton->setAutoDefault(true);

    ApplyGeometry(this, kGeometry);
    controls::TabOrder({m_okButton, m_sysInfoButton});

    connect(m_okButton, &QPushButton::clicked, this, &FrmAbout::backToMenuRequested);
    connect(m_sysInfoButton, &QPushButton::clicked, this, &FrmAbout::startSysInfo);

    m_okButton->setFocus();
}

void FrmAbout::load()
{
    m_versionLabel->setText(QStringLiteral("版本 ") + AppVersion());
    m_versionLabel->setAccessibleName(m_versionLabel->text());
    m_titleLabel->setText(AppTitle());
    m_titleLabel->setAccessibleName(m_titleLabel->text());
}

void FrmAbout::startSysInfo()
{
    // The box may be closed, and deleted, while a message of the start is
    // open: call a copy, and touch nothing of the box afterwards.
    const auto start = m_startSysInfo;
    start(this);
}

void FrmAbout::keyPressEvent(QKeyEvent *event)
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
