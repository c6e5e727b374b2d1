// The flow-map window, opened from its tile and stepped through its options as a person steps:
// after every step each caption and every unit of every list shows whole, no list sticks out of
// its frame and no push button has left its place. It runs once with DejaVu Sans and once with
// Noto Sans as the general face.
#include "app/testing/LayoutChecks.h"
#include "flowmap/tests/FlowMapWindowFixture.h"

namespace kaw::flowmap::testing {
namespace {

using Visit = app::testing::LayoutVisit;

class FlowMapLayout : public FlowMapWindow {
protected:
    void SetUp() override {
        FlowMapWindow::SetUp();
        app::testing::RequireIntendedFace();
    }
    // Every flow type of the points' two lists, each with its units.
    void stepFlowTypes(Visit& visit) {
        for (const char* flow : {"CMB_GFlow", "CMB_LFlow"}) {
            for (int i : {1, 2, 0}) {
                const QString type = list(flow)->itemText(i);
                choose(flow, type);
                visit.Check(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(flow), type)));
            }
        }
    }
    void stepUnitSystems(Visit& visit) {
        for (const char* system : {"MNU_OptionsSI", "MNU_OptionsBoth", "MNU_OptionsEnglish", "MNU_OptionsBoth"}) {
            menu(system);
            ASSERT_TRUE(item(system)->isChecked());
            visit.Check(system);
        }
    }
};

TEST_F(FlowMapLayout, TextsWholeAndListsInTheirFramesThroughMapsFlowTypesUnitSystemsAndPrint) {
    Visit visit(w);
    visit.Check("loading");
    option("OPT_Horz");
    visit.Check("the horizontal map");
    stepFlowTypes(visit);
    stepUnitSystems(visit);

    // A map viewed and its printing cancelled.
    enterAirWater();
    click("Command1");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    Activate(w);
    visit.Check("the map viewed");
    menu("MNU_FilePrint");
    EXPECT_EQ(dialogs.printRequests().size(), 1);
    visit.Check("printing cancelled");
    option("OPT_Vert_Up");
    visit.Check("the vertical map");
}

// The lists as another window's English-only choice leaves them at loading, then every choice.
TEST_F(FlowMapLayout, ListsLoadedWithEnglishUnitsShowEveryUnitOfTheOtherChoices) {
    menu("MNU_FileExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    units::ApplyUnitSystemStatuses(units::usEnglish);
    w = OpenTool(shell::Tool::FlowMap);
    ASSERT_NE(w, nullptr);
    Visit visit(w);
    visit.Check("loading with English units");
    stepUnitSystems(visit);
    stepFlowTypes(visit);
}

}  // namespace
}  // namespace kaw::flowmap::testing
