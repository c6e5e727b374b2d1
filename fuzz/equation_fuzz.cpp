// The equation evaluator over any expression text (a stored fluid's property equations are read
// from outside files): at several temperatures, twice, so the cached parser is used as well.
#include "fluids/Equation.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kaw::fluids::EquationEvaluator;
    const QString expression = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    EquationEvaluator& evaluator = EquationEvaluator::Instance();
    for (int pass = 0; pass < 2; ++pass)
        for (double t : {-459.67, 0.0, 68.0, 1.0e6}) (void)evaluator.Evaluate(expression, t);
    evaluator.ClearExpression();
    return 0;
}
