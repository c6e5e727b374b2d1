#pragma once
// The SI property call behind the exported STMPROP: every property of one state.
#include "steamlib/Hydrovap.h"

#include <cstdint>

namespace kaw::steam {

struct StmpropArgs {
    double* pres;
    double* temp;
    double* enth;
    double* rho;
    double* entr;
    double* intEnergy;
    double* quality;
    double* gibbs;
    double* cp;
    double* cv;
    double* soundSpeed;
    double* conductivity;
    double* viscosity;
    double* liqEnth;
    double* liqRho;
    double* liqEntr;
    double* liqIntEnergy;
    double* liqCp;
    double* liqCv;
    double* liqSoundSpeed;
    double* liqConductivity;
    double* liqViscosity;
};

// Solves the state of the mode (SteamStateMode) in the session's solver context and writes the
// outputs; returns the status (SteamSolverStatus, or -1 for an unknown mode). The solve replaces
// the context's state, so the session's HYDROVAP cache is emptied.
int16_t StmpropCall(SteamSession& session, int16_t mode, int16_t extra, const StmpropArgs& a);

}  // namespace kaw::steam
