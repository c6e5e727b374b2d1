#include "heattransfer/HeatTransferBlock.h"

namespace kaw::heattransfer {

HeatTransferBlock HT;

void ResetHeatTransferBlock() { HT = HeatTransferBlock{}; }

double DisplayedCoefficient() {
    const double factor = HT.CoefficientUnitFactor.IsEmpty() ? 1.0 : HT.CoefficientUnitFactor.Number();
    return CheckedDivide(HT.CoefficientValue.Number(), factor);
}

int GraphSweep(double lo, double hi, const SweepPointFunction& point) {
    const double factor = HT.CoefficientUnitFactor.IsEmpty() ? 1.0 : HT.CoefficientUnitFactor.Number();
    double largest = 0;
    for (int i = 1; i <= kSweepPoints; ++i) {
        const double x = lo + (i - 1) * (hi - lo) / (kSweepPoints - 1);
        HT.GraphAbscissaValues[i] = x;
        const std::optional<SweepPoint> p = point(i, x);
        if (!p) return i - 1;
        HT.GraphNusseltValues[i] = p->nusselt;
        if (p->nusselt > largest) {
            largest = p->nusselt;
            HT.GraphPointCount = static_cast<int16_t>(i);
        }
        HT.GraphCoefficientValues[i] = CheckedDivide(p->coefficient, factor);
    }
    return kSweepPoints;
}

CorrelationFamily FamilyOfTitle(const QString& title) {
    if (title.startsWith(QStringLiteral("Forced Conv"))) return CorrelationFamily::ForcedConvection;
    if (title.startsWith(QStringLiteral("Free Conv"))) return CorrelationFamily::FreeConvection;
    if (title.startsWith(QStringLiteral("Condensat"))) return CorrelationFamily::Condensation;
    return CorrelationFamily::Unknown;
}

}  // namespace kaw::heattransfer
