#pragma once
// The entry checks of pipesizing/EntryValidators.h over a text box of the fluid dialogs and the unit
// list beside it, and their lost-focus hook.
#include "pipesizing/EntryValidators.h"
#include "platform/LostFocus.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace kaw::pipesizing {

class LineEntryBox : public IEntryBox {
public:
    LineEntryBox(QLineEdit* box, const QComboBox* units) : box_(box), units_(units) {}
    QString Text() const override { return box_->text(); }
    void SetText(const QString& text) override { box_->setText(text); }
    QString UnitsText() const override { return units_ ? units_->currentText() : QString(); }
    bool IsEnabledAndVisible() const override { return box_->isEnabled() && box_->isVisible(); }
    void FocusAndSelectAll() override {
        box_->setFocus(Qt::OtherFocusReason);
        box_->selectAll();
    }

private:
    QLineEdit* box_;
    const QComboBox* units_;
};

inline void OnEntryLostFocus(QLineEdit* box, std::function<void()> handler) { platform::OnLostFocus(box, std::move(handler)); }

}  // namespace kaw::pipesizing
