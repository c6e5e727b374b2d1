#pragma once
// The correlations of the internal-flow calculator: their list texts (the keys by which the
// window recognises the chosen correlation) and their sketches, length captions and reference
// texts.
#include "heattransfer/ui/CorrelationReference.h"

#include <QString>

#include <span>

namespace kaw::heattransfer {

// Pipes and ducts.
inline const QString kLongPipeWallTemperatureText = QStringLiteral("Long Pipe with Wall Temperature Constant");
inline const QString kLongPipeHeatFluxText = QStringLiteral("Long Pipe with Wall Heat Flux Constant");
inline const QString kShortPipeWallTemperatureText = QStringLiteral("Short Pipe with Wall Temperature Constant");
inline const QString kShortPipeHeatFluxText = QStringLiteral("Short Pipe with Wall Heat Flux Constant");
inline const QString kShortPipeMcAdamsText = QStringLiteral("Short Pipe, Wall Temp = Const (McAdams)");
inline const QString kHelicalCoilText = QStringLiteral("Helical Coiled Tubes of Circular Cross Section");
inline const QString kDittusBoelterText = QStringLiteral("General Tube/Duct Correlation: Dittus-Boelter");
inline const QString kSiederTateText = QStringLiteral("General Tube/Duct Correl'n: Sieder-Tate");
inline const QString kLiquidMetalHeatFluxText = QStringLiteral("Long Pipe Constant Heat Flux, Liquid Metal");
inline const QString kLiquidMetalWallTemperatureText = QStringLiteral("Long Pipe Constant Wall Temp, Liquid Metal");

// Annulus.
inline const QString kAnnulusInnerWallText = QStringLiteral("Heat Transfer to Inner Wall, Outer Insulated");
inline const QString kAnnulusOuterWallText = QStringLiteral("Heat Transfer to Outer Wall, Inner Insulated");
inline const QString kAnnulusBothWallsText = QStringLiteral("Heat Transfer to Inner and Outer Walls");

// Parallel-plate ducts.
inline const QString kPlatesLongWallTemperatureText = QStringLiteral("Long Parallel Plate Duct, Wall Temp Constant");
inline const QString kPlatesShortWallTemperatureText = QStringLiteral("Short Parallel Plate Duct, Wall Temp Constant");
inline const QString kPlatesLongHeatFluxText = QStringLiteral("Long Parallel Plate Duct, Heat Flux Constant");

// Every correlation of the window with its reference.
std::span<const CorrelationReference> InternalFlowReferences();

// The sketches, GeometryImage 0 to 10 (10 is the long pipe of 0 again).
std::span<const char* const> InternalFlowSketches();

}  // namespace kaw::heattransfer
