#pragma once
// Friction_AboutForm: the about box of the friction factor calculator, its icon and its title,
// version, copyright and disclaimer lines printed into PIC_Text.
#include "calculators/ui/CalculatorAboutForm.h"

namespace kaw::calculators {

class Friction_AboutForm : public CalculatorAboutForm {
    Q_OBJECT
public:
    // onTop: the calculator's "Always On Top" mark, which the box copies.
    explicit Friction_AboutForm(bool onTop, QWidget* parent = nullptr);
};

}  // namespace kaw::calculators
