/*
 * Builds the dialog that edits the caller's SolutionControlSettings, held by reference, and moves
 * values between those settings and the controls. The constructor creates and connects the
 * controls, then ShowSolutionSettings loads the stored values. The two option handlers reshape the
 * increment frame and write default values into it, so a stored or chosen number has to be set
 * after they run. The text box is checked when it loses the focus, and OK reads the controls back
 * into the settings.
 */
#include "compressible/ui/CPSU_ConvergenceForm.h"

#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/LostFocus.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "fluids/SystemData.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ui/UnitListFill.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kaw::compressible {

using shell::GLOBAL;

namespace {

// Indexed by method number, so entry 0 is an empty filler and entries 1 to 3 match the cases of
// OPT_SolutionMethod_Click.
constexpr const char* kExplanations[] = {
    "",
    "The Lumped Solution Method solves the equation for each pipe using average conditions. Variations of properties "
    "inside the pipe are not explicitly calculated, but are accounted for in the special form of the lumped equations. "
    "This method is the fastest of the three methods, but generally requires better initial guesses that Methods 2 or 3.",
    "The Mach Number March Method solves the governing equations by marching down each pipe in increments of Mach "
    "number. This method offers more reliability and detail than Method #1, and offers more accurate anwers especially "
    "when Mach Numbers are high (>0.5) and when choking occurs.",
    "The Length March Method solves the governing equations by marching down each pipe in increments of constant length. "
    "This method offers more reliability and detail than Method #1 and offers the best accuracy for cases where Mach "
    "Number changes are small. It also is the least sensitive to initial conditions.",
};

}  // namespace

// Seven significant digits hide the error of widening a float: 0.01f becomes 0.00999999978 as a
// double but prints as 0.01, and then as .01. In the same way -0.5 becomes -.5, while 20 is left
// alone.
QString SegmentsText(float value) {
    QString text = QString::number(double(value), 'g', 7).trimmed();
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return text;
}

CPSU_ConvergenceForm::CPSU_ConvergenceForm(pipe::SolutionControlSettings& settings, QWidget* parent)
    : platform::Dialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("CPSU_ConvergenceForm"));
    setWindowTitle(QStringLiteral("Solution Control"));
    setModal(true);

    FRM_SolutionMethods = new QGroupBox(QStringLiteral("Solution Method"), this);
    FRM_SolutionMethods->setObjectName(QStringLiteral("FRM_SolutionMethods"));
    // Four buttons are created though two are shown, so that a button's index equals its method
    // number and needs no translation.
    OPT_SolutionMethod = new platform::OptionArray(FRM_SolutionMethods, QStringLiteral("OPT_SolutionMethod"), 4,
                                                   {QString(), QString(), QStringLiteral("Mach Number March"),
                                                    QStringLiteral("Length March")});
    OPT_SolutionMethod->Button(0)->hide();  // there are no options 0 and 1
    OPT_SolutionMethod->Button(1)->hide();
    LBL_SolutionExplanation = new QLabel(QString::fromLatin1(kExplanations[1]), this);
    LBL_SolutionExplanation->setObjectName(QStringLiteral("LBL_SolutionExplanation"));
    LBL_SolutionExplanation->setWordWrap(true);
    // Reserves the width of fifty letters in the current font, so the wrapped explanation does not
    // collapse into a narrow column.
    LBL_SolutionExplanation->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(50, u'x')));
    {
        auto* v = new QVBoxLayout(FRM_SolutionMethods);
        v->addWidget(OPT_SolutionMethod->Button(2));
        v->addWidget(OPT_SolutionMethod->Button(3));
    }

    FRM_Control = new QGroupBox(QStringLiteral("Increment Size"), this);
    FRM_Control->setObjectName(QStringLiteral("FRM_Control"));
    OPT_IncrementType = new platform::OptionArray(FRM_Control, QStringLiteral("OPT_IncrementType"), 2,
                                                  {QStringLiteral("Percen&tage"), QStringLiteral("A&bsolute")});
    LBL_Segments = new QLabel(QStringLiteral("Segme&nts Per Pipe:"), FRM_Control);
    LBL_Segments->setObjectName(QStringLiteral("LBL_Segments"));
    TXT_Segments = new QLineEdit(FRM_Control);
    TXT_Segments->setObjectName(QStringLiteral("TXT_Segments"));
    LBL_Segments->setBuddy(TXT_Segments);
    CMB_LengthUnits = new platform::ComboBox(FRM_Control);
    CMB_LengthUnits->setObjectName(QStringLiteral("CMB_LengthUnits"));
    CMB_LengthUnits->setMinimumContentsLength(9);
    {
        auto* g = new QGridLayout(FRM_Control);
        g->addWidget(OPT_IncrementType->Button(0), 0, 0);
        g->addWidget(OPT_IncrementType->Button(1), 0, 1);
        g->addWidget(LBL_Segments, 1, 0, 1, 2);
        g->addWidget(TXT_Segments, 2, 0);
        g->addWidget(CMB_LengthUnits, 2, 1);
    }

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Qt makes push buttons in a dialog auto-default, so Enter in the text box could press one
        // of them. This turns that off.
        b->setAutoDefault(false);
        return b;
    };
    BTN_OK = button("BTN_OK", "&OK");
    BTN_Cancel = button("BTN_Cancel", "&Cancel");
    BTN_Defaults = button("BTN_Defaults", "Defaults");
    BTN_Help = button("BTN_Help", "&Help");

    auto* layout = new QGridLayout(this);
    layout->addWidget(FRM_SolutionMethods, 0, 0);
    layout->addWidget(FRM_Control, 0, 1);
    layout->addWidget(LBL_SolutionExplanation, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BTN_OK, BTN_Cancel, BTN_Defaults, BTN_Help}) buttons->addWidget(b);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // The handlers are connected before ShowSolutionSettings runs, because it relies on them to
    // fill the unit list and set the captions when it changes an option.
    connect(OPT_SolutionMethod, &platform::OptionArray::Click, this, [this](int i) { OPT_SolutionMethod_Click(i); });
    connect(OPT_IncrementType, &platform::OptionArray::Click, this, [this](int i) { OPT_IncrementType_Click(i); });
    platform::OnLostFocus(TXT_Segments, [this] { TXT_Segments_LostFocus(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Defaults, &QPushButton::clicked, this, [this] { BTN_Defaults_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });

    shell::CenterFormUpperThird(this);
    // Needs every control to exist and the option handlers to be connected, so it comes at the
    // end.
    ShowSolutionSettings();
    platform::SetDefaultPointer();
}

// Asks the visible buttons themselves. The result 0 makes the increment handler and the range
// checks do nothing, which is how a lumped method passes through the dialog.
int CPSU_ConvergenceForm::CheckedMethod() const {
    for (int i : {2, 3})
        if (OPT_SolutionMethod->Button(i)->isChecked()) return i;
    return 0;
}

// Loads the settings in three steps: the method handler lays out the frame and writes its
// defaults, the matching button is checked, and the stored increment then replaces the default. In
// another order the handler's .01 or 2 would overwrite the stored number.
void CPSU_ConvergenceForm::ShowSolutionSettings() {
    // A method of 0 means none has been chosen yet; it becomes the length march in the settings
    // themselves, before the controls are set.
    if (settings_.SolverMethod == 0) settings_.SolverMethod = pipe::kLengthMarch;
    const int method = settings_.SolverMethod;
    // Called directly so that the frame and the explanation are set even when the option already
    // has this value or, for the lumped method, has no visible button.
    OPT_SolutionMethod_Click(method);
    if (method == 2 || method == 3) {
        if (OPT_SolutionMethod->Value() != method) OPT_SolutionMethod->SetValue(method);
    } else {
        // The lumped method comes only from a project: no option of the dialog is checked.
        OPT_SolutionMethod->Group()->setExclusive(false);
        for (QRadioButton* b : OPT_SolutionMethod->Buttons()) b->setChecked(false);
        OPT_SolutionMethod->Group()->setExclusive(true);
    }
    if (CheckedMethod() == 2) {
        TXT_Segments->setText(SegmentsText(settings_.SolverSegments));
    } else if (CheckedMethod() == 3) {
        TXT_Segments->setText(SegmentsText(settings_.SolverSegments));
        // The unit "None" marks a count of segments per pipe; other text is the unit of a length
        // step.
        if (settings_.SolverSegmentUnits.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0) {
            // Must come before the items are read, because the increment handler is what fills the
            // unit list. Read earlier, the list would be empty and the stored unit could not be
            // found.
            OPT_IncrementType->SetValue(1);
            QStringList items;
            for (int i = 0; i < CMB_LengthUnits->count(); ++i) items << CMB_LengthUnits->itemText(i);
            int index = CMB_LengthUnits->currentIndex();
            // The list is moved only when the stored unit is matched; otherwise its current choice
            // stands.
            if (fluids::SelectComboText(items, index, settings_.SolverSegmentUnits)) CMB_LengthUnits->SetListIndex(index);
        } else if (OPT_IncrementType->Value() != 0) {
            OPT_IncrementType->SetValue(0);
        }
    }
}

// Arranges the increment frame for one method and puts that method's default in the box, replacing
// whatever was typed there. Case 1 is reached from ShowSolutionSettings for a project with the
// lumped method, since its button is hidden.
void CPSU_ConvergenceForm::OPT_SolutionMethod_Click(int index) {
    auto emptyUnits = [this] {
        CMB_LengthUnits->clear();
        CMB_LengthUnits->setEnabled(false);
    };
    auto focusSegments = [this] {
        // Nothing is focused while the box is hidden or disabled, as happens when the constructor
        // loads the settings before the dialog is shown. The cases therefore enable the box before
        // they call this.
        if (TXT_Segments->isEnabled() && TXT_Segments->isVisible()) TXT_Segments->setFocus(Qt::OtherFocusReason);
    };
    switch (index) {
    case 1:
        LBL_SolutionExplanation->setText(QString::fromLatin1(kExplanations[1]));
        LBL_Segments->setEnabled(false);
        TXT_Segments->setEnabled(false);
        TXT_Segments->clear();
        // The lumped method has no increment, so the type buttons, the text and the unit are all
        // put out of use.
        for (QRadioButton* b : OPT_IncrementType->Buttons()) b->setEnabled(false);
        emptyUnits();
        FRM_Control->setEnabled(false);
        break;
    case 2:
        LBL_SolutionExplanation->setText(QString::fromLatin1(kExplanations[2]));
        FRM_Control->setEnabled(true);
        // A Mach-number step has no unit and no choice of type, so both stay disabled while the
        // box remains open for the number.
        for (QRadioButton* b : OPT_IncrementType->Buttons()) b->setEnabled(false);
        emptyUnits();
        LBL_Segments->setEnabled(true);
        TXT_Segments->setEnabled(true);
        focusSegments();
        LBL_Segments->setText(QStringLiteral("Mach &Number Increment"));
        TXT_Segments->setText(QStringLiteral(".01"));
        break;
    case 3:
        LBL_SolutionExplanation->setText(QString::fromLatin1(kExplanations[3]));
        FRM_Control->setEnabled(true);
        for (QRadioButton* b : OPT_IncrementType->Buttons()) b->setEnabled(true);
        // The length march starts as a segment count. If that type is already selected, its
        // handler is called directly, so the unit list and caption are reset even though the
        // option does not change.
        if (OPT_IncrementType->Value() == 0)
            OPT_IncrementType_Click(0);
        else
            OPT_IncrementType->SetValue(0);
        LBL_Segments->setEnabled(true);
        TXT_Segments->setEnabled(true);
        focusSegments();
        LBL_Segments->setText(QStringLiteral("Segme&nts Per Pipe"));
        TXT_Segments->setText(QStringLiteral("2"));
        break;
    default: break;
    }
}

// The meaning of the number depends on method and type together. Under the length march, type 1 is
// a length step and needs a unit, and type 0 is a plain count with the unit list emptied. Under
// the Mach march only the caption is set.
void CPSU_ConvergenceForm::OPT_IncrementType_Click(int index) {
    if (CheckedMethod() == 3) {
        if (index == 1) {
            CMB_LengthUnits->setEnabled(true);
            units::FillLengthUnitList(CMB_LengthUnits);
            LBL_Segments->setText(QStringLiteral("Length Step Size"));
        } else {
            CMB_LengthUnits->clear();
            CMB_LengthUnits->setEnabled(false);
            LBL_Segments->setText(QStringLiteral("Segments Per Pipe"));
        }
    } else if (CheckedMethod() == 2) {
        LBL_Segments->setText(QStringLiteral("Mach Number Increment"));
    }
}

// Shows why an entry was refused and prepares the box for another try. A negative number is
// offered back without its sign, so -5 becomes 5 and -0.02 becomes .02; other refused entries are
// cleared.
void CPSU_ConvergenceForm::Refuse(const QString& message) {
    platform::Beep();
    platform::ShowMessage(message, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    const float value = shell::TextToSingle(TXT_Segments->text());
    if (value < 0)
        TXT_Segments->setText(SegmentsText(std::fabs(value)));
    else
        TXT_Segments->clear();
    TXT_Segments->setFocus(Qt::OtherFocusReason);
    TXT_Segments->selectAll();
}

// Checks the number when the user leaves the box; an empty box is let through. The text must be
// readable as a number first, and the limits then depend on the checked method.
void CPSU_ConvergenceForm::TXT_Segments_LostFocus() {
    if (TXT_Segments->text().isEmpty()) return;
    bool failed = false;
    const float value = shell::TextToSingle(TXT_Segments->text(), false, false, &failed);
    if (failed) {
        Refuse(QStringLiteral("Only real numbers are allowed for specifying pipe segments. Please enter a new segment."));
        return;
    }
    // Rewrites the entry in the dialog's own format before the limits are tested, so 0.010 turns
    // into .01.
    TXT_Segments->setText(SegmentsText(value));
    // A Mach-number step must be above 0 and no more than 1. The length march has only the lower
    // limit, because a segment count or a length step may well exceed 1.
    if (CheckedMethod() == 2) {
        if (value <= 0)
            Refuse(QStringLiteral("Non-positive Mach Number Increments are not physically meaningful. Please enter a "
                                  "Mach Number Increment that is positive."));
        else if (value > 1)
            Refuse(QStringLiteral("Mach Number Increments greater than one are not physically meaningful. Please enter "
                                  "a Mach Number Increment that is less than one."));
    } else if (CheckedMethod() == 3 && value <= 0) {
        Refuse(QStringLiteral("Non-positive segment inputs are not physically meaningful. Please enter a segment value "
                              "that is positive."));
    }
}

// Writes the controls back to the caller's settings and closes the dialog. The method is stored
// first, because the handling of the increment below depends on it.
void CPSU_ConvergenceForm::BTN_OK_Click() {
    // Neither option checked (a lumped method from a project): the method stays as it is.
    if (const int method = CheckedMethod()) settings_.SolverMethod = static_cast<int16_t>(method);
    // Set on each OK, whatever method is chosen; the dialog has no control for it.
    settings_.LocalIterationLimit = 500;
    settings_.SolverSegments = shell::TextToSingle(TXT_Segments->text());
    if (settings_.SolverMethod == pipe::kLengthMarch) {
        // A segment count is cut to a whole number, so 20.7 is stored as 20, and marked with the
        // unit "None" that ShowSolutionSettings looks for. A length step keeps its fraction and
        // its unit.
        if (OPT_IncrementType->Value() != 1) {
            settings_.SolverSegments = std::floor(settings_.SolverSegments);
            settings_.SolverSegmentUnits = QStringLiteral("None");
        } else {
            settings_.SolverSegmentUnits = CMB_LengthUnits->currentText().trimmed();
        }
    }
    accept();
}

void CPSU_ConvergenceForm::BTN_Cancel_Click() {
    GLOBAL.DialogResult = -1;
    // Calls the base class by name, because this class's reject() leads back here and would
    // recurse without end.
    QDialog::reject();
}

// Qt sends both Escape and the close box through reject(), so this override makes them set the
// same DialogResult as the Cancel button.
void CPSU_ConvergenceForm::reject() { BTN_Cancel_Click(); }

void CPSU_ConvergenceForm::BTN_Defaults_Click() {
    if (OPT_SolutionMethod->Value() != 3) OPT_SolutionMethod->SetValue(3);
    // Written after the method is selected, since the method handler puts its own 2 in the box.
    // The settings stay unchanged until OK is pressed, and the focus moves there next.
    TXT_Segments->setText(QStringLiteral("20"));
    BTN_OK->setFocus(Qt::OtherFocusReason);
}

void CPSU_ConvergenceForm::BTN_Help_Click() {
    shell::ShowHelpTopic(406);
    BTN_OK->setFocus(Qt::OtherFocusReason);
}

}  // namespace kaw::compressible
