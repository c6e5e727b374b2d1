#pragma once
// Nusselt numbers of internal forced convection: circular pipes and ducts (long and short, wall
// temperature or heat flux constant), annuli, helical coils, parallel-plate ducts, the general
// tube correlations and liquid metals. The internal-flow window calls InternalFlowNusselt once for
// the user's point (showWarnings true) and once for each of its 100 sweep points (false), and forms
// every coefficient as HeatTransferCoefficient(Nu, k, CharLengthValue, lengthScaleFactor).
#include "heattransfer/ForcedConvectionResult.h"

namespace kaw::heattransfer {

// The correlation numbers; the window maps its list texts onto them.
enum InternalFlowCorrelation {
    kPipeWallTemperature = 1,         // "Long/Short Pipe with Wall Temperature Constant"
    kPipeWallHeatFlux = 2,            // "Long/Short Pipe with Wall Heat Flux Constant"
    kAnnulusInnerWall = 3,            // "Heat Transfer to Inner Wall, Outer Insulated"
    kAnnulusOuterWall = 4,            // "Heat Transfer to Outer Wall, Inner Insulated"
    kAnnulusBothWalls = 5,            // "Heat Transfer to Inner and Outer Walls"
    kHelicalCoil = 6,                 // "Helical Coiled Tubes of Circular Cross Section"
    kPlatesLongWallTemperature = 7,   // "Long Parallel Plate Duct, Wall Temp Constant"
    kPlatesShortWallTemperature = 8,  // "Short Parallel Plate Duct, Wall Temp Constant"
    kPlatesLongHeatFlux = 9,          // "Long Parallel Plate Duct, Heat Flux Constant"
    kDittusBoelter = 10,              // "General Tube/Duct Correlation: Dittus-Boelter"
    kSiederTate = 11,                 // "General Tube/Duct Correl'n: Sieder-Tate"
    kLiquidMetalHeatFlux = 12,        // "Long Pipe Constant Heat Flux, Liquid Metal"
    kLiquidMetalWallTemperature = 13, // "Long Pipe Constant Wall Temp, Liquid Metal"
    kShortPipeMcAdams = 14,           // "Short Pipe, Wall Temp = Const (McAdams)"
};

// The duct dimensions the annulus and parallel-plate dialogs store, and the window's length.
struct DuctGeometry {
    double characteristicLength = 0;  // CharLengthValue: diameter or hydraulic diameter Dh, ft
    double annulusInnerDiameter = 0;  // PlateSpacingValue as the annulus dialog stores it: ID, ft
    double annulusOuterDiameter = 0;  // AnnulusOuterDiameterValue: OD, ft
    double length = 0;                // PlateLengthValue: annulus or plate length L, ft
};

// One point of an internal-flow correlation.
//  showWarnings       true: compose the point's warning (the last that fired) into the result's
//                     message; false: never (the sweep).
//  correlationNumber  1 to 14 (InternalFlowCorrelation); any other number computes nothing.
//  prandtl            Prandtl number at the bulk temperature.
//  reynolds           Reynolds number on the characteristic length (Dh for annuli and plates).
//  geometryRatio      L/D of a short pipe (1, 2; 0 for a long pipe, taken as L/D 1000) and of the
//                     McAdams pipe (14); d/D, tube over helix diameter, of the coil (6); the plate
//                     spacing s in ft (PlateSpacingValue) for the plate ducts (7, 8, 9); not read
//                     by the others.
//  fluid              bulk and wall temperatures (deg F), viscosities (lbm/(ft hr)), wall Prandtl
//                     number and phase.
//  geometry           read by the annulus (ID, OD, L, Dh) and the plate ducts (L, Dh).
// Some corrections end the call at once when their ratio is out of range (the laminar viscosity
// ratio outside 0.004 to 20, the liquid wall Prandtl ratio outside 0.1 to 10, a gas not heated):
// the result then holds the value reached so far and no warning.
// The plate ducts give Nu on the spacing s (lengthScaleFactor s/Dh), with PeCon = Re_s Pr s/L,
// Re_s = Re_Dh/2.
ForcedConvectionResult InternalFlowNusselt(bool showWarnings, int correlationNumber, double prandtl, double reynolds,
                                          double geometryRatio, const FluidWallValues& fluid,
                                          const DuctGeometry& geometry);

// Darcy friction factor of smooth tubes (Konakov, 1946): f = (1.82 log10 Re - 1.64)^-2, for
// 3000 < Re < 1E+07. Throws kaw::RunTimeError for Re <= 0 or where the bracket is 0.
double KonakovFrictionFactor(double reynolds);

// Critical Reynolds number of a helically coiled tube (Schmidt, Chem.-Ing.-Tech. 39 (1967) 781):
// Re_crit = 2300 (1 + 8.6 (d/D)^0.45), d tube and D helix diameter.
double HelicalCoilCriticalReynolds(double diameterRatio);

}  // namespace kaw::heattransfer
