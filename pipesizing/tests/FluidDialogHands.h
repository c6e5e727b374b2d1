#pragma once
// A person's hands at "System Properties": the window's "Specify Fluid Properties..." button
// clicked, and the open dialog worked by the test's body.
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PSU_PipeForm.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace kaw::pipesizing::testing {

// Clicks the button (it must be enabled) and runs the body on the open dialog, which the body ends
// with OK or Cancel; a dialog still open afterwards is cancelled, so a failure cannot hang.
inline void WithFluidDialog(PSU_PipeForm* w, const std::function<void(PSU_FluidPropertiesForm&)>& body) {
    ASSERT_TRUE(w->BTN_FluidProperties->isEnabled());
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<PSU_FluidPropertiesForm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        ran = true;
        QApplication::setActiveWindow(d);
        body(*d);
        if (d->isVisible()) d->reject();
    });
    QTest::mouseClick(w->BTN_FluidProperties, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

}  // namespace kaw::pipesizing::testing
