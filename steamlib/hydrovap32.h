#pragma once
/* Public interface of libhydrovap32.so: water and steam properties from the Haar-Gallagher-Kell
 * (1984) equation of state, with the IAPS viscosity (1975) and thermal conductivity (1977)
 * equations. Every argument is passed by pointer. The library keeps its solved state and a
 * one-entry cache between calls and is not reentrant: call it from one thread. A (P, T) solve
 * starts from the last one's state when that lies close, which moves its result only within the
 * solve's tolerance (pressure to 1e-8 relative, 1e-9 MPa below 0.1 MPa).
 *
 * Property codes (SteamPropertyCode), English units for HYDROVAP:
 *   0 saturation marker, 1 pressure psia, 2 temperature deg R, 3 enthalpy Btu/lbm,
 *   4 density lbm/ft3, 5 specific volume ft3/lbm, 6 entropy Btu/(lbm R), 7 internal energy Btu/lbm,
 *   8 quality, 11 conductivity Btu/(hr ft F), 12 viscosity lbf s/ft2, 13 cp, 14 cv Btu/(lbm R),
 *   15 speed of sound ft/s.
 * Results of -999 or less are errors (SteamErrorValue). */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(HYDROVAP32_BUILD)
#define HYDROVAP32_API __attribute__((visibility("default")))
#else
#define HYDROVAP32_API
#endif

/* One output property from two inputs, English units. The two code variables come back sorted
 * by magnitude (their contents are exchanged when the second is the smaller). */
HYDROVAP32_API double HYDROVAP(int16_t* code1, int16_t* code2, int16_t* outCode, double* value1, double* value2);

/* Every property of the state fixed by the mode (10 x first code + second code), SI units of the
 * formulation: MPa, K, kJ/kg, g/cm3, kJ/(kg K), m/s, W/(m K), Pa s. Status 0 solved, 1 to 5 a
 * solver failure, -1 an unknown mode. */
HYDROVAP32_API void STMPROP(int16_t* mode, int16_t* extra, double* pres, double* temp, double* enth, double* rho,
                            double* entr, double* intEnergy, double* quality, double* gibbs, double* cp, double* cv,
                            double* soundSpeed, double* conductivity, double* viscosity, double* liqEnth,
                            double* liqRho, double* liqEntr, double* liqIntEnergy, double* liqCp, double* liqCv,
                            double* liqSoundSpeed, double* liqConductivity, double* liqViscosity, int16_t* status);

typedef double (*HydrovapFunction)(int16_t*, int16_t*, int16_t*, double*, double*);
typedef void (*StmpropFunction)(int16_t*, int16_t*, double*, double*, double*, double*, double*, double*, double*,
                                double*, double*, double*, double*, double*, double*, double*, double*, double*,
                                double*, double*, double*, double*, double*, double*, int16_t*);

#ifdef __cplusplus
}
#endif
