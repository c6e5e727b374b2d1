#include "compressible/FluidEditing.h"

#include "compressible/RawDataFile.h"
#include "fluids/DatabaseFile.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"

namespace kaw::compressible {

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kRule = QString(32, u'=');

// The four property polynomials of the listing, in its order.
struct PropertyBlock {
    const char* heading;
    const char* symbol;
    const char* graphChoice;
    bool alwaysShown;
    const QString fluids::CompressibleFluidRecord::*units;
    const std::array<float, 5> fluids::CompressibleFluidRecord::*constants;
};
using R = fluids::CompressibleFluidRecord;
const PropertyBlock kBlocks[] = {
    {"Dynamic Viscosity:", "Mu", "Dynamic Viscosity", true, &R::ViscosityUnits, &R::ViscosityCoefficients},
    {"Thermal Conductivity:", "k", "Thermal Conductivity", false, &R::ConductivityUnits, &R::ConductivityCoefficients},
    {"Specific Heat constant pressure:", "cp", "Specific Heat", false, &R::SpecificHeatUnits,
     &R::SpecificHeatCoefficients},
    {"Sonic Speed:", "a", "Sonic Speed", false, &R::SonicSpeedUnits, &R::SonicSpeedCoefficients},
};

void AppendConstants(QStringList& lines, const std::array<float, 5>& c) {
    static const char* const kNames[] = {"a= \t", "b= \t", "c= \t", "d= \t", "e= \t"};
    for (int k = 0; k < 5; ++k) lines << QString::fromLatin1(kNames[k]) + NumberText(c[k]);
}

}  // namespace

fluids::CompressibleFluidRecord NewFluidRecord() {
    fluids::CompressibleFluidRecord r;
    r.EquationOfState = kNewFluidEquationOfState;
    r.EnthalpyModel = kNewFluidEnthalpyModel;
    r.SonicSpeedModel = kNewFluidSonicSpeedModel;
    return r;
}

bool AllCoefficientsZero(std::span<const float> values, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (values[static_cast<size_t>(i)] != 0.0f) return false;
    return true;
}

QString NumberText(float value) { return fluids::DatabaseNumberText(value); }

QString FitConstantText(float value) { return shell::FormatByPicture(value, QStringLiteral("0.0000E+00")); }

float KeptFitConstant(float value) { return shell::TextToSingle(FitConstantText(value)); }

PropertyListing ListFluidProperties(const fluids::CompressibleFluidRecord& f) {
    PropertyListing out;
    QStringList& l = out.lines;
    const QString t = f.TemperatureUnits;
    l << "Max Temperature= " + NumberText(f.MaxTemp) + " " + t;
    l << "Min Temperature= " + NumberText(f.MinTemp) + " " + t;
    l << kBlank;
    l << "Molecular Weight= " + NumberText(f.MolecularWeight) + " amu";
    if (f.Z > 0) l << "Compressibility Factor (Z)= " + NumberText(f.Z);
    if (!f.TcUnits.isEmpty()) l << "Critical Temperature (Tc)= " + NumberText(f.Tc) + " " + f.TcUnits;
    if (!f.PcUnits.isEmpty()) l << "Critical Pressure (Pc)= " + NumberText(f.Pc) + " " + f.PcUnits;
    if (f.AcentricFactor != 0) l << "Acentric Factor (omega)= " + NumberText(f.AcentricFactor);
    l << kBlank;

    for (const PropertyBlock& b : kBlocks) {
        const std::array<float, 5>& c = f.*b.constants;
        const bool data = b.alwaysShown || !AllCoefficientsZero(c, 0, 4);
        l << kRule << QString::fromLatin1(b.heading);
        if (data) {
            const QString symbol = QString::fromLatin1(b.symbol);
            l << symbol + " (" + f.*b.units + ") vs. Temperature (" + t + ")";
            l << symbol + "(T) = a + bT + cT^2 + dT^3 + eT^4";
            AppendConstants(l, c);
            out.graphChoices << GraphChoice{QString::fromLatin1(b.graphChoice), 0};
        } else {
            l << QStringLiteral("No data");
        }
        l << kBlank;
    }

    l << kRule << QStringLiteral("Enthalpy:");
    if (f.RefEnthalpy > kNoReferenceStateLimit) {
        l << "Reference Enthalpy " + NumberText(f.RefEnthalpy) + " " + f.EnthalpyUnits;
        l << "at Reference Temperature " + NumberText(f.RefTemperature) + " " + t;
    }
    l << kBlank;
    l << "h (" + f.EnthalpyUnits + ") vs. Temperature (" + t + ")";
    l << QStringLiteral("h(P,T) = a + bT + cT^2 + dT^3 + eT^4");
    for (int c = 0; c < 10 && f.EnthalpyCurvePressure[c] > 0; ++c) {
        const QString at = NumberText(f.EnthalpyCurvePressure[c]) + " " + f.Pressure_EnthalpyUnits;
        l << "at P= " + at;
        AppendConstants(l, f.EnthalpyCurveCoefficients[c]);
        l << kBlank;
        out.graphChoices << GraphChoice{"Enthalpy at " + at, c};
    }
    return out;
}

PropertyListing ListSteamLibrary(const QString& name) { return PropertyListing{{name}, {}}; }

PropertySweep SweepProperty(float minimum, float maximum, const std::function<float(float)>& valueAt) {
    PropertySweep s;
    const float step = (maximum - minimum) / 50.0f;
    int point = 0;  // 0-based current point
    float t = minimum;
    float v = 0;
    for (int count = 0; count < kSweepPoints && (step >= 0 ? t <= maximum : t >= maximum); ++count) {
        if (t > minimum && point < kSweepPoints - 1) ++point;
        v = valueAt(t);
        if (v < -9999.0f) break;
        s.value[point] = v;
        s.temperature[point] = t;
        t = t + step;
    }
    for (int k = point + 1; k < kSweepPoints; ++k) {
        s.value[k] = v;
        s.temperature[k] = t;
    }
    s.drawn = v > -9999.0f;
    return s;
}

void SortEnthalpyCurves(EnthalpyTableRows& rows, QStringList& entries) {
    auto pressure = [&rows](int row) { return shell::TextToSingle(rows[row - 1][0]); };
    std::array<float, 11> p{};
    int n = 0;
    while (n < 10 && pressure(n + 1) > 0) {
        p[n + 1] = pressure(n + 1);
        ++n;
    }
    if (n == 0) return;
    shell::SortSingleArray(p, static_cast<int16_t>(n));
    for (int i = 1; i <= n; ++i) {
        const float low = p[i] * 0.9999f, high = p[i] * 1.0001f;
        int r = i;
        while (r <= n && !(pressure(r) > low && pressure(r) < high)) ++r;
        if (r > n || r == i) continue;
        std::swap(rows[i - 1], rows[r - 1]);
        if (i - 1 < entries.size() && r - 1 < entries.size()) entries.swapItemsAt(i - 1, r - 1);
    }
}

QString EnthalpyEntryReference(const QString& entry, const QString& pressureText) {
    if (entry.isEmpty()) return QString();
    return entry.mid(pressureText.trimmed().size());
}

QString StoredEnthalpyEntry(float pressure, const QString& reference) {
    return reference.isEmpty() ? QString() : NumberText(pressure) + reference;
}

QString StoredEntryReference(const QString& entry, float pressure) {
    if (entry.isEmpty()) return QString();
    // The longest prefix that reads as the pressure: "100.0" + "011/h.txt", not "100." + "0011/h.txt".
    for (int k = int(entry.size()) - 4; k >= 1; --k) {
        const auto prefix = shell::FileTextToSingle(entry.left(k));
        if (prefix && *prefix == pressure && ParseRawDataReference(entry.mid(k))) return entry.mid(k);
    }
    return entry.mid(NumberText(pressure).size());
}

}  // namespace kaw::compressible
