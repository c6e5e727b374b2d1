#include "platform/OptionArray.h"

#include "core/RunTimeError.h"

namespace kaw::platform {

OptionArray::OptionArray(QWidget* parent, const QString& name, int count, const QStringList& captions)
    : QObject(parent), group_(new QButtonGroup(this)) {
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(captions.value(i), parent);
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        buttons_.append(button);
    }
    Connect();
}

OptionArray::OptionArray(QObject* owner, const QList<QRadioButton*>& buttons, const QString& name)
    : QObject(owner), group_(new QButtonGroup(this)), buttons_(buttons) {
    if (!name.isEmpty())
        for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    Connect();
}

void OptionArray::Connect() {
    group_->setExclusive(true);
    for (int i = 0; i < buttons_.size(); ++i) group_->addButton(buttons_[i], i);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit Click(id);
    });
}

void OptionArray::SetValue(int index) {
    if (index < 0 || index >= buttons_.size()) throw RunTimeError::InvalidPropertyValue();
    buttons_[index]->setChecked(true);
}

}  // namespace kaw::platform
