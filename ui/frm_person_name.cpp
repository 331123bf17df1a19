#include "ui/frm_person_name.h"

#include "core/module1.h"
#include "ui/character_limit.h"
#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/name_list.h"
#include "ui/line_widget.h"
#include "ui/window_settings.h"

#include <QGroupBox>
#include <QLineEdit>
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

std::vector<ControlGeometry> Geometry(Sex sex)
{
    std::vector<ControlGeometry> table(std::begin(kCommonGeometry), std::end(kCommonGeometry));
    const auto buttons = ConfigurationFor(sex).buttons;
    table.insert(table.end(), buttons.begin(), buttons.end());
    return table;
}

void LimitCharacters(QLineEdit *box, int limit)
{
    if (limit > 0)
        box->setValidator(new CharacterLimit(limit, box));
}

}  // namespace

FrmPersonName::FrmPersonName(Module1 &generator, Sex sex)
    : Form(sex == Sex::Male ? FormId::frmBoyName : FormId::frmGirlName)
    , m_generator(generator)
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
    QGroupBox *surnameFrame = Frame(this, "Frame1", QStringLiteral("姓"));
    m_surnameOptions = {Option(surnameFrame, "Option1", QStringLiteral("随机"), true),
                        Option(surnameFrame, "Option2", QStringLiteral("单姓")),
                        Option(surnameFrame, "Option3", QStringLiteral("复姓")),
                        Option(surnameFrame, "Option4", QStringLiteral("指定为："))};
    m_surnameText = TextBox(surnameFrame, "Text1");
    m_surnameText->setAccessibleName(QStringLiteral("指定的姓"));

    QGroupBox *givenNameFrame = Frame(this, "Frame2", QStringLiteral("名"));
    m_givenOptions = {Option(givenNameFrame, "Option5", QStringLiteral("随机"), true),
                      Option(givenNameFrame, "Option6", QStringLiteral("一个字")),
                      Option(givenNameFrame, "Option7", QStringLiteral("二个字")),
                      Option(givenNameFrame, "Option8", QStringLiteral("指定为："))};
    m_givenNameText = TextBox(givenNameFrame, "Text2");
    m_givenNameText->setAccessibleName(QStringLiteral("指定的名"));

    // The range is shown and takes part in the enabling rules, but every
    // given-name character comes from the one pool of its sex.
    QGroupBox *rangeFrame = Frame(this, "Frame3", QStringLiteral("范围"));
    m_rangeOptions = {Option(rangeFrame, "Option9", QStringLiteral("最常用字"), true),
                      Option(rangeFrame, "Option10", QStringLiteral("较常用字")),
                      Option(rangeFrame, "Option11", QStringLiteral("常用字")),
                      Option(rangeFrame, "Option12", QStringLiteral("全部"))};

    QGroupBox *outputFrame = Frame(this, "Frame4", QStringLiteral("姓名"));
    m_outputBox = OutputList(outputFrame, "Text3", sex == Sex::Male ? NameKind::Male : NameKind::Female,
                             QStringLiteral("姓名"));

    m_generateButton = Button(this, "Command1", QStringLiteral("生成"));
    m_closeButton = Button(this, "Command3", QStringLiteral("关闭"));

    new LineWidget(QStringLiteral("Line1"), {120, 1920}, {1920, 1920}, {}, this);
    new LineWidget(QStringLiteral("Line2"), {120, 4080}, {1920, 4080}, {}, this);
    new LineWidget(QStringLiteral("Line3"), {120, 6240}, {4080, 6240}, {}, this);

    LimitCharacters(m_surnameText, config.surnameLimit);
    LimitCharacters(m_givenNameText, config.givenNameLimit);

    ApplyGeometry(this, Geometry(sex));

    const auto [randomSurname, singleSurname, compoundSurname, typedSurname] = m_surnameOptions;
    const auto [randomGiven, oneChar, twoChars, typedGiven] = m_givenOptions;
    const auto [mostCommon, fairlyCommon, common, all] = m_rangeOptions;
    TabOrder({randomSurname, singleSurname, compoundSurname, typedSurname, m_surnameText, randomGiven, oneChar,
              twoChars, typedGiven, m_givenNameText, mostCommon, fairlyCommon, common, all, m_outputBox,
              m_generateButton, m_closeButton});

    // A typed surname and a typed given name can never be chosen together,
    // and a typed given name also takes the range out of play.
    const QList<QWidget *> givenTyping{typedGiven, m_givenNameText};
    const QList<QWidget *> surnameTypingAndRange{typedSurname, mostCommon, fairlyCommon, common, all, m_surnameText};
    // clang-format off
    //                 selected         enables or disables     enable
    EnableWhenSelected(randomSurname,   givenTyping,            true);
    EnableWhenSelected(singleSurname,   givenTyping,            true);
    EnableWhenSelected(compoundSurname, givenTyping,            true);
    EnableWhenSelected(typedSurname,    givenTyping,            false);
    EnableWhenSelected(randomGiven,     surnameTypingAndRange,  true);
    EnableWhenSelected(oneChar,         surnameTypingAndRange,  true);
    EnableWhenSelected(twoChars,        surnameTypingAndRange,  true);
    EnableWhenSelected(typedGiven,      surnameTypingAndRange,  false);
    // clang-format on

    connect(m_generateButton, &QPushButton::clicked, this, &FrmPersonName::generate);
    connect(m_closeButton, &QPushButton::clicked, this, &FrmPersonName::backToMenuRequested);

    randomSurname->setFocus();
}

int FrmPersonName::passes() const
{
    return ConfigurationFor(m_sex).passes;
}

SurnameMode FrmPersonName::surnameMode() const
{
    constexpr SurnameMode modes[] = {SurnameMode::Random, SurnameMode::Single, SurnameMode::Compound,
                                     SurnameMode::Specified};
    for (std::size_t i = 0; i < m_surnameOptions.size(); ++i) {
        if (m_surnameOptions[i]->isChecked())
            return modes[i];
    }
    return SurnameMode::Specified;
}

GivenMode FrmPersonName::givenMode() const
{
    constexpr GivenMode modes[] = {GivenMode::Random, GivenMode::OneChar, GivenMode::TwoChars, GivenMode::Specified};
    for (std::size_t i = 0; i < m_givenOptions.size(); ++i) {
        if (m_givenOptions[i]->isChecked())
            return modes[i];
    }
    return GivenMode::Specified;
}

void FrmPersonName::generate()
{
    // The texts and choices cannot change during a click: it runs to its end
    // before the next event.
    const QString surname = m_surnameText->text();
    const QString givenName = m_givenNameText->text();
    const PersonChoices choices{m_sex, surnameMode(), givenMode(), controls::CoreText(surname),
                                controls::CoreText(givenName)};

    qsizetype typedLength = 0;
    if (choices.surname == SurnameMode::Specified)
        typedLength += surname.size();
    if (choices.given == GivenMode::Specified)
        typedLength += givenName.size();

    // How many characters of every name are its surname, where the choice
    // tells.
    int surnameLength = 0;
    switch (choices.surname) {
    case SurnameMode::Single:
        surnameLength = 1;
        break;
    case SurnameMode::Compound:
        surnameLength = 2;
        break;
    case SurnameMode::Specified:
        surnameLength = CharacterCount(surname);
        break;
    case SurnameMode::Random:
        break;
    }

    Module1 &generator = m_generator;
    ShowList(m_outputBox, passes(), typedLength, surnameLength,
             [&generator, &choices] { return PersonNamePass(generator, choices); });
}

}  // namespace velmora
