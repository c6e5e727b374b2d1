#pragma once
// The print set-up of the heat-transfer printouts: the printer font and, before a print, which of
// the five sections go on paper. Loaded once, hidden, by the menu; afterwards only shown (modal)
// and hidden, so its choices carry over. Results go back through PrinterFontName,
// PrintSectionFlags and PrintMode (3 after Cancel). It has no close box, and neither Escape nor
// Enter presses a button (platform::Dialog): it closes by Use or Cancel alone.
#include "platform/Dialog.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace kaw::heattransfer {

class ZORO_PrintSetup : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_PrintSetup(QWidget* parent = nullptr);

    void Form_Activate();
    void lstMatchFonts_Click();
    void UseButton_Click();
    void CancelButton_Click();
    // Refills the font list from the printer and preselects a font.
    void ListPrinterFonts();

    QListWidget* lstMatchFonts() const { return fonts_; }
    QCheckBox* Check1(int i) const { return checks_[i]; }

protected:
    void reject() override { CancelButton_Click(); }

private:
    void Form_Load();

    QListWidget* fonts_ = nullptr;
    QGroupBox* output_ = nullptr;
    QCheckBox* checks_[5] = {};
    QPushButton* use_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kaw::heattransfer
