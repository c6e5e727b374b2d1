#pragma once
// Fills unit-list controls (combo boxes and list boxes) from the unit families.
//
// A fill lists the family's listed units in family order, stores each entry's 1-based position in
// its family as the entry's data (Qt::UserRole), and preselects the default unit of the current
// UnitSystemOption (else the first entry). Nothing is signalled while the control is emptied and
// filled; the preselection then raises the control's change of index (currentIndexChanged /
// currentRowChanged) once, as a person's choice would. A family outside 0..41 leaves the control
// empty, without selection.
#include "units/UnitFamily.h"

#include <QStringList>

class QComboBox;
class QListWidget;
namespace kaw::platform {
class ComboBox;
class ListBox;
}  // namespace kaw::platform

namespace kaw::units {

// The windows' drop-down lists and list boxes: filled without a Click, then the preselection
// raises Click once.
void FillUnitList(platform::ComboBox* control, int family);
void FillUnitList(platform::ListBox* control, int family);
// Plain Qt controls: filled with their signals blocked, then the preselection raises
// currentIndexChanged / currentRowChanged once.
void FillUnitList(QComboBox* control, int family);
void FillUnitList(QListWidget* control, int family);

// Refills a window's unit list and keeps the unit it showed: found again, it is selected; no
// longer listed (the unit-system option hides it), it is added at the end and selected when the
// list's value box holds a typed value (which keeps its unit), else the family's default stays.
void RefillUnitListKeepingUnit(platform::ComboBox* control, int family, bool valueTyped);

// Keeps room in the drop-down list for the widest unit of the family that any unit-system choice
// lists, so that the list shows each unit whole and keeps its width in its layout whichever
// choice fills it. (A list sized to its items grows with a refill, but a window whose size was
// set at loading does not grow with it: its frames then squeeze the list below its items.) Called
// once for each family a list may be filled with.
void ReserveRoomForEveryUnit(QComboBox* control, int family);
// The names of the family's units that any unit-system choice lists, in family order; none for a
// family outside 0..41.
QStringList EveryListedUnit(int family);

// The one-family fillers.
#define KAW_UNIT_FILLER(Name, Family)                                              \
    inline void Name(platform::ComboBox* control) { FillUnitList(control, Family); } \
    inline void Name(platform::ListBox* control) { FillUnitList(control, Family); }  \
    inline void Name(QComboBox* control) { FillUnitList(control, Family); }          \
    inline void Name(QListWidget* control) { FillUnitList(control, Family); }
KAW_UNIT_FILLER(FillLengthUnitList, ufLength)
KAW_UNIT_FILLER(FillAreaUnitList, ufArea)
KAW_UNIT_FILLER(FillVolumeUnitList, ufVolume)
KAW_UNIT_FILLER(FillVelocityUnitList, ufVelocity)
KAW_UNIT_FILLER(FillVolumetricFlowRateUnitList, ufVolumetricFlowRate)
KAW_UNIT_FILLER(FillMassFlowRateUnitList, ufMassFlowRate)
KAW_UNIT_FILLER(FillPressureUnitList, ufPressure)
KAW_UNIT_FILLER(FillTemperatureUnitList, ufTemperature)
KAW_UNIT_FILLER(FillDensityUnitList, ufDensity)
KAW_UNIT_FILLER(FillPowerUnitList, ufPower)
KAW_UNIT_FILLER(FillDiameterUnitList, ufDiameter)
KAW_UNIT_FILLER(FillPressureDifferentialUnitList, ufPressureDifferential)
KAW_UNIT_FILLER(FillPressureAbsoluteUnitList, ufPressureAbsolute)
KAW_UNIT_FILLER(FillPressureGradientUnitList, ufPressureGradient)
KAW_UNIT_FILLER(FillHeatFluxUnitList, ufHeatFlux)
KAW_UNIT_FILLER(FillConductivityUnitList, ufConductivity)
KAW_UNIT_FILLER(FillSpecificHeatUnitList, ufSpecificHeat)
KAW_UNIT_FILLER(FillConvectionCoefficientUnitList, ufConvectionCoefficient)
KAW_UNIT_FILLER(FillViscosityUnitList, ufViscosity)
KAW_UNIT_FILLER(FillEnthalpyUnitList, ufEnthalpy)
KAW_UNIT_FILLER(FillMassUnitList, ufMass)
KAW_UNIT_FILLER(FillEnergyUnitList, ufEnergy)
KAW_UNIT_FILLER(FillKinematicViscosityUnitList, ufKinematicViscosity)
KAW_UNIT_FILLER(FillMassFluxUnitList, ufMassFlux)
KAW_UNIT_FILLER(FillSurfaceTensionUnitList, ufSurfaceTension)
KAW_UNIT_FILLER(FillSuperficialVelocityUnitList, ufSuperficialVelocity)
KAW_UNIT_FILLER(FillThermalExpansionUnitList, ufThermalExpansion)
#undef KAW_UNIT_FILLER

}  // namespace kaw::units
