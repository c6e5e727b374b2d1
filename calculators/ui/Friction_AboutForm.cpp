#include "calculators/ui/Friction_AboutForm.h"

namespace kaw::calculators {

Friction_AboutForm::Friction_AboutForm(bool onTop, QWidget* parent)
    : CalculatorAboutForm(QStringLiteral("Friction_AboutForm"), QStringLiteral("About Friction Factor Calculator"),
                          QStringLiteral(":/images/friction.svg"),
                          {QStringLiteral("Friction Factor Calculator Version 2.0"),
                           QStringLiteral("Copyright \u00A9 2024 Corvane. All rights reserved."), QString(),
                           QStringLiteral("The friction factors and the Moody chart of this calculator come"),
                           QStringLiteral("from published correlations and serve as an aid to engineers."),
                           QStringLiteral("Check every result by an independent method before relying on"),
                           QStringLiteral("it; Corvane accepts no liability for the use of this software.")},
                          onTop, parent) {}

}  // namespace kaw::calculators
