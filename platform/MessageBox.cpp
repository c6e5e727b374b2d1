#include "platform/MessageBox.h"

#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace kaw::platform {
namespace {
MessagePresenter& messagePresenter() {
    static MessagePresenter p;
    return p;
}
InputPresenter& inputPresenter() {
    static InputPresenter p;
    return p;
}
BeepPresenter& beepPresenter() {
    static BeepPresenter p;
    return p;
}
struct OpenScope {
    const MessageOwnerScope* scope;
    QPointer<QObject> owner;
};
std::vector<OpenScope>& ownerScopes() {
    static std::vector<OpenScope> scopes;
    return scopes;
}
}  // namespace

MessageOwnerScope::MessageOwnerScope(QObject* owner) { ownerScopes().push_back({this, owner}); }

MessageOwnerScope::~MessageOwnerScope() {
    // A scope held by a window may end out of order: each removes its own entry.
    std::vector<OpenScope>& scopes = ownerScopes();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        if (it->scope == this) {
            scopes.erase(std::next(it).base());
            return;
        }
}

QObject* ScopedMessageOwner() {
    const std::vector<OpenScope>& scopes = ownerScopes();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        if (it->owner) return it->owner.data();
    return nullptr;
}

void Beep() {
    if (beepPresenter()) beepPresenter()();
}

BeepPresenter SetBeepPresenter(BeepPresenter presenter) {
    return std::exchange(beepPresenter(), std::move(presenter));
}

int DefaultAnswer(Buttons buttons, int defaultButton) {
    static constexpr int kSets[6][3] = {
        {AnswerOk, AnswerOk, AnswerOk},
        {AnswerOk, AnswerCancel, AnswerCancel},
        {AnswerAbort, AnswerRetry, AnswerIgnore},
        {AnswerYes, AnswerNo, AnswerCancel},
        {AnswerYes, AnswerNo, AnswerNo},
        {AnswerRetry, AnswerCancel, AnswerCancel},
    };
    const int set = static_cast<int>(buttons);
    const int index = (defaultButton >= 1 && defaultButton <= 3) ? defaultButton - 1 : 0;
    return (set >= 0 && set < 6) ? kSets[set][index] : AnswerOk;
}

int ShowMessage(const MessageRequest& request) {
    if (messagePresenter()) {
        MessageRequest owned = request;
        if (!owned.owner) owned.owner = ScopedMessageOwner();
        return messagePresenter()(owned);
    }
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(request.title), qUtf8Printable(request.text));
    return DefaultAnswer(request.buttons, request.defaultButton);
}

int ShowMessage(const QString& text, const QString& title, Buttons buttons, Icon icon, int defaultButton) {
    return ShowMessage(MessageRequest{text, title, buttons, icon, defaultButton});
}

InputAnswer InputPrompt(const QString& prompt, const QString& title, const QString& defaultText) {
    if (inputPresenter()) return inputPresenter()(InputRequest{prompt, title, defaultText, ScopedMessageOwner()});
    return InputAnswer{QString(), false};
}

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    return std::exchange(messagePresenter(), std::move(presenter));
}

InputPresenter SetInputPresenter(InputPresenter presenter) {
    return std::exchange(inputPresenter(), std::move(presenter));
}

}  // namespace kaw::platform
