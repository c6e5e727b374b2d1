// The dialogs both pipe-sizing windows share, opened from each window as a person opens them and
// measured against their texts in the platform's general face, once in DejaVu Sans and once in
// Noto Sans: "Output Preferences" (Ctrl+T) shows every unit list's current and longest unit
// whole, the abbreviations legend of "Select Fittings" sets each abbreviation on a line of its
// own beside its meaning, inside the legend's frame, and "Materials Database" keeps its buttons
// in place when a material is chosen.
#include "app/testing/LayoutChecks.h"
#include "app/testing/ToolWindowTest.h"
#include "pipesizing/tests/FittingsDialogHands.h"

#include "platform/ComboBox.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using kaw::platform::ComboBox;
using kaw::platform::ListBox;
using kaw::shell::Tool;
using namespace kaw::app::testing;
using namespace kaw::pipesizing::testing;

namespace {

struct Window {
    Tool tool;
    const char* name;
    bool outputShortcut;  // Ctrl+T opens Output Preferences; otherwise the Options menu does
};
const Window kWindows[] = {{Tool::IncompressiblePipeSizing, "incompressible", true},
                           {Tool::CompressiblePipeSizing, "compressible", false}};

class PipeDialogLayout : public LauncherTest {
protected:
    void SetUp() override {
        RequireIntendedFace();
        if (IsSkipped() || HasFatalFailure()) return;
        LauncherTest::SetUp();
    }

    // The tool's window from its tile, made the active one.
    QWidget* open(Tool tool) {
        QWidget* w = OpenFromTile(tool);
        if (w) Activate(w);
        return w;
    }

    // Runs the body on the modal dialog that `opening` brings up, as soon as it is up (the opening
    // may handle events of its own first); a dialog still open afterwards is closed, so that a
    // failure cannot hang the test.
    static void WithModal(const std::function<void()>& opening, const std::function<void(QWidget&)>& body) {
        bool ran = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || ran) return;
            ran = true;
            watch.stop();
            body(*d);
            if (d->isVisible()) d->close();
        });
        watch.start();
        opening();
        watch.stop();
        EXPECT_TRUE(ran) << "no dialog came up";
    }
};

TEST_F(PipeDialogLayout, OutputPreferencesShowEveryListsCurrentAndLongestUnitWhole) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        QWidget* w = open(window.tool);
        ASSERT_NE(w, nullptr);
        int lists = 0;
        auto* item = w->findChild<QAction*>("MNU_OptionsOutput");
        ASSERT_TRUE(item && item->isEnabled());
        WithModal([&] {
                      if (window.outputShortcut) QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
                      else item->trigger();
                  },
                  [&](QWidget& d) {
                      EXPECT_EQ(d.windowTitle(), "Output Preferences");
                      for (ComboBox* list : d.findChildren<ComboBox*>()) {
                          ++lists;
                          ASSERT_GT(list->count(), 0) << qPrintable(list->objectName());
                          EXPECT_TRUE(ItemShowsWhole(list, list->currentIndex()));
                          EXPECT_TRUE(ItemShowsWhole(list, WidestItem(list)));
                      }
                  });
        EXPECT_EQ(lists, window.tool == Tool::IncompressiblePipeSizing ? 10 : 12);
    }
}

// "D=  PO=" beside "Diameter  Percent Open" and so on: line i of each abbreviation label stands
// beside line i of its meaning, at the same height, and the legend lies whole inside its frame.
TEST_F(PipeDialogLayout, TheFittingsLegendSetsEachAbbreviationBesideItsMeaning) {
    const struct {
        const char* abbreviation;
        const char* meaning;
        QStringList lines;  // abbreviation, meaning, one pair per line
    } pairs[] = {
        {"LBL_Abbreviations_1", "LBL_Abbreviations_2", {"D=", "Diameter", "PO=", "Percent Open"}},
        {"LBL_Abbreviations_3", "LBL_Abbreviations_6", {"AR=", "Area Ratio", "deg.=", "degrees"}},
        {"LBL_Abbreviations_5", "LBL_Abbreviations_4", {"(C)=", "Crane", "(I)=", "Idelchik", "(M)=", "Miller"}},
    };
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        QWidget* w = open(window.tool);
        ASSERT_NE(w, nullptr);
        auto* tabs = w->findChild<QTabWidget*>("TAB_Pipe");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(3);
        auto* bore = w->findChild<QLineEdit*>("TXT_InnerDiameter");
        ASSERT_TRUE(bore && bore->isVisible());
        QTest::mouseClick(bore, Qt::LeftButton);
        bore->selectAll();
        QTest::keyClicks(bore, "2.067");
        ASSERT_EQ(bore->text(), "2.067");
        QTest::keyClick(bore, Qt::Key_Tab);
        auto* select = w->findChild<QPushButton*>("BTN_Losses");
        ASSERT_TRUE(select && select->isEnabled());
        WithModal([select] { QTest::mouseClick(select, Qt::LeftButton); },
                  [&](QWidget& d) {
                      EXPECT_EQ(d.windowTitle(), "Select Fittings");
                      // The legend, narrower than one line of it, leaves the dialog as wide as its
                      // tabs: all eight in one row, each caption whole.
                      auto* tabs = d.findChild<QTabWidget*>("TAB_Losses");
                      ASSERT_NE(tabs, nullptr);
                      QTabBar* bar = tabs->tabBar();
                      ASSERT_EQ(bar->count(), 8);
                      EXPECT_TRUE(ShowsWhole(bar)) << "each tab within its tab and the window's edge";
                      auto* frame = d.findChild<QFrame*>("SHP_Outline");
                      ASSERT_TRUE(frame && frame->isVisible());
                      const QRect inside = frame->contentsRect();
                      auto* title = frame->findChild<QLabel*>("LBL_Abbreviations_0");
                      ASSERT_NE(title, nullptr);
                      EXPECT_TRUE(ShowsWhole(title));
                      EXPECT_TRUE(inside.contains(title->geometry())) << "Abbreviations: outside the legend";
                      for (const auto& p : pairs) {
                          auto* abbreviation = frame->findChild<QLabel*>(p.abbreviation);
                          auto* meaning = frame->findChild<QLabel*>(p.meaning);
                          ASSERT_TRUE(abbreviation && meaning) << p.abbreviation;
                          SCOPED_TRACE(abbreviation->text().toStdString());
                          EXPECT_TRUE(ShowsWhole(abbreviation));
                          EXPECT_TRUE(ShowsWhole(meaning));
                          const QList<LabelLine> left = LabelLines(abbreviation), right = LabelLines(meaning);
                          const auto drawn = [](const QList<LabelLine>& lines) {
                              QStringList texts;
                              for (const LabelLine& l : lines) texts << '"' + l.text + '"';
                              return texts.join(", ").toStdString();
                          };
                          ASSERT_EQ(left.size() * 2, p.lines.size())
                              << "one abbreviation a line wanted, the label draws " << left.size() << " lines: " << drawn(left);
                          ASSERT_EQ(right.size(), left.size())
                              << "one meaning beside each abbreviation's line wanted, the meanings stand on " << right.size()
                              << " lines: " << drawn(right) << " beside " << drawn(left);
                          for (int i = 0; i < left.size(); ++i) {
                              EXPECT_EQ(left[i].text, p.lines[2 * i]);
                              EXPECT_EQ(right[i].text, p.lines[2 * i + 1]);
                              // Beside: to the right of the abbreviation, on the same line.
                              EXPECT_LE(abbreviation->mapTo(frame, left[i].box.topRight()).x(),
                                        meaning->mapTo(frame, right[i].box.topLeft()).x());
                              EXPECT_EQ(abbreviation->mapTo(frame, left[i].box.topLeft()).y(),
                                        meaning->mapTo(frame, right[i].box.topLeft()).y());
                          }
                          EXPECT_TRUE(inside.contains(abbreviation->geometry())) << "outside the legend";
                          EXPECT_TRUE(inside.contains(meaning->geometry())) << "outside the legend";
                      }
                  });
    }
}

// "Materials Database": the diameter and roughness readouts, which appear when a material is
// chosen, and "Read Only" take no room from the buttons: each stays where it was.
TEST_F(PipeDialogLayout, TheMaterialsDatabaseKeepsItsButtonsWhereTheReadoutsAppear) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        QWidget* w = open(window.tool);
        ASSERT_NE(w, nullptr);
        auto* item = w->findChild<QAction*>("MNU_EditMaterials");
        ASSERT_TRUE(item && item->isEnabled());
        WithModal([item] { item->trigger(); },
                  [&](QWidget& d) {
                      EXPECT_EQ(d.windowTitle(), "Materials Database");
                      auto* materials = d.findChild<ListBox*>("LST_Material");
                      auto* roughness = d.findChild<QLabel*>("LBL_Roughness");
                      ASSERT_TRUE(materials && roughness);
                      ASSERT_GE(materials->count(), 2);
                      ButtonPlaces places;
                      places.Expect(&d, "nothing chosen");
                      for (int row = 0; row < materials->count(); ++row) {
                          ClickRow(materials, row);
                          const QString chosen = materials->item(row)->text();
                          ASSERT_TRUE(roughness->isVisible()) << qPrintable(chosen);
                          EXPECT_TRUE(ShowsWhole(roughness)) << qPrintable(chosen);
                          places.Expect(&d, chosen);
                      }
                  });
    }
}

}  // namespace
