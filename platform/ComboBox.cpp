#include "platform/ComboBox.h"

#include "core/RunTimeError.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>

#include <algorithm>

namespace kaw::platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    QAbstractItemModel* m = model();
    // QComboBox reacts to these signals first (it connected at construction); the flags below make
    // the index changes it makes while rows come and go invisible to Click.
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        ++changingRows_;
        indexBeforeInsert_ = currentIndex();
    });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] {
        --changingRows_;
        if (indexBeforeInsert_ == -1 && currentIndex() != -1) {
            const QSignalBlocker block(this);
            setCurrentIndex(-1);
        }
        lastIndex_ = currentIndex();
    });
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { ++changingRows_; });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] {
        --changingRows_;
        lastIndex_ = currentIndex();
    });
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++changingRows_; });
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        --changingRows_;
        lastIndex_ = currentIndex();
    });
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::OnCurrentIndexChanged);
}

QSize ComboBox::minimumSizeHint() const {
    QSize least = QComboBox::minimumSizeHint();
    if (sizeAdjustPolicy() == QComboBox::AdjustToContents) least.setWidth(std::max(least.width(), sizeHint().width()));
    return least;
}

void ComboBox::OnCurrentIndexChanged(int index) {
    if (filling_ > 0 || changingRows_ > 0) return;
    if (index == lastIndex_) return;
    lastIndex_ = index;
    if (index >= 0) emit Click(index);
}

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) throw RunTimeError::InvalidPropertyValue();
    setCurrentIndex(index);
}

void ComboBox::SelectAndClick(int index) {
    if (index < -1 || index >= count()) throw RunTimeError::InvalidPropertyValue();
    if (index != currentIndex()) {
        setCurrentIndex(index);
        return;
    }
    lastIndex_ = index;
    if (index >= 0) emit Click(index);
}

void ComboBox::SelectWithoutClick(int index) {
    if (index < -1 || index >= count()) throw RunTimeError::InvalidPropertyValue();
    FillGuard guard(*this);
    setCurrentIndex(index);
}

}  // namespace kaw::platform
