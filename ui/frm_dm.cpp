#include "ui/frm_dm.h"

#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/generate_list.h"
#include "ui/line_widget.h"
#include "ui/window_settings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

namespace {

// Positions inside a frame are relative to the frame.
constexpr ControlGeometry kGeometry[] = {
    {"Frame1", 120, 120, 2295, 1575},
    {"Option1", 120, 360, 735, 375},
    {"Option2", 120, 960, 1215, 255},
    {"Text1", 1080, 960, 1095, 270},
    {"Frame2", 120, 2880, 2295, 1455},
    {"Option3", 120, 360, 1335, 255},
    {"Option4", 120, 960, 1095, 300},
    {"Text2", 1080, 960, 1095, 270},
    {"Frame4", 2520, 120, 1935, 4215},
    {"Text3", 240, 240, 1575, 3855},
    {"Command1", 360, 4800, 735, 495},
    {"Command3", 3360, 4800, 735, 495},
};

}  // namespace

std::span<const ControlGeometry> FrmDM::Geometry()
{
    return kGeometry;
}

FrmDM::FrmDM(Forms &forms)
    : Form(forms, FormId::frmDM)
{
    setObjectName(QStringLiteral("frmDM"));
    ApplyWindowSettings(this, {.caption = QStringLiteral("中国地名生成"),
                               .border = WindowSettings::Border::FixedSingle,
                               .ownTaskbarEntry = false,
                               .clientTwips = {4545, 5520},
                               .start = WindowSettings::Start::Design,
                               .clientOriginTwips = {5595, 3120}});

    using namespace controls;
    QGroupBox *frame1 = Frame(this, "Frame1", QStringLiteral("地名"));
    m_option1 = Option(frame1, "Option1", QStringLiteral("随机"), true);
    m_option2 = Option(frame1, "Option2", QStringLiteral("指定为："));
    m_text1 = TextBox(frame1, "Text1");
    m_text1->setAccessibleName(QStringLiteral("指定的地名"));

    QGroupBox *frame2 = Frame(this, "Frame2", QStringLiteral("级别"));
    m_option3 = Option(frame2, "Option3", QStringLiteral("随机"), true);
    m_option4 = Option(frame2, "Option4", QStringLiteral("指定为："));
    m_text2 = TextBox(frame2, "Text2");
    m_text2->setAccessibleName(QStringLiteral("指定的级别"));

    QGroupBox *frame4 = Frame(this, "Frame4", QStringLiteral("地名"));
    m_text3 = OutputBox(frame4, "Text3", QStringLiteral("地名"));

    QPushButton *generate = Button(this, "Command1", QStringLiteral("生成"));
    QPushButton *close = Button(this, "Command3", QStringLiteral("关闭"));
    new LineWidget(QStringLiteral("Line3"), {0, 4560}, {4440, 4560}, {}, this);

    ApplyGeometry(this, kGeometry);
    TabOrder({m_option1, m_option2, m_text1, m_option3, m_option4, m_text2, m_text3, generate, close});

    // A typed place name and a typed level cannot be chosen together.
    auto enableWhenChecked = [this](QRadioButton *option, QWidget *otherOption, QWidget *otherText,
                                    bool enable) {
        connect(option, &QRadioButton::toggled, this, [otherOption, otherText, enable](bool checked) {
            if (checked) {
                otherOption->setEnabled(enable);
                otherText->setEnabled(enable);
            }
        });
    };
    enableWhenChecked(m_option1, m_option4, m_text2, true);
    enableWhenChecked(m_option2, m_option4, m_text2, false);
    enableWhenChecked(m_option3, m_option2, m_text1, true);
    enableWhenChecked(m_option4, m_option2, m_text1, false);

    connect(generate, &QPushButton::clicked, this, &FrmDM::Command1_Click);
    connect(close, &QPushButton::clicked, this, &FrmDM::UnloadAndShowMain);

    m_option1->setFocus();
}

void FrmDM::Command1_Click()
{
    const QString placeName = m_text1->text();
    const QString level = m_text2->text();
    const PlaceChoices choices{m_option2->isChecked() ? PlaceNameMode::Specified : PlaceNameMode::Random,
                               m_option4->isChecked() ? LevelMode::Specified : LevelMode::Random,
                               controls::CoreText(placeName), controls::CoreText(level)};
    Module1 &module = forms().Generator();
    ShowList(m_text3, kPasses, [&] { return PlaceNamePass(module, choices); });
}

}  // namespace velmora
