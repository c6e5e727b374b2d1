#include "heattransfer/EngineMessage.h"

#include "shell/Global.h"

namespace kaw::heattransfer {

QString FatalCalculationText() {
    return QStringLiteral(
        "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs.  If error persists, "
        "please document current input configuration and advise QVX.");
}

EngineMessage FatalError(const QString& text) {
    return {EngineMessage::Kind::Fatal, text, QString::fromLatin1(kFatalErrorTitle), platform::Icon::Information};
}

EngineMessage RangeWarning(const QString& text, const QString& title) {
    return {EngineMessage::Kind::Warning, text, title, platform::Icon::Exclamation};
}

EngineMessage Notice(const QString& text, const QString& title) {
    return {EngineMessage::Kind::Notice, text, title, platform::Icon::Information};
}

bool EngineMessageGate::Show(const EngineMessage& message, bool showWarnings) {
    switch (message.kind) {
        case EngineMessage::Kind::None: return false;
        case EngineMessage::Kind::Warning:
            if (!showWarnings) return false;
            break;
        case EngineMessage::Kind::Notice: break;
        case EngineMessage::Kind::Fatal:
            if (fatalShown_) return false;
            fatalShown_ = true;
            break;
    }
    shell::GLOBAL.MessageText = message.text;
    platform::ShowMessage(message.text, message.title, platform::Buttons::Ok, message.icon);
    return true;
}

}  // namespace kaw::heattransfer
