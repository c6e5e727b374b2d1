#include "heattransfer/ui/ZORO_AnnulusInput.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/GeometryDialogParts.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "shell/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::heattransfer {

namespace {
const QString kQuit = QStringLiteral("Geometry changes will not be saved.  Do you really want to quit the annulus geometry input?");
const QString kQuitTitle = QStringLiteral("About to Exit Geometry Input");
}  // namespace

ZORO_AnnulusInput::ZORO_AnnulusInput(CalculatorFrame& caller, QWidget* parent)
    : platform::Dialog(parent), caller_(caller) {
    setObjectName(QStringLiteral("ZORO_AnnulusInput"));
    setWindowTitle(QStringLiteral("Pipe Annulus Geometry"));
    GeometryDialogLayout g = BuildGeometryDialog(this, QStringLiteral(":/images/heattransfer/annulus.svg"));
    QLabel* l1 = AddDimensionLabel(g, "Label1", QStringLiteral("Inside diameter, ID (in):"), 0);
    IDText = AddDimensionBox(g, "IDText", 0);
    QLabel* l2 = AddDimensionLabel(g, "Label2", QStringLiteral("Outside diameter, OD (in):"), 1);
    ODText = AddDimensionBox(g, "ODText", 1);
    QLabel* l3 = AddDimensionLabel(g, "Label3", QStringLiteral("Length (ft):"), 2);
    LengthText = AddDimensionBox(g, "LengthText", 2);
    QLabel* note = new QLabel(QStringLiteral(
        "For long annulus [Length/(OD-ID) > 60] enter large value for length, e.g.    Length = 1000 x (OD-ID)"));
    note->setObjectName(QStringLiteral("LengthNote"));
    note->setWordWrap(true);
    g.dimensions->addWidget(note, 3, 0, 1, 2);
    const QList<QWidget*> order{findChild<QGroupBox*>(QStringLiteral("Frame1")), l1, IDText, l2, ODText, l3, LengthText, note, g.use, g.cancel};
    NumberTabOrder(order);
    for (QLineEdit* box : {IDText, ODText, LengthText}) hooks_.append(platform::OnLostFocus(box, [this, box] { CheckBox(box); }));
    connect(g.use, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
    connect(g.cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    InstallEnterKeyNavigation(this);
    Form_Load();
}

ZORO_AnnulusInput::~ZORO_AnnulusInput() {
    for (QObject* hook : hooks_) delete hook;
}

void ZORO_AnnulusInput::Form_Load() {
    IDText->setText(InchesText(HT.PlateSpacingValue));
    ODText->setText(InchesText(HT.AnnulusOuterDiameterValue));
    LengthText->setText(HT.PlateLengthValue.IsEmpty() ? QString() : Plain(HT.PlateLengthValue.Number()));
    adjustSize();
    CentreOnScreen(this);
}

bool ZORO_AnnulusInput::CheckBox(QLineEdit* box) {
    if (box == IDText) return CheckDimensionBox(box, QStringLiteral("annulus inside diameter"), QStringLiteral("inches"));
    if (box == ODText) return CheckDimensionBox(box, QStringLiteral("annulus outside diameter"), QStringLiteral("inches"));
    return CheckDimensionBox(box, QStringLiteral("annulus length"), QStringLiteral("feet"));
}

void ZORO_AnnulusInput::ExitButton_Click() {
    const struct {
        QLineEdit* box;
        const char* message;
        const char* title;
    } required[] = {
        {IDText, "Enter the inside diameter of the annulus with units of inches.", "Inside Diameter Needed"},
        {ODText, "Enter the outside diameter of the annulus with units of inches.", "Outside Diameter Needed"},
        {LengthText, "Enter the annulus length with units of feet.", "Annulus Length Needed"},
    };
    for (const auto& r : required) {
        if (r.box->text().isEmpty()) {
            ShowInformation(QString::fromLatin1(r.message), QString::fromLatin1(r.title));
            r.box->setFocus();
            return;
        }
    }
    // A refused entry ("abc", 0, a negative number) would be read as its leading number: refuse it
    // here too, with the box's own message, rather than store a diameter of 0.
    for (const auto& r : required)
        if (!CheckBox(r.box)) return;
    const float id = shell::TextToSingle(IDText->text());
    const float od = shell::TextToSingle(ODText->text());
    if (!(od > id)) {
        ShowInformation(QStringLiteral("Error ... the annulus ID of ") + IDText->text() +
                            QStringLiteral(" inches is greater than or equal to the OD of ") + ODText->text() +
                            QStringLiteral(" inches.  Correct either the ID or OD value before proceeding."),
                        QStringLiteral("OD or ID Entry Error"));
        IDText->setFocus();
        return;
    }
    HT.PlateSpacingValue = static_cast<double>(id / 12.0f);
    HT.AnnulusOuterDiameterValue = static_cast<double>(od / 12.0f);
    HT.PlateLengthValue = static_cast<double>(shell::TextToSingle(LengthText->text()));
    const float hydraulic = 12.0f * (static_cast<float>(HT.AnnulusOuterDiameterValue.Number()) - static_cast<float>(HT.PlateSpacingValue.Number()));
    caller_.InputCharLength->setText(Sci(hydraulic));
    caller_.CharLenghtUnitsConverter->SelectAndClick(1);  // inches; the calculator reads its box again
    accept();
}

void ZORO_AnnulusInput::CancelButton_Click() {
    if (AskYesNo(kQuit, kQuitTitle)) QDialog::reject();
}

}  // namespace kaw::heattransfer
