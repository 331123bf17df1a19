#include "ui/frm_dm.h"

#include "core/module1.h"
#include "core/name_rules.h"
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

FrmDM::FrmDM(Module1 &generator)
    : Form(FormId::frmDM)
    , m_generator(generator)
{
    setObjectName(QStringLiteral("frmDM"));
    ApplyWindowSettings(this, {.caption = QStringLiteral("中国地名生成"),
                               .border = WindowSettings::Border::FixedSingle,
                               .ownTaskbarEntry = false,
                               .clientTwips = {4545, 5520},
                               .start = WindowSettings::Start::Design,
                               .clientOriginTwips = {5595, 3120}});

    using namespace controls;
    QGroupBox *placeNameFrame = Frame(this, "Frame1", QStringLiteral("地名"));
    m_placeNameOptions = {Option(placeNameFrame, "Option1", QStringLiteral("随机"), true),
                          Option(placeNameFrame, "Option2", QStringLiteral("指定为："))};
    m_placeNameText = TextBox(placeNameFrame, "Text1");
    m_placeNameText->setAccessibleName(QStringLiteral("指定的地名"));

    QGroupBox *levelFrame = Frame(this, "Frame2", QStringLiteral("级别"));
    m_levelOptions = {Option(levelFrame, "Option3", QStringLiteral("随机"), true),
                      Option(levelFrame, "Option4", QStringLiteral("指定为："))};
    m_levelText = TextBox(levelFrame, "Text2");
    m_levelText->setAccessibleName(QStringLiteral("指定的级别"));

    QGroupBox *outputFrame = Frame(this, "Frame4", QStringLiteral("地名"));
    m_outputBox = OutputList(outputFrame, "Text3", NameKind::Place, QStringLiteral("地名"));

    m_generateButton = Button(this, "Command1", QStringLiteral("生成"));
    m_closeButton = Button(this, "Command3", QStringLiteral("关闭"));
    new LineWidget(QStringLiteral("Line3"), {0, 4560}, {4440, 4560}, {}, this);

    ApplyGeometry(this, kGeometry);

    const auto [randomPlaceName, typedPlaceName] = m_placeNameOptions;
    const auto [randomLevel, typedLevel] = m_levelOptions;
    TabOrder({randomPlaceName, typedPlaceName, m_placeNameText, randomLevel, typedLevel, m_levelText, m_outputBox,
              m_generateButton, m_closeButton});

    // A typed place name and a typed level cannot be chosen together.
    const QList<QWidget *> levelTyping{typedLevel, m_levelText};
    const QList<QWidget *> placeNameTyping{typedPlaceName, m_placeNameText};
    // clang-format off
    //                 selected         enables or disables  enable
    EnableWhenSelected(randomPlaceName, levelTyping,         true);
    EnableWhenSelected(typedPlaceName,  levelTyping,         false);
    EnableWhenSelected(randomLevel,     placeNameTyping,     true);
    EnableWhenSelected(typedLevel,      placeNameTyping,     false);
    // clang-format on

    connect(m_generateButton, &QPushButton::clicked, this, &FrmDM::generate);
    connect(m_closeButton, &QPushButton::clicked, this, &FrmDM::backToMenuRequested);

    randomPlaceName->setFocus();
}

void FrmDM::generate()
{
    const QString placeName = m_placeNameText->text();
    const QString level = m_levelText->text();
    const PlaceChoices choices{m_placeNameOptions[1]->isChecked() ? PlaceNameMode::Specified : PlaceNameMode::Random,
                               m_levelOptions[1]->isChecked() ? LevelMode::Specified : LevelMode::Random,
                               controls::CoreText(placeName), controls::CoreText(level)};

    qsizetype typedLength = 0;
    if (choices.placeName == PlaceNameMode::Specified)
        typedLength += placeName.size();
    if (choices.level == LevelMode::Specified)
        typedLength += level.size();

    // How many characters at the end of every name are its level.
    const int levelLength = choices.level == LevelMode::Specified ? CharacterCount(level) : 1;

    Module1 &generator = m_generator;
    ShowList(m_outputBox, kPasses, typedLength, levelLength,
             [&generator, &choices] { return PlaceNamePass(generator, choices); });
}

}  // namespace velmora
