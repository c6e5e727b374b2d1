// STMPROP: all properties of a state from an input pair in the formulation's SI units.
#include "steamlib/Stmprop.h"

#include "steamlib/Hydrovap.h"
#include "steamlib/Propcalc.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"

#include <cstdlib>

namespace kaw::steam {

int16_t StmpropCall(SteamSession& session, int16_t mode, int16_t extra, const StmpropArgs& a) {
    SolverContext& ctx = session.solver;
    const double givenQuality = *a.quality;
    *a.quality = mode < 0 ? 0.0 : 1.0;
    const bool vapourSide = *a.quality > 0.5;
    session.cache.valid = false;
    int16_t status = 0;
    bool saturation = false;
    switch (std::abs(static_cast<int>(mode))) {
        case 10: status = Psat(ctx, *a.pres); saturation = true; break;
        case 12: status = Pt_input(ctx, *a.pres, *a.temp, *a.quality); break;
        case 13: status = Ph_input(ctx, *a.pres, *a.enth, *a.quality); break;
        case 14:
        case 15: status = Pr_input(ctx, *a.pres, *a.rho, *a.quality); break;
        case 16: status = Ps_input(ctx, *a.pres, *a.entr, *a.quality); break;
        case 18: status = Px_input(ctx, *a.pres, givenQuality, *a.quality); break;
        case 20: status = Tsat(ctx, *a.temp); saturation = true; break;
        case 24:
        case 25: status = Tr_input(ctx, *a.temp, *a.rho, *a.quality); break;
        case 26: status = Ts_input(ctx, *a.temp, *a.entr, *a.quality); break;
        case 28: status = Tx_input(ctx, *a.temp, givenQuality, *a.quality); break;
        case 34:
        case 35: status = Hr_input(ctx, *a.enth, *a.rho, *a.quality); break;
        case 40:
        case 50: status = vapourSide ? Rsatv(ctx, *a.rho) : Rsatl(ctx, *a.rho); saturation = true; break;
        case 60: status = vapourSide ? Ssatv(ctx, *a.entr) : Ssatl(ctx, *a.entr); saturation = true; break;
        default: return -1;
    }
    if (status != 0) return status;

    if (!saturation) {
        const double q = *a.quality;
        StateProperties(ctx, q, *a.pres, *a.temp, *a.rho, *a.enth, *a.entr, *a.intEnergy, *a.gibbs);
        if (extra == 1) StateHeatCapacities(ctx, q, *a.cp, *a.cv, *a.soundSpeed, *a.conductivity, *a.viscosity);
        return 0;
    }
    StateProperties(ctx, 1.0, *a.pres, *a.temp, *a.rho, *a.enth, *a.entr, *a.intEnergy, *a.gibbs);
    StateProperties(ctx, 0.0, *a.pres, *a.temp, *a.liqRho, *a.liqEnth, *a.liqEntr, *a.liqIntEnergy, *a.gibbs);
    if (extra == 1) {
        StateHeatCapacities(ctx, 1.0, *a.cp, *a.cv, *a.soundSpeed, *a.conductivity, *a.viscosity);
        StateHeatCapacities(ctx, 0.0, *a.liqCp, *a.liqCv, *a.liqSoundSpeed, *a.liqConductivity, *a.liqViscosity);
    }
    return 0;
}

}  // namespace kaw::steam
