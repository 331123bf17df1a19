#include "ui/frm_main.h"

#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/window_settings.h"

#include <QPushButton>

namespace velmora {

namespace {

constexpr ControlGeometry kGeometry[] = {
    {"Command1", 360, 240, 1455, 615},
    {"Command2", 2400, 240, 1455, 615},
    {"Command3", 360, 1200, 1455, 615},
    {"Command4", 2400, 1200, 1455, 615},
};

}  // namespace

FrmMain::FrmMain()
    : Form(FormId::frmMain)
{
    setObjectName(QStringLiteral("frmMain"));
    ApplyWindowSettings(this, {.caption = QStringLiteral("姓名地名生成器"),
                               .border = WindowSettings::Border::Sizable,
                               .ownTaskbarEntry = true,
                               .clientTwips = {4245, 2070},
                               .start = WindowSettings::Start::CentreScreen,
                               .clientOriginTwips = {}});

    struct Opener {
        const char *name;
        const char *caption;
        FormId opens;
    };
    const Opener openers[] = {
        {"Command1", "男姓名生成", FormId::frmBoyName},
        {"Command2", "女姓名生成", FormId::frmGirlName},
        {"Command3", "中国地名生成", FormId::frmDM},
        {"Command4", "关于", FormId::frmAbout},
    };
    QWidget *previous = nullptr;
    QWidget *first = nullptr;
    for (const Opener &opener : openers) {
        QPushButton *button = controls::Button(this, opener.name, QString::fromUtf8(opener.caption));
        const FormId opens = opener.opens;
        connect(button, &QPushButton::clicked, this, [this, opens] { emit showRequested(opens); });
        if (previous)
            setTabOrder(previous, button);
        else
            first = button;
        previous = button;
    }
    ApplyGeometry(this, kGeometry);
    first->setFocus();
}

}  // namespace velmora
