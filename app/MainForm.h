#pragma once
// MainForm: the launcher of kaw. Its load runs the start-up sequence that prepares what every tool
// shares; it then offers eight tiles, one per tool, and Help, About and Exit. Closing it in any
// way ends the program.
#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace kaw::app {

class MainForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load (the start-up sequence).
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // A click anywhere on a tile opens its tool: the frame and the caption pass their index on.
    void IMG_Prog_Click(int index);
    void FRM_Prog_Click(int index);
    void LBL_ProgText_Click(int index);

    void BTN_Help_Click();
    void BTN_About_Click();
    void BTN_Exit_Click();

    // Ends the program: busy pointer, the shared objects released, every tool window destroyed
    // without its own closing steps, the launcher unloaded and the event loop left at once.
    void EndProgram();

    // Enables or disables each tile by whether its tool is registered (done at load; call again
    // after registering a tool later).
    void RefreshTiles();

    // For measuring start-up: end the program as soon as the launcher has been painted once.
    void setExitAfterFirstPaint(bool exit) { exitAfterFirstPaint_ = exit; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void Form_Load();

    QList<QFrame*> frmProg_;
    QList<QLabel*> imgProg_;
    QList<QLabel*> lblProgText_;
    QLabel* imgLogo_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
    QPushButton* btnAbout_ = nullptr;
    QPushButton* btnExit_ = nullptr;
    bool ending_ = false;
    bool exitAfterFirstPaint_ = false;
    bool painted_ = false;
};

// Releases the program-wide objects that the tools share (the unit families, last to first).
void ReleaseSharedObjects();

}  // namespace kaw::app
