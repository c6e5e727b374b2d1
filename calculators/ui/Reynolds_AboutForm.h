#pragma once
// Reynolds_AboutForm: the about box of the Reynolds number calculator, its icon and its title,
// version, copyright and disclaimer lines printed into PIC_Text.
#include "calculators/ui/CalculatorAboutForm.h"

namespace kaw::calculators {

class Reynolds_AboutForm : public CalculatorAboutForm {
    Q_OBJECT
public:
    // onTop: the Reynolds window's "Always On Top" mark, which the box copies.
    explicit Reynolds_AboutForm(bool onTop, QWidget* parent = nullptr);
};

}  // namespace kaw::calculators
