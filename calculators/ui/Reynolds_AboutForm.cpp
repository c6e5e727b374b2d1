#include "calculators/ui/Reynolds_AboutForm.h"

namespace kaw::calculators {

Reynolds_AboutForm::Reynolds_AboutForm(bool onTop, QWidget* parent)
    : CalculatorAboutForm(QStringLiteral("Reynolds_AboutForm"), QStringLiteral("About Reynolds Number Calculator"),
                          QStringLiteral(":/images/reynolds.svg"),
                          {QStringLiteral("Reynolds Number Calculator Version 2.0"),
                           QStringLiteral("Copyright (C) Corvane. All rights reserved."), QString(),
                           QStringLiteral("This calculator is offered as an aid to engineers. Its results"),
                           QStringLiteral("are only as good as the inputs and units given to it: check"),
                           QStringLiteral("them by independent methods before relying on them. Corvane"),
                           QStringLiteral("accepts no liability for the use of this software.")},
                          onTop, parent) {}

}  // namespace kaw::calculators
