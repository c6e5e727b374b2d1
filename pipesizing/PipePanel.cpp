// The pipe panel: its controls, their layout and connections, the geometry selection, the looks of
// the diameter box, the fittings data and the read side.
#include "pipesizing/PipePanel.h"

#include "pipesizing/OptionLists.h"
#include "pipesizing/PanelNumbers.h"
#include "pipesizing/PanelOptionLists.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"
#include "units/ui/UnitListFill.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kaw::pipesizing {

using platform::ComboBox;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* MakeBox(QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

ComboBox* MakeList(QWidget* parent, const char* name, int minimumCharacters) {
    auto* c = new ComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);  // selection-only drop-down lists
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (minimumCharacters > 0) c->setMinimumContentsLength(minimumCharacters);
    return c;
}

namespace {

void SetBackground(QWidget* w, QPalette::ColorRole backgroundFrom, const QColor* text) {
    QPalette p = w->palette();
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Base, system.color(backgroundFrom));
    p.setColor(QPalette::Text, text ? *text : system.color(QPalette::Text));
    w->setPalette(p);
}

}  // namespace

PipePanel::PipePanel(PanelVariant variant, QWidget* window, PipePanelHooks hooks)
    : QObject(window), variant_(variant), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("PipePanel"));
    BuildControls(window);
    Connect();
}

PipePanel::~PipePanel() = default;

void PipePanel::BuildControls(QWidget* window) {
    TAB_Pipe = new QTabWidget(window);
    TAB_Pipe->setObjectName(QStringLiteral("TAB_Pipe"));
    const char* captions[5] = {IsCompressible() ? "  Pressure  " : "  Del&ta P  ", "  Flo&w  ", "  F&riction  ",
                               "  Dia&meter  ", "  &Length  "};
    QWidget* pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget(TAB_Pipe);
        pages[i]->setObjectName(QStringLiteral("TAB_Pipe_Page_%1").arg(i));
        TAB_Pipe->addTab(pages[i], QString::fromLatin1(captions[i]));
    }

    // Friction page.
    {
        QWidget* page = pages[2];
        LBL_RoughessModel = MakeLabel(page, "LBL_RoughessModel", "F&riction Model");
        CMB_RoughnessType = MakeList(page, "CMB_RoughnessType");
        LBL_RoughnessValue = MakeLabel(page, "LBL_RoughnessValue", "&Value");
        TXT_Roughness = MakeBox(page, "TXT_Roughness");
        CMB_RoughnessUnits = MakeList(page, "CMB_RoughnessUnits");
        LBL_RoughessModel->setBuddy(CMB_RoughnessType);
        LBL_RoughnessValue->setBuddy(TXT_Roughness);
        auto* g = new QGridLayout(page);
        g->addWidget(LBL_RoughessModel, 0, 0);
        g->addWidget(CMB_RoughnessType, 0, 1, 1, 2);
        g->addWidget(LBL_RoughnessValue, 1, 0);
        g->addWidget(TXT_Roughness, 1, 1);
        g->addWidget(CMB_RoughnessUnits, 1, 2);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }

    // Diameter page: the diameter group in its frame.
    {
        auto* pageLayout = new QVBoxLayout(pages[3]);
        pageLayout->setContentsMargins(0, 0, 0, 0);  // the frame keeps its own margins inside the tab
        DiameterFrame = new QGroupBox(pages[3]);
        DiameterFrame->setObjectName(IsCompressible() ? QStringLiteral("FRM_TabDia") : QStringLiteral("Frame4"));
        DiameterFrame->setFlat(true);
        pageLayout->addWidget(DiameterFrame);
        pageLayout->addStretch(1);
        QWidget* f = DiameterFrame;
        LBL_Geometry = MakeLabel(f, "LBL_Geometry", "Pipe &Geometry");
        CMB_Geometry = MakeList(f, "CMB_Geometry");
        LBL_Material = MakeLabel(f, "LBL_Material", "Pipe &Material");
        CMB_Material = MakeList(f, "CMB_Material");
        LBL_Size = MakeLabel(f, "LBL_Size", "Si&ze");
        CMB_Size = MakeList(f, "CMB_Size");
        TXT_NonCylinder1 = MakeBox(f, "TXT_NonCylinder1");
        CMB_NonCylinder1 = MakeList(f, "CMB_NonCylinder1");
        LBL_Type = MakeLabel(f, "LBL_Type", "Typ&e");
        CMB_Type = MakeList(f, "CMB_Type");
        TXT_NonCylinder2 = MakeBox(f, "TXT_NonCylinder2");
        CMB_NonCylinder2 = MakeList(f, "CMB_NonCylinder2");
        LBL_InnerDiameter = MakeLabel(f, "LBL_InnerDiameter", "Inner &Diameter");
        TXT_InnerDiameter = MakeBox(f, "TXT_InnerDiameter");
        CMB_InnerDiameter = MakeList(f, "CMB_InnerDiameter");
        LBL_Geometry->setBuddy(CMB_Geometry);
        LBL_Material->setBuddy(CMB_Material);
        LBL_InnerDiameter->setBuddy(TXT_InnerDiameter);
        auto* g = new QGridLayout(f);
        g->addWidget(LBL_Geometry, 0, 0);
        g->addWidget(CMB_Geometry, 0, 1, 1, 2);
        g->addWidget(LBL_Material, 1, 0);
        g->addWidget(CMB_Material, 1, 1, 1, 2);
        // The extra dimensions stand where the size and type lists stand, their unit lists in the
        // column of the diameter's unit list.
        g->addWidget(LBL_Size, 2, 0);
        g->addWidget(CMB_Size, 2, 1, 1, 2);
        g->addWidget(TXT_NonCylinder1, 2, 1);
        g->addWidget(CMB_NonCylinder1, 2, 2);
        g->addWidget(LBL_Type, 3, 0);
        g->addWidget(CMB_Type, 3, 1, 1, 2);
        g->addWidget(TXT_NonCylinder2, 3, 1);
        g->addWidget(CMB_NonCylinder2, 3, 2);
        g->addWidget(LBL_InnerDiameter, 4, 0);
        g->addWidget(TXT_InnerDiameter, 4, 1);
        g->addWidget(CMB_InnerDiameter, 4, 2);
        g->setColumnStretch(1, 1);
        for (QWidget* w : {static_cast<QWidget*>(TXT_NonCylinder1), static_cast<QWidget*>(TXT_NonCylinder2),
                           static_cast<QWidget*>(CMB_NonCylinder1), static_cast<QWidget*>(CMB_NonCylinder2)})
            w->hide();
        // The helical tube hides the whole row of the type list: the row keeps its room, so that
        // the tab pages and the controls under them stay where they are.
        shell::KeepPlaceWhenHidden({LBL_Type, CMB_Type});
        SetListLook(CMB_Size, false);
        SetListLook(CMB_Type, false);
        LBL_Size->setEnabled(false);
        LBL_Type->setEnabled(false);
    }

    // Length page.
    {
        QWidget* page = pages[4];
        LBL_Length = MakeLabel(page, "LBL_Length", "&Length");
        TXT_Length = MakeBox(page, "TXT_Length");
        CMB_Length = MakeList(page, "CMB_Length");
        LBL_Length->setBuddy(TXT_Length);
        auto* g = new QGridLayout(page);
        g->addWidget(LBL_Length, 0, 0);
        g->addWidget(TXT_Length, 0, 1);
        g->addWidget(CMB_Length, 0, 2);
        g->setColumnStretch(1, 1);
        g->setRowStretch(1, 1);
    }

    // Fittings frame, outside the tabs.
    FRM_Fittings = new QGroupBox(QStringLiteral("Fittings (Optional)"), window);
    FRM_Fittings->setObjectName(QStringLiteral("FRM_Fittings"));
    BTN_Losses = new QPushButton(QStringLiteral("&Select Fittings..."), FRM_Fittings);
    BTN_Losses->setObjectName(QStringLiteral("BTN_Losses"));
    BTN_Losses->setEnabled(false);  // no diameter yet
    LBL_LossTotal = MakeLabel(FRM_Fittings, "LBL_LossTotal", "&K");
    TXT_TotalLosses = MakeBox(FRM_Fittings, "TXT_TotalLosses");
    LBL_LossTotal->setBuddy(TXT_TotalLosses);
    auto* h = new QHBoxLayout(FRM_Fittings);
    h->addWidget(BTN_Losses);
    h->addSpacing(12);
    h->addWidget(LBL_LossTotal);
    h->addWidget(TXT_TotalLosses, 1);

    SetDiameterLook(false);
    SetMaterialListEnabled(true);
}

void PipePanel::Connect() {
    connect(CMB_Geometry, &ComboBox::Click, this, [this] { CMB_Geometry_Click(); });
    connect(CMB_Material, &ComboBox::Click, this, [this] { CMB_Material_Click(); });
    connect(CMB_Size, &ComboBox::Click, this, [this] { CMB_Size_Click(); });
    connect(CMB_Type, &ComboBox::Click, this, [this] { CMB_Type_Click(); });
    connect(CMB_InnerDiameter, &ComboBox::Click, this, [this] { CMB_InnerDiameter_Click(); });
    connect(CMB_RoughnessType, &ComboBox::Click, this, [this] { CMB_RoughnessType_Click(); });
    // The dimension unit lists run their procedures when the user picks a unit; on the
    // compressible window the second list also on selections made by code.
    connect(CMB_NonCylinder1, &QComboBox::activated, this, [this] { CMB_NonCylinder1_Change(); });
    if (IsCompressible())
        connect(CMB_NonCylinder2, &ComboBox::Click, this, [this] { CMB_NonCylinder2_Change(); });
    else
        connect(CMB_NonCylinder2, &QComboBox::activated, this, [this] { CMB_NonCylinder2_Change(); });

    connect(TXT_NonCylinder1, &QLineEdit::textChanged, this, [this] { TXT_NonCylinder1_Change(); });
    connect(TXT_NonCylinder2, &QLineEdit::textChanged, this, [this] { TXT_NonCylinder2_Change(); });
    connect(TXT_InnerDiameter, &QLineEdit::textChanged, this, [this] { TXT_InnerDiameter_Change(); });
    connect(TXT_Roughness, &QLineEdit::textChanged, this, [this] { TXT_Roughness_Change(); });
    connect(TXT_Length, &QLineEdit::textChanged, this, [this] { TXT_Length_Change(); });
    if (IsCompressible()) {
        // The question about detailed fittings comes with the user's changes of the text; the
        // window's own writes (New, the fittings dialog's OK, the restored tag) ask nothing.
        connect(TXT_TotalLosses, &QLineEdit::textEdited, this, [this] { TXT_TotalLosses_Change(); });
    } else {
        connect(TXT_TotalLosses, &QLineEdit::textChanged, this, [this] { TXT_TotalLosses_Change(); });
    }

    platform::OnLostFocus(TXT_NonCylinder1, [this] { TXT_NonCylinder1_LostFocus(); });
    platform::OnLostFocus(TXT_NonCylinder2, [this] { TXT_NonCylinder2_LostFocus(); });
    platform::OnLostFocus(TXT_InnerDiameter, [this] { TXT_InnerDiameter_LostFocus(); });
    platform::OnLostFocus(TXT_Roughness, [this] { TXT_Roughness_LostFocus(); });
    platform::OnLostFocus(TXT_Length, [this] { TXT_Length_LostFocus(); });
    platform::OnLostFocus(TXT_TotalLosses, [this] { TXT_TotalLosses_LostFocus(); });

    TXT_InnerDiameter->installEventFilter(this);
    TXT_NonCylinder1->installEventFilter(this);
    TXT_NonCylinder2->installEventFilter(this);

    connect(BTN_Losses, &QPushButton::clicked, this, [this] {
        if (hooks_.BTN_Losses_Click) hooks_.BTN_Losses_Click();
    });
}

QWidget* PipePanel::TabPage(int index) const { return TAB_Pipe->widget(index); }

void PipePanel::ResetResults() {
    if (hooks_.ResetResults) hooks_.ResetResults();
}

std::vector<fluids::MaterialRecord> PipePanel::Materials() const {
    const auto& list = IsCompressible() ? fluids::CpsuMaterials : fluids::PsuMaterials;
    const int count = IsCompressible() ? fluids::NumberOfCpsuMaterials : fluids::NumberOfPsuMaterials;
    std::vector<fluids::MaterialRecord> out;
    for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i) out.push_back(list[static_cast<size_t>(i)]);
    return out;
}

int PipePanel::FindRecord(const QString& material, const QString& size, const QString& type) const {
    if (IsCompressible()) return FindMaterialRecord(fluids::CpsuMaterials, fluids::NumberOfCpsuMaterials, material, size, type);
    return FindMaterialRecord(fluids::PsuMaterials, fluids::NumberOfPsuMaterials, material, size, type);
}

bool PipePanel::IsMaterialSelected() const { return CMB_Material->currentIndex() > 0; }
bool PipePanel::DatabaseDiameterLocked() const { return IsMaterialSelected(); }
int PipePanel::GeometryIndex() const { return CMB_Geometry->currentIndex(); }

// ---------------------------------------------------------------------------------------------
// Looks

void PipePanel::SetDiameterLook(bool derived) {
    derivedLook_ = derived;
    static const QColor kBlue(0, 0, 255);
    SetBackground(TXT_InnerDiameter, derived ? QPalette::Button : QPalette::Base, derived ? &kBlue : nullptr);
    CMB_InnerDiameter->setEnabled(!derived);
    UpdateDiameterReadOnly();
}

void PipePanel::UpdateDiameterReadOnly() {
    // Read-only keeps the context menu's Paste and drops off the box as well as typing; the key
    // handlers still see the keys and give the database message.
    TXT_InnerDiameter->setReadOnly(derivedLook_ || IsMaterialSelected());
}

void PipePanel::SetListLook(ComboBox* list, bool enabled) {
    list->setEnabled(enabled);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    list->setPalette(p);
}

void PipePanel::SetMaterialListEnabled(bool enabled) { SetListLook(CMB_Material, enabled); }

// ---------------------------------------------------------------------------------------------
// Geometry selection

void PipePanel::CMB_Geometry_Click() {
    const int g = GeometryIndex();
    switch (g) {
    case kCylindricalPipe:
        SetMaterialListEnabled(true);
        TXT_NonCylinder1->hide();
        TXT_NonCylinder2->hide();
        TXT_NonCylinder1->clear();
        TXT_NonCylinder2->clear();
        CMB_NonCylinder1->hide();
        CMB_NonCylinder2->hide();
        LBL_Size->setText(QStringLiteral("Si&ze"));
        LBL_Type->setText(QStringLiteral("Typ&e"));
        LBL_Size->setEnabled(false);
        LBL_Type->setEnabled(false);
        LBL_Type->show();
        LBL_InnerDiameter->setText(QStringLiteral("Inner &Diameter"));
        SetDiameterLook(false);
        CMB_Size->show();
        CMB_Type->show();
        LBL_Size->setBuddy(CMB_Size);
        LBL_Type->setBuddy(CMB_Type);
        break;
    case kCylindricalAnnulus:
    case kNoncylindricalPipe:
        CMB_Material->SetListIndex(0);
        SetMaterialListEnabled(false);
        LBL_InnerDiameter->setText(QStringLiteral("Hydraulic &Diam."));
        CMB_NonCylinder1->clear();
        TXT_InnerDiameter->clear();
        SetDiameterLook(true);
        TXT_NonCylinder1->clear();
        TXT_NonCylinder2->clear();
        if (g == kCylindricalAnnulus) {
            LBL_Size->setText(QStringLiteral("&Outer Pipe ID"));
            LBL_Type->setText(QStringLiteral("Inn&er Pipe OD"));
            units::FillDiameterUnitList(CMB_NonCylinder1);
        } else {
            LBL_Size->setText(QStringLiteral("Flo&w Area"));
            LBL_Type->setText(QStringLiteral("W&etted Perim."));
            units::FillAreaUnitList(CMB_NonCylinder1);
        }
        CMB_Size->hide();
        CMB_Type->hide();
        LBL_Size->setEnabled(true);
        LBL_Type->setEnabled(true);
        LBL_Type->show();
        TXT_NonCylinder1->show();
        TXT_NonCylinder2->show();
        CMB_NonCylinder1->show();
        CMB_NonCylinder2->show();
        LBL_Size->setBuddy(TXT_NonCylinder1);
        LBL_Type->setBuddy(TXT_NonCylinder2);
        break;
    case kHelicalTube:
        CMB_Material->SetListIndex(0);
        SetMaterialListEnabled(false);
        LBL_Size->setText(QStringLiteral("Coil Diameter"));
        LBL_Type->setText(QStringLiteral("Typ&e"));
        LBL_InnerDiameter->setText(QStringLiteral("Inner &Diameter"));
        SetDiameterLook(false);
        CMB_NonCylinder1->clear();
        if (IsCompressible())
            units::FillLengthUnitList(CMB_NonCylinder1);
        else
            units::FillDiameterUnitList(CMB_NonCylinder1);
        TXT_NonCylinder1->clear();
        TXT_NonCylinder2->clear();
        LBL_Size->setEnabled(true);
        LBL_Type->hide();
        CMB_Size->hide();
        CMB_Type->hide();
        TXT_NonCylinder1->show();
        CMB_NonCylinder1->show();
        TXT_NonCylinder2->hide();
        CMB_NonCylinder2->hide();
        LBL_Size->setBuddy(TXT_NonCylinder1);
        break;
    default:
        return;  // no selection
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

bool PipePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The character code the key gives (0 when it gives none): typed text, Backspace, Enter,
    // Escape, and the editing shortcuts (their control characters).
    int16_t ascii = 0;
    if (key->matches(QKeySequence::Paste)) ascii = 22;
    else if (key->matches(QKeySequence::Cut)) ascii = 24;
    else if (key->matches(QKeySequence::Undo)) ascii = 26;
    else if (key->matches(QKeySequence::Redo)) ascii = 25;
    else if (key->key() == Qt::Key_Backspace) ascii = 8;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ascii = 13;
    else if (key->key() == Qt::Key_Escape) ascii = 27;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint()) ascii = static_cast<int16_t>(key->text().at(0).unicode());

    if (watched == TXT_InnerDiameter) {
        int16_t code = 0;
        if (key->key() == Qt::Key_Insert) code = 45;
        else if (key->key() == Qt::Key_Delete) code = 46;
        if (code != 0) {
            TXT_InnerDiameter_KeyDown(code, static_cast<int>(key->modifiers()));
            if (code == 0) return true;
        }
        if (ascii != 0) {
            TXT_InnerDiameter_KeyPress(ascii);
            if (ascii == 0) return true;
        }
    } else if (watched == TXT_NonCylinder1 && ascii != 0) {
        TXT_NonCylinder1_KeyPress();
    } else if (watched == TXT_NonCylinder2 && ascii != 0) {
        TXT_NonCylinder2_KeyPress();
    }
    return QObject::eventFilter(watched, event);
}

bool PipePanel::AcceptsEditCommand(QWidget* box) {
    if (box != TXT_InnerDiameter) return true;
    if (derivedLook_) return false;  // a derived hydraulic diameter takes no edits
    if (!IsMaterialSelected()) return true;
    int16_t ascii = 22;
    TXT_InnerDiameter_KeyPress(ascii);
    return ascii != 0;
}

// ---------------------------------------------------------------------------------------------
// Fittings data

void PipePanel::TakeFittingsFromDialog(const QString& total, const QString& lossInputString) {
    TXT_TotalLosses->setText(total.trimmed());
    totalLossesTag_ = total.trimmed();
    currentLossInputString_ = lossInputString;
}

void PipePanel::ClearFittings() {
    TXT_TotalLosses->clear();
    totalLossesTag_.clear();
    currentLossInputString_.clear();
}

// ---------------------------------------------------------------------------------------------
// Read side

QString PipePanel::ControlText(const QString& objectName) const {
    if (auto* box = TAB_Pipe->window()->findChild<QLineEdit*>(objectName)) {
        if (box == TXT_InnerDiameter || box == TXT_NonCylinder1 || box == TXT_NonCylinder2 || box == TXT_Length ||
            box == TXT_Roughness || box == TXT_TotalLosses)
            return box->text();
    }
    for (ComboBox* list : {CMB_Geometry, CMB_Material, CMB_Size, CMB_Type, CMB_InnerDiameter, CMB_NonCylinder1,
                           CMB_NonCylinder2, CMB_Length, CMB_RoughnessType, CMB_RoughnessUnits}) {
        if (list->objectName() == objectName) return list->currentText();
    }
    return {};
}

int PipePanel::ControlListIndex(const QString& objectName) const {
    for (ComboBox* list : {CMB_Geometry, CMB_Material, CMB_Size, CMB_Type, CMB_InnerDiameter, CMB_NonCylinder1,
                           CMB_NonCylinder2, CMB_Length, CMB_RoughnessType, CMB_RoughnessUnits}) {
        if (list->objectName() == objectName) return list->currentIndex();
    }
    return -1;
}

}  // namespace kaw::pipesizing
