#pragma once
// What a window test of a small calculator adds to the launcher's window-test hands: its results
// saved through the calculators' save dialog (Overwrite or Append, a file name, OK).
#include "app/testing/ToolWindowTest.h"
#include "platform/testing/Clicks.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace kaw::calculators::testing {

template <typename Form>
class CalculatorWindowDriver : public app::testing::ToolWindowTest<Form> {
protected:
    using app::testing::ToolWindowTest<Form>::choose;

    // Chooses "Save Results to File...", and runs `person` on the modal dialog while it is open.
    template <typename Dialog>
    void SaveWith(const std::function<void(Dialog*)>& person) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QCoreApplication::processEvents();  // the dialog settles as it is shown
            ran = true;
            person(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the save dialog is still open";
                dialog->reject();
            }
        });
        choose(QStringLiteral("MNU_FileFile"));
        EXPECT_TRUE(ran);
    }
    // In the save dialog: Overwrite (0) or Append (1), the path, then OK.
    static void SaveAs(QDialog* dialog, int mode, const QString& path = QString()) {
        auto* option = dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_%1").arg(mode));
        ASSERT_NE(option, nullptr);
        ASSERT_TRUE(platform::testing::ChooseOption(option));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"));
        if (!path.isEmpty()) {
            file->selectAll();
            QTest::keyClicks(file, path);
            ASSERT_EQ(file->text(), path);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BTN_OK")), Qt::LeftButton);
    }
};

}  // namespace kaw::calculators::testing
