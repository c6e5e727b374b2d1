// The four calculators keep their controls in place while a person works through them: every
// geometry option, every correlation of its list and the fluid choices leave each push button,
// entry box and list where it was when the window opened (within 3 px); the geometry sketch never
// lies over another control of the geometry group, and word-wrapped captions (the calculators'
// and those of the annulus and plate-duct dialogs) have the height their text needs. Run once
// with DejaVu Sans and once with Noto Sans as the platform's general face
// (KAW_EXPECT_GENERAL_FACE names the face a run needs).
#include "heattransfer/ui/tests/HeatTransferFixture.h"

#include "app/testing/LayoutChecks.h"
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/ZORO_ForConEx.h"
#include "heattransfer/ui/ZORO_ForConv1.h"
#include "heattransfer/ui/ZORO_FreeConv.h"

#include <QDialog>
#include <QGroupBox>

namespace kaw::heattransfer::testing {
namespace {

using app::testing::ButtonPlaces;

class CalculatorLayout : public HeatTransferWindows {
protected:
    void SetUp() override {
        app::testing::RequireIntendedFace();
        if (IsSkipped() || HasFatalFailure()) return;
        HeatTransferWindows::SetUp();
        // The dimension dialogs of the annulus and the plate duct: growing sizes (an ID below its
        // OD) typed and used; a dialog that refuses them is left by its Cancel.
        SetModalDriver([this](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            ExpectWrappedLabelsWhole(&d);
            int size = 1;
            for (QLineEdit* box : d.findChildren<QLineEdit*>())
                if (box->isVisible() && !box->isReadOnly()) type(box, QString::number(size++));
            click(child<QPushButton>(&d, "ExitButton"));
            if (d.isVisible()) {
                ADD_FAILURE() << d.objectName().toStdString() << " refused its sizes";
                messages.queueAnswer(platform::AnswerYes);
                click(child<QPushButton>(&d, "CancelButton"));
            }
        });
    }

    // Each word-wrapped label of the window has the height its text takes at its width.
    static void ExpectWrappedLabelsWhole(QWidget* window) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->wordWrap() || !label->isVisibleTo(window) || label->text().isEmpty()) continue;
            EXPECT_TRUE(app::testing::ShowsWhole(label)) << window->objectName().toStdString();
        }
    }

    // Records the places of the controls a person aims at (push buttons, entry boxes, drop-down
    // lists) after a step and checks each against where it first stood; and checks that the
    // wrapped captions are whole and the shown sketch covers no other control of the geometry
    // group.
    void Step(CalculatorFrame* w, const QString& step) {
        QCoreApplication::processEvents();
        ExpectWrappedLabelsWhole(w);
        places_.Expect(w, step);
        for (QLabel* image : w->GeometryImage) {
            if (!image->isVisibleTo(w)) continue;
            const QRect sketch(image->mapTo(w->GeometryFrame, QPoint(0, 0)), image->size());
            for (QWidget* other : w->GeometryFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!other->isVisibleTo(w) || other == image || other->isAncestorOf(image)) continue;
                EXPECT_FALSE(app::testing::Overlap(sketch, other->geometry()))
                    << image->objectName().toStdString() << " lies over " << other->objectName().toStdString() << " at \""
                    << step.toStdString() << "\"";
            }
        }
    }

    // Each geometry option in turn, and each of its correlations, then each fluid.
    void WalkThrough(CalculatorFrame* w, const QStringList& fluids) {
        Step(w, QStringLiteral("opened"));
        for (QRadioButton* option : w->GeometryOptions()) {
            ASSERT_TRUE(platform::testing::ChooseOption(option));
            Step(w, option->text());
            for (int i = 0; i < w->HTCoefficientList->count(); ++i) {
                const QString correlation = w->HTCoefficientList->itemText(i);
                ASSERT_TRUE(platform::testing::PickEntry(w->HTCoefficientList, correlation));
                Step(w, option->text() + QStringLiteral(" / ") + correlation);
            }
        }
        for (const QString& fluid : fluids) {
            ASSERT_TRUE(platform::testing::PickEntry(w->FluidOptions, fluid));
            Step(w, fluid);
        }
        EXPECT_GE(places_.Followed().size(), 7) << "the window's controls were not all seen";
    }

    template <typename Window>
    Window* Open(const char* button, Calculator kind) {
        Window* w = OpenFromMenu<Window>(button, kind);
        messages.clear();
        return w;
    }

    // The controls that moved before were among those followed.
    void ExpectFollowed(std::initializer_list<const char*> names) const {
        for (const char* name : names) EXPECT_TRUE(places_.Followed().contains(QString::fromLatin1(name))) << name;
    }

    ButtonPlaces places_{ButtonPlaces::Follow::AimedAt};
};

TEST_F(CalculatorLayout, ExternalFlowKeepsItsControlsOnEveryGeometry) {
    auto* w = Open<ZORO_ForConEx>("FCExternalButton", Calculator::ExternalFlow);
    ASSERT_NE(w, nullptr);
    WalkThrough(w, {QStringLiteral("User Input-Gas"), QStringLiteral("Water"), QStringLiteral("Air")});
    ExpectFollowed({"ShowButton", "AssistButton", "CalcButton", "GraphResultsButton", "PrintButton", "HelpButton", "Exit", "InputCharLength"});
}

TEST_F(CalculatorLayout, InternalFlowKeepsItsControlsOnEveryGeometry) {
    auto* w = Open<ZORO_ForConv1>("FCInternalButton", Calculator::InternalFlow);
    ASSERT_NE(w, nullptr);
    WalkThrough(w, {QStringLiteral("User Input-Liquid"), QStringLiteral("Steam"), QStringLiteral("Air")});
    ExpectFollowed({"ShowButton", "AssistButton", "AnnulusGeometryButton", "CalculatePropertiesButton", "CalcButton", "GraphResultsButton",
                    "PrintButton", "HelpButton", "ReturnButton", "InputCharLength"});
}

TEST_F(CalculatorLayout, CondensationKeepsItsControlsOnEveryGeometry) {
    auto* w = Open<ZORO_Condensation>("CondButton", Calculator::Condensation);
    ASSERT_NE(w, nullptr);
    WalkThrough(w, {QStringLiteral("User Input")});
    ExpectFollowed({"ShowButton", "InputCharLength", "CalcButton"});
}

TEST_F(CalculatorLayout, FreeConvectionKeepsItsControlsOnEveryGeometry) {
    auto* w = Open<ZORO_FreeConv>("NatlConvectionButton", Calculator::FreeConvection);
    ASSERT_NE(w, nullptr);
    WalkThrough(w, {});
    ExpectFollowed({"ShowButton", "InputCharLength", "CalcButton"});
}

// On a desktop whose general font is larger than the platform's (11 pt), the correlation list
// of each geometry shows every correlation whole: the list keeps room for the widest of every
// geometry's, measured in the window's font.
TEST_F(CalculatorLayout, EveryCorrelationShowsWholeAtALargerGeneralFont) {
    const app::testing::LargerGeneralFont larger;
    const auto expectWhole = [](CalculatorFrame* w) {
        ASSERT_NE(w, nullptr);
        for (QRadioButton* option : w->GeometryOptions()) {
            ASSERT_TRUE(platform::testing::ChooseOption(option));
            for (int i = 0; i < w->HTCoefficientList->count(); ++i)
                EXPECT_TRUE(app::testing::ItemShowsWhole(w->HTCoefficientList, i)) << option->text().toStdString();
        }
    };
    expectWhole(Open<ZORO_ForConEx>("FCExternalButton", Calculator::ExternalFlow));
    expectWhole(Open<ZORO_ForConv1>("FCInternalButton", Calculator::InternalFlow));
    expectWhole(Open<ZORO_Condensation>("CondButton", Calculator::Condensation));
    expectWhole(Open<ZORO_FreeConv>("NatlConvectionButton", Calculator::FreeConvection));
}

}  // namespace
}  // namespace kaw::heattransfer::testing
