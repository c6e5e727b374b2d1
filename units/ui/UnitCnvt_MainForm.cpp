#include "units/ui/UnitCnvt_MainForm.h"

#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kaw::units {
namespace {

// How a quantity converts.
enum class Conversion { Factor, Pressure, Temperature };

struct ConverterQuantity {
    const char* name;
    int family;
    Conversion conversion;
};

// The twenty quantities, in list order, with the unit family that fills both unit lists.
constexpr ConverterQuantity kQuantities[] = {
    {"Area", ufArea, Conversion::Factor},
    {"Convection Coefficient", ufConvectionCoefficient, Conversion::Factor},
    {"Density", ufDensity, Conversion::Factor},
    {"Dynamic Viscosity", ufViscosity, Conversion::Factor},
    {"Energy", ufEnergy, Conversion::Factor},
    {"Enthalpy", ufEnthalpy, Conversion::Factor},
    {"Heat Flux", ufHeatFlux, Conversion::Factor},
    {"Kinematic Viscosity", ufKinematicViscosity, Conversion::Factor},
    {"Length", ufLength, Conversion::Factor},
    {"Mass", ufMass, Conversion::Factor},
    {"Mass Flow Rate", ufMassFlowRate, Conversion::Factor},
    {"Power", ufPower, Conversion::Factor},
    {"Pressure", ufPressure, Conversion::Pressure},
    {"Pressure Gradient", ufPressureGradient, Conversion::Factor},
    {"Specific Heat", ufSpecificHeat, Conversion::Factor},
    {"Temperature", ufTemperature, Conversion::Temperature},
    {"Thermal Conductivity", ufConductivity, Conversion::Factor},
    {"Velocity", ufVelocity, Conversion::Factor},
    {"Volume", ufVolume, Conversion::Factor},
    {"Volumetric Flow Rate", ufVolumetricFlowRate, Conversion::Factor},
};

// Quantities are matched by their exact text.
const ConverterQuantity* findQuantity(const QString& text) {
    for (const ConverterQuantity& q : kQuantities)
        if (text == QLatin1String(q.name)) return &q;
    return nullptr;
}

// Positions as designed are in twips; 15 twips make a pixel at 96 dots per inch.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect twipsRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }
QRect twipsRect(const QRect& twips) { return twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }
QRect twipsRect(const QRect& twips, int left) { return twipsRect(left, twips.y(), twips.width(), twips.height()); }

// The designed client width, and what the window's outer height holds besides the client area
// below the menu (caption and borders), in twips.
constexpr int kClientWidthTwips = 6645;
constexpr int kFrameTwips = 690;

// The designed places (twips) of the controls that the views show, hide or move: the type label
// over the quantities, the quantity list, the two unit lists and the "=" between them of the
// compact view, and the two number boxes of both views.
constexpr QRect kTypeLabelTwips(1875, 60, 1335, 255);
constexpr QRect kQuantityListTwips(195, 360, 2970, 315);
constexpr int kUnitListLeftTwips[2] = {1530, 4825};
constexpr QRect kUnitListTwips(0, 725, 1640, 315);
constexpr QRect kCompactEqualSignTwips(3240, 720, 255, 225);
constexpr int kNumberLeftTwips[2] = {195, 3495};
constexpr QRect kNumberTwips(0, 2640, 1300, 315);

constexpr int kLoadHeightTwips = 5955;
constexpr int kCompactHeightTwips = 1900;
constexpr int kFullHeightTwips = 5950;

UnitCnvt_MainForm::PrinterFactory& printerFactory() {
    static UnitCnvt_MainForm::PrinterFactory f;
    return f;
}

QString textOf(const platform::ListBox* list) { return list->ItemText(list->ListIndex()); }

// A number, or the start of one that the next digit completes while it is typed: a lone sign or
// point ("-", "."), and also a number followed by its exponent letter or the exponent's sign
// ("1e", "2.5E-"), so that "1e5" can be typed key by key.
bool isNumberBeingTyped(const QString& text) {
    if (shell::IsLocaleNumber(text)) return true;
    if (text == QLatin1String("-") || text == QLatin1String(".")) return true;
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    const QChar last = t.back();
    const bool opensExponent = last == u'e' || last == u'E' || last == u'+' || last == u'-';
    return opensExponent && shell::IsLocaleNumber(t + QLatin1Char('0'));
}

QStringList entriesOf(const platform::ListBox* list) {
    QStringList e;
    for (int i = 0; i < list->count(); ++i) e << list->ItemText(i);
    return e;
}

QStringList entriesOf(const platform::ComboBox* box) {
    QStringList e;
    for (int i = 0; i < box->count(); ++i) e << box->itemText(i);
    return e;
}
}  // namespace

UnitCnvt_MainForm::UnitCnvt_MainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("UnitCnvt_MainForm"));
    setWindowTitle(QStringLiteral("Thermal-Fluid Unit Converter"));
    shell::GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    const platform::BusyCursor busy;
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setHeightTwips(kLoadHeightTwips);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    TXT_Number[1]->setReadOnly(false);
    TXT_Number[0]->setReadOnly(false);
    FillQuantityList(LST_UnitTypes);
}

UnitCnvt_MainForm::~UnitCnvt_MainForm() = default;

void UnitCnvt_MainForm::SetPrinterFactory(PrinterFactory factory) { printerFactory() = std::move(factory); }

bool UnitCnvt_MainForm::isCompactView() const { return MNU_Compact->isChecked(); }

void UnitCnvt_MainForm::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    LBL_Type = new QLabel(QStringLiteral("&Type:"), client);
    LBL_Type->setObjectName(QStringLiteral("LBL_Type"));
    LBL_Type->setGeometry(twipsRect(kTypeLabelTwips));

    LST_UnitTypes = new platform::ListBox(client);
    LST_UnitTypes->setObjectName(QStringLiteral("LST_UnitTypes"));
    LST_UnitTypes->setGeometry(twipsRect(1860, 300, 2895, 1425));
    LBL_Type->setBuddy(LST_UnitTypes);
    connect(LST_UnitTypes, &platform::ListBox::Click, this, &UnitCnvt_MainForm::LST_UnitTypes_Click);

    CMB_UnitTypes = new platform::ComboBox(client);
    CMB_UnitTypes->setObjectName(QStringLiteral("CMB_UnitTypes"));
    CMB_UnitTypes->setGeometry(twipsRect(kQuantityListTwips));
    CMB_UnitTypes->hide();
    connect(CMB_UnitTypes, &platform::ComboBox::Click, this, &UnitCnvt_MainForm::CMB_UnitTypes_Click);

    const int unitLeft[2] = {195, 3495};
    const int labelLeft[2] = {1590, 4920};
    const int labelWidth[2] = {1545, 1515};
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i);
        LST_Units[i] = new platform::ListBox(client);
        LST_Units[i]->setObjectName(QStringLiteral("LST_Units_") + n);
        LST_Units[i]->setGeometry(twipsRect(unitLeft[i], 3090, 2925, 2010));
        connect(LST_Units[i], &platform::ListBox::Click, this, [this, i] { LST_Units_Click(i); });

        CMB_Units[i] = new platform::ComboBox(client);
        CMB_Units[i]->setObjectName(QStringLiteral("CMB_Units_") + n);
        CMB_Units[i]->setGeometry(twipsRect(kUnitListTwips, kUnitListLeftTwips[i]));
        CMB_Units[i]->hide();
        connect(CMB_Units[i], &platform::ComboBox::Click, this, [this, i] { CMB_Units_Click(i); });
        platform::OnLostFocus(CMB_Units[i], [this, i] { CMB_Units_LostFocus(i); });

        LBL_Units[i] = new QLabel(client);
        LBL_Units[i]->setObjectName(QStringLiteral("LBL_Units_") + n);
        LBL_Units[i]->setGeometry(twipsRect(labelLeft[i], 2685, labelWidth[i], 315));

        TXT_Number[i] = new QLineEdit(client);
        TXT_Number[i]->setObjectName(QStringLiteral("TXT_Number_") + n);
        TXT_Number[i]->setGeometry(twipsRect(kNumberTwips, kNumberLeftTwips[i]));
        connect(TXT_Number[i], &QLineEdit::textChanged, this, [this, i] { TXT_Number_Change(i); });
    }
    TXT_Number[0]->setText(QStringLiteral("1"));

    LBL_EqualSign = new QLabel(QStringLiteral("="), client);
    LBL_EqualSign->setObjectName(QStringLiteral("LBL_EqualSign"));
    LBL_EqualSign->setGeometry(twipsRect(3240, 2640, 255, 225));
    LBL_EqualSign->setAlignment(Qt::AlignCenter);
    LBL_EqualSign2 = new QLabel(QStringLiteral("="), client);
    LBL_EqualSign2->setObjectName(QStringLiteral("LBL_EqualSign2"));
    LBL_EqualSign2->setGeometry(twipsRect(kCompactEqualSignTwips));
    LBL_EqualSign2->setAlignment(Qt::AlignCenter);
    LBL_EqualSign2->hide();

    BTN_Reverse = new QPushButton(QStringLiteral("&Reverse"), client);
    BTN_Reverse->setObjectName(QStringLiteral("BTN_Reverse"));
    BTN_Reverse->setGeometry(twipsRect(1005, 2040, 2115, 405));
    connect(BTN_Reverse, &QPushButton::clicked, this, &UnitCnvt_MainForm::BTN_Reverse_Click);
    BTN_Convert = new QPushButton(QStringLiteral("&Convert"), client);
    BTN_Convert->setObjectName(QStringLiteral("BTN_Convert"));
    BTN_Convert->setGeometry(twipsRect(3525, 2040, 2115, 405));
    connect(BTN_Convert, &QPushButton::clicked, this, &UnitCnvt_MainForm::BTN_Convert_Click);
}

void UnitCnvt_MainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    QAction* print = file->addAction(QStringLiteral("&Print"), this, &UnitCnvt_MainForm::MNU_FilePrint_Click);
    print->setObjectName(QStringLiteral("MNU_FilePrint"));
    QAction* copyAll =
        file->addAction(QStringLiteral("&Copy All To Clipboard"), this, &UnitCnvt_MainForm::MNU_FileCopy_Click);
    copyAll->setObjectName(QStringLiteral("MNU_FileCopy"));
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &UnitCnvt_MainForm::MNU_FileExit_Click);
    exit->setObjectName(QStringLiteral("MNU_FileExit"));

    MNU_Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    MNU_Edit->setObjectName(QStringLiteral("MNU_Edit"));
    connect(MNU_Edit, &QMenu::aboutToShow, this, &UnitCnvt_MainForm::MNU_Edit_Click);
    MNU_EditCopy = MNU_Edit->addAction(QStringLiteral("&Copy"), this, &UnitCnvt_MainForm::MNU_EditCopy_Click);
    MNU_EditCopy->setObjectName(QStringLiteral("MNU_EditCopy"));
    MNU_EditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    MNU_EditPaste = MNU_Edit->addAction(QStringLiteral("&Paste"), this, &UnitCnvt_MainForm::MNU_EditPaste_Click);
    MNU_EditPaste->setObjectName(QStringLiteral("MNU_EditPaste"));
    MNU_EditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    MNU_EditClear = MNU_Edit->addAction(QStringLiteral("&Delete"), this, &UnitCnvt_MainForm::MNU_EditClear_Click);
    MNU_EditClear->setObjectName(QStringLiteral("MNU_EditClear"));
    MNU_EditClear->setShortcut(QKeySequence(Qt::Key_Delete));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MNU_Options"));
    MNU_OptionsEnglish =
        options->addAction(QStringLiteral("English Units"), this, &UnitCnvt_MainForm::MNU_OptionsEnglish_Click);
    MNU_OptionsEnglish->setObjectName(QStringLiteral("MNU_OptionsEnglish"));
    MNU_OptionsSI = options->addAction(QStringLiteral("SI Units"), this, &UnitCnvt_MainForm::MNU_OptionsSI_Click);
    MNU_OptionsSI->setObjectName(QStringLiteral("MNU_OptionsSI"));
    MNU_OptionsBoth =
        options->addAction(QStringLiteral("Both English and SI Units"), this, &UnitCnvt_MainForm::MNU_OptionsBoth_Click);
    MNU_OptionsBoth->setObjectName(QStringLiteral("MNU_OptionsBoth"));
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setCheckable(true);
    MNU_OptionsBoth->setChecked(true);
    options->addSeparator();
    // Checkable items toggle their own mark before the handler runs; the handlers below set the
    // marks themselves, so the items are checkable only to show them.
    MNU_Compact = options->addAction(QStringLiteral("&Compact View"));
    MNU_Compact->setObjectName(QStringLiteral("MNU_Compact"));
    MNU_Compact->setCheckable(true);
    connect(MNU_Compact, &QAction::triggered, this, [this] {
        MNU_Compact->setChecked(!MNU_Compact->isChecked());  // undo the automatic toggle
        MNU_Compact_Click();
    });
    MNU_AlwaysOnTop = options->addAction(QStringLiteral("&Always On Top"));
    MNU_AlwaysOnTop->setObjectName(QStringLiteral("MNU_AlwaysOnTop"));
    MNU_AlwaysOnTop->setCheckable(true);
    connect(MNU_AlwaysOnTop, &QAction::triggered, this, [this] {
        MNU_AlwaysOnTop->setChecked(!MNU_AlwaysOnTop->isChecked());
        MNU_AlwaysOnTop_Click();
    });
}

void UnitCnvt_MainForm::setHeightTwips(int twips) {
    heightTwips_ = twips;
    // The window takes the client size plus its menu bar (the layout's fixed-size constraint).
    centralWidget()->setFixedSize(px(kClientWidthTwips), px(twips - kFrameTwips));
    if (layout()) layout()->activate();
}

void UnitCnvt_MainForm::FillQuantityList(platform::ListBox* control) {
    control->Clear();
    for (const ConverterQuantity& q : kQuantities) control->AddItem(QString::fromLatin1(q.name));
    control->SetListIndex(0);
}

void UnitCnvt_MainForm::FillQuantityList(platform::ComboBox* control) {
    {
        const platform::ComboBox::FillGuard guard(*control);
        control->clear();
        for (const ConverterQuantity& q : kQuantities) control->addItem(QString::fromLatin1(q.name));
        control->SetListIndex(-1);
    }
    control->SetListIndex(0);
}

QString UnitCnvt_MainForm::quantityText() const {
    return isCompactView() ? CMB_UnitTypes->currentText() : textOf(LST_UnitTypes);
}

void UnitCnvt_MainForm::fillUnitControls(const QString& quantity, bool compact) {
    const ConverterQuantity* q = findQuantity(quantity);
    if (!q) return;
    for (int i = 0; i < 2; ++i) {
        if (compact) FillUnitList(CMB_Units[i], q->family);
        else FillUnitList(LST_Units[i], q->family);
    }
}

void UnitCnvt_MainForm::LST_UnitTypes_Click() {
    if (isCompactView()) fillUnitControls(CMB_UnitTypes->currentText(), true);
    else fillUnitControls(textOf(LST_UnitTypes), false);
}

void UnitCnvt_MainForm::CMB_UnitTypes_Click() { fillUnitControls(CMB_UnitTypes->currentText(), true); }

void UnitCnvt_MainForm::LST_Units_Click(int index) {
    LBL_Units[index]->setText(textOf(LST_Units[index]));
    TXT_Number[1]->clear();
}

void UnitCnvt_MainForm::CMB_Units_Click(int index) {
    LBL_Units[index]->setText(CMB_Units[index]->currentText());
    TXT_Number[1]->clear();
}

// The unit boxes are shown in the compact view only.
void UnitCnvt_MainForm::CMB_Units_LostFocus(int) {
    if (isCompactView()) BTN_Convert_Click();
}

void UnitCnvt_MainForm::TXT_Number_Change(int index) {
    if (index != 0 || inNumberChange_) return;
    inNumberChange_ = true;
    QLineEdit* box = TXT_Number[0];
    const QString text = box->text();
    if (!text.isEmpty() && !isNumberBeingTyped(text)) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("Enter only numeric values."), shell::GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        inNumberChange_ = false;
        box->clear();  // raises this handler again with an empty text
        return;
    }
    TXT_Number[OtherNumberIndex(0)]->clear();
    const QString trimmed = text.trimmed();
    if (trimmed != text) box->setText(trimmed);
    inNumberChange_ = false;
}

float UnitCnvt_MainForm::GetConverterFactor(const QString& quantity) const {
    const ConverterQuantity* q = findQuantity(quantity);
    if (!q || q->conversion != Conversion::Factor) return 0.0f;
    if (!TXT_Number[0]->text().isEmpty()) return GetConversionFactor(q->family, LBL_Units[0]->text(), LBL_Units[1]->text());
    return GetConversionFactor(q->family, LBL_Units[1]->text(), LBL_Units[0]->text());
}

void UnitCnvt_MainForm::BTN_Convert_Click() {
    const QString number = TXT_Number[0]->text().trimmed();
    if (number != TXT_Number[0]->text()) TXT_Number[0]->setText(number);
    if (number.isEmpty()) return;
    const QString quantity = quantityText();
    bool beyondSingle = false;
    const float v = shell::TextToSingle(number, false, false, &beyondSingle);
    if (beyondSingle) {
        // A typed magnitude beyond single precision reads as 0; converting that 0 would show a
        // wrong number, so it ends the conversion as an overflow of the result does.
        TXT_Number[1]->clear();
        return;
    }
    const bool compact = isCompactView();
    const QString from = compact ? CMB_Units[0]->currentText() : LBL_Units[0]->text();
    const QString to = compact ? CMB_Units[1]->currentText() : LBL_Units[1]->text();
    float result;
    try {
        if (quantity == QLatin1String("Temperature")) result = ConvertTemperature(v, from, to);
        else if (quantity == QLatin1String("Pressure")) result = ConvertPressure(v, from, to);
        else result = CheckFinite(v * GetConverterFactor(quantity));
    } catch (const RunTimeError&) {
        // A conversion beyond the range of single precision: no result, the window stays usable.
        TXT_Number[1]->clear();
        return;
    }
    const float magnitude = std::fabs(result);
    const QString picture = (magnitude > 1000.0f || magnitude < 0.001f) ? QStringLiteral("0.00000e+00")
                                                                       : QStringLiteral("0.00000");
    TXT_Number[1]->setText(shell::FormatByPicture(result, picture));
}

void UnitCnvt_MainForm::BTN_Reverse_Click() {
    if (isCompactView()) {
        const QString a = CMB_Units[0]->currentText(), b = CMB_Units[1]->currentText();
        CMB_Units[0]->SetListIndex(FindUnitListEntry(entriesOf(CMB_Units[0]), b));
        CMB_Units[1]->SetListIndex(FindUnitListEntry(entriesOf(CMB_Units[1]), a));
    } else {
        const QString a = textOf(LST_Units[0]), b = textOf(LST_Units[1]);
        LST_Units[0]->SetListIndex(FindUnitListEntry(entriesOf(LST_Units[0]), b));
        LST_Units[1]->SetListIndex(FindUnitListEntry(entriesOf(LST_Units[1]), a));
    }
    if (!TXT_Number[0]->text().isEmpty()) BTN_Convert_Click();
}

void UnitCnvt_MainForm::MNU_Compact_Click() {
    if (!MNU_Compact->isChecked()) {
        MNU_Compact->setChecked(true);
        CMB_UnitTypes->show();
        LST_UnitTypes->hide();
        LBL_EqualSign2->show();
        LBL_EqualSign->hide();
        setHeightTwips(kCompactHeightTwips);
        LBL_Type->move(CMB_UnitTypes->x(), LBL_Type->y());
        LBL_Type->setBuddy(CMB_UnitTypes);
        FillQuantityList(CMB_UnitTypes);
        CMB_UnitTypes->SetListIndex(LST_UnitTypes->ListIndex());
        for (int i = 0; i < 2; ++i) {
            LBL_Units[i]->hide();
            CMB_Units[i]->show();
            CMB_Units[i]->SetListIndex(LST_Units[i]->ListIndex());
            LST_Units[i]->hide();
        }
        layOutCompactLists();
        const QRect unitsRight = CMB_Units[1]->geometry();
        BTN_Convert->setGeometry(unitsRight.x() + unitsRight.width() - px(1200), px(60), px(1200), px(405));
        BTN_Reverse->setGeometry(BTN_Convert->x() - px(1200) - px(50), px(60), px(1200), px(405));
    } else {
        MNU_Compact->setChecked(false);
        CMB_UnitTypes->hide();
        LST_UnitTypes->show();
        LBL_EqualSign2->hide();
        LBL_EqualSign->show();
        BTN_Convert->setGeometry(twipsRect(3360, 2040, 2115, 405));
        BTN_Reverse->setGeometry(twipsRect(1005, 2040, 2115, 405));
        setHeightTwips(kFullHeightTwips);
        LBL_Type->move(px(1800), LBL_Type->y());
        LBL_Type->setBuddy(LST_UnitTypes);
        LST_UnitTypes->SetListIndex(CMB_UnitTypes->ListIndex());
        for (int i = 0; i < 2; ++i) {
            TXT_Number[i]->setGeometry(twipsRect(kNumberTwips, kNumberLeftTwips[i]));
            LBL_Units[i]->show();
            CMB_Units[i]->hide();
            LST_Units[i]->show();
            LST_Units[i]->SetListIndex(CMB_Units[i]->ListIndex());
            LBL_Units[i]->setText(textOf(LST_Units[i]));
        }
    }
}

// The compact view's row from its design: the lists were hidden when the window gave its texts
// their room. The quantity list, which holds the twenty quantities, is widened to the widest of
// them, and each unit list, filled in turn with the units of any of them, to the widest unit it
// may show; what stands right of a widened list in its row moves on, and the window widens with
// them (the full view puts the window back to its design). The row stands under the type label as
// far lower than designed as the label grew taller for its text (5 px in Noto Sans at 12 pt, where
// the designed row covered the label's last 2 px), and the window grows by as much.
void UnitCnvt_MainForm::layOutCompactLists() {
    QStringList units;
    for (const ConverterQuantity& q : kQuantities) units << EveryListedUnit(q.family);
    const int lower = std::max(0, LBL_Type->geometry().bottom() - twipsRect(kTypeLabelTwips).bottom());
    const QPoint down(0, lower);
    CMB_UnitTypes->setGeometry(twipsRect(kQuantityListTwips).translated(down));
    LBL_EqualSign2->setGeometry(twipsRect(kCompactEqualSignTwips).translated(down));
    for (int i = 0; i < 2; ++i) {
        CMB_Units[i]->setGeometry(twipsRect(kUnitListTwips, kUnitListLeftTwips[i]).translated(down));
        QRect number = twipsRect(kNumberTwips, kNumberLeftTwips[i]);
        number.moveTop(CMB_Units[i]->y());
        TXT_Number[i]->setGeometry(number);
    }
    if (lower > 0) shell::GrowInPlace(centralWidget(), centralWidget()->size() + QSize(0, lower));
    shell::GrowInPlace(CMB_UnitTypes, shell::TextRoom(CMB_UnitTypes));
    for (platform::ComboBox* list : CMB_Units) shell::GrowInPlace(list, shell::ItemsRoom(list, units));
}

void UnitCnvt_MainForm::MNU_AlwaysOnTop_Click() {
    const bool onTop = !MNU_AlwaysOnTop->isChecked();
    MNU_AlwaysOnTop->setChecked(onTop);
    shell::SetAlwaysOnTop(this, onTop);
}

void UnitCnvt_MainForm::applyUnitSystem(int choice, QAction* checked) {
    for (QAction* a : {MNU_OptionsEnglish, MNU_OptionsSI, MNU_OptionsBoth}) a->setChecked(a == checked);
    ApplyUnitSystemChoice(choice);
    LST_UnitTypes_Click();
}

void UnitCnvt_MainForm::MNU_OptionsEnglish_Click() { applyUnitSystem(usEnglish, MNU_OptionsEnglish); }
void UnitCnvt_MainForm::MNU_OptionsSI_Click() { applyUnitSystem(usSI, MNU_OptionsSI); }
void UnitCnvt_MainForm::MNU_OptionsBoth_Click() { applyUnitSystem(usBoth, MNU_OptionsBoth); }

QString UnitCnvt_MainForm::conversionLine() const {
    return TXT_Number[0]->text().trimmed() + QLatin1Char(' ') + LBL_Units[0]->text().trimmed() + QStringLiteral(" = ") +
           TXT_Number[1]->text().trimmed() + QLatin1Char(' ') + LBL_Units[1]->text().trimmed();
}

void UnitCnvt_MainForm::MNU_FileCopy_Click() {
    const QString text = quantityText().trimmed() + QStringLiteral("\r\n\r\n") + conversionLine();
    platform::SetClipboardText(text);
}

void UnitCnvt_MainForm::MNU_FilePrint_Click() {
    std::unique_ptr<QPrinter> printer = printerFactory() ? printerFactory()() : std::make_unique<QPrinter>();
    if (!printer) return;
    const platform::DirectPrintJob job(*printer, this);
    if (!job.ready()) return;
    QFont font;
    font.setPointSize(10);
    // Printing reports nothing, a printer that cannot be opened included.
    const QString text = QStringLiteral(" \r\n") + quantityText() + QStringLiteral("\r\n \r\n") + conversionLine();
    platform::PrintPlainText(*printer, text, font);
}

void UnitCnvt_MainForm::MNU_FileExit_Click() { close(); }

QLineEdit* UnitCnvt_MainForm::activeTextBox() const { return qobject_cast<QLineEdit*>(focusWidget()); }

void UnitCnvt_MainForm::MNU_Edit_Click() {
    if (QLineEdit* box = activeTextBox()) {
        const bool selected = box->selectedText().size() > 0;
        MNU_EditCopy->setEnabled(selected);
        MNU_EditClear->setEnabled(selected);
    }
    MNU_EditPaste->setEnabled(!platform::ClipboardText().isEmpty());
}

void UnitCnvt_MainForm::MNU_EditCopy_Click() {
    QLineEdit* box = activeTextBox();
    if (!box) return;
    platform::SetClipboardText(box->selectedText());
}

void UnitCnvt_MainForm::MNU_EditClear_Click() {
    QLineEdit* box = activeTextBox();
    if (!box || !box->hasSelectedText()) return;
    const int start = box->selectionStart();
    const QString text = box->text();
    box->setText(text.left(start) + text.mid(start + box->selectedText().size()));
    box->setCursorPosition(start);
}

void UnitCnvt_MainForm::MNU_EditPaste_Click() {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("There is no text on the Clipboard to Paste."), shell::GLOBAL.ProgramTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    QLineEdit* box = activeTextBox();
    if (!box) return;
    const QString text = box->text();
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    box->setText(text.left(start) + clip + text.mid(start + length));
    box->setCursorPosition(start);
}

}  // namespace kaw::units
