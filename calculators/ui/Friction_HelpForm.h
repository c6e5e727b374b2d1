#pragma once
// Friction_HelpForm: "Friction Factor Calculator Info", the calculator's fixed explanatory text
// (moving the cursor, copying the results, the solution method), printed into the picture
// PIC_Text, which is taller than the window; the scroll bar VSC_Text (0 to 15) moves it up a line
// per step. One window for the program, shown modeless.
#include <QMainWindow>
#include <QStringList>

class QScrollBar;

namespace kaw::platform { class PictureBox; }

namespace kaw::calculators {

class Friction_HelpForm : public QMainWindow {
    Q_OBJECT
public:
    explicit Friction_HelpForm(bool onTop, QWidget* parent = nullptr);

    // The 33 lines as printed (a numbered line with its number, a column-6 line without indent).
    const QStringList& Lines() const { return lines_; }
    platform::PictureBox* PIC_Text() const { return text_; }
    QScrollBar* VSC_Text() const { return scroll_; }

    void VSC_Text_Change(int value);
    void MNU_FileExit_Click() { close(); }

private:
    void Form_Load(bool onTop);
    void PrintText();

    platform::PictureBox* text_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QStringList lines_;
};

// Shows the program's info window (loading it when it is not open) and brings it forward.
Friction_HelpForm* ShowFrictionInfo(bool onTop);
Friction_HelpForm* FrictionInfoWindow();

}  // namespace kaw::calculators
