#pragma once
// The two "rncalc.txt" records the output tests expect, byte for byte:
//  - cylinder: velocity 10 feet/sec, diameter 0.5 feet, kinematic viscosity 0.00001 feet2/sec;
//  - non-cylinder: mass flow 2 lbm/sec, hydraulic diameter 0.1 feet, flow area 0.02 feet2,
//    dynamic viscosity 0.0006 lbm/s-ft.
#include <QByteArray>

namespace kaw::calculators::testing {

inline const QByteArray kCylinderRecord =
    "Cylinder\r\n"
    "\r\n"
    "Velocity= 10 feet/sec\r\n"
    "Diameter= 0.5 feet\r\n"
    "Kin. Viscosity= 0.00001 feet2/sec\r\n"
    "\r\n"
    "Reynolds Number= 500,000\r\n"
    "\r\n";

inline const QByteArray kNonCylinderRecord =
    "Non-Cylinder\r\n"
    "\r\n"
    "Mass Flow Rate= 2 lbm/sec\r\n"
    "Hydraulic Diam.= 0.1 feet\r\n"
    "Flow Area= 0.02 feet2\r\n"
    "Dyn. Viscosity= 0.0006 lbm/s-ft\r\n"
    "\r\n"
    "Reynolds Number= 16,667\r\n"
    "\r\n";

}  // namespace kaw::calculators::testing
