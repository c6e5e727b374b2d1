/*
 * Drives the calculator for forced flow inside pipes, coils, annuli and parallel-plate ducts. The
 * chosen geometry decides where the characteristic length comes from: it is typed for pipes, while
 * for annuli and plates a dialog supplies it and the box is locked. ChooseCorrelation turns the
 * list text into an engine number and settles GeometryRatioValue, by a prompt or from the stored
 * plate spacing. EvaluatePoint then passes both to the engine together with the duct dimensions
 * kept in HT, so dialog and ratio have to be done before a point is evaluated.
 */
#include "heattransfer/ui/ZORO_ForConv1.h"

#include "core/RunTimeError.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/InternalFlowReferences.h"
#include "heattransfer/ui/WindowKeys.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace kaw::heattransfer {

namespace {

// The four ratio prompts of Calculate: valid range lo < x < hi (x <= hi when hiIncluded), the
// default offered when the held value is outside it, and the texts.
struct RatioPrompt {
    // Upper end of the valid range. The lower end is not stored, because InRange uses 0, itself
    // excluded, for all four prompts.
    double hi;
    // Tells whether the upper end itself is accepted: L/D = 10 passes for the short pipe with
    // constant wall temperature, while L/D = 60 is refused for constant heat flux.
    bool hiIncluded;
    // Has to lie inside the row's own range, since it takes the place of a held value that does
    // not.
    double fallback;
    // For the three L/D prompts this is just the end of the sentence begun in kLengthRatioText;
    // for the coil it is the whole text.
    const char* text;
    const char* title;
    const char* refusalBefore;  // + the answer as typed +
    const char* refusalAfter;
    const char* refusalTitle;
    // Becomes ExtraInputCaption once an answer is accepted, so it names the number that
    // ExtraInputValue returns.
    const char* caption;
};

// Ends in "where " with a trailing space, so that a row's text completes the sentence, as in
// "where 0 < L/D <= 10 for a short pipe."
constexpr char kLengthRatioText[] =
    "Input pipe L/D ratio, i.e., pipe length divided by the pipe diameter (or duct hydraulic diameter), where ";
constexpr char kLengthRatioTitle[] = "Input Error for Pipe Length to Diameter Ratio";
// Starts with a comma because it continues a refusal sentence. The two rows that get it end
// without a full stop; the heat flux row ends with one and does not get it.
constexpr char kLongPipeHint[] = ", or Cancel and select the long pipe option from the geometry list.";

// The values are positions in kPrompts, so this order and the order of the rows have to change
// together.
enum { kPromptShortWallTemperature, kPromptShortHeatFlux, kPromptMcAdams, kPromptCoil };
const RatioPrompt kPrompts[] = {
    {10, true, 5, "0 < L/D <= 10 for a short pipe.", "Pipe L/D Needed", "The input L/D of ",
     " is outside the valid input range of 0 < L/D <= 10. Please enter a value between 0 and 10", kLengthRatioTitle, "Pipe L/D"},
    {60, false, 10, "0 < L/D < 60 for a short pipe.", "Pipe L/D Needed", "The input L/D = ",
     " and is outside the valid input range of 0 < L/D < 60. Please enter a value between 0 and 60.", kLengthRatioTitle, "Pipe L/D"},
    {60, true, 10, "0 < L/D <= 60 for a short pipe.", "Pipe L/D Needed", "The input L/D of ",
     " is outside the valid input range of 0 < L/D <= 60. Please enter a value between 0 and 60", kLengthRatioTitle, "Pipe L/D"},
    {1, false, 0.05,
     "Input tube to helix diameter ratio (d/D), i.e., tube diameter divided by the helix diameter, where 0 < d/D < 1.",
     "Tube to Helix d/D Needed", "The input tube to helix diameter ratio = ", " is invalid.  Please enter a value between 0 and 1.",
     "Input Error for Tube to Helix Diameter Ratio", "Tube to helix d/D"},
};

// A NaN fails both comparisons and so counts as outside the range. With hi = 10 included, 10
// passes and 10.1 does not; with hi = 1 excluded, a d/D of 1 is refused.
bool InRange(const RatioPrompt& p, double x) { return x > 0 && (p.hiIncluded ? x <= p.hi : x < p.hi); }

QString PromptText(int prompt) {
    const RatioPrompt& p = kPrompts[prompt];
    return prompt == kPromptCoil ? QString::fromLatin1(p.text) : QLatin1String(kLengthRatioText) + QLatin1String(p.text);
}

// The answer is quoted as it was typed and not as a parsed number, so text that is no number at
// all can be shown back too.
QString RefusalText(int prompt, const QString& answer) {
    const RatioPrompt& p = kPrompts[prompt];
    QString text = QLatin1String(p.refusalBefore) + answer + QLatin1String(p.refusalAfter);
    if (prompt == kPromptShortWallTemperature || prompt == kPromptMcAdams) text += QLatin1String(kLongPipeHint);
    return text;
}

CalculatorFrame::Traits InternalTraits() {
    CalculatorFrame::Traits t;
    t.kind = Calculator::InternalFlow;
    t.windowName = QStringLiteral("ZORO_ForConv1");
    t.caption = QStringLiteral("ZORO Internal Flow");
    t.correlationPrefix = QStringLiteral("Forced Conv'n: ");
    t.printCaption = QStringLiteral("&Print Results...");
    t.returnName = QStringLiteral("ReturnButton");
    t.closeUnloads = true;
    t.temperaturesCaption = QStringLiteral("Temperature");
    t.fluids = ForcedConvectionFluids();
    t.fluidAtLoad = 1;
    t.geometryImageCount = 11;
    t.instructions = &HeatTransferBlock::InternalFlowInstructions;
    return t;
}

}  // namespace

// Long and short pipes share one number for each wall condition. What separates them is
// GeometryRatioValue: ChooseCorrelation sets it to 0 for the long pipe and to the accepted L/D for
// the short one.
int InternalCorrelationNumber(const QString& listText) {
    const CorrelationNumbering numbers[] = {
        {&kLongPipeWallTemperatureText, kPipeWallTemperature}, {&kLongPipeHeatFluxText, kPipeWallHeatFlux},
        {&kShortPipeWallTemperatureText, kPipeWallTemperature}, {&kShortPipeHeatFluxText, kPipeWallHeatFlux},
        {&kAnnulusInnerWallText, kAnnulusInnerWall}, {&kAnnulusOuterWallText, kAnnulusOuterWall},
        {&kAnnulusBothWallsText, kAnnulusBothWalls}, {&kHelicalCoilText, kHelicalCoil},
        {&kPlatesLongWallTemperatureText, kPlatesLongWallTemperature}, {&kPlatesShortWallTemperatureText, kPlatesShortWallTemperature},
        {&kPlatesLongHeatFluxText, kPlatesLongHeatFlux}, {&kDittusBoelterText, kDittusBoelter}, {&kSiederTateText, kSiederTate},
        {&kLiquidMetalHeatFluxText, kLiquidMetalHeatFlux}, {&kLiquidMetalWallTemperatureText, kLiquidMetalWallTemperature},
        {&kShortPipeMcAdamsText, kShortPipeMcAdams},
    };
    return CorrelationNumberOf(numbers, listText);
}

// Each option brings its titles and a follow-up that runs its own steps. These steps use
// AnnulusGeometryButton, which is created further down, so an option must not be triggered before
// the constructor has got past that point.
ZORO_ForConv1::ZORO_ForConv1() : ForcedConvectionWindow(ForcedFlow::Internal, InternalTraits()) {
    PipesAndDucts = AddGeometryOption(
        QStringLiteral("PipesAndDucts"), QStringLiteral("Pipes and ducts"),
        {kLongPipeWallTemperatureText, kLongPipeHeatFluxText, kShortPipeWallTemperatureText, kShortPipeHeatFluxText,
         kShortPipeMcAdamsText, kHelicalCoilText, kDittusBoelterText, kSiederTateText, kLiquidMetalHeatFluxText,
         kLiquidMetalWallTemperatureText},
        [this] { PipesAndDuctsSteps(); });
    HelpOnKeyPress(PipesAndDucts);  // its help comes as F1 goes down, the others' as it comes up
    Annulus = AddGeometryOption(QStringLiteral("Annulus"), QStringLiteral("Annulus"),
                                {kAnnulusInnerWallText, kAnnulusOuterWallText, kAnnulusBothWallsText}, [this] { AnnulusSteps(); });
    ParallelPlate = AddGeometryOption(QStringLiteral("ParallelPlate"), QStringLiteral("Parallel plate duct"),
                                      {kPlatesLongWallTemperatureText, kPlatesShortWallTemperatureText, kPlatesLongHeatFluxText},
                                      [this] { ParallelPlateSteps(); });
    AnnulusGeometryButton = new QPushButton(QStringLiteral("&Annulus Geometry ..."));
    AnnulusGeometryButton->setObjectName(QStringLiteral("AnnulusGeometryButton"));
    AnnulusGeometryButton->setAutoDefault(false);
    // Stays disabled until the annulus or plate steps enable it, because pipes have no dimension
    // dialog to open.
    AnnulusGeometryButton->setEnabled(false);
    GeometryLayout()->addWidget(AnnulusGeometryButton, 5, 0, 1, 3);
    connect(AnnulusGeometryButton, &QPushButton::clicked, this, [this] { AnnulusGeometryButton_Click(); });
    CharacteristicLengthLabel->setWordWrap(true);  // "Annulus hydraulic diameter (OD - ID)"
    ReserveLengthCaptions(LengthCaptions(InternalFlowReferences()));
    const std::span<const char* const> sketches = InternalFlowSketches();
    // The loop stops at the shorter of the two, so neither a spare image slot nor a spare sketch
    // is read past its end.
    for (int i = 0; i < GeometryImage.size() && i < static_cast<int>(sketches.size()); ++i)
        SetGeometryImage(i, QString::fromLatin1(sketches[static_cast<size_t>(i)]));
    FinishLoad({GeometryFrame, PipesAndDucts, Annulus, ParallelPlate, AnnulusGeometryButton, ShowButton, HTCoefficientList,
                CharacteristicLengthLabel, InputCharLength, CharLenghtUnitsConverter});
}

// ---- Geometry options ----

void ZORO_ForConv1::PipesAndDucts_Click() {
    GeometryOption_Click(PipesAndDucts);
    PipesAndDuctsSteps();
}

void ZORO_ForConv1::Annulus_Click() {
    GeometryOption_Click(Annulus);
    AnnulusSteps();
}

void ZORO_ForConv1::ParallelPlate_Click() {
    GeometryOption_Click(ParallelPlate);
    ParallelPlateSteps();
}

// Runs the whole option again, which brings the dialog back for new dimensions without picking
// another geometry first. With pipes selected neither branch applies and nothing happens.
void ZORO_ForConv1::AnnulusGeometryButton_Click() {
    if (Annulus->isChecked()) Annulus_Click();
    else if (ParallelPlate->isChecked()) ParallelPlate_Click();
}

// After the frame's part (list filled, first correlation chosen): the diameter is typed.
void ZORO_ForConv1::PipesAndDuctsSteps() {
    // Undoes what the other two options leave behind: the assist button comes back, the geometry
    // button goes off and the length box is open again. An exception ends the remaining steps
    // without a message.
    try {
        AssistButton->setEnabled(true);
        AnnulusGeometryButton->setEnabled(false);
        SetLengthSource(LengthSource::Typed);
        HTCoefficientList->setFocus();
    } catch (const std::exception&) {
    }
}

// The annulus: its Reynolds number goes, the dialog gives the hydraulic diameter. A failing step
// is reported and the next one runs.
void ZORO_ForConv1::AnnulusSteps() {
    // Gives each group of steps its own handler. If the dialog fails, for instance, the message
    // appears and the length box is still locked and read afterwards, which a single try around
    // everything would skip.
    const auto step = [](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            ShowExclamation(QStringLiteral("An invalid user entry has been detected.  Please examine and correct your current entry."),
                            QStringLiteral("Input Error Detected"));
        }
    };
    step([this] {
        InvalidateReynoldsNumber();
        AssistButton->setEnabled(false);
        AnnulusGeometryButton->setEnabled(true);
        AnnulusGeometryButton->setText(QStringLiteral("Annulus Geometry ..."));
        InputVelocity->setFocus();
    });
    step([this] { ShowAnnulusInput(*this); });
    // Locking and reading come after the dialog, since the box must hold the dialog's diameter
    // before it is turned into a working value.
    step([this] { SetLengthSource(LengthSource::Dialog); });
    step([this] { ReadDialogLength(); });
}

void ZORO_ForConv1::ParallelPlateSteps() {
    // Unlike the annulus steps these share one handler. If the dialog throws, the length box is
    // neither locked nor read, and no message appears.
    try {
        AssistButton->setEnabled(false);
        AnnulusGeometryButton->setEnabled(true);
        AnnulusGeometryButton->setText(QStringLiteral("Plate Geometry ..."));
        HTCoefficientList->setFocus();
        ShowParallelPlateInput(*this);
        SetLengthSource(LengthSource::Dialog);
        ReadDialogLength();
    } catch (const std::exception&) {
    }
}

void ZORO_ForConv1::SetLengthSource(LengthSource source) {
    SetInputLocked(InputCharLength, CharLenghtUnitsConverter, source == LengthSource::Dialog);
}

// Whatever the dialog left in the length box (also after Cancel): read in its unit, then the
// Reynolds number and the Calculate button follow.
void ZORO_ForConv1::ReadDialogLength() {
    const QString text = InputCharLength->text();
    // An empty box is stored as an empty text and not as 0, which keeps "no length" apart from a
    // number. Otherwise the text is multiplied by the factor of the selected unit: 3 with a factor
    // of 0.5 is stored as 1.5.
    SetWorking(InputCharLength, text.isEmpty() ? Variant(QString())
                                               : Variant(static_cast<double>(shell::TextToSingle(text)) * UnitFactor(CharLenghtUnitsConverter)));
    ReynoldsRefresh();
    UpdateCalcButton();
}

// ---- Correlation ----

void ZORO_ForConv1::ApplyCorrelation(const QString& title) { ApplyCorrelationReference(*this, InternalFlowReferences(), title); }

// The annulus has its length from the dialog, so the velocity is the next thing to type. The other
// options, parallel plates included, get the length box.
QWidget* ZORO_ForConv1::FocusAfterCorrelation() const {
    return Annulus->isChecked() ? static_cast<QWidget*>(InputVelocity) : InputCharLength;
}

std::optional<int> ZORO_ForConv1::ChooseCorrelation() {
    const QString title = HTCoefficientList->currentText();
    const int number = InternalCorrelationNumber(title);
    // A ratio of 0 marks the long pipe. Without this reset, the L/D of an earlier short-pipe run
    // would go to the engine under the same correlation number.
    if (title == kLongPipeWallTemperatureText || title == kLongPipeHeatFluxText) GeometryRatioValue = 0;
    const std::pair<const QString*, int> prompts[] = {
        {&kShortPipeWallTemperatureText, kPromptShortWallTemperature}, {&kShortPipeHeatFluxText, kPromptShortHeatFlux},
        {&kShortPipeMcAdamsText, kPromptMcAdams}, {&kHelicalCoilText, kPromptCoil}};
    // The prompt opens only for the row whose text matches, because the title is compared first. A
    // prompt given up ends the run here with an empty result.
    for (const auto& [text, prompt] : prompts)
        if (title == *text && !AskGeometryRatio(prompt)) return std::nullopt;
    // The test relies on the plate correlations having adjacent numbers between these two. A
    // number for another geometry placed in that interval would have its ratio overwritten by the
    // plate spacing.
    if (number >= kPlatesLongWallTemperature && number <= kPlatesLongHeatFlux) {
        GeometryRatioValue = HT.PlateSpacingValue.IsEmpty() ? 0.0 : HT.PlateSpacingValue.Number();
        ExtraInputCaption = QStringLiteral("Plate spacing (ft)");
    }
    return number;
}

// One ratio prompt; false when the calculation ends without a result. Cancel or an empty answer
// ends it quietly; an answer that is not a number is refused with the range message, as one
// outside the range is.
bool ZORO_ForConv1::AskGeometryRatio(int prompt) {
    const RatioPrompt& p = kPrompts[prompt];
    // Reads the held ratio without letting a conversion failure out. A value that cannot be read
    // as a number is treated like one outside the range and replaced by the default.
    const auto held = [this]() -> std::optional<double> {
        try {
            return GeometryRatioValue.Number();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    // The ratio is shared by all prompts, so it is checked against the current row. An L/D of 20
    // from the McAdams pipe is too large for the limit of 10, and 5 is offered instead.
    if (const std::optional<double> x = held(); !x || !InRange(p, *x)) GeometryRatioValue = p.fallback;
    for (;;) {
        const platform::InputAnswer answer =
            platform::InputPrompt(PromptText(prompt), QString::fromLatin1(p.title), PromptNumber(GeometryRatioValue.Number()));
        const QString text = answer.accepted ? answer.text.trimmed() : QString();
        if (text.isEmpty()) {
            // No row accepts 0, so the next prompt starts from its own default again.
            GeometryRatioValue = 0;
            return false;
        }
        // Text is checked before it is converted. An answer such as "abc" skips the block and
        // reaches the same refusal as a number outside the range.
        if (IsPositiveNumber(text)) {
            const double x = shell::TextToDouble(text);
            if (InRange(p, x)) {
                GeometryRatioValue = x;
                ExtraInputCaption = QString::fromLatin1(p.caption);
                return true;
            }
        }
        const int pressed = platform::ShowMessage(RefusalText(prompt, answer.text), QString::fromLatin1(p.refusalTitle),
                                                  platform::Buttons::OkCancel, platform::Icon::Exclamation);
        // The refused value is dropped whichever button was pressed. After OK the loop asks again
        // with 0 as the shown value; after Cancel the result fields are emptied as well.
        GeometryRatioValue = 0;
        if (pressed == platform::AnswerCancel) {
            ClearResultsGrid();
            HTCoeffValue->clear();
            NusseltValue->clear();
            return false;
        }
    }
}

DuctGeometry ZORO_ForConv1::Geometry() const {
    DuctGeometry g;
    g.characteristicLength = Value(InputCharLength);
    // PlateSpacingValue has two uses: it holds the plate spacing for parallel plates and the inner
    // diameter for an annulus. Changing how one dialog stores it affects the other geometry too.
    g.annulusInnerDiameter = HT.PlateSpacingValue.Number();
    g.annulusOuterDiameter = HT.AnnulusOuterDiameterValue.Number();
    g.length = HT.PlateLengthValue.Number();
    return g;
}

// Reads ratio, wall values and dimensions afresh at each call. Number() can throw on a ratio that
// is not numeric, so ChooseCorrelation has to have settled it first.
ForcedConvectionResult ZORO_ForConv1::EvaluatePoint(bool showWarnings, int correlation, double reynolds) {
    return InternalFlowNusselt(showWarnings, correlation, HT.PrandtlResult.Number(), reynolds, GeometryRatioValue.Number(), WallValues(),
                               Geometry());
}

// Yields 0 when the held ratio cannot be read as a number, so a caller that just wants to show the
// extra input does not have to handle an exception.
double ZORO_ForConv1::ExtraInputValue() const {
    try {
        return GeometryRatioValue.Number();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace kaw::heattransfer
