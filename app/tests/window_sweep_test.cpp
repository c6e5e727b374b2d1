// The sweep: every window and dialog of the program opened from the launcher as a person opens
// it and measured at each step (app/testing/LayoutChecks.h): texts whole, the caption within the
// window, the window within what a laptop's screen leaves it, controls inside what holds them and
// clear of each other, push buttons where they stood.
//
// A window is visited once per tool: each command that opens a window (a menu item or push
// button whose text ends in "...", and the few of kOpeners) is pressed when it is first shown and
// enabled, and the window it opens is visited in turn; a recipe of kRecipes brings the window to
// a calculated state; then each tab is shown, each option button chosen, each check box set and
// cleared, the first item of each list clicked and each checked menu item chosen (with what it
// shows stepped in turn: a view's own lists), the window measured after every step, and its
// legends read as pairs (Legends). Each item of each drop-down list is chosen in turn too, and the
// window measured again where the choice changed what it shows (a geometry, a fluid source, a
// unit system, the items of another list). Each tool must reach the windows its list names
// (SweptWindows.h), no fewer and no more. Each window, when first reached, has its Alt keys
// tried in a text box holding a typed value (app/testing/AltKeyProbe.h): an Alt+letter that no
// enabled control takes, a greyed control's access key among them, types nothing and shows no
// message; and after every step no title of its menu bar shares its access key with a control
// or shortcut (Alt+F opens the File menu every time, never the focus to a list labelled
// "&Fluid"). Its Tab order is walked (app/testing/TabWalkProbe.h) when it is first reached, with
// each tab shown and after each recipe: Tab and Shift+Tab reach every control a person can reach
// and come back to where they began, no control keeping the focus, and a digit typed into each
// grid cell reached lands there; a window that opens on a grid takes a digit typed at once.
//
// It runs six times: with DejaVu Sans and with Noto Sans as the platform's general face
// (KAW_EXPECT_GENERAL_FACE names the face the run's font set-up puts first), each at the
// platform's own size, at 11 pt on a screen scaled by 1.25 and at 12 pt on a screen scaled by 1.5,
// as desktops with a larger general font (KAW_GENERAL_FONT_POINTS, QT_SCALE_FACTOR; see
// kaw_test_in_both_faces in cmake/KawTesting.cmake).
//
// What the checks leave alone is listed in app/testing/LayoutChecks.h (boxes for typing, lists,
// the cells of grids and charts, which scroll or draw their own contents); what this sweep lets
// pass besides, window by window, is kAllowed. KAW_SWEEP_TRACE=1 prints each window visited,
// each hand of a recipe and the messages shown, for finding why a window was not reached, and
// the largest size each window took.
#include "app/testing/AltKeyProbe.h"
#include "app/testing/LayoutChecks.h"
#include "app/testing/TabWalkProbe.h"
#include "app/testing/ToolWindowTest.h"
#include "app/tests/SweptWindows.h"
#include "platform/ComboBox.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/Responders.h"
#include "shell/ui/WindowCaption.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using kaw::app::testing::ButtonPlaces;
using kaw::app::testing::ControlName;
using kaw::app::testing::LayoutFault;
using kaw::app::testing::LayoutFaults;
using kaw::shell::Tool;
using namespace kaw::app::sweep;
using Kind = LayoutFault::Kind;

// What the sweep lets pass, each with its reason. A control of "*" is any of the window's.
struct Allowance {
    const char* window;
    const char* control;
    Kind kind;
    const char* reason;
};
constexpr Allowance kAllowed[] = {
    {"UnitCnvt_MainForm", "*", Kind::Place, "Compact View is a deliberate re-layout of the whole window"},
    {"Friction_HelpForm", "PIC_Text", Kind::Inside,
     "the information text is a picture taller than its client, scrolled through it by VSC_Text (a text meant to scroll)"},
};

bool Allowed(const LayoutFault& f) {
    const auto allows = [&f](const Allowance& a) {
        const bool control = QLatin1String(a.control) == QLatin1String("*") || f.control == QLatin1String(a.control);
        return f.window == QLatin1String(a.window) && control && f.kind == a.kind;
    };
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), allows);
}

// Commands that open a window although their text does not end in "...".
struct Opener {
    const char* window;
    const char* control;
};
constexpr Opener kOpeners[] = {
    {"ZORO_Launcher", "CondButton"},
    {"ZORO_Launcher", "FCExternalButton"},
    {"ZORO_Launcher", "FCInternalButton"},
    {"ZORO_Launcher", "NatlConvectionButton"},
};

// Commands ending in "..." that the sweep leaves alone: they open no window of their own.
constexpr const char* kNotPressed[] = {
    "Return to Menu ...",  // closes the calculator and shows the menu again
    "Delete...",           // a question, then the entry is gone from the database
};

// Legends whose abbreviations read beside their meanings, one pair a line: by the end of the
// window's name (both pipe-sizing windows have the fittings dialog).
struct Legend {
    const char* windowSuffix;
    std::vector<kaw::app::testing::TextPair> pairs;
};
const std::vector<Legend>& Legends() {
    static const std::vector<Legend> legends = {
        {"AddLossPipeForm",
         {{"D=", "Diameter"}, {"PO=", "Percent Open"}, {"AR=", "Area Ratio"}, {"deg.=", "degrees"}, {"(C)=", "Crane"},
          {"(I)=", "Idelchik"}, {"(M)=", "Miller"}}},
    };
    return legends;
}

// Windows that close themselves when their work is done (a calculation's run window): measured
// as they come up and left to finish.
constexpr const char* kLeftToFinish[] = {"CPSU_CancelForm"};

// The events of a step handled, with those they post in turn (a layout settles over a few).
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A person's hand at a window: a control found by its objectName.
struct Hand {
    enum What { Type, Pick, Option, Click, Item, Tab, EditText, HeadingDoubleClick, Menu };
    What what;
    const char* control;
    const char* value = nullptr;
    // HeadingDoubleClick: the column of a grid whose heading is double-clicked. Menu: the menu
    // item chosen.
    // For a click that opens a modal window: what the hands do at it before it is visited.
    std::vector<Hand> atOpened = {};
};

// Recipes that bring a window to a state the sweep cannot reach by itself: a calculation whose
// results open further windows, a line that shows only for some data.
struct Recipe {
    const char* window;
    const char* name;
    std::vector<Hand> hands;
};

const std::vector<Recipe>& Recipes() {
    using H = Hand;
    static const std::vector<Recipe> recipes = {
        // The Colebrook case of the friction window: its chart and results file.
        {"FrictionForm", "a calculated friction factor",
         {{H::Type, "TXT_Reynolds", "300000"}, {H::Type, "TXT_Roughness", "0.0018"}, {H::Pick, "CMB_Roughness", "inches"},
          {H::Type, "TXT_Diameter", "102.26"}, {H::Click, "BTN_Calculate"}}},
        {"ReynoldsForm", "a calculated Reynolds number",
         {{H::Type, "TXT_Geometry_1", "102.26"}, {H::Pick, "CMB_Geometry_1", "mm"}, {H::Type, "TXT_Flow_0", "2"},
          {H::Pick, "CMB_Flow_0", "meters/sec"}, {H::Type, "TXT_Properties_0", "0.01"}, {H::Pick, "CMB_Properties_0", "cm2/sec"},
          {H::Click, "BTN_Calculate"}}},
        // An orifice run: its flow curve and table.
        {"ZIDForm", "a sized orifice",
         {{H::Type, "TXT_PipeID", "6.065"}, {H::Pick, "PipeIDUnits", "inches"}, {H::Type, "TXT_Density", "62.37"},
          {H::Pick, "DensityUnits", "lbm/ft3"}, {H::Type, "TXT_Viscosity", "1.12"}, {H::Pick, "ViscosityUnits", "centipoise"},
          {H::Type, "TXT_MaxFlow", "300000"}, {H::Pick, "MaxFlowUnits", "lbm/hr"}, {H::Type, "TXT_MaxDP", "2"},
          {H::Pick, "MaxDPUnits", "psid"}, {H::Click, "CalcBoreButton"}}},
        // Water and steam in a riser: the map's plot window.
        {"FlowMap_form", "a vertical map plotted",
         {{H::Option, "OPT_Vert_Up"}, {H::Type, "TXT_hyd_diam", "0.25"}, {H::Pick, "CMB_Diam", "feet"},
          {H::Type, "TXT_pipe_len", "20"}, {H::Pick, "CMB_Length", "feet"}, {H::Type, "TXT_liq_dens", "56.383"},
          {H::Pick, "CMB_Liq_Dens", "lbm/ft3"}, {H::Type, "TXT_vap_dens", "0.2256"}, {H::Pick, "CMB_Vap_Dens", "lbm/ft3"},
          {H::Type, "TXT_liq_visc", "0.40069"}, {H::Pick, "CMB_Liq_Visc", "lbm/hr-ft"}, {H::Type, "TXT_surf_tens", "0.0031278"},
          {H::Pick, "CMB_Surf_Ten", "lbf/ft"}, {H::Click, "Command1"}}},
        // Air over a flat plate: the coefficient graph.
        {"ZORO_ForConEx", "air over a flat plate calculated",
         {{H::Option, "FlatPlate"}, {H::Type, "InputWallTemperature", "200"}, {H::Type, "InputFluidTemperature", "100"},
          {H::Click, "CalculatePropertiesButton"}, {H::Click, "AssistButton"}, {H::Type, "InputCharLength", "1"},
          {H::Type, "InputVelocity", "10"}, {H::Click, "CalcButton"}}},
        // Condensing water on a horizontal tube: the tube's angle is asked for.
        {"ZORO_Condensation", "condensate on a horizontal tube calculated",
         {{H::Pick, "FluidOptions", "User Input"}, {H::Option, "HorTubeOption"}, {H::Pick, "CharLenghtUnitsConverter", "in"},
          {H::Type, "InputCharLength", "1"}, {H::Type, "InputTsat", "212"}, {H::Type, "InputWallTemperature", "200"},
          {H::Type, "InputThermalConductivity", "0.393"}, {H::Type, "InputSpecificHeat", "1"}, {H::Type, "InputViscosity", "0.70"},
          {H::Type, "InputHfg", "970.3"}, {H::Type, "InputDensity", "59.9"}, {H::Type, "InputDensityVapor", "0.0373"},
          {H::Type, "InputSpecificHeatVapor", "0.48"}, {H::Click, "CalcButton"}}},
        // A diameter, which the fittings need.
        {"PSU_PipeForm", "a pipe diameter typed", {{H::Tab, "TAB_Pipe", "3"}, {H::Type, "TXT_InnerDiameter", "4"}}},
        // Air through 50 ft of 1 in pipe: the run window and the along-the-pipe results.
        {"CPSU_PipeForm", "an air line calculated",
         {{H::Tab, "TAB_Pipe", "1"}, {H::Type, "TXT_Flow", "0.8"}, {H::Type, "TXT_InletPressure", "50"},
          {H::Option, "OPT_PressureType_1"}, {H::Pick, "CMB_DatabaseFluids", "Air"}, {H::Tab, "TAB_Pipe", "3"},
          {H::Type, "TXT_InnerDiameter", "1"}, {H::Tab, "TAB_Pipe", "4"}, {H::Type, "TXT_Length", "50"}, {H::Tab, "TAB_Pipe", "2"},
          {H::Pick, "CMB_RoughnessType", "Explicit Friction Factor"}, {H::Type, "TXT_Roughness", "0.02"},
          {H::Type, "TXT_InletTemperature", "70"}, {H::Click, "BTN_Calculate"}}},
        // The along-the-pipe results of long runs: 100 and 1600 segments, their grids far taller
        // than a screen.
        {"CPSU_PipeForm", "the air line at 100 segments",
         {{H::Menu, "MNU_OptionsSolution", nullptr, {{H::Type, "TXT_Segments", "100"}, {H::Click, "BTN_OK"}}},
          {H::Click, "BTN_Calculate"},
          {H::Click, "BTN_InternalResults"}}},
        {"CPSU_PipeForm", "the air line at 1600 segments",
         {{H::Menu, "MNU_OptionsSolution", nullptr, {{H::Type, "TXT_Segments", "1600"}, {H::Click, "BTN_OK"}}},
          {H::Click, "BTN_Calculate"},
          {H::Click, "BTN_InternalResults"}}},
        // A pressure column's unit changed in the along-the-pipe results.
        {"CPSU_PipeResultsForm", "a unit to change", {{H::HeadingDoubleClick, "GRD_PipeResults", "4"}}},
        // The fluid sources' "Range:" lines: database water added; a Databank mixture made in the
        // mixture dialog, then a state typed; and a Databank search with its results.
        {"PSU_FluidPropertiesForm", "database water added",
         {{H::Option, "opt_Database_1"}, {H::Item, "LVW_AvailableFluids", "Water"}, {H::Click, "BTN_Add"}}},
        {"PSU_FluidPropertiesForm", "a Databank mixture at a typed state",
         {{H::Option, "opt_Database_3"},
          {H::Option, "OPT_MixtureFraction_1"},
          {H::Click, "BTN_CreateMixture", nullptr,
           {{H::Item, "LVW_AvailableFluids", "Methane"}, {H::EditText, "CMB_Fraction", "50"}, {H::Click, "BTN_AddtoMixture"},
            {H::Item, "LVW_AvailableFluids", "Ethane"}, {H::EditText, "CMB_Fraction", "50"}, {H::Click, "BTN_AddtoMixture"},
            {H::Click, "BTN_OK"}}},
          {H::Option, "OPT_Phase_1"},
          {H::Pick, "CMB_PressureUnits", "psia"},
          {H::Type, "TXT_Pressure", "200"},
          {H::Pick, "CMB_TemperatureUnits", "deg. F"},
          {H::Type, "TXT_Temperature", "80"}}},
        {"PSU_FluidPropertiesForm", "a Databank search",
         {{H::Option, "opt_Database_2"}, {H::Click, "BTN_Search", nullptr, {{H::Type, "TXT_Name", "meth"}, {H::Click, "BTN_OK"}}}}},
    };
    return recipes;
}

// What a window shows: each shown control, where it stands and the text it shows (of labels,
// buttons and groups; the items of drop-down lists), to tell whether a step changed any of it.
using Look = QList<std::tuple<const QWidget*, QRect, QString>>;
Look LookOf(const QWidget* window) {
    Look look;
    if (!window) return look;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            text = group->title();
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) text += list->itemText(i) + u'\n';
        }
        look.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), text});
    }
    return look;
}

// A command's text as a person reads it: without its mnemonic marks and shortcut.
QString Plain(QString text) {
    text = text.section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

// A command that opens a window of its own, by the convention of its text.
bool OpensAWindow(const QObject* command, const QString& text) {
    const QString plain = Plain(text);
    for (const char* left : kNotPressed)
        if (plain == QLatin1String(left)) return false;
    const QWidget* window = command->isWidgetType() ? static_cast<const QWidget*>(command)->window() : nullptr;
    for (const Opener& o : kOpeners)
        if (window && window->objectName() == QLatin1String(o.window) && command->objectName() == QLatin1String(o.control))
            return true;
    return plain.endsWith(QLatin1String("..."));
}

QString Step(const char* what, const QObject* o, const QString& text) {
    return QString::fromLatin1(what) + u' ' + ControlName(o) + QStringLiteral(" \"") + Plain(text) + u'"';
}

// Every window the person sees now.
QList<QWidget*> ShownWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && kaw::shell::HasTitleBar(w)) out << w;
    return out;
}

// The menu bar's commands of the window, submenus included.
QList<QAction*> MenuItems(QWidget* window) {
    QList<QAction*> out;
    QList<QMenu*> menus;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        for (QAction* a : bar->actions())
            if (a->menu()) menus << a->menu();
    while (!menus.isEmpty()) {
        for (QAction* a : menus.takeFirst()->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                menus << a->menu();
            } else {
                out << a;
            }
        }
    }
    return out;
}

// A window as the sweep tells windows apart: its name (the form's objectName) and its caption,
// so that one form opened for four properties, each under its own caption, is four windows.
QString WindowId(const QString& name, const QString& caption) { return name + QStringLiteral(" \"") + caption + u'"'; }
QString WindowId(const QWidget* window) { return WindowId(window->objectName(), window->windowTitle()); }

class Sweep {
public:
    // The faults found, each once, with the step that first showed it.
    QStringList faults;
    // The windows visited (WindowId), in the order first reached.
    QStringList visited;
    // The Alt keys tried at each window when first reached, and what they did wrong.
    kaw::app::testing::AltKeyProbe* altKeys = nullptr;
    QStringList keyFaults;
    // The Tab walks of each window (when first reached, with each tab shown, after each recipe)
    // and where they went wrong.
    kaw::app::testing::TabWalkProbe* tabWalk = nullptr;
    QStringList tabFaults;
    // The largest size each window took over its visit, by WindowId.
    QHash<QString, QSize> largest;

    // Visits the window (see the top of this file); the caller closes it. The window's recipes
    // are followed after its steps, unless `recipes` is false (a tool's window, whose recipes
    // Work follows on the window opened afresh).
    void Visit(QWidget* window, const QString& path, bool recipes = true) {
        Stay stay(this, window, path);
        stay.Measure(QStringLiteral("opened"));
        if (!Reached(window)) return;
        if (qEnvironmentVariableIsSet("KAW_SWEEP_TRACE")) qInfo("visit %s: %s", qPrintable(WindowId(window)), qPrintable(path));
        visiting_ << window;
        if (tabWalk) tabFaults << tabWalk->TryFirstFocus(window, path);
        if (altKeys) keyFaults << altKeys->Try(window, path);
        WalkTabOrder(window, path);
        stay.StepOptions(QString(), /*listsOnly=*/true);  // a selection enables what acts on it
        stay.OpenWhatIsNew();
        stay.StepTabsAndOptions();
        stay.StepMarkedMenuItems();
        if (recipes) stay.FollowRecipes();
        visiting_.removeAll(window);
    }
    // Follows the window's recipes, from the state it is in, measuring it at each hand and
    // visiting what they open.
    void Work(QWidget* window, const QString& path) {
        Stay stay(this, window, path);
        stay.Measure(QStringLiteral("opened"));
        visiting_ << window;
        stay.FollowRecipes();
        visiting_.removeAll(window);
    }
    // The window's Tab order walked both ways, as it stands now.
    void WalkTabOrder(QWidget* window, const QString& where) {
        if (tabWalk && window && window->isVisible()) tabFaults << tabWalk->Try(window, where);
    }
    // Notes the window as reached; false when it was reached before.
    bool Reached(const QWidget* window) {
        const QString id = WindowId(window);
        if (visited.contains(id)) return false;
        visited << id;
        return true;
    }
    static bool HasRecipes(const QWidget* window) {
        for (const Recipe& r : Recipes())
            if (window->objectName() == QLatin1String(r.window)) return true;
        return false;
    }

    static void Close(QWidget* window) {
        QPointer<QWidget> guard(window);
        if (!guard) return;
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
        QCoreApplication::processEvents();
        if (guard && guard->isVisible()) guard->hide();
    }

private:
    using Driver = std::function<void(QWidget*)>;

    // One window's visit: its button places, and what has been pressed and stepped of it.
    struct Stay {
        Stay(Sweep* s, QWidget* w, const QString& p) : sweep(s), window(w), path(p) {}
        Sweep* sweep;
        QPointer<QWidget> window;
        QString path;
        ButtonPlaces places;
        QSet<const QObject*> stepped;
        // The commands pressed, with how often: one that opened a window is done with; one that
        // opened none (it wants a selection or data first) is tried again after later steps.
        QHash<const QObject*, int> pressed;
        static constexpr int kTries = 3;
        bool Pressable(const QObject* command) const {
            const int n = pressed.value(command, 0);
            return n >= 0 && n < kTries;
        }

        void Measure(const QString& step) {
            Settle();
            if (!window || !window->isVisible()) return;
            QSize& most = sweep->largest[WindowId(window)];
            most = most.expandedTo(window->size());
            QList<LayoutFault> found = LayoutFaults(window);
            found << places.Note(window, step);
            for (const Legend& legend : Legends())
                if (window->objectName().endsWith(QLatin1String(legend.windowSuffix)))
                    found << kaw::app::testing::PairFaults(window, QList<kaw::app::testing::TextPair>(legend.pairs.begin(), legend.pairs.end()));
            for (const LayoutFault& f : found) sweep->Report(f, path + QStringLiteral(" > ") + step);
            if (sweep->altKeys) sweep->keyFaults << sweep->altKeys->SharedMenuKeys(window, path + QStringLiteral(" > ") + step);
        }
        // A step of the person's, then the window measured and what the step showed pressed.
        void Do(const QString& step, const std::function<void()>& act, const Driver& atOpened = {}) {
            if (!window) return;
            // The window the person works in is the active one (a window opened before may have
            // left the activation elsewhere), so that the focus follows its clicks and keys.
            if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
            sweep->Act(path + QStringLiteral(" > ") + step, act, atOpened);
            Measure(step);
            OpenWhatIsNew();
        }

        // Each command of the window that opens a window, shown and enabled now and not pressed
        // before; the window is measured again once the opened one is closed.
        void OpenWhatIsNew() {
            for (QAction* item : window ? MenuItems(window) : QList<QAction*>()) {
                QPointer<QAction> a(item);
                if (!window) return;
                if (!Pressable(a) || a->isCheckable() || !a->isEnabled() || !a->isVisible() || !OpensAWindow(a, a->text()))
                    continue;
                const QString step = Step("menu", a, a->text());
                const bool opened = sweep->Act(path + QStringLiteral(" > ") + step, [&] { a->trigger(); }, {});
                pressed[item] = opened ? -1 : pressed.value(item) + 1;
                Measure(QStringLiteral("back from ") + step);
            }
            for (QPushButton* button : window ? window->findChildren<QPushButton*>() : QList<QPushButton*>()) {
                QPointer<QPushButton> b(button);
                if (!window) return;
                if (!b || !Pressable(b) || !b->isVisible() || !b->isEnabled() || !OpensAWindow(b, b->text())) continue;
                const QString step = Step("button", b, b->text());
                const bool opened = sweep->Act(path + QStringLiteral(" > ") + step, [&] { QTest::mouseClick(b, Qt::LeftButton); }, {});
                pressed[button] = opened ? -1 : pressed.value(button) + 1;
                Measure(QStringLiteral("back from ") + step);
            }
        }

        // Each tab of each tab set shown, with the option buttons, check boxes and lists it shows
        // stepped; then the tab that was shown first.
        void StepTabsAndOptions() {
            StepOptions(QString());
            for (QTabWidget* item : window ? window->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
                QPointer<QTabWidget> tabs(item);
                if (!tabs || !tabs->isVisible()) continue;
                const int first = tabs->currentIndex();
                for (int i = 0; tabs && i < tabs->count(); ++i) {
                    if (i == first || !tabs->isTabEnabled(i)) continue;
                    const QString step = QStringLiteral("tab ") + Plain(tabs->tabText(i));
                    Do(step, [&] {
                        QTabBar* bar = tabs->tabBar();
                        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    });
                    if (!tabs) return;
                    EXPECT_EQ(tabs->currentIndex(), i) << qPrintable(path + " > " + step);
                    sweep->WalkTabOrder(window, path + QStringLiteral(" > ") + step);
                    StepOptions(step + QStringLiteral(" > "));
                }
                if (!tabs) return;
                Do(QStringLiteral("tab ") + Plain(tabs->tabText(first)), [&] { tabs->setCurrentIndex(first); });
            }
        }

        // Each shown option button chosen once, each check box set and cleared again, each item
        // of each drop-down list chosen in turn, the first item of each list clicked, as a person
        // clicks them; what a step shows is stepped too.
        void StepOptions(const QString& prefix, bool listsOnly = false) {
            for (;;) {
                if (!window) return;
                QWidget* next = nullptr;
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    const bool option = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
                    auto* choices = qobject_cast<QComboBox*>(w);
                    const bool choice = choices && !choices->isEditable() && choices->count() > 1;
                    auto* list = qobject_cast<QListWidget*>(w);
                    auto* tree = qobject_cast<QTreeWidget*>(w);
                    const bool filled = (list && list->count() > 0) || (tree && tree->topLevelItemCount() > 0);
                    if ((((option || choice) && !listsOnly) || filled) && w->isVisible() && w->isEnabled() &&
                        !stepped.contains(w)) {
                        next = w;
                        break;
                    }
                }
                if (!next) return;
                stepped << next;
                QPointer<QWidget> control(next);
                if (auto* radio = qobject_cast<QRadioButton*>(next)) {
                    if (radio->isChecked()) continue;
                    Do(prefix + Step("option", radio, radio->text()), [&] { ClickIndicator(control); });
                } else if (auto* box = qobject_cast<QCheckBox*>(next)) {
                    const QString step = prefix + Step("check box", box, box->text());
                    Do(step, [&] { ClickIndicator(control); });
                    if (control && control->isVisible() && control->isEnabled())
                        Do(step + QStringLiteral(" again"), [&] { ClickIndicator(control); });
                } else if (auto* choices = qobject_cast<QComboBox*>(next)) {
                    StepChoices(prefix, choices);
                } else {
                    Do(prefix + QStringLiteral("first item of ") + ControlName(next), [&] { ClickFirstItem(control); });
                }
            }
        }
        // Each item of the drop-down list chosen, then the one it showed first. The window is
        // measured after a choice that changed what it shows (which controls, where, with what
        // text): a geometry, a fluid source or a unit system that re-lays the window; the many
        // choices that change nothing of it (most units) cost a look and no measure.
        void StepChoices(const QString& prefix, QComboBox* list) {
            QPointer<QComboBox> control(list);
            const int first = list->currentIndex();
            Look seen = LookOf(window);
            const auto choose = [&](int i, const QString& step) {
                sweep->Act(path + QStringLiteral(" > ") + step, [&] { kaw::platform::testing::ChooseItem(control, i); }, {});
                Settle();
                if (!window) return;
                Look now = LookOf(window);
                if (now == seen) return;
                seen = std::move(now);
                Measure(step);
                OpenWhatIsNew();
            };
            for (int i = 0; control && i < control->count(); ++i)
                if (i != first) choose(i, prefix + Step("choice", control, control->itemText(i)));
            if (control && first >= 0 && control->currentIndex() != first)
                choose(first, prefix + Step("choice", control, control->itemText(first)) + QStringLiteral(" again"));
        }
        static void ClickIndicator(QWidget* w) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) kaw::platform::testing::ClickIndicator(b);
        }
        static void ClickFirstItem(QWidget* w) {
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                list->scrollToItem(list->item(0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                tree->scrollToItem(tree->topLevelItem(0));
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
            }
        }

        // Each checked (marked) menu item chosen, and what it shows stepped; one that is a switch
        // of its own is put back.
        void StepMarkedMenuItems() {
            for (QAction* item : window ? MenuItems(window) : QList<QAction*>()) {
                QPointer<QAction> a(item);
                if (!window) return;
                if (!a || !a->isCheckable() || !a->isEnabled() || !a->isVisible()) continue;
                const QString step = Step("menu", a, a->text());
                const bool before = a->isChecked();
                Do(step, [&] { a->trigger(); });
                StepOptions(step + QStringLiteral(" > "));
                if (a && a->isChecked() != before && a->isEnabled()) Do(step + QStringLiteral(" again"), [&] { a->trigger(); });
            }
        }

        void FollowRecipes() {
            for (const Recipe& r : Recipes()) {
                if (!window || window->objectName() != QLatin1String(r.window)) continue;
                Follow(r);
                sweep->WalkTabOrder(window, path + QStringLiteral(" > ") + QString::fromLatin1(r.name));
            }
        }
        // The recipe's hands, the window measured after each.
        void Follow(const Recipe& recipe) {
            for (const Hand& hand : recipe.hands) {
                const QString step = QString::fromLatin1(recipe.name) + QStringLiteral(": ") + QString::fromLatin1(hand.control);
                if (!hand.atOpened.empty()) {
                    Do(step, [&] { Apply(window, hand); }, [&hand](QWidget* opened) {
                        for (const Hand& h : hand.atOpened) Apply(opened, h);
                    });
                } else {
                    Do(step, [&] { Apply(window, hand); });
                }
            }
        }
    };

    // One hand at the window, checked to have taken effect.
    static void Apply(QWidget* window, const Hand& hand) {
        if (!window) return;
        const QString name = QString::fromLatin1(hand.control);
        const QString value = QString::fromLatin1(hand.value);
        if (hand.what == Hand::Menu) {
            auto* item = window->findChild<QAction*>(name);
            ASSERT_TRUE(item && item->isEnabled() && item->isVisible()) << qPrintable(ControlName(window)) << " has no " << hand.control;
            item->trigger();
            QCoreApplication::processEvents();
            return;
        }
        QWidget* c = window->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr) << qPrintable(ControlName(window)) << " has no " << hand.control;
        switch (hand.what) {
        case Hand::Type: {
            auto* box = qobject_cast<QLineEdit*>(c);
            ASSERT_TRUE(box && box->isEnabled()) << hand.control;
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            if (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, value);
            EXPECT_EQ(box->text(), value) << hand.control;
            QTest::keyClick(box, Qt::Key_Tab);
            break;
        }
        case Hand::Pick:
            EXPECT_TRUE(kaw::platform::testing::PickEntry(qobject_cast<QComboBox*>(c), value)) << hand.control;
            break;
        case Hand::EditText: {
            auto* list = qobject_cast<QComboBox*>(c);
            ASSERT_TRUE(list && list->isEditable()) << hand.control;
            list->setEditText(value);
            break;
        }
        case Hand::Option:
            EXPECT_TRUE(kaw::platform::testing::ChooseOption(qobject_cast<QRadioButton*>(c))) << hand.control;
            break;
        case Hand::Click: {
            auto* b = qobject_cast<QPushButton*>(c);
            ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << hand.control << " is hidden or greyed";
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case Hand::Item: {
            auto* tree = qobject_cast<QTreeWidget*>(c);
            ASSERT_NE(tree, nullptr) << hand.control;
            const QList<QTreeWidgetItem*> found = tree->findItems(value, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty()) << hand.control << " has no " << hand.value;
            tree->scrollToItem(found[0]);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
            EXPECT_EQ(tree->currentItem(), found[0]) << hand.control;
            break;
        }
        case Hand::HeadingDoubleClick: {
            auto* table = c->findChild<QTableWidget*>();
            ASSERT_NE(table, nullptr) << hand.control;
            kaw::platform::testing::DoubleClickHeading(table, value.toInt());
            break;
        }
        case Hand::Menu: break;  // above
        case Hand::Tab: {
            auto* tabs = qobject_cast<QTabWidget*>(c);
            ASSERT_NE(tabs, nullptr) << hand.control;
            const int i = value.toInt();
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            EXPECT_EQ(tabs->currentIndex(), i) << hand.control;
            break;
        }
        }
        QCoreApplication::processEvents();
        if (qEnvironmentVariableIsSet("KAW_SWEEP_TRACE")) {
            auto* box = qobject_cast<QLineEdit*>(c);
            qInfo("hand %s %s: %s", hand.control, hand.value ? hand.value : "", box ? qPrintable(box->text()) : "");
        }
    }

    void Report(const LayoutFault& f, const QString& where) {
        if (Allowed(f)) return;
        const QString key = KindName(f.kind) + u' ' + f.window + u' ' + f.control + u' ' + f.subject;
        if (seen_.contains(key)) return;
        seen_.insert(key);
        faults << KindName(f.kind) + u' ' + f.Describe() + QStringLiteral("   [at ") + where + u']';
    }

    // Runs what a person does, visiting and closing each window it opens: a modal one while it is
    // open (the act returns when it closes), any other once the act is done. `atOpened` works the
    // first window opened before it is visited. Says whether a window opened.
    bool Act(const QString& path, const std::function<void()>& act, const Driver& atOpened) {
        bool any = false;
        const QList<QWidget*> before = ShownWindows();
        const auto opened = [&]() -> QWidget* {
            for (QWidget* w : ShownWindows())
                if (!before.contains(w) && !visiting_.contains(w) && !abandoned_.contains(w)) return w;
            return nullptr;
        };
        Driver driver = atOpened;
        QTimer catcher;
        catcher.setInterval(0);
        const auto take = [&](QWidget* w) {
            any = true;
            QPointer<QWidget> guard(w);
            for (const char* name : kLeftToFinish) {
                if (w->objectName() != QLatin1String(name)) continue;
                for (const LayoutFault& f : LayoutFaults(w)) Report(f, path + QStringLiteral(" > ") + ControlName(w));
                Reached(w);
                abandoned_ << w;
                return;
            }
            QApplication::setActiveWindow(w);
            if (driver) {
                visiting_ << w;
                std::exchange(driver, {})(w);
                visiting_.removeAll(w);
            }
            if (!guard || !guard->isVisible()) return;  // the hands closed it
            Visit(guard, path + QStringLiteral(" > ") + ControlName(guard));
            if (guard && guard->isVisible()) Close(guard);
            if (guard && guard->isVisible()) abandoned_ << guard.data();
        };
        QObject::connect(&catcher, &QTimer::timeout, [&] {
            QWidget* w = opened();
            if (!w) return;
            catcher.stop();
            take(w);
            catcher.start();
        });
        catcher.start();
        act();
        catcher.stop();
        QCoreApplication::processEvents();
        while (QWidget* w = opened()) take(w);
        return any;
    }

    QList<QWidget*> visiting_;
    QList<QPointer<QWidget>> abandoned_;
    QSet<QString> seen_;
};

class WindowSweep : public kaw::app::testing::LauncherTest {
protected:
    void SetUp() override {
        face_ = kaw::app::testing::IntendedGeneralFace();
        kaw::app::testing::RequireIntendedFace();
        if (IsSkipped() || HasFatalFailure()) return;
        LauncherTest::SetUp();
        sweep.altKeys = &altKeys;
        sweep.tabWalk = &tabWalk;
    }

    // The tool opened from its tile and swept; then opened afresh for its recipes. Every window
    // of `windows` must be reached, and every window reached must be one of them.
    void SweepTool(Tool tool, const std::vector<SweptWindow>& windows) {
        VisitTool(tool);
        ExpectNoFaults();
        ExpectReached(windows);
    }
    void VisitTool(Tool tool) {
        QWidget* window = OpenFromTile(tool);
        ASSERT_NE(window, nullptr);
        const QString path = kaw::shell::ToolCaption(tool);
        sweep.Visit(window, path, /*recipes=*/false);
        Sweep::Close(kaw::shell::ToolWindow(tool));
        if (Sweep::HasRecipes(window = OpenFromTile(tool))) {
            sweep.Work(window, path);
        }
        Sweep::Close(kaw::shell::ToolWindow(tool));
    }
    // The windows reached against the list of those the sweep must reach.
    void ExpectReached(const std::vector<SweptWindow>& windows) {
        QStringList listed, missing, unlisted;
        for (const SweptWindow& w : windows) listed << WindowId(QString::fromLatin1(w.name), QString::fromLatin1(w.caption));
        for (const QString& id : std::as_const(listed))
            if (!sweep.visited.contains(id)) missing << id;
        for (const QString& id : std::as_const(sweep.visited))
            if (!listed.contains(id)) unlisted << id;
        EXPECT_TRUE(missing.isEmpty()) << "not reached, of the windows the sweep must reach (" << missing.size() << "):\n"
                                       << qPrintable(missing.join(u'\n'));
        EXPECT_TRUE(unlisted.isEmpty()) << "reached, but not among the windows the sweep must reach (" << unlisted.size()
                                        << "):\n"
                                        << qPrintable(unlisted.join(u'\n'));
    }
    void ExpectNoFaults() {
        EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.size() << " faults:\n" << qPrintable(sweep.faults.join(u'\n'));
        EXPECT_TRUE(sweep.keyFaults.isEmpty()) << sweep.keyFaults.size()
                                               << " windows where Alt keys typed or acted, or a menu's key was shared:\n"
                                               << qPrintable(sweep.keyFaults.join(u'\n'));
        EXPECT_TRUE(sweep.tabFaults.isEmpty()) << sweep.tabFaults.size() << " Tab walks that trap the focus or skip controls:\n"
                                               << qPrintable(sweep.tabFaults.join(u'\n'));
        if (qEnvironmentVariableIsSet("KAW_SWEEP_TRACE")) {
            qInfo("Alt keys: %d windows tried in a text box, %d in a list; %d presses, %d of them greyed controls' keys; "
                  "%d letters left to enabled controls; with neither: %s; %d windows with a menu bar whose titles' "
                  "letters were checked after every step",
                  altKeys.windowsWithBox, altKeys.windowsWithList, altKeys.presses, altKeys.greyedPresses,
                  altKeys.takenLetters, qPrintable(altKeys.withoutControl.join(u' ')), altKeys.windowsWithMenus);
            qInfo("Tab walks: %d windows with %d controls; %d walks of %d controls, %d presses, %d grid cells typed into; "
                  "without a control: %s; opened on a grid: %s",
                  static_cast<int>(tabWalk.windows.size()), tabWalk.windowStops, tabWalk.walks, tabWalk.stops, tabWalk.presses,
                  tabWalk.cellsTyped, qPrintable(tabWalk.withoutStops.join(u' ')),
                  qPrintable(tabWalk.firstFocusGrids.join(QStringLiteral(", "))));
            qInfo("visited %s", qPrintable(sweep.visited.join(u' ')));
            for (const QString& id : std::as_const(sweep.visited)) {
                const QSize most = sweep.largest.value(id);
                qInfo("largest %dx%d %s", most.width(), most.height(), qPrintable(id));
            }
            for (const auto& m : messages.messages()) qInfo("message %s", qPrintable(m.text.left(150)));
        }
    }

    QString face_;
    Sweep sweep;
    kaw::app::testing::AltKeyProbe altKeys{messages};
    kaw::app::testing::TabWalkProbe tabWalk{messages};
    kaw::platform::testing::DialogResponder dialogs;
    kaw::platform::testing::NoPrinterConfigured noPrinter;
    kaw::platform::testing::HelpRecorder help;
    kaw::platform::testing::ProgramRecorder programs;
};

// The title-bar model against the widths measured on a desktop with its window manager (the caption in
// bold beside the bar's icon and buttons), in the two faces.
TEST_F(WindowSweep, CaptionWidthsAgreeWithTheTitleBarsMeasured) {
    struct Measured {
        const char* face;
        const char* caption;
        int width;
    };
    const Measured measured[] = {
        {"DejaVu Sans", "Heat Transfer Coefficient Calculator", 361},
        {"DejaVu Sans", "About QVX Zudo Zarizi Vidazuz", 330},
        {"DejaVu Sans", "About QVX Compressible Zudo Zarizi Vidazuz", 426},
        {"DejaVu Sans", "About ZID - ASME Nozzle, Orifice, & Venturi Sizer", 452},
        {"DejaVu Sans", "Output Preferences", 253},
        {"Noto Sans", "Output Preferences", 237},
    };
    if (kaw::app::testing::IntendedGeneralFontPoints() > 0) GTEST_SKIP() << "the widths were measured at the platform's own size";
    int checked = 0;
    for (const Measured& m : measured) {
        if (face_ != QLatin1String(m.face)) continue;
        EXPECT_EQ(kaw::shell::CaptionWidth(QString::fromLatin1(m.caption)), m.width) << m.caption;
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no measured widths for the face " << qPrintable(face_);
}

TEST_F(WindowSweep, Launcher) {
    sweep.Visit(launcher.get(), QStringLiteral("launcher"));
    ExpectNoFaults();
    ExpectReached(kLauncherWindows);
}

TEST_F(WindowSweep, CompressiblePipeSizing) { SweepTool(Tool::CompressiblePipeSizing, kCompressibleWindows); }
TEST_F(WindowSweep, FrictionFactor) { SweepTool(Tool::FrictionFactor, kFrictionWindows); }
TEST_F(WindowSweep, HeatTransfer) { SweepTool(Tool::HeatTransfer, kHeatTransferWindows); }
TEST_F(WindowSweep, IncompressiblePipeSizing) { SweepTool(Tool::IncompressiblePipeSizing, kIncompressibleWindows); }
TEST_F(WindowSweep, FlowMeter) { SweepTool(Tool::FlowMeter, kFlowMeterWindows); }
TEST_F(WindowSweep, Reynolds) { SweepTool(Tool::Reynolds, kReynoldsWindows); }
TEST_F(WindowSweep, FlowMap) { SweepTool(Tool::FlowMap, kFlowMapWindows); }
TEST_F(WindowSweep, UnitConverter) { SweepTool(Tool::UnitConverter, kUnitConverterWindows); }

}  // namespace
