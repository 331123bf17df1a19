#include "ui/frm_person_name.h"

#include "ui/character_limit.h"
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

#include <vector>

namespace velmora {

namespace {

// Positions inside a frame are relative to the frame.
constexpr ControlGeometry kCommonGeometry[] = {
    {"Frame1", 120, 120, 1815, 1575},
    {"Option1", 120, 240, 1095, 375},
    {"Option2", 120, 600, 1095, 255},
    {"Option3", 120, 840, 1215, 375},
    {"Option4", 120, 1200, 1215, 255},
    {"Text1", 1080, 1200, 615, 270},
    {"Frame2", 120, 2160, 1815, 1695},
    {"Option5", 120, 240, 1335, 255},
    {"Option6", 120, 600, 1215, 255},
    {"Option7", 120, 960, 1215, 255},
    {"Option8", 120, 1320, 1095, 300},
    {"Text2", 1080, 1320, 615, 270},
    {"Frame3", 120, 4320, 1815, 1695},
    {"Option9", 120, 240, 1095, 255},
    {"Option10", 120, 600, 1215, 255},
    {"Option11", 120, 960, 1215, 255},
    {"Option12", 120, 1320, 1095, 255},
    {"Frame4", 2160, 120, 1935, 5895},
    {"Text3", 240, 240, 1575, 5535},
};

constexpr ControlGeometry kBoyButtons[] = {
    {"Command1", 360, 6360, 735, 495},
    {"Command3", 3000, 6360, 735, 495},
};

constexpr ControlGeometry kGirlButtons[] = {
    {"Command1", 360, 6360, 855, 495},
    {"Command3", 3000, 6360, 855, 495},
};

struct Configuration {
    const char *name;
    const char *caption;
    QSize clientTwips;
    QPoint clientOriginTwips;
    int passes;
    int surnameLimit;  // characters; 0: none
    int givenNameLimit;
    std::span<const ControlGeometry> buttons;
};

const Configuration &ConfigurationFor(Sex sex)
{
    static const Configuration boy{"frmBoyName", "男姓名生成", {4200, 6915}, {5595, 2745}, 101, 2, 4,
                                   kBoyButtons};
    static const Configuration girl{"frmGirlName", "女姓名生成", {4230, 6900}, {5595, 2565}, 100, 0, 0,
                                    kGirlButtons};
    return sex == Sex::Male ? boy : girl;
}

void LimitCharacters(QLineEdit *box, int limit)
{
    if (limit > 0)
        box->setValidator(new CharacterLimit(limit, box));
}

}  // namespace

std::vector<ControlGeometry> FrmPersonName::Geometry(Sex sex)
{
    std::vector<ControlGeometry> table(std::begin(kCommonGeometry), std::end(kCommonGeometry));
    const auto buttons = ConfigurationFor(sex).buttons;
    table.insert(table.end(), buttons.begin(), buttons.end());
    return table;
}

FrmPersonName::FrmPersonName(Forms &forms, Sex sex)
    : Form(forms, sex == Sex::Male ? FormId::frmBoyName : FormId::frmGirlName)
    , m_sex(sex)
{
    const Configuration &config = ConfigurationFor(sex);
    setObjectName(QLatin1String(config.name));
    ApplyWindowSettings(this, {.caption = QString::fromUtf8(config.caption),
                               .border = WindowSettings::Border::FixedSingle,
                               .ownTaskbarEntry = false,
                               .clientTwips = config.clientTwips,
                               .start = WindowSettings::Start::Design,
                               .clientOriginTwips = config.clientOriginTwips});

    using namespace controls;
    QGroupBox *frame1 = Frame(this, "Frame1", QStringLiteral("姓"));
    m_options[1] = Option(frame1, "Option1", QStringLiteral("随机"), true);
    m_options[2] = Option(frame1, "Option2", QStringLiteral("单姓"));
    m_options[3] = Option(frame1, "Option3", QStringLiteral("复姓"));
    m_options[4] = Option(frame1, "Option4", QStringLiteral("指定为："));
    m_text1 = TextBox(frame1, "Text1");
    m_text1->setAccessibleName(QStringLiteral("指定的姓"));

    QGroupBox *frame2 = Frame(this, "Frame2", QStringLiteral("名"));
    m_options[5] = Option(frame2, "Option5", QStringLiteral("随机"), true);
    m_options[6] = Option(frame2, "Option6", QStringLiteral("一个字"));
    m_options[7] = Option(frame2, "Option7", QStringLiteral("二个字"));
    m_options[8] = Option(frame2, "Option8", QStringLiteral("指定为："));
    m_text2 = TextBox(frame2, "Text2");
    m_text2->setAccessibleName(QStringLiteral("指定的名"));

    // The range is shown and takes part in the enabling rules, but every
    // given-name character comes from the one pool of its sex.
    QGroupBox *frame3 = Frame(this, "Frame3", QStringLiteral("范围"));
    m_options[9] = Option(frame3, "Option9", QStringLiteral("最常用字"), true);
    m_options[10] = Option(frame3, "Option10", QStringLiteral("较常用字"));
    m_options[11] = Option(frame3, "Option11", QStringLiteral("常用字"));
    m_options[12] = Option(frame3, "Option12", QStringLiteral("全部"));

    QGroupBox *frame4 = Frame(this, "Frame4", QStringLiteral("姓名"));
    m_text3 = OutputBox(frame4, "Text3", QStringLiteral("姓名"));

    QPushButton *generate = Button(this, "Command1", QStringLiteral("生成"));
    QPushButton *close = Button(this, "Command3", QStringLiteral("关闭"));

    new LineWidget(QStringLiteral("Line1"), {120, 1920}, {1920, 1920}, {}, this);
    new LineWidget(QStringLiteral("Line2"), {120, 4080}, {1920, 4080}, {}, this);
    new LineWidget(QStringLiteral("Line3"), {120, 6240}, {4080, 6240}, {}, this);

    LimitCharacters(m_text1, config.surnameLimit);
    LimitCharacters(m_text2, config.givenNameLimit);

    ApplyGeometry(this, Geometry(sex));

    TabOrder({m_options[1], m_options[2], m_options[3], m_options[4], m_text1, m_options[5], m_options[6],
              m_options[7], m_options[8], m_text2, m_options[9], m_options[10], m_options[11], m_options[12],
              m_text3, generate, close});

    for (int option = 1; option <= 8; ++option) {
        connect(m_options[option], &QRadioButton::toggled, this, [this, option](bool checked) {
            if (checked)
                ApplyEnablingRule(option);
        });
    }
    connect(generate, &QPushButton::clicked, this, &FrmPersonName::Command1_Click);
    connect(close, &QPushButton::clicked, this, &FrmPersonName::UnloadAndShowMain);

    m_options[1]->setFocus();
}

int FrmPersonName::passes() const
{
    return ConfigurationFor(m_sex).passes;
}

// A typed surname and a typed given name can never be chosen together, and a
// typed given name also takes the range out of play.
void FrmPersonName::ApplyEnablingRule(int option)
{
    if (option <= 4) {
        const bool enable = option != 4;
        m_options[8]->setEnabled(enable);
        m_text2->setEnabled(enable);
    } else {
        const bool enable = option != 8;
        for (int other : {4, 9, 10, 11, 12})
            m_options[other]->setEnabled(enable);
        m_text1->setEnabled(enable);
    }
}

SurnameMode FrmPersonName::surnameMode() const
{
    if (m_options[1]->isChecked())
        return SurnameMode::Random;
    if (m_options[2]->isChecked())
        return SurnameMode::Single;
    if (m_options[3]->isChecked())
        return SurnameMode::Compound;
    return SurnameMode::Specified;
}

GivenMode FrmPersonName::givenMode() const
{
    if (m_options[5]->isChecked())
        return GivenMode::Random;
    if (m_options[6]->isChecked())
        return GivenMode::OneChar;
    if (m_options[7]->isChecked())
        return GivenMode::TwoChars;
    return GivenMode::Specified;
}

void FrmPersonName::Command1_Click()
{
    // The texts and choices cannot change during a click: it runs to its end
    // before the next event.
    const QString surname = m_text1->text();
    const QString givenName = m_text2->text();
    const PersonChoices choices{m_sex, surnameMode(), givenMode(), controls::CoreText(surname),
                                controls::CoreText(givenName)};
    Module1 &module = forms().Generator();
    ShowList(m_text3, passes(), [&] { return PersonNamePass(module, choices); });
}

}  // namespace velmora
