// Material, size and type from the window's material list, and the link to the databases and the
// materials editor.
#include "fluids/CompressibleFluids.h"
#include "fluids/FluidDatabases.h"
#include "pipesizing/PanelNumbers.h"
#include "pipesizing/PanelOptionLists.h"
#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "shell/Files.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"
#include "units/ui/UnitListFill.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::FindComboBoxItem;
using shell::GLOBAL;

namespace {

const QString kUnspecified = QStringLiteral("(Unspecified)");

bool ListHas(const QComboBox* list, const QString& text) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void InformationMessage(const QString& text) {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

void PipePanel::AddSorted(ComboBox* list, const QString& text) {
    // The list keeps its items sorted without regard to case.
    int at = list->count();
    for (int i = 0; i < list->count(); ++i) {
        if (QString::compare(list->itemText(i), text, Qt::CaseInsensitive) > 0) {
            at = i;
            break;
        }
    }
    list->insertItem(at, text);
}

// ---------------------------------------------------------------------------------------------
// List builders

void PipePanel::FillMaterialList() {
    const std::vector<fluids::MaterialRecord> list = Materials();
    for (const fluids::MaterialRecord& r : list) {
        if (!ListHas(CMB_Material, r.Material)) AddSorted(CMB_Material, r.Material);
    }
}

void PipePanel::FillSizeList() {
    CMB_Size->clear();
    CMB_Type->clear();
    const QString material = CMB_Material->currentText();
    for (const fluids::MaterialRecord& r : Materials()) {
        if (r.Material.compare(material, Qt::CaseInsensitive) != 0) continue;
        if (!ListHas(CMB_Size, r.Size)) CMB_Size->addItem(r.Size);
    }
    CMB_Size->SetListIndex(-1);
    CMB_Size->show();
    CMB_Type->show();
}

void PipePanel::FillTypeList() {
    CMB_Type->clear();
    const QString material = CMB_Material->currentText();
    const QString size = CMB_Size->currentText();
    for (const fluids::MaterialRecord& r : Materials()) {
        if (r.Material.compare(material, Qt::CaseInsensitive) != 0 || r.Size.compare(size, Qt::CaseInsensitive) != 0)
            continue;
        if (IsCompressible())
            AddSorted(CMB_Type, r.Type);
        else
            CMB_Type->addItem(r.Type);
    }
    if (CMB_Type->count() == 0) {
        platform::Beep();
        InformationMessage(QStringLiteral("Could not find specified custom Material size and type in user data file."));
        return;
    }
    if (!IsCompressible()) {
        CMB_Type->show();
        CMB_Type->setEnabled(true);
    }
    CMB_Type->SetListIndex(-1);
}

// ---------------------------------------------------------------------------------------------
// Selections

void PipePanel::CMB_Material_Click() {
    if (CMB_Material->currentText().compare(kUnspecified, Qt::CaseInsensitive) == 0) {
        CMB_Size->clear();
        SetListLook(CMB_Size, false);
        CMB_Type->clear();
        SetListLook(CMB_Type, false);
        LBL_Size->setEnabled(false);
        LBL_Type->setEnabled(false);
        UpdateDiameterReadOnly();
        RefillKeepingUnit(CMB_InnerDiameter, units::ufDiameter, TXT_InnerDiameter);
        RefillKeepingUnit(CMB_RoughnessUnits, units::ufDiameter, TXT_Roughness);
        if (!IsCompressible()) RefillKeepingUnit(CMB_Length, units::ufLength, TXT_Length);
        return;
    }

    CMB_Size->clear();
    SetListLook(CMB_Size, true);
    CMB_Size->show();
    LBL_Size->setEnabled(true);
    SetLabelColour(LBL_Size, Qt::black);
    CMB_Type->clear();
    SetListLook(CMB_Type, true);
    CMB_Type->show();
    LBL_Type->setEnabled(true);
    SetLabelColour(LBL_Type, Qt::black);
    UpdateDiameterReadOnly();
    TXT_InnerDiameter->clear();
    CMB_InnerDiameter->clear();
    FillSizeList();

    bool found = CMB_Size->count() > 0;
    if (found) CMB_Size->SetListIndex(0);
    if (found) {
        found = CMB_Type->count() > 0;
        if (found) {
            ShowRoughness();
            if (TXT_Roughness->text().isEmpty()) CMB_Type_Click();
            if (!IsCompressible()) CMB_Type->SetListIndex(0);
        }
    }
    if (!found) {
        QApplication::restoreOverrideCursor();
        InformationMessage(QStringLiteral("Could not find material in user database.") + QLatin1Char('\n'));
        CMB_Material->SetListIndex(FindComboBoxItem(CMB_Material, kUnspecified));
    }
}

void PipePanel::CMB_Size_Click() {
    if (!IsCompressible()) {
        CMB_Type->setEnabled(true);
        SetLabelColour(LBL_Type, Qt::black);
    }
    CMB_Type->clear();
    FillTypeList();
    if (IsCompressible() && !CMB_Type->isEnabled()) return;
    if (CMB_Type->count() > 0) {
        int i = -1;
        for (const char* preferred : {"STD", "STD (schedule 40)", "schedule 40"}) {
            i = FindComboBoxItem(CMB_Type, QString::fromLatin1(preferred));
            if (i >= 0) break;
        }
        CMB_Type->SetListIndex(i >= 0 ? i : 0);
    }
    if (!IsCompressible()) {
        CMB_Type->show();
        CMB_Type->setEnabled(true);
    }
}

void PipePanel::CMB_Type_Click() {
    const int k = FindRecord(CMB_Material->currentText(), CMB_Size->currentText(), CMB_Type->currentText());
    if (k > 0) {
        const fluids::MaterialRecord r = Materials()[static_cast<size_t>(k - 1)];
        CMB_InnerDiameter->clear();
        TXT_InnerDiameter->setText(PlainNumberText(r.Diameter));
        CMB_InnerDiameter->addItem(r.DiameterUnits.trimmed());
        CMB_InnerDiameter->SetListIndex(0);
        CMB_InnerDiameter->show();
        // A friction model beyond the window's list leaves the model as it was.
        if (r.RoughnessType >= 0 && r.RoughnessType < CMB_RoughnessType->count())
            CMB_RoughnessType->SetListIndex(r.RoughnessType);
        TXT_Roughness->setText(PlainNumberText(r.Roughness));
        if (r.RoughnessType == 0) {
            int i = FindComboBoxItem(CMB_RoughnessUnits, r.RoughnessUnits);
            if (i >= 0) {
                CMB_RoughnessUnits->SetListIndex(i);
            } else if (IsCompressible()) {
                // The record's unit is not offered: offer it, so that the roughness is read in the
                // unit it was given in.
                CMB_RoughnessUnits->addItem(r.RoughnessUnits.trimmed());
                CMB_RoughnessUnits->SetListIndex(FindComboBoxItem(CMB_RoughnessUnits, r.RoughnessUnits));
            } else {
                const QString def = units::UnitFamilies(units::ufDiameter).DefaultUnits(GLOBAL.UnitSystemOption);
                const float v = shell::TextToSingle(TXT_Roughness->text()) *
                                units::GetLengthToBaseFactor(r.RoughnessUnits) / units::GetLengthToBaseFactor(def);
                TXT_Roughness->setText(shell::SingleToText(v));  // seven digits: Calculate reads the box
                i = FindComboBoxItem(CMB_RoughnessUnits, def);
                if (i < 0) {
                    CMB_RoughnessUnits->addItem(def);
                    i = FindComboBoxItem(CMB_RoughnessUnits, def);
                }
                CMB_RoughnessUnits->SetListIndex(i);
            }
        }
    }
    // A list left empty (no record found after the material cleared it) gets the diameter units
    // back, so that a diameter typed later is never read without a unit.
    if (CMB_InnerDiameter->count() == 0) units::FillDiameterUnitList(CMB_InnerDiameter);
    CMB_InnerDiameter->show();
    CMB_InnerDiameter->setEnabled(!derivedLook_);
}

// ---------------------------------------------------------------------------------------------
// Unit-list refills keeping the unit

void PipePanel::RefillKeepingUnit(ComboBox* list, int family, QLineEdit* valueBox) {
    const QString kept = list->currentText();
    list->clear();
    units::FillUnitList(list, family);
    if (kept.isEmpty()) return;
    int i = FindComboBoxItem(list, kept);
    if (i >= 0) {
        list->SetListIndex(i);
    } else if (!valueBox->text().isEmpty()) {
        list->addItem(kept);
        list->SetListIndex(FindComboBoxItem(list, kept));
    }
}

void PipePanel::RefillWithoutClick(ComboBox* list, int family, QLineEdit* valueBox, const QString& preferred) {
    ComboBox::FillGuard guard(*list);
    const QString kept = preferred.isEmpty() ? list->currentText() : preferred;
    units::FillUnitList(list, family);
    if (kept.isEmpty()) return;
    int i = FindComboBoxItem(list, kept);
    if (i < 0 && (!preferred.isEmpty() || !valueBox->text().isEmpty())) {
        list->addItem(kept);
        i = FindComboBoxItem(list, kept);
    }
    if (i >= 0) list->setCurrentIndex(i);
}

void PipePanel::FillPanelUnitLists() {
    RefillWithoutClick(CMB_Length, units::ufLength, TXT_Length);
    RefillWithoutClick(CMB_NonCylinder1, GeometryIndex() == kNoncylindricalPipe ? units::ufArea : units::ufDiameter,
                       TXT_NonCylinder1);
    RefillWithoutClick(CMB_NonCylinder2, units::ufDiameter, TXT_NonCylinder2);
    const bool bothDimensions = !TXT_NonCylinder1->text().isEmpty() && !TXT_NonCylinder2->text().isEmpty();
    if (GeometryIndex() == kCylindricalAnnulus && bothDimensions)
        RefillWithoutClick(CMB_InnerDiameter, units::ufDiameter, TXT_InnerDiameter, CMB_NonCylinder1->currentText());
    else if (GeometryIndex() == kNoncylindricalPipe && bothDimensions)
        RefillWithoutClick(CMB_InnerDiameter, units::ufDiameter, TXT_InnerDiameter, CMB_NonCylinder2->currentText());
    else
        RefillWithoutClick(CMB_InnerDiameter, units::ufDiameter, TXT_InnerDiameter);
    RefillWithoutClick(CMB_RoughnessUnits, units::ufDiameter, TXT_Roughness);
    if (IsCompressible()) {
        // The compressible window's second dimension list runs its unit change on code selections.
        CMB_NonCylinder2_Change();
    }
}

// ---------------------------------------------------------------------------------------------
// Database link

void PipePanel::FillGeometryAndMaterialLists() {
    const QString userFolder = shell::GetWindowsFolder();
    const QString programFolder = platform::ProgramFolder();
    if (IsCompressible()) {
        GLOBAL.UserCompressibleDatabaseFile = QDir(userFolder).filePath(QStringLiteral("KAWcomp_user2.dat"));
        GLOBAL.NetworkCompressibleDatabaseFile = QDir(programFolder).filePath(QStringLiteral("KAWcomp_net.dat"));
    } else {
        GLOBAL.UserFluidDatabaseFile = QDir(userFolder).filePath(QStringLiteral("KAW_user2.dat"));
        GLOBAL.NetworkFluidDatabaseFile = QDir(programFolder).filePath(QStringLiteral("KAW_net.dat"));
    }
    CMB_Geometry->clear();
    for (const char* item : {"Cylindrical Pipe", "Cylindrical Annulus", "Noncylindrical Pipe", "Helical Tube"})
        CMB_Geometry->addItem(QString::fromLatin1(item));
    CMB_Geometry->SetListIndex(0);
    {
        ComboBox::FillGuard guard(*CMB_RoughnessType);
        if (IsCompressible())
            FillCompressibleRoughnessTypeList(CMB_RoughnessType);
        else
            FillRoughnessTypeList(CMB_RoughnessType);
        CMB_RoughnessType->setCurrentIndex(-1);
    }
    CMB_RoughnessType->SetListIndex(0);
    if (hooks_.LoadDatabases)
        hooks_.LoadDatabases();
    else if (IsCompressible())
        fluids::LoadCpsuDatabases();
    else
        fluids::LoadPsuDatabases();
    RefillMaterialListQuietly();
    CMB_Material->SetListIndex(0);
    if (hooks_.AfterListsFilled) hooks_.AfterListsFilled();
}

void PipePanel::RefillMaterialListQuietly() {
    // Rebuilding the list raises no selection; the caller selects.
    ComboBox::FillGuard guard(*CMB_Material);
    ResetMaterialList(CMB_Material);
    FillMaterialList();
    CMB_Material->setCurrentIndex(-1);
}

bool PipePanel::RestoreChoiceQuietly(int materialIndex, const QString& size, const QString& type) {
    // The three lists are rebuilt from the edited list and the old choice selected again without
    // running the selection handlers: the diameter, roughness and units stay as they are.
    {
        ComboBox::FillGuard guard(*CMB_Material);
        CMB_Material->setCurrentIndex(materialIndex);
    }
    ComboBox::FillGuard sizes(*CMB_Size);
    ComboBox::FillGuard types(*CMB_Type);
    FillSizeList();
    const int s = FindComboBoxItem(CMB_Size, size);
    if (s < 0) return false;
    CMB_Size->setCurrentIndex(s);
    FillTypeList();
    const int t = FindComboBoxItem(CMB_Type, type);
    if (t < 0) return false;
    CMB_Type->setCurrentIndex(t);
    return true;
}

void PipePanel::MNU_EditMaterials_Click() {
    const float savedRoughness = shell::TextToSingle(TXT_Roughness->text());
    const QString savedRoughnessUnit = CMB_RoughnessUnits->currentText();
    QString savedMaterial, savedSize, savedType;
    std::optional<fluids::MaterialRecord> savedRecord;
    if (IsMaterialSelected()) {
        savedMaterial = CMB_Material->currentText();
        savedSize = CMB_Size->currentText();
        savedType = CMB_Type->currentText();
        if (const int k = FindRecord(savedMaterial, savedSize, savedType); k > 0)
            savedRecord = Materials()[static_cast<size_t>(k - 1)];
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (hooks_.ShowMaterialEditor) hooks_.ShowMaterialEditor();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

    RefillMaterialListQuietly();
    if (savedMaterial.isEmpty()) {
        CMB_Material->SelectWithoutClick(FindComboBoxItem(CMB_Material, kUnspecified));
        return;
    }
    const int m = FindComboBoxItem(CMB_Material, savedMaterial);
    if (m < 0) {
        platform::Beep();
        InformationMessage(QStringLiteral("Previously specified custom material ' ") + savedMaterial +
                           QStringLiteral(" ' is no longer in the database."));
        CMB_Material->SetListIndex(FindComboBoxItem(CMB_Material, kUnspecified));
        return;
    }
    if (RestoreChoiceQuietly(m, savedSize, savedType)) {
        // The chosen entry is still there: the pipe stays as it was, unless the editor changed the
        // entry itself, whose new values then describe the pipe as a fresh choice would.
        const int k = FindRecord(savedMaterial, savedSize, savedType);
        if (k > 0 && savedRecord && Materials()[static_cast<size_t>(k - 1)] != *savedRecord)
            CMB_Type_Click();
        ResetResults();
        return;
    }

    // The chosen size or type is gone: the material's own choice runs, then the old roughness is
    // put back and the panel says what it could not restore.
    CMB_Material->SelectAndClick(m);
    if (savedRoughness > 0.0f) TXT_Roughness->setText(PlainNumberText(savedRoughness));
    if (!savedRoughnessUnit.isEmpty()) {
        int i = FindComboBoxItem(CMB_RoughnessUnits, savedRoughnessUnit);
        if (i < 0 && !TXT_Roughness->text().isEmpty() && CMB_RoughnessType->currentIndex() == 0) {
            // Keep the unit the restored roughness was given in.
            CMB_RoughnessUnits->addItem(savedRoughnessUnit);
            i = FindComboBoxItem(CMB_RoughnessUnits, savedRoughnessUnit);
        }
        if (i >= 0) CMB_RoughnessUnits->SetListIndex(i);
    }
    const int s = FindComboBoxItem(CMB_Size, savedSize);
    if (s < 0) {
        platform::Beep();
        InformationMessage(QStringLiteral("Previously specified custom material size '") + savedMaterial +
                           QLatin1Char(' ') + savedSize + QStringLiteral("' is no longer in the database."));
        return;
    }
    CMB_Size->SetListIndex(s);
    const int t = FindComboBoxItem(CMB_Type, savedType);
    if (t < 0) {
        platform::Beep();
        InformationMessage(QStringLiteral("Previously specified custom material size and type '") + savedMaterial +
                           QLatin1Char(' ') + savedSize + QLatin1Char(' ') + savedType +
                           QStringLiteral("' is no longer in the database."));
        return;
    }
    CMB_Type->SetListIndex(t);
    ResetResults();
}

}  // namespace kaw::pipesizing
