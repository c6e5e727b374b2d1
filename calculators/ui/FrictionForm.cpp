// FrictionForm: controls, loading, Calculate, View Moody Chart, the unit lists and the entry rules.
#include "calculators/ui/FrictionForm.h"

#include "calculators/ui/LayoutRoom.h"
#include "calculators/ui/Friction_ChartForm.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace kaw::calculators {
namespace {

constexpr const char* kCaption = "Friction Factor Calculator";

// Places a control at its design position, in twips (left, top, width, height).
template <typename W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
                   platform::TwipsToPixels(height));
    return w;
}

// A label at its design place, widened where the face draws its caption wider than designed.
QLabel* NewLabel(QWidget* parent, const char* text, const char* name, int l, int t, int w, int h) {
    QLabel* label = Place(new QLabel(QString::fromUtf8(text), parent), name, l, t, w, h);
    label->resize(std::max(label->width(), label->sizeHint().width()), std::max(label->height(), label->sizeHint().height()));
    return label;
}

// Widens a label to the widest of the captions it takes in turn.
void FitCaptions(QLabel* label, const QStringList& captions) {
    label->resize(std::max(label->width(), WidestCaptionWidth(label, captions)), label->height());
}

void ShowEntryMessage(const QString& text) {
    platform::Beep();
    platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace

FrictionForm::FrictionForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrictionForm"));
    setWindowTitle(QString::fromLatin1(kCaption));
    BuildControls();
    BuildMenus();
    Form_Load();
}

FrictionForm::~FrictionForm() = default;

void FrictionForm::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->setFixedSize(platform::TwipsToPixels(4350), platform::TwipsToPixels(2850));
    QFont face = client->font();
    face.setPointSizeF(8.25);  // the design's face size, so the captions fit their places
    client->setFont(face);

    LBL_LossModel = NewLabel(client, "Rough Pipe", "LBL_LossModel", 195, 135, 840, 195);
    QFont underlined = LBL_LossModel->font();
    underlined.setUnderline(true);
    LBL_LossModel->setFont(underlined);
    LBL_Reynolds = NewLabel(client, "Reynolds Number", "LBL_Reynolds", 195, 540, 1260, 195);
    TXT_Reynolds = Place(new QLineEdit(client), "TXT_Reynolds", 1545, 495, 1100, 315);
    LBL_eRatio = NewLabel(client, "\u03B5", "LBL_eRatio", 60, 810, 75, 240);
    LBL_DRatio = NewLabel(client, "/D", "LBL_DRatio", 150, 855, 195, 195);
    LBL_eRatio->hide();
    LBL_DRatio->hide();
    LBL_Roughness = NewLabel(client, "Roughness", "LBL_Roughness", 195, 930, 810, 195);
    LBL_RoughnessSymbol = NewLabel(client, "(\u03B5)", "LBL_RoughnessSymbol", 1035, 900, 195, 240);
    LBL_RoughnessSymbol->move(std::max(LBL_RoughnessSymbol->x(), LBL_Roughness->geometry().right() + 2),
                              LBL_RoughnessSymbol->y());
    TXT_Roughness = Place(new QLineEdit(client), "TXT_Roughness", 1545, 870, 1100, 315);
    CMB_Roughness = Place(new platform::ComboBox(client), "CMB_Roughness", 2700, 870, 1395, 315);
    LBL_Diameter = NewLabel(client, "Diameter", "LBL_Diameter", 210, 1305, 630, 195);
    TXT_Diameter = Place(new QLineEdit(client), "TXT_Diameter", 1545, 1260, 1100, 315);
    CMB_Diameter = Place(new platform::ComboBox(client), "CMB_Diameter", 2700, 1260, 1395, 315);
    LBL_FrictionFactor = NewLabel(client, "Friction Factor", "LBL_FrictionFactor", 210, 2025, 1005, 195);
    BTN_Calculate = Place(new QPushButton(QStringLiteral("&Calculate"), client), "BTN_Calculate", 2295, 1845, 1800, 345);
    BTN_Calculate->setDefault(true);
    BTN_Calculate->setEnabled(false);
    BTN_View = Place(new QPushButton(QStringLiteral("&View Moody Chart..."), client), "BTN_View", 2295, 2265, 1800, 345);
    BTN_View->setEnabled(false);
    TXT_FrictionFactor = Place(new QLineEdit(client), "TXT_FrictionFactor", 210, 2265, 1365, 315);
    TXT_FrictionFactor->setReadOnly(true);
    TXT_FrictionFactor->setFocusPolicy(Qt::ClickFocus);
    QPalette blue = TXT_FrictionFactor->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    TXT_FrictionFactor->setPalette(blue);
    shell::SetBackColour(TXT_FrictionFactor, false);

    // The captions show whole. The model caption has room for both its texts; where the face
    // draws a caption of the input rows wider than its design room, the boxes, lists and buttons
    // move right by the difference and the window widens with them.
    FitCaptions(LBL_LossModel, {QStringLiteral("Rough Pipe"), QStringLiteral("Smooth Pipe")});
    constexpr int kCaptionGap = 4;
    int captionsEnd = 0;
    for (QLabel* caption : {LBL_Reynolds, LBL_Roughness, LBL_RoughnessSymbol, LBL_Diameter})
        captionsEnd = std::max(captionsEnd, caption->geometry().right() + 1 + kCaptionGap);
    if (const int shift = captionsEnd - TXT_Reynolds->x(); shift > 0) {
        for (QWidget* right : std::initializer_list<QWidget*>{TXT_Reynolds, TXT_Roughness, CMB_Roughness, TXT_Diameter,
                                                              CMB_Diameter, BTN_Calculate, BTN_View})
            right->move(right->x() + shift, right->y());
        client->setFixedWidth(client->width() + shift);
    }

    // Tab order down the design's list.
    const QList<QWidget*> order = {TXT_Reynolds, TXT_Roughness, CMB_Roughness, TXT_Diameter, CMB_Diameter,
                                   BTN_Calculate, BTN_View};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    for (QWidget* input : std::initializer_list<QWidget*>{TXT_Reynolds, TXT_Roughness, CMB_Roughness, TXT_Diameter,
                                                           CMB_Diameter})
        input->installEventFilter(this);

    connect(TXT_Reynolds, &QLineEdit::textChanged, this, &FrictionForm::TXT_Reynolds_Change);
    connect(TXT_Roughness, &QLineEdit::textChanged, this, &FrictionForm::TXT_Roughness_Change);
    connect(TXT_Diameter, &QLineEdit::textChanged, this, &FrictionForm::TXT_Diameter_Change);
    connect(TXT_FrictionFactor, &QLineEdit::textChanged, this, &FrictionForm::TXT_FrictionFactor_Change);
    connect(CMB_Roughness, &platform::ComboBox::Click, this, &FrictionForm::CMB_Roughness_Change);
    connect(CMB_Diameter, &platform::ComboBox::Click, this, &FrictionForm::CMB_Diameter_Change);
    connect(BTN_Calculate, &QPushButton::clicked, this, &FrictionForm::BTN_Calculate_Click);
    connect(BTN_View, &QPushButton::clicked, this, &FrictionForm::BTN_View_Click);
}

void FrictionForm::Form_Load() {
    shell::GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    const platform::BusyCursor busy;
    shell::GLOBAL.MessageTitle = QString::fromLatin1(kCaption);
    reynoldsReady_ = roughnessReady_ = diameterReady_ = 0;
    LoadUnitLists();
    // A fixed single border: the window keeps its load size.
    adjustSize();
    setFixedSize(size());
    shell::CenterFormUpperThird(this);
    TXT_Reynolds->setFocus();
}

bool FrictionForm::IsAlwaysOnTop() const { return MNU_HelpAlways->isChecked(); }

FrictionInputs FrictionForm::Inputs() const {
    FrictionInputs in;
    in.reynolds = TXT_Reynolds->text();
    in.roughness = TXT_Roughness->text();
    in.diameter = TXT_Diameter->text();
    in.roughnessUnit = CMB_Roughness->currentText();
    in.diameterUnit = CMB_Diameter->currentText();
    in.model = MNU_OptionsRough->isChecked() ? PipeModel::Rough : PipeModel::Smooth;
    in.roughnessInput = MNU_OptionsExplicit->isChecked() ? RoughnessInput::Explicit : RoughnessInput::Relative;
    return in;
}

MoodyChartInputs FrictionForm::ChartInputs() const { return {Inputs(), TXT_FrictionFactor->text()}; }

FrictionReport FrictionForm::Report() const {
    const FrictionInputs in = Inputs();
    FrictionReport r;
    r.model = in.model;
    r.roughnessInput = in.roughnessInput;
    r.reynoldsCaption = LBL_Reynolds->text();
    r.diameterCaption = LBL_Diameter->text();
    r.frictionCaption = LBL_FrictionFactor->text();
    r.reynolds = in.reynolds;
    r.roughness = in.roughness;
    r.roughnessUnit = in.roughnessUnit;
    r.diameter = in.diameter;
    r.diameterUnit = in.diameterUnit;
    r.friction = TXT_FrictionFactor->text();
    return r;
}

// ---- Calculate and View ------------------------------------------------------------------------

void FrictionForm::BTN_Calculate_Click() {
    const FrictionOutcome out = CalculateFrictionFactor(Inputs());
    if (out.ok()) {
        TXT_FrictionFactor->setText(out.result);
    } else {
        if (out.message->beep) platform::Beep();
        platform::ShowMessage(out.message->text, out.message->title, platform::Buttons::Ok, out.message->icon);
    }
    // The rough-pipe model always has an open chart follow, the smooth one after a result.
    if (MNU_OptionsRough->isChecked() || out.ok()) RedrawMoodyChart(this);
}

void FrictionForm::BTN_View_Click() { MNU_OptionsView_Click(); }

void FrictionForm::MNU_OptionsView_Click() {
    const float re = ReadReynoldsText(TXT_Reynolds->text());
    const float f = shell::TextToSingle(TXT_FrictionFactor->text());
    if (re > 1e-8f && f > 1e-8f) {
        ShowMoodyChart(this);
        return;
    }
    ShowEntryMessage(QStringLiteral("Friction Factor or Reynolds Number is zero.\r\n"
                                    "Moody Calculator must be run to generate chart."));
    UnloadMoodyChart();
}

// ---- Unit lists ------------------------------------------------------------------------------------

// Refills both lists for the ticked unit system. A unit still listed stays chosen; a unit no
// longer listed stays (appended) while its box holds a value; otherwise the system's default.
void FrictionForm::LoadUnitLists() {
    const bool english = !MNU_OptionsSI || !MNU_OptionsSI->isChecked();
    const bool si = !MNU_OptionsEnglish || !MNU_OptionsEnglish->isChecked();
    QStringList units;
    if (english) units << QStringLiteral("inches") << QStringLiteral("feet");
    if (si) units << QStringLiteral("mm") << QStringLiteral("cm") << QStringLiteral("meters");
    const int defaultIndex = english && si ? 2 : english ? 1 : 0;
    for (auto [list, box] : {std::pair{CMB_Roughness, TXT_Roughness}, std::pair{CMB_Diameter, TXT_Diameter}}) {
        const QString remembered = list->currentText();
        platform::ComboBox::FillGuard guard(*list);
        list->clear();
        list->addItems(units);
        const int found = remembered.isEmpty() ? -1 : shell::FindComboBoxItem(list, remembered);
        if (found >= 0) {
            list->SelectWithoutClick(found);
        } else if (!remembered.isEmpty() && !box->text().isEmpty()) {
            list->addItem(remembered);
            list->SelectWithoutClick(list->count() - 1);
        } else {
            list->SelectWithoutClick(defaultIndex);
        }
    }
}

void FrictionForm::CMB_Roughness_Change() { TXT_FrictionFactor->clear(); }
void FrictionForm::CMB_Diameter_Change() { TXT_FrictionFactor->clear(); }

// ---- Entry rules -------------------------------------------------------------------------------------

bool FrictionForm::ApplyEntryRules(QLineEdit* box, int16_t& ready, const char* what) {
    TXT_FrictionFactor->clear();
    const QString t = box->text();
    ready = t.isEmpty() ? 0 : -1;
    bool accepted = true;
    if (!t.isEmpty() && t != QLatin1String(".") && !shell::IsLocaleNumber(t)) {
        ShowEntryMessage(QStringLiteral("Enter only numeric values for ") + QString::fromLatin1(what) + u'.');
        accepted = false;
    } else if (shell::TextToSingle(t) < 0) {
        QString name = QString::fromLatin1(what);
        name[0] = name[0].toUpper();
        ShowEntryMessage(name + QStringLiteral(" must be greater than zero."));
        accepted = false;
    }
    if (!accepted) {
        box->clear();  // runs these rules again with the empty text
        return false;
    }
    UpdateCalculateButton();
    return true;
}

void FrictionForm::UpdateCalculateButton() {
    bool enable = reynoldsReady_ != 0;
    if (MNU_OptionsRough->isChecked()) {
        enable = enable && roughnessReady_ != 0;
        if (MNU_OptionsExplicit->isChecked()) enable = enable && diameterReady_ != 0;
    }
    BTN_Calculate->setEnabled(enable);
}

void FrictionForm::TXT_Reynolds_Change() {
    try {
        ApplyEntryRules(TXT_Reynolds, reynoldsReady_, "Reynolds number");
    } catch (const std::exception&) {
        ShowEntryMessage(QStringLiteral("Error in Reynolds Number entry. Clear the\r\ntext box and try again."));
        const QSignalBlocker quiet(TXT_Reynolds);
        TXT_Reynolds->clear();
        TXT_Reynolds->setCursorPosition(0);
        reynoldsReady_ = 0;
        BTN_Calculate->setEnabled(false);
    }
}

void FrictionForm::TXT_Roughness_Change() { ApplyEntryRules(TXT_Roughness, roughnessReady_, "Roughness"); }
void FrictionForm::TXT_Diameter_Change() { ApplyEntryRules(TXT_Diameter, diameterReady_, "Diameter"); }

void FrictionForm::TXT_FrictionFactor_Change() {
    const bool has = !TXT_FrictionFactor->text().isEmpty();
    for (QAction* a : {MNU_FilePrint, MNU_FileFile, MNU_FileClip, MNU_OptionsView}) a->setEnabled(has);
    BTN_View->setEnabled(has);
}

// ---- Ctrl+arrow moves between the three rows and their unit lists ----------------------------------

bool FrictionForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (keyEvent->modifiers() == Qt::ControlModifier &&
            (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
            MoveFocus(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrictionForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused ? focused : BTN_Calculate;
        if (target->isEnabled()) {
            target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void FrictionForm::MoveFocus(int key) {
    QWidget* from = focusWidget();
    auto* box = qobject_cast<QLineEdit*>(from);
    QWidget* to = nullptr;
    bool known = true;
    switch (key) {
    case Qt::Key_Down:
        to = from == TXT_Reynolds    ? static_cast<QWidget*>(TXT_Roughness)
             : from == TXT_Roughness ? static_cast<QWidget*>(TXT_Diameter)
             : from == CMB_Roughness ? static_cast<QWidget*>(CMB_Diameter)
                                     : nullptr;
        known = to || from == TXT_Diameter || from == CMB_Diameter;
        break;
    case Qt::Key_Up:
        to = from == TXT_Roughness  ? static_cast<QWidget*>(TXT_Reynolds)
             : from == TXT_Diameter ? static_cast<QWidget*>(TXT_Roughness)
             : from == CMB_Diameter ? static_cast<QWidget*>(CMB_Roughness)
                                    : nullptr;
        known = to || from == TXT_Reynolds || from == CMB_Roughness;
        break;
    case Qt::Key_Left:
        if (box && box->cursorPosition() != 0) return;  // the caret moves within the box
        to = from == CMB_Roughness ? static_cast<QWidget*>(TXT_Roughness)
             : from == CMB_Diameter ? static_cast<QWidget*>(TXT_Diameter)
                                    : nullptr;
        known = to || from == TXT_Reynolds || from == TXT_Roughness || from == TXT_Diameter;
        break;
    case Qt::Key_Right:
        if (box && box->cursorPosition() < box->text().size()) return;
        to = from == TXT_Roughness ? static_cast<QWidget*>(CMB_Roughness)
             : from == TXT_Diameter ? static_cast<QWidget*>(CMB_Diameter)
                                    : nullptr;
        known = to || from == TXT_Reynolds || from == CMB_Roughness || from == CMB_Diameter;
        break;
    default: return;
    }
    if (!known) return;  // another control has the focus
    if (to && to->isVisible()) to->setFocus(Qt::OtherFocusReason);
    else platform::Beep();
}

}  // namespace kaw::calculators
