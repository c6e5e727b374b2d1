#pragma once
// The fluids and pipes the flow-map tests share: air and water in a 0.1 m pipe (998 kg/m3,
// 1 cP; 1.2 kg/m3, 0.018 cP) for the horizontal map, and saturated water and steam at 100 psia
// from IAPWS-95 (python3-iapws: 56.383 and 0.22560 lbm/ft3, sigma 0.0031278 lbf/ft, muL 0.40069
// lbm/ft-hr) in a 0.25 ft riser for the vertical map.
#include "flowmap/FlowMapModel.h"

namespace kaw::flowmap::testing {

inline FlowMapInputs AirWater(MapType type = MapType::Horizontal, const QString& plotUnit = "meters/sec") {
    FlowMapInputs in;
    in.mapType = type;
    in.diameter = {"0.1", "meters"};
    in.length = {"", "feet"};
    in.liquidDensity = {"998", "kg/m3"};
    in.vaporDensity = {"1.2", "kg/m3"};
    in.liquidViscosity = {"1", "centipoise"};
    in.vaporViscosity = {"0.018", "centipoise"};
    in.surfaceTension = {"", "lbf/ft"};
    in.plotUnit = plotUnit;
    in.gasFlowUnit = "meters/sec";
    in.liquidFlowUnit = "meters/sec";
    return in;
}

// Seven flow points (Jg, Jl in m/s) in rows 1 to 7, each a factor 2 or more from every boundary,
// with their regimes by fluids.two_phase.Taitel_Dukler_regime (python3-fluids).
struct RegimeCase {
    const char* jg;
    const char* jl;
    const char* regime;
};
inline constexpr RegimeCase kTaitelDuklerPoints[] = {
    {"0.3", "0.003", "stratified smooth"}, {"3", "0.003", "stratified smooth"}, {"10", "0.05", "stratified wavy"},
    {"20", "0.005", "stratified wavy"},    {"1", "3", "intermittent"},          {"0.1", "1", "intermittent"},
    {"50", "0.3", "annular"},
};

inline FlowMapInputs AirWaterWithPoints() {
    FlowMapInputs in = AirWater();
    int row = 1;
    for (const RegimeCase& c : kTaitelDuklerPoints) {
        in.gasCells[row] = c.jg;
        in.liquidCells[row++] = c.jl;
    }
    return in;
}

inline FlowMapWorkingValues SteamWater(float length) {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.25f;
    w.pipeLength = length;
    w.liquidDensity = 56.383f;
    w.vaporDensity = 0.22560f;
    w.liquidViscosity = 0.40069f;
    w.surfaceTension = 0.0031278f;
    return w;
}

// Air and water at normal conditions in a 0.1 ft riser 20 ft long (62.4 and 0.075 lbm/ft3, sigma
// 0.005 lbf/ft, muL 2.42 lbm/ft-hr): the vertical map's annular transition near 48 ft/s.
inline FlowMapWorkingValues AirWaterRiser() {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.1f;
    w.pipeLength = 20;
    w.liquidDensity = 62.4f;
    w.vaporDensity = 0.075f;
    w.liquidViscosity = 2.42f;
    w.surfaceTension = 0.005f;
    return w;
}

// A dense vapour in a small tube for the horizontal map: carbon dioxide near 25 degC (liquid 44.32
// and vapour 15.11 lbm/ft3, 0.1258 and 0.0508 lbm/ft-hr) in a 0.25-in tube. F passes the
// stratified fit's end, 1/0.45, between Jg 0.77 and 0.78 m/s (grid points 248 and 249) and
// reaches 285 at 99 m/s.
inline FlowMapWorkingValues CarbonDioxideTube() {
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.25f / 12;
    w.liquidDensity = 44.32f;
    w.vaporDensity = 15.11f;
    w.liquidViscosity = 0.1258f;
    w.vaporViscosity = 0.0508f;
    return w;
}

}  // namespace kaw::flowmap::testing
