// The two exported entries of libhydrovap32.so, C linkage, every argument by pointer. They own the
// library's session (solver context and call cache), one for each calling thread: a session is not
// reentrant, and a program that calls from one thread has the one session; callers on several
// threads at once (the compressible solver's generated sweep) each have their own.
#include "steamlib/Hydrovap.h"
#include "steamlib/Stmprop.h"
#include "steamlib/hydrovap32.h"

namespace {
thread_local kaw::steam::SteamSession gSession;
}  // namespace

extern "C" HYDROVAP32_API double HYDROVAP(int16_t* code1, int16_t* code2, int16_t* outCode, double* value1,
                                          double* value2) {
    return kaw::steam::HydrovapCall(gSession, *code1, *code2, *outCode, *value1, *value2);
}

extern "C" HYDROVAP32_API void STMPROP(int16_t* mode, int16_t* extra, double* pres, double* temp, double* enth,
                                       double* rho, double* entr, double* intEnergy, double* quality, double* gibbs,
                                       double* cp, double* cv, double* soundSpeed, double* conductivity,
                                       double* viscosity, double* liqEnth, double* liqRho, double* liqEntr,
                                       double* liqIntEnergy, double* liqCp, double* liqCv, double* liqSoundSpeed,
                                       double* liqConductivity, double* liqViscosity, int16_t* status) {
    const kaw::steam::StmpropArgs args{pres,      temp,         enth,         rho,        entr,       intEnergy,
                                       quality,   gibbs,        cp,           cv,         soundSpeed, conductivity,
                                       viscosity, liqEnth,      liqRho,       liqEntr,    liqIntEnergy, liqCp,
                                       liqCv,     liqSoundSpeed, liqConductivity, liqViscosity};
    *status = kaw::steam::StmpropCall(gSession, *mode, *extra, args);
}
