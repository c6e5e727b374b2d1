#pragma once
// The heat-transfer menu: the tool's entry window (launcher tile 2). It opens one calculator at a
// time (choosing one unloads the other three and hides the menu), the printer font set-up, the
// instructions and the about box. A calculator that is not in this build keeps its button
// disabled.
#include <QMainWindow>

class QAction;
class QPushButton;

namespace kaw::heattransfer {

enum class Calculator : int;

class ZORO_Launcher : public QMainWindow {
    Q_OBJECT
public:
    ZORO_Launcher();
    ~ZORO_Launcher() override;

    void CondButton_Click();
    void FCExternalButton_Click();
    void FCInternalButton_Click();
    void NatlConvectionButton_Click();
    void DefineFont_Click();
    void Instructions_Click();
    void About_Click();
    void Exit_Click();

    // Enables each calculator's button exactly when the calculator is registered.
    void UpdateCalculatorButtons();

private:
    void Form_Load();
    void OpenCalculator(Calculator chosen);

    QPushButton* buttons_[4] = {};
};

}  // namespace kaw::heattransfer
