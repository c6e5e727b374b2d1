#include "app/MainForm.h"

#include "platform/AltChords.h"
#include "platform/BusyCursor.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "shell/ControlFile.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/Version.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/ShellServices.h"
#include "shell/ui/ToolRegistry.h"
#include "shell/ui/WindowCaption.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamilyTable.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <exception>

namespace kaw::app {
namespace {

// The pictures of the tiles, by tile index.
constexpr std::array<const char*, shell::kToolCount> kTilePictures = {
    ":/images/compressible.svg", ":/images/friction.svg", ":/images/heattransfer.svg",
    ":/images/incompressible.svg", ":/images/flowmeter.svg", ":/images/reynolds.svg",
    ":/images/flowmap.svg", ":/images/units.svg",
};

constexpr int kPictureSize = 64;
constexpr int kTileWidth = 176;
constexpr int kTileHeight = 148;
constexpr const char* kIndexProperty = "kawTileIndex";

QPixmap RenderSvg(const QString& resource, int size, qreal ratio) {
    QSvgRenderer renderer(resource);
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

MainForm::MainForm(QWidget* parent) : QWidget(parent) {
    // Every window of the program, the launcher's own about box first, shows its caption whole.
    shell::KeepCaptionsWhole();
    // In every window, an Alt chord that no shortcut takes types nothing into the focused box.
    platform::StopAltChordsTyping();
    // In every window with a menu bar, Alt and a menu title's letter opens that menu every time.
    platform::GiveMenuTitlesTheirAccessKeys();
    BuildControls();
    Form_Load();
}

MainForm::~MainForm() = default;

void MainForm::BuildControls() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromLatin1(shell::kApplicationTitle));
    const qreal ratio = devicePixelRatioF();

    // Heading: the logo and the product's name.
    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName(QStringLiteral("IMG_Logo"));
    imgLogo_->setPixmap(shell::ProductLogo(56, ratio));
    auto* title = new QLabel(QStringLiteral("QVX Velmora"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(QStringLiteral("Thermal-fluid calculators for piping and heat transfer"), this);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addStretch(1);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    titles->addStretch(1);
    auto* heading = new QHBoxLayout;
    heading->addWidget(imgLogo_);
    heading->addSpacing(8);
    heading->addLayout(titles, 1);

    // The eight tiles: frame, picture and caption share the tile's index.
    auto* tiles = new QGridLayout;
    tiles->setSpacing(10);
    for (int i = 0; i < shell::kToolCount; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("FRM_Prog_%1").arg(i));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setFixedSize(kTileWidth, kTileHeight);
        frame->setFocusPolicy(Qt::StrongFocus);
        frame->setCursor(Qt::PointingHandCursor);
        frame->setProperty("kawTileFrame", true);

        auto* picture = new QLabel(frame);
        picture->setObjectName(QStringLiteral("IMG_Prog_%1").arg(i));
        picture->setPixmap(RenderSvg(QString::fromLatin1(kTilePictures[i]), kPictureSize, ratio));
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedHeight(kPictureSize + 8);

        auto* caption = new QLabel(shell::ToolCaption(static_cast<shell::Tool>(i)), frame);
        caption->setObjectName(QStringLiteral("LBL_ProgText_%1").arg(i));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);

        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(6, 8, 6, 6);
        inner->setSpacing(4);
        inner->addWidget(picture);
        inner->addWidget(caption, 1);

        for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(picture), static_cast<QWidget*>(caption)}) {
            w->setProperty(kIndexProperty, i);
            w->installEventFilter(this);
        }
        frmProg_.append(frame);
        imgProg_.append(picture);
        lblProgText_.append(caption);
        tiles->addWidget(frame, i / 4, i % 4);
    }

    btnHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btnHelp_->setObjectName(QStringLiteral("BTN_Help"));
    btnAbout_ = new QPushButton(QStringLiteral("&About..."), this);
    btnAbout_->setObjectName(QStringLiteral("BTN_About"));
    btnExit_ = new QPushButton(QStringLiteral("&Exit"), this);
    btnExit_->setObjectName(QStringLiteral("BTN_Exit"));
    for (QPushButton* b : {btnHelp_, btnAbout_, btnExit_}) b->setMinimumWidth(96);
    connect(btnHelp_, &QPushButton::clicked, this, &MainForm::BTN_Help_Click);
    connect(btnAbout_, &QPushButton::clicked, this, &MainForm::BTN_About_Click);
    connect(btnExit_, &QPushButton::clicked, this, &MainForm::BTN_Exit_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp_);
    buttons->addWidget(btnAbout_);
    buttons->addWidget(btnExit_);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(rule);
    layout->addLayout(tiles);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tiles light up under the pointer and when they have the keyboard focus.
    setStyleSheet(QStringLiteral(
        "QFrame[kawTileFrame=\"true\"]:hover, QFrame[kawTileFrame=\"true\"]:focus { background: palette(base);"
        " border: 1px solid palette(highlight); border-radius: 4px; }"));
}

void MainForm::RefreshTiles() {
    for (int i = 0; i < shell::kToolCount; ++i) {
        const shell::Tool tool = static_cast<shell::Tool>(i);
        const bool available = shell::IsToolAvailable(tool);
        const QString tip = available ? QStringLiteral("Open the %1").arg(shell::ToolCaption(tool))
                                      : QStringLiteral("%1: this tool is not available in this build.").arg(shell::ToolCaption(tool));
        frmProg_[i]->setEnabled(available);
        for (QWidget* w : {static_cast<QWidget*>(frmProg_[i]), static_cast<QWidget*>(imgProg_[i]),
                           static_cast<QWidget*>(lblProgText_[i])}) {
            w->setToolTip(tip);
        }
    }
}

// The start-up sequence, in this order; later steps use what earlier ones set.
void MainForm::Form_Load() {
    RefreshTiles();
    adjustSize();
    // 1. Centre the launcher on the screen.
    shell::CenterForm(this);
    // 2. Error trapping on in the delivered program.
    shell::GLOBAL.RunningCompiled = !shell::InDesignEnvironment(this);
    // 3. The help file beside the program.
    shell::GLOBAL.HelpFilePath = shell::HelpFilePathFor(platform::ProgramFolder());
    // 4. Product strings.
    shell::SetProductStrings();
    // 5. The locale's decimal and thousands separators.
    shell::GetLocaleSeparators();
    // 6. The control file and the search paths.
    shell::ReadControlFile();
    // 7. The launcher's caption.
    setWindowTitle(shell::GLOBAL.ProgramCaption);
    // 8. The unit families.
    units::BuildUnitFamilyTable();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    const QVariant indexValue = watched->property(kIndexProperty);
    if (indexValue.isValid() && static_cast<QWidget*>(watched)->isEnabled()) {
        const int index = indexValue.toInt();
        bool open = false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            return true;  // the tile takes the press; the release opens the tool
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = static_cast<QWidget*>(watched);
            open = mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::KeyPress && watched == frmProg_.value(index)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            open = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        if (open) {
            if (watched == imgProg_.value(index)) {
                IMG_Prog_Click(index);
            } else if (watched == lblProgText_.value(index)) {
                LBL_ProgText_Click(index);
            } else {
                FRM_Prog_Click(index);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainForm::FRM_Prog_Click(int index) { IMG_Prog_Click(index); }

void MainForm::LBL_ProgText_Click(int index) { IMG_Prog_Click(index); }

void MainForm::IMG_Prog_Click(int index) {
    if (index < 0 || index >= shell::kToolCount) return;
    // Every failure of opening a tool is reported here, whatever RunningCompiled says.
    try {
        shell::ShowToolWindow(static_cast<shell::Tool>(index));
    } catch (const std::exception& e) {
        platform::ShowMessage(QString::fromStdString(e.what()) + "\r\n\r\nCould not start utility.",
                              QString::fromLatin1(shell::kApplicationTitle), platform::Buttons::Ok);
    }
}

void MainForm::BTN_Help_Click() { shell::ShowHelpTopic(1001); }

void MainForm::BTN_About_Click() {
    // Modal and without owner: the launcher waits until it is closed.
    shell::AboutForm about;
    about.exec();
}

void MainForm::BTN_Exit_Click() { EndProgram(); }

void MainForm::EndProgram() {
    if (ending_) return;
    ending_ = true;
    // In the delivered program each failing step is skipped so that the program always ends.
    const auto step = [](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            if (!shell::GLOBAL.RunningCompiled) throw;
        }
    };
    platform::BusyCursor busy;
    step([] { ReleaseSharedObjects(); });
    // The tool windows go at once, without their own closing steps; then the launcher.
    step([] { shell::DestroyToolWindows(); });
    step([this] { hide(); });
    QCoreApplication::exit(0);
}

void MainForm::closeEvent(QCloseEvent* event) {
    // Whatever the reason for closing, the program ends; the close is never refused.
    BTN_Exit_Click();
    event->accept();
}

void MainForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        if (exitAfterFirstPaint_) QTimer::singleShot(0, this, &MainForm::BTN_Exit_Click);
    }
}

void ReleaseSharedObjects() {
    // The unit families, last to first.
    units::ReleaseUnitFamilies();
}

}  // namespace kaw::app
