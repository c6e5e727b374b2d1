#include "calculators/ui/Friction_HelpForm.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/ui/MenuItems.h"
#include "shell/ui/WindowHelpers.h"

#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>

namespace kaw::calculators {
namespace {

using platform::TwipsToPixels;

constexpr double kBodySize = 8.25;
constexpr double kHeadingSize = 12.0;

// One line of the text: a heading, a body line, a numbered line ("  1." then the text at column
// 6) or a body line at column 6.
struct InfoLine {
    enum class Kind { Body, Heading, Numbered, Column6 };
    Kind kind;
    const char* text;
    const char* number = "";
};

using K = InfoLine::Kind;
const InfoLine kInfo[] = {
    {K::Body, ""},
    {K::Heading, "Moving the Cursor"},
    {K::Body, ""},
    {K::Body, "The cursor can be moved around the calculator by 3 methods:"},
    {K::Numbered, "Placing the mouse in the desired box", "  1."},
    {K::Numbered, "Using the CTRL+arrow keys", "  2."},
    {K::Numbered, "Using the TAB and SHIFT+TAB keys", "  3."},
    {K::Body, ""},
    {K::Heading, "Copying the Results"},
    {K::Body, ""},
    {K::Body, "Copying any box can be performed by selecting the text and"},
    {K::Body, "hitting CTRL+C or choosing Copy from the Edit menu, or by"},
    {K::Body, "choosing the File Menu and copying everything to the clipboard."},
    {K::Body, ""},
    {K::Heading, "Solution Method"},
    {K::Body, ""},
    {K::Body, "The rough pipe friction factor solution is obtained from the"},
    {K::Body, "Colebrook-White equation, which is iterative:"},
    {K::Body, ""},
    {K::Column6, "u = eps/D + 9.35/(Re*f^0.5)"},
    {K::Column6, "f = [1.14 - 2*Log(u)]^-2"},
    {K::Body, ""},
    {K::Body, "Laminar pipe flow (Re < 2300) is solved from the laminar"},
    {K::Body, "friction factor relationship:"},
    {K::Body, ""},
    {K::Column6, "f = 64/Re"},
    {K::Body, ""},
    {K::Body, "Fully turbulent flow is assumed to exist for Re > 4000. For"},
    {K::Body, "transitional Reynolds numbers (2300 < Re < 4000) a linear"},
    {K::Body, "relationship is assumed for f. Friction factor correlations"},
    {K::Body, "in the transition region are less reliable, and should be used"},
    {K::Body, "with caution."},
    {K::Body, ""},
};

QPointer<Friction_HelpForm>& InfoWindow() {
    static QPointer<Friction_HelpForm> window;
    return window;
}

}  // namespace

Friction_HelpForm::Friction_HelpForm(bool onTop, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Friction_HelpForm"));
    setWindowTitle(QStringLiteral("Friction Factor Calculator Info"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    connect(shell::AddMenuItem(file, "E&xit", "MNU_FileExit"), &QAction::triggered, this,
            &Friction_HelpForm::MNU_FileExit_Click);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsToPixels(6615), TwipsToPixels(4140));
    setCentralWidget(client);
    text_ = new platform::PictureBox(client);
    text_->setObjectName(QStringLiteral("PIC_Text"));
    text_->setGeometry(TwipsToPixels(180), TwipsToPixels(30), TwipsToPixels(6135), TwipsToPixels(10005));
    scroll_ = new QScrollBar(Qt::Vertical, client);
    scroll_->setObjectName(QStringLiteral("VSC_Text"));
    scroll_->setGeometry(TwipsToPixels(6360), TwipsToPixels(-15), TwipsToPixels(270), TwipsToPixels(4170));
    scroll_->setRange(0, 15);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(4);
    // The text is read by this bar alone: it takes the focus, so that the arrow and page keys
    // scroll the text for a person at the keyboard (a scroll bar of Qt's takes none by itself).
    scroll_->setFocusPolicy(Qt::StrongFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, &Friction_HelpForm::VSC_Text_Change);
    Form_Load(onTop);
}

void Friction_HelpForm::Form_Load(bool onTop) {
    shell::TrimSystemMenuKeepMinimize(this);
    text_->SetBackColor(palette().color(QPalette::Window));
    text_->Clear();
    if (onTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    adjustSize();
    setFixedSize(size());
    shell::CenterForm(this);
    PrintText();
}

void Friction_HelpForm::PrintText() {
    platform::PictureBox& p = *text_;
    p.SetFontSize(kBodySize);
    p.MoveTo(0, 0);
    const double column6 = 5 * p.TextWidth(QStringLiteral("0"));
    for (const InfoLine& line : kInfo) {
        const QString text = QString::fromLatin1(line.text);
        switch (line.kind) {
        case K::Heading: {
            const QColor previous = p.ForeColor();
            p.SetForeColor(QColor(0, 0, 255));
            p.SetFontSize(kHeadingSize);
            p.SetFontUnderline(true);
            p.PrintLine(text);
            p.SetForeColor(previous);
            p.SetFontSize(kBodySize);
            p.SetFontUnderline(false);
            lines_ << text;
            break;
        }
        case K::Numbered:
            p.Print(QString::fromLatin1(line.number));
            p.SetCurrentX(column6);
            p.PrintLine(text);
            lines_ << QString::fromLatin1(line.number) + text;
            break;
        case K::Column6:
            p.SetCurrentX(column6);
            [[fallthrough]];
        case K::Body:
            p.PrintLine(text);
            lines_ << text;
            break;
        }
    }
    p.Refresh();
}

// Each step of the bar scrolls the text by one line of the body font.
void Friction_HelpForm::VSC_Text_Change(int value) {
    text_->move(text_->x(), -static_cast<int>(std::lround(value * text_->TextHeight(QStringLiteral("A")))));
}

Friction_HelpForm* FrictionInfoWindow() { return InfoWindow().data(); }

Friction_HelpForm* ShowFrictionInfo(bool onTop) {
    if (!InfoWindow()) InfoWindow() = new Friction_HelpForm(onTop);
    InfoWindow()->show();
    InfoWindow()->raise();
    return InfoWindow().data();
}

}  // namespace kaw::calculators
