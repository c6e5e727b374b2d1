#include "heattransfer/FreeConvectionEntries.h"

#include <array>
#include <vector>

namespace kaw::heattransfer {
namespace {

constexpr int kHandbookHemisphere = 1, kKreith = 2, kHewitt = 3;

const QString kPlateLine1 = QStringLiteral(
    "Vertical flat plate or cylinder. Constant wall temperature, either greater or less than ambient T|bulk.  Gas and liquid flow.");
const QString kMeanProperties = QStringLiteral("Fluid properties evaluated at average of T|wall and T|bulk temperatures.  0 < Pr < oo.");
const QString kC1C3 = QStringLiteral(
    "C1 = 1 / (1 + (0.492/Pr)^(9/16) ) ^ (4/9) and C3 = 1 / (1 + (0.492/Pr)^(9/16) )^(16/27)");
const QStringList kFluxForms = {
    QStringLiteral("Laminar and turbulent GrPr:"), QStringLiteral("Laminar (Ra < 1E9) Nu = 0.67 C2 (GrPr)^0.25"),
    QStringLiteral("Turbulent (Ra >= 1E9) Nu = 0.15 C3 Ra^(1/3)"), QStringLiteral("    where,"),
    QStringLiteral("C2 = 1 / (1 + (0.437/Pr)^(9/16) ) ^ (4/9) and C3 = 1 / (1 + (0.492/Pr)^(9/16) )^(16/27)")};
const QStringList kInclinedIntro = {QString(), QStringLiteral("The characteristic length equals the plate length."), QString()};
const QStringList kInclinedStatement = {QStringLiteral("Laminar and turbulent correlations are identical to the vertical"),
                                        QStringLiteral("plate with the gravity vector g replaced by g * cos(A) in the Ra Number.")};
const QString kAngleLine = QStringLiteral("   and A is the angle between the plate and gravity vector.");
const QStringList kCylinderMean = {QStringLiteral("Gas and liquid flow.  Fluid properties evaluated at average of T|wall and"),
                                   QStringLiteral("T|bulk temperatures.  0 < Pr < oo.")};
const QStringList kCylinderTurbulent = {QStringLiteral("Turbulent (Ra > 1E9)  Nu = (GrPr)^(1/3)*(C / 300)^(1/3)"), QStringLiteral("    where, "),
                                        QStringLiteral("C = 1 / (1 + (0.5/Pr)^(9/16))^(16/9)")};
const QStringList kKreithMean = {QStringLiteral("Fluid properties evaluated at average of T|wall and"),
                                 QStringLiteral("T|bulk temperatures.  Pr range unknown.")};
const QStringList kPlateArea = {
    QStringLiteral("Characteristic length in Gr given by the surface area divided by the surface perimeter."),
    QStringLiteral("Examples, i) circular plate: L|char = d/4, ii) square plate: L|char = s/4, iii) rectangle: use L/2.")};
const QString kChannelEquation = QStringLiteral(
    "Nu = A * GrPr (s/L) / [ ( 1 + (4A/3)^1.5 ( 1 + (C/Pr)^(9/16) )^(2/3) (GrPr (s/L))^(9/8) )^(2/3)]");
const QStringList kPlateChannelEnd = {QStringLiteral("s is the characteristic length, distance between the plates, and"),
                                      QStringLiteral("L is the vertical channel length.")};

QStringList Lines(std::initializer_list<QStringList> parts) {
    QStringList all;
    for (const QStringList& p : parts) all += p;
    return all;
}

const std::vector<FreeConvectionEntry>& Plates() {
    static const std::vector<FreeConvectionEntry> entries = {
        {"Vertical Plate/Cylinder, Constant Temperature", 0, "Plate/cylinder length ", nullptr, nullptr, kHewitt, " page 112.",
         {kPlateLine1, kMeanProperties, QString(), QStringLiteral("Laminar and turbulent GrPr:"),
          QStringLiteral("Laminar (Ra<1E9) Nu = 0.68 + (0.67 C1 (GrPr)^0.25)"), QStringLiteral("Turbulent (Ra >= 1E9) Nu = 0.15 C3 Ra^(1/3)"),
          QStringLiteral("    where,"), kC1C3}},
        {"Vertical Plate/Cyl, T|wall = Const (Kreith)", 0, "Plate/cylinder length ", nullptr, nullptr, kKreith, " page 396.",
         {kPlateLine1, kMeanProperties, QString(), QStringLiteral("Laminar (Ra < 1E9) Nu = 0.548 Ra^0.25"),
          QStringLiteral("Turbulent (Ra > 1E9) Nu = 0.1 Ra^(1/3)")}},
        {"Vertical Plate/Cylinder, Constant Heat Flux", 1, "Plate/cylinder length ", nullptr, nullptr, kHewitt, " page 112.",
         Lines({{QStringLiteral("Vertical flat plate or cylinder. Constant wall heat flux.  T|wall either greater or less than ambient "
                                "T|bulk.  Gas and liquid flow."),
                 kMeanProperties, QString()},
                kFluxForms})},
        {"Inclined Plate, Constant Temperature", 2, "Plate/cylinder length ", nullptr, nullptr, kHewitt, " page 112.",
         Lines({{QStringLiteral("Inclined plate with hot surface facing up or cold surface facing down. Constant wall temperature.  Gas "
                                "and liquid flow.")},
                kInclinedIntro, kInclinedStatement,
                {QStringLiteral("Laminar (Ra < 1E9) Nu = 0.68 + (0.67 C1 (GrPr cos(A))^0.25)"),
                 QStringLiteral("Turbulent (Ra >= 1E9) Nu = 0.15 C3 (Ra cos(A))^(1/3)"), QStringLiteral("    where,"), kC1C3, kAngleLine}})},
        {"Inclined Plate, Constant Heat Flux", 2, "Plate/cylinder length ", nullptr, nullptr, kHewitt, " page 112.",
         Lines({{QStringLiteral("Inclined plate with hot surface facing up or cold surface facing down. Constant wall heat flux.  Gas "
                                "and liquid flow.")},
                kInclinedIntro, kInclinedStatement, {QString()}, kFluxForms, {kAngleLine}})},
    };
    return entries;
}

const std::vector<FreeConvectionEntry>& Cylinders() {
    static const std::vector<FreeConvectionEntry> entries = {
        {"Isothermal Horizontal Cylinder", 5, "Cylinder diameter ", nullptr, nullptr, kHewitt, " page 114.",
         Lines({{QStringLiteral("Isothermal horizontal cylinder.  Laminar and turbulent regimes."),
                 QStringLiteral("Characteristic length is the cylinder diameter x PI/2 (D*PI/2)."),
                 QStringLiteral("NOTE: The user should input the cylinder diameter, NOT the characteristic length.")},
                kCylinderMean,
                {QString(), QStringLiteral("Laminar and turbulent GrPr"),
                 QStringLiteral("Laminar (Ra < 1E9)  Nu = (0.36 * PI) + (GrPr)^0.25 (C / 5)^0.25")},
                kCylinderTurbulent})},
        {"Isothermal Horizontal Cylinder (Kreith)", 5, "Cylinder diameter ", nullptr, nullptr, kKreith, " page 399.",
         Lines({{QStringLiteral("Isothermal horizontal cylinder.  Range of laminar and turbulent regimes unknown."),
                 QStringLiteral("Characteristic length is the cylinder diameter.")},
                kKreithMean,
                {QString(), QStringLiteral("Laminar and turbulent GrPr"), QStringLiteral("Laminar: McAdams (Ra < 1E9)  Nu = 0.53 (GrPr)^0.25"),
                 QStringLiteral("Turbulent (Ra > 1E9)  Nu = 0.13 (GrPr)^(1/3)")}})},
        {"Isothermal Sphere", 6, "Sphere diameter ", nullptr, nullptr, kHewitt, " page 114.",
         Lines({{QStringLiteral("Isothermal sphere.  Laminar and turbulent regimes."),
                 QStringLiteral("Characteristic length is the sphere diameter x PI/2 (D*PI/2)."),
                 QStringLiteral("NOTE: The user should input the sphere diameter, NOT the characteristic length.")},
                kCylinderMean,
                {QString(), QStringLiteral("Laminar and turbulent GrPr"), QStringLiteral("Laminar (Ra < 1E9)  Nu = PI + (GrPr)^0.25 (C / 5)^0.25")},
                kCylinderTurbulent})},
        {"Isothermal Sphere (Kreith)", 6, "Sphere diameter ", nullptr, nullptr, kKreith, " page 400.",
         Lines({{QStringLiteral("Free convection to or from an isothermal sphere."), QStringLiteral("Range of laminar and turbulent regimes unknown."),
                 QStringLiteral("Characteristic length is the sphere diameter.")},
                kKreithMean,
                {QString(), QStringLiteral("Laminar and turbulent GrPr"), QStringLiteral("Nu = 2 + 0.45 (GrPr)^0.25")}})},
        {"Vertical Cone", 7, "Slant height of cone", nullptr, nullptr, kHandbookHemisphere, "page 2.5.7-24.",
         {QStringLiteral("Isothermal vertical cone.  Laminar and turbulent regimes.  Characteristic length is the slant height of the "
                         "cone.  Gas and"),
          QStringLiteral("liquid flow.  Fluid properties evaluated at average of T|wall and T|bulk temperatures.  0 < Pr < oo."), QString(),
          QStringLiteral("Laminar and turbulent GrPr"), QStringLiteral("Nu = 0.710 (GrPr cos(A/2))^0.25 / C "), QString(),
          QStringLiteral("C = (1 + (0.352/Pr)^(9/16))^(4/9)"), QStringLiteral("A - vertex angle of the cone")}},
    };
    return entries;
}

const std::vector<FreeConvectionEntry>& HorizontalPlates() {
    static const std::vector<FreeConvectionEntry> entries = {
        {"Hot Horizontal Plate Facing Up (Down if Cooled)", 3, "Surface area/perimeter ", nullptr, nullptr, kHandbookHemisphere,
         "page 2.5.7-17.",
         Lines({{QStringLiteral("Upward-facing heated surface (or down-facing cold surface).  Constant wall temperature.  Gas and "
                                "liquid flow.  Fluid"),
                 QStringLiteral("properties evaluated at average of T|wall and T|bulk temperatures.  0 < Pr < oo."), QString(),
                 QStringLiteral("Laminar GrPr (1 < f(Pr) GrPr < 1E05)"), QStringLiteral("Nu = 0.766 (GrPr)^0.20 / C^(4/11)"), QString(),
                 QStringLiteral("Turbulent GrPr (1E05 < f(Pr) GrPr < 1E12)"), QStringLiteral("Nu = 0.15 (GrPr)^0.33 / C^(20/33)"), QString(),
                 QStringLiteral("  where,"), QStringLiteral("C = 1 + (0.322/Pr)^(11/20)"), QString()},
                kPlateArea})},
        {"Hot Horizontal Plate Facing Down (Up if Cooled)", 4, "Surface area/perimeter ", nullptr, nullptr, kHandbookHemisphere,
         "page 2.5.7-14.",
         Lines({{QStringLiteral("Downward-facing heated surface (or up-facing cold surface)."),
                 QStringLiteral("Constant wall temperature.  Gas and liquid flow.  Fluid properties evaluated at average"),
                 QStringLiteral("of T|wall and T|bulk temperatures.  0 < Pr < oo."), QString(), QStringLiteral("Laminar and turbulent GrPr."),
                 QStringLiteral("Nu = 0.6 (C GrPr)^0.20"), QString(), QStringLiteral("    where,"),
                 QStringLiteral("C = 1 / (1 + (0.492/Pr)^(9/16) ) ^ (16/9)"), QString()},
                kPlateArea})},
    };
    return entries;
}

const std::vector<FreeConvectionEntry>& Enclosures() {
    static const std::vector<FreeConvectionEntry> entries = {
        {"Vertical Parallel Plates, Constant Temperature", 8, "Distance between plates", "Plate", "Fluid", kHandbookHemisphere,
         "page 2.5.7-19,21.",
         Lines({{QStringLiteral("Buoyancy-induced laminar flow in open-ended, vertical channel of length L formed between parallel "
                                "plates spaced"),
                 QStringLiteral("distance s.  Constant plate temperature. Fluid properties evaluated at average of T|wall and T|bulk "
                                "temperatures."),
                 QString(),
                 QStringLiteral("Nu = A * GrPr (s/L) / [ (1 + (4A/3)^1.5 ( 1 + (C/Pr)^(9/16) )^(2/3) (GrPr (s/L))^(9/8) )^(2/3)]"),
                 QString(), QStringLiteral("where,"), QStringLiteral("A = 1/24, C = 0.492 ")},
                kPlateChannelEnd})},
        {"Vertical Parallel Plates, Constant Heat Flux", 9, "Distance between plates", "Plate", "Fluid", kHandbookHemisphere,
         "page 2.5.7-19,21.",
         Lines({{QStringLiteral("Buoyancy-induced laminar flow in open-ended, vertical channel of length L formed between parallel "
                                "plates spaced distance s."),
                 QStringLiteral("Constant plate heat flux. Fluid properties evaluated at average of T|wall and T|bulk temperatures."),
                 QString(), kChannelEquation, QString(), QStringLiteral("where,"), QStringLiteral("A = 1/12, C = 0.437 and ")},
                kPlateChannelEnd})},
        {"Inside Vertical Cylinder, Constant Temperature", 10, "Cylinder diameter", "Cylinder", "Fluid", kHandbookHemisphere,
         "page 2.5.7-19,21.",
         {QStringLiteral("Buoyancy-induced laminar flow in open-ended, vertical cylinder of length L.  Constant cylinder temperature."),
          QStringLiteral("Fluid properties evaluated at average of T|wall and T|bulk temperatures."), QString(), kChannelEquation, QString(),
          QStringLiteral("where,"), QStringLiteral("A = 1/128, C = 0.492 and "),
          QStringLiteral("s is the characteristic length, the cylinder inside diameter, and"), QStringLiteral("L is the vertical cylinder length.")}},
        {"Inside Vertical Cylinder, Constant Heat Flux", 11, "Cylinder diameter", "Cylinder", "Fluid", kHandbookHemisphere,
         "page 2.5.7-19,21.",
         {QStringLiteral("Buoyancy-induced laminar flow in open-ended, vertical cylinder of length L.  Constant heat flux to cylinder.  "
                         "Fluid"),
          QStringLiteral("properties evaluated at average of T|wall and T|bulk temperatures."), QString(), kChannelEquation, QString(),
          QStringLiteral("where,"), QStringLiteral("A = 1/64, C = 0.437 and "),
          QStringLiteral("b is the characteristic length, the cylinder inside diameter, and"), QStringLiteral("L is the vertical cylinder length.")}},
        {"Enclosed Gas Space Between Horizontal Walls", 12, "Gap space between walls", "Bottom Wall", "Top Wall", kKreith, " pp 402.",
         {QStringLiteral("Free convection heat transfer in an enclosed air space between horizontal walls, spacing h."),
          QStringLiteral("Horizontal walls at temperatures T|top and T|bottom.  Characteristic length = gap between walls, h."), QString(),
          QStringLiteral("Laminar: 10,000 < Gr < 400,000"), QStringLiteral("Nu = 0.195 Gr^0.25"), QString(), QStringLiteral("Turbulent: Gr > 400,000"),
          QStringLiteral("Nu = 0.068 Gr^(1/3)"), QString(), QStringLiteral("Fluid limited to air.")}},
        {"Enclosed Gas Space Between Vertical Walls", 13, "Gap space between walls", "Right Wall", "Left Wall", kKreith, " pp 402.",
         {QStringLiteral("Free convection heat transfer in an enclosed air space between vertical walls, spacing h."),
          QStringLiteral("Vertical walls at temperatures T|left and T|right."), QStringLiteral("Characteristic length = gap between walls, h."),
          QStringLiteral("Wall height, L."), QString(), QStringLiteral("Laminar: 2,000 < Gr < 20,000"),
          QStringLiteral("Nu = 0.18 Gr^0.25 (h/L)^(1/9)"), QString(), QStringLiteral("Turbulent: 2E+04 < Gr < 1.1E+07"),
          QStringLiteral("Nu = 0.065 Gr^(1/3) (h/L)^(1/9)"), QString(), QStringLiteral("Fluid limited to air.")}},
    };
    return entries;
}

}  // namespace

std::span<const FreeConvectionEntry> FreeConvectionEntries(int geometryClass) {
    switch (geometryClass) {
        case 0: return Plates();
        case 1: return Cylinders();
        case 2: return HorizontalPlates();
        case 3: return Enclosures();
        default: return {};
    }
}

const FreeConvectionEntry* FindFreeConvectionEntry(const QString& text) {
    for (int c = 0; c < 4; ++c)
        for (const FreeConvectionEntry& e : FreeConvectionEntries(c))
            if (text == QLatin1String(e.text)) return &e;
    return nullptr;
}

}  // namespace kaw::heattransfer
