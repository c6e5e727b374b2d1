#pragma once
// The one seam for every message box and input prompt of kaw.
//
// Engineering code and windows call ShowMessage / InputPrompt; what answers depends on who is
// installed: the windowed program installs a presenter that shows a real QMessageBox
// (platform/MessageBoxWidgets), tests install a MessageRecorder that records each box and answers it.
// With nothing installed (a library used without a GUI) the box is written to stderr and answered
// with its default button, so nothing ever blocks.
#include <QPointer>
#include <QString>
#include <functional>

namespace kaw::platform {

// Button sets and icons, numbered as the message-box style values of the original desktop toolkit.
enum class Buttons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };

// The button pressed.
enum Answer : int { AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

struct MessageRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1 = first button of the set, 2 = second, 3 = third
    // The window the box belongs to: it is centred on it and the answer returns there. Null: the
    // innermost MessageOwnerScope's window, else the active window.
    QPointer<QObject> owner = {};
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    QPointer<QObject> owner = {};  // as MessageRequest::owner
};
// The text typed, and whether the prompt was accepted (OK) rather than cancelled.
struct InputAnswer {
    QString text;
    bool accepted = false;
};

using MessagePresenter = std::function<int(const MessageRequest&)>;
using InputPresenter = std::function<InputAnswer(const InputRequest&)>;

// Shows a message box; returns the Answer of the button pressed.
int ShowMessage(const QString& text, const QString& title, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                int defaultButton = 1);
int ShowMessage(const MessageRequest& request);

// Shows an input prompt. A cancelled prompt gives accepted == false and an empty text.
InputAnswer InputPrompt(const QString& prompt, const QString& title, const QString& defaultText = QString());

// While it lives, the boxes and prompts that name no owner belong to `owner` (a window): a tool's
// run window opens one for the tool's window, so that a message of the run belongs to the window the
// person works in and not to the run window, which closes under it. Scopes nest; the innermost
// one whose window still exists decides.
class MessageOwnerScope {
public:
    explicit MessageOwnerScope(QObject* owner);
    ~MessageOwnerScope();
    MessageOwnerScope(const MessageOwnerScope&) = delete;
    MessageOwnerScope& operator=(const MessageOwnerScope&) = delete;
};
// The owner the innermost open scope gives (null when none is open).
QObject* ScopedMessageOwner();

// The answer of a set's default button, as the unattended path returns it.
int DefaultAnswer(Buttons buttons, int defaultButton);

// Installs the presenters; an empty function restores the unattended default. Returns the previous one.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);
InputPresenter SetInputPresenter(InputPresenter presenter);

// The system beep that accompanies a refused entry. Unattended: silent. The GUI installs the
// desktop beep; the MessageRecorder counts beeps.
using BeepPresenter = std::function<void()>;
void Beep();
BeepPresenter SetBeepPresenter(BeepPresenter presenter);

}  // namespace kaw::platform
