#pragma once
// Checks a window runs on one text box when it loses focus: each reads the number in the box,
// refuses what cannot be physical (a beep and an exclamation message; the focus goes back to the
// box with its text selected when the box is enabled and visible) and otherwise rewrites the box
// with the number in its plain form. An empty box is accepted as it is.
//
// The window passes its box through IEntryBox (the QLineEdit and the unit combo beside it).
#include <QString>

#include <cstdint>

namespace kaw::pipesizing {

class IEntryBox {
public:
    virtual ~IEntryBox() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString UnitsText() const = 0;          // the text of the box's unit combo ("" when none)
    virtual bool IsEnabledAndVisible() const = 0;
    virtual void FocusAndSelectAll() = 0;
};

// Ambient temperature (compressible window), on lost focus and on a change of its unit. Refuses text
// that is not a number ("Improper entry for temperature.", the text stays) and a temperature below
// absolute zero ("Negative absolute temperatures are not physically possible. Please enter a new
// temperature.", the box is emptied). valid becomes 0 on a refusal, else keeps its value.
// Titled GLOBAL.ProgramTitle.
void CheckTemperatureEntry(IEntryBox& box, int16_t& valid);
// The fluid properties dialog's fluid temperature: as CheckTemperatureEntry.
void CheckFluidTemperatureEntry(IEntryBox& box, int16_t& valid);
// Pressure, atmospheric pressure, vapour pressure of the fluid properties dialog, named `name`.
// A negative value is converted to psia from the box's unit; below 0 psia it is refused.
void CheckPressureEntry(IEntryBox& box, const QString& name, int16_t& valid);
// A value that must not be below `limit` (rule 0) or must be above it (rule 1); after a refusal a
// negative value is replaced by its magnitude. Titled GLOBAL.MessageTitle.
void CheckValueEntry(IEntryBox& box, const QString& name, float limit, int rule);

}  // namespace kaw::pipesizing
