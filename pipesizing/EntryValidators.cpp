#include "pipesizing/EntryValidators.h"

#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/Conversion.h"

#include <cmath>
#include <optional>

namespace kaw::pipesizing {

namespace {

void Refuse(IEntryBox& /*box*/, const QString& message, const QString& title) {
    platform::Beep();
    platform::ShowMessage(message, title, platform::Buttons::Ok, platform::Icon::Exclamation);
}

void ReturnFocus(IEntryBox& box) {
    if (box.IsEnabledAndVisible()) box.FocusAndSelectAll();
}

// The plain text of a number as a box shows it (the locale's decimal separator).
QString Plain(float value) { return shell::SingleToText(value).trimmed(); }

void CheckTemperature(IEntryBox& box, int16_t& valid) {
    const QString text = box.Text();
    if (text.trimmed().isEmpty()) return;
    const QString& title = shell::GLOBAL.ProgramTitle;
    // Text that is no number is refused (a reader that turned it into 0 deg. would accept it).
    const std::optional<float> value = shell::LocaleTextToSingle(text);
    if (!value) {
        Refuse(box, QStringLiteral("Improper entry for temperature."), title);
        valid = 0;
        ReturnFocus(box);
        return;
    }
    if (units::ConvertTemperature(*value, box.UnitsText(), QStringLiteral("deg. R")) >= 0) {
        box.SetText(Plain(*value));
        return;
    }
    Refuse(box, QStringLiteral("Negative absolute temperatures are not physically possible. Please enter a new temperature."), title);
    valid = 0;
    box.SetText(QString());
    ReturnFocus(box);
}

}  // namespace

void CheckTemperatureEntry(IEntryBox& box, int16_t& valid) { CheckTemperature(box, valid); }

void CheckFluidTemperatureEntry(IEntryBox& box, int16_t& valid) { CheckTemperature(box, valid); }

void CheckPressureEntry(IEntryBox& box, const QString& name, int16_t& valid) {
    const QString text = box.Text();
    if (text.trimmed().isEmpty()) return;
    const QString& title = shell::GLOBAL.ProgramTitle;
    const std::optional<float> value = shell::LocaleTextToSingle(text);
    if (!value) {
        Refuse(box, QStringLiteral("Improper entry for pressure."), title);
        valid = 0;
        ReturnFocus(box);
        return;
    }
    if (*value >= 0 || units::ConvertPressure(*value, box.UnitsText(), QStringLiteral("psia")) >= 0) {
        box.SetText(Plain(*value));
        return;
    }
    Refuse(box,
           QStringLiteral("Negative absolute pressures are not physically possible.\r\n Please enter a new pressure for the ") + name +
               QStringLiteral("."),
           title);
    valid = 0;
    box.SetText(QString());
    ReturnFocus(box);
}

void CheckValueEntry(IEntryBox& box, const QString& name, float limit, int rule) {
    const QString text = box.Text();
    if (text.trimmed().isEmpty()) return;
    const QString& title = shell::GLOBAL.MessageTitle;
    bool failed = false;
    const float value = shell::TextToSingle(text, false, false, &failed);
    QString message;
    if (failed) message = QStringLiteral("Improper entry for ") + name + QStringLiteral(".");
    else if (rule == 0 && value < limit)
        message = QStringLiteral("A negative ") + name + QStringLiteral(" is not physically possible. Please enter a new ") + name +
                  QStringLiteral(" that is non-negative.");
    else if (rule == 1 && !(value > limit))
        message = QStringLiteral("The ") + name + QStringLiteral(" must be greater than zero. Please enter a new ") + name + QStringLiteral(".");
    if (message.isEmpty()) {
        box.SetText(Plain(value));
        return;
    }
    Refuse(box, message, title);
    if (!failed && value < 0) box.SetText(Plain(std::fabs(value)));
    ReturnFocus(box);
}

}  // namespace kaw::pipesizing
