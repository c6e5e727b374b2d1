// "Select Fittings" driven as a person drives it, on the shipped catalogue: choosing, adding,
// quantities, deleting, area changes, the summary and its total, the restore from loss input
// strings (damaged ones and a German locale included), a missing catalogue, help, the drawings
// and their literature references, for both instances of the dialog.
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/tests/FittingsDialogHands.h"

#include "pipe/LossCatalog.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/testing/CommaLocale.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kaw::pipesizing;
using kaw::platform::ComboBox;
using kaw::platform::ListBox;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::GLOBAL;
using namespace kaw::pipesizing::testing;

namespace {

constexpr float kTwoInch = 2.0f / 12.0f;

class FittingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::shell::InitialiseGlobals();
        kaw::pipe::ClearLossCatalog();
    }
    void TearDown() override {
        UnloadAddLossPipeForm(FittingsDialogKind::Incompressible);
        UnloadAddLossPipeForm(FittingsDialogKind::Compressible);
        dialog.reset();
        kaw::pipe::ClearLossCatalog();
    }

    // A dialog shown (not modal) for a pipe, activated as an opening activates it.
    AddLossPipeForm* open(float diameterFeet, const QString& lossString = QString(),
                          FittingsDialogKind kind = FittingsDialogKind::Incompressible) {
        if (!dialog) dialog = std::make_unique<AddLossPipeForm>(kind);
        dialog->SetPipeDiameterFeet(diameterFeet);
        dialog->TXT_InputString->setText(lossString);
        GLOBAL.DialogResult = 0;
        dialog->show();
        dialog->Form_Activate();
        QCoreApplication::processEvents();
        return dialog.get();
    }
    template <typename T>
    T* child(const char* name) const {
        T* c = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    ListBox* list(const char* name) const { return child<ListBox>(name); }
    QString text(const char* name) const {
        if (auto* l = dialog->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        return child<QLineEdit>(name)->text();
    }
    void showTab(int tab) { ShowFittingsTab(dialog.get(), tab); }
    void clickRow(ListBox* l, int row) { ClickRow(l, row); }
    void doubleClickRow(ListBox* l, int row) { DoubleClickRow(l, row); }
    void choose(const char* listName, const QString& start) { ClickRowStarting(list(listName), start); }
    void press(const char* name) { PressButton(dialog.get(), name); }
    // Typed over the box's selected text.
    void type(const char* name, const QString& s) {
        auto* box = child<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        if (s.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, s);
    }
    // A whole text put into a box at once, as pasting does.
    void paste(const char* name, const QString& s) {
        auto* box = child<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        box->insert(s);
    }
    void pick(const char* name, const QString& item) {
        auto* c = child<ComboBox>(name);
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << name << " has no " << item.toStdString();
        c->setCurrentIndex(i);
        ASSERT_EQ(c->currentText(), item);
    }
    void option(const char* name) { ASSERT_TRUE(kaw::platform::testing::ChooseOption(child<QRadioButton>(name))); }
    QStringList items(const char* name) const {
        QStringList out;
        const ListBox* l = list(name);
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }

    MessageRecorder messages;
    std::unique_ptr<AddLossPipeForm> dialog;
};

TEST_F(FittingsDialog, OpensOnTheSummaryWithEmptyListsAndTheCatalogueFiltered) {
    open(kTwoInch);
    EXPECT_EQ(dialog->windowTitle(), "Select Fittings");
    EXPECT_EQ(dialog->objectName(), "PSU_AddLossPipeForm");
    EXPECT_EQ(dialog->TAB_Losses->currentIndex(), 0);
    EXPECT_EQ(dialog->TAB_Losses->tabText(3), "  Chec&k Valves  ");
    EXPECT_EQ(text("LBL_TotalLossFactor"), "0.0");
    EXPECT_EQ(list("LST_Summary")->count(), 0);
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // Bends and entrances offer Crane and user data; the others tab holds no Crane entry.
    EXPECT_EQ(list("LST_AvailableBends")->item(0)->text(), "Standard elbow (C)");
    EXPECT_EQ(list("LST_AvailableBends")->count(), 14);
    EXPECT_EQ(list("LST_AvailableOthers")->count(), 0);
    // Unticking Crane on the valves tab empties it; ticking lists the entries again in order.
    showTab(kValvesTab);
    auto* crane = child<QCheckBox>("CHK_Valve_0");
    kaw::platform::testing::ClickIndicator(crane);
    ASSERT_FALSE(crane->isChecked());
    EXPECT_EQ(list("LST_AvailableValves")->count(), 0);
    kaw::platform::testing::ClickIndicator(crane);
    EXPECT_EQ(list("LST_AvailableValves")->item(0)->text(), "Angle valve (C)");
    // One butterfly valve of the sized series: the range 2 to 8 in for a 2-inch pipe.
    EXPECT_EQ(items("LST_AvailableValves").filter("Butterfly").size(), 1);
    pick("CMB_ValveTypes", "Gate");
    EXPECT_EQ(items("LST_AvailableValves"), QStringList{"Gate valve (C)"});
    EXPECT_EQ(text("LBL_ValveLoss"), "");
}

TEST_F(FittingsDialog, ValvesAddedCountedEditedAndDeleted) {
    open(2.067f / 12.0f);
    showTab(kValvesTab);
    // The tab preselects its first entry; choose the gate valve: 8 fT (Crane TP-410 A-27).
    choose("LST_AvailableValves", "Gate valve");
    EXPECT_EQ(text("LBL_ValveLoss"), "0.15");
    press("BTN_AddValve");
    press("BTN_AddValve");
    choose("LST_AvailableValves", "Globe valve");
    EXPECT_EQ(text("LBL_ValveLoss"), "6.41");  // 340 fT
    QTest::mouseDClick(list("LST_AvailableValves")->viewport(), Qt::LeftButton, {},
                       list("LST_AvailableValves")->visualItemRect(list("LST_AvailableValves")->currentItem()).center());
    EXPECT_EQ(items("LST_Valves"), (QStringList{"Gate valve (C)\t0.15\t1", "Gate valve (C)\t0.15\t1", "Globe valve (C)\t6.41\t1"}));
    EXPECT_EQ(text("LBL_ValveTotalK"), "6.71");
    // Choosing an entry clears the catalogue choice; its quantity shows and can be typed.
    clickRow(list("LST_Valves"), 0);
    EXPECT_EQ(list("LST_AvailableValves")->currentRow(), -1);
    EXPECT_FALSE(child<QPushButton>("BTN_AddValve")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("BTN_DeleteValve")->isEnabled());
    EXPECT_EQ(text("TXT_ValveQuantity"), "1");
    struct Typed { const char* typed; const char* shown; } typedRows[] = {
        {"150", "99"}, {"0", "1"}, {"-4", "1"}, {"abc", "1"}, {"007", "7"}, {" 12 ", "12"}, {"3x", "3"}, {"2.5", "2"},
        {"3.5", "4"}, {"40000", "1"}, {"", "1"}, {"4", "4"}};
    for (const Typed& t : typedRows) {
        paste("TXT_ValveQuantity", t.typed);
        EXPECT_EQ(text("TXT_ValveQuantity"), t.shown) << t.typed;
        EXPECT_TRUE(list("LST_Valves")->item(0)->text().endsWith(QStringLiteral("\t") + t.shown)) << t.typed;
    }
    // Typed key by key over the selected text: 1, then 15.
    type("TXT_ValveQuantity", "15");
    EXPECT_EQ(text("TXT_ValveQuantity"), "15");
    paste("TXT_ValveQuantity", "4");
    // A double-click raises the quantity by one: 4 becomes 5.
    doubleClickRow(list("LST_Valves"), 0);
    EXPECT_EQ(list("LST_Valves")->item(0)->text(), "Gate valve (C)\t0.15\t5");
    EXPECT_EQ(text("LBL_ValveTotalK"), "7.31");
    // Deleting the second of three selects the former third; the last selects the new last; the
    // only one leaves the box empty and Delete disabled.
    clickRow(list("LST_Valves"), 1);
    press("BTN_DeleteValve");
    EXPECT_EQ(list("LST_Valves")->currentRow(), 1);
    EXPECT_EQ(text("TXT_ValveQuantity"), "1");
    EXPECT_EQ(text("LBL_ValveTotalK"), "7.16");
    press("BTN_DeleteValve");
    EXPECT_EQ(list("LST_Valves")->currentRow(), 0);
    press("BTN_DeleteValve");
    EXPECT_EQ(list("LST_Valves")->count(), 0);
    EXPECT_FALSE(child<QPushButton>("BTN_DeleteValve")->isEnabled());
    EXPECT_EQ(text("TXT_ValveQuantity"), "");
    EXPECT_EQ(text("LBL_ValveTotalK"), "0.0");
}

TEST_F(FittingsDialog, QuantityTypedKeyByKeyNeverJoinsTheForcedOne) {
    // Lift check valve, globe, in 6-inch schedule 40 pipe (6.065 in): 600 fT with fT 0.01497
    // (Crane TP-410 ), K 8.98.
    open(6.065f / 12.0f);
    showTab(kCheckValvesTab);
    choose("LST_AvailableCheckValves", "Lift check valve, globe");
    ASSERT_EQ(text("LBL_CheckValveLoss"), "8.98");
    press("BTN_AddCheckValve");
    clickRow(list("LST_CheckValves"), 0);
    auto* box = child<QLineEdit>("TXT_CheckValveQuantity");
    ASSERT_EQ(box->text(), "1");
    box->setFocus();
    box->end(false);
    auto key = [box](Qt::Key k) { QTest::keyClick(box, k); };
    // Backspace empties the box: the "1" put back stays selected, so "2" replaces it.
    key(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(box->selectedText(), "1");
    key(Qt::Key_2);
    EXPECT_EQ(box->text(), "2");
    EXPECT_EQ(list("LST_CheckValves")->item(0)->text(), "Lift check valve, globe (C)\t8.98\t2");
    EXPECT_EQ(text("LBL_CheckValvetotalK"), "17.96");
    // "-3" typed over the whole text: the "-" gives the selected "1", the 3 replaces it.
    box->selectAll();
    key(Qt::Key_Minus);
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(box->selectedText(), "1");
    key(Qt::Key_3);
    EXPECT_EQ(box->text(), "3");
    // A "-" after the digits is refused; a digit typed between others stays where it was typed.
    key(Qt::Key_Minus);
    EXPECT_EQ(box->text(), "3");
    box->setCursorPosition(0);
    key(Qt::Key_1);
    EXPECT_EQ(box->text(), "13");
    EXPECT_EQ(box->cursorPosition(), 1);
    EXPECT_EQ(list("LST_CheckValves")->item(0)->text(), "Lift check valve, globe (C)\t8.98\t13");
    EXPECT_EQ(text("LBL_CheckValvetotalK"), "116.74");
}

TEST_F(FittingsDialog, BendsOfferTheirAnglesAndKeepTheChosenOne) {
    open(kTwoInch);  // fT 0.019
    showTab(kBendsTab);
    choose("LST_AvailableBends", "Standard elbow");
    auto* angle = child<ComboBox>("CMB_BendAngle");
    EXPECT_EQ(angle->count(), 2);
    EXPECT_EQ(angle->currentText(), "90");
    EXPECT_EQ(text("LBL_BendLoss"), "0.57");  // 30 fT
    pick("CMB_BendAngle", "45");
    EXPECT_EQ(text("LBL_BendLoss"), "0.30");  // 16 fT
    choose("LST_AvailableBends", "Pipe bend, r/D = 2");
    EXPECT_EQ(angle->currentText(), "45");
    EXPECT_EQ(text("LBL_BendLoss"), "0.16");
    press("BTN_AddBend");
    choose("LST_AvailableBends", "Mitre bend");
    pick("CMB_BendAngle", "120");
    press("BTN_AddBend");
    choose("LST_AvailableBends", "Standard elbow");
    EXPECT_EQ(angle->currentText(), "90");
    EXPECT_EQ(items("LST_Bends").first(), "Pipe bend, r/D = 2, Angle=45 deg., (C)\t0.16\t1");
    EXPECT_TRUE(items("LST_Bends")[1].startsWith("Mitre bend, Angle=120 deg., (C)\t"));
}

TEST_F(FittingsDialog, AreaChangesShowTheirKAndEntries) {
    open(kTwoInch);
    showTab(kAreaChangesTab);
    auto* ratio = child<ComboBox>("CMB_AreaChangeAreaRatio");
    EXPECT_EQ(ratio->currentText(), "0.95");
    pick("CMB_AreaChangeAreaRatio", "0.50");
    EXPECT_EQ(text("LBL_AreaChangeLoss"), "1.19");  // 0.5 (1 - 0.5)^0.75 / 0.5^2
    press("BTN_AddAreaChange");
    EXPECT_EQ(items("LST_AreaChanges").last(), "Contraction to Smaller Area, Abrupt, AR=0.50\t1.19\t1");
    EXPECT_EQ(list("LST_AreaChanges")->ItemData(0), 1);
    option("OPT_AreaChangeType_1");
    EXPECT_EQ(ratio->currentText(), "0.95");
    option("OPT_AreaChangeType_2");
    pick("CMB_AreaChangeAreaRatio", "1.50");
    option("OPT_AreaChangeType_3");
    EXPECT_EQ(ratio->currentText(), "1.50");  // kinds 2 and 3 share their ratios
    pick("CMB_AreaChangeAreaRatio", "2.00");
    EXPECT_EQ(text("LBL_AreaChangeLoss"), "0.25");  // Borda-Carnot (1 - 1/2)^2
    option("OPT_Shape_1");
    EXPECT_EQ(text("LBL_AreaChangeSource"), "Source: Crane");
    EXPECT_EQ(child<ComboBox>("CMB_AreaChangeAngle")->currentText(), "5");
    pick("CMB_AreaChangeAngle", "30");
    EXPECT_EQ(text("LBL_AreaChangeLoss"), "0.17");  // 2.6 sin 15 deg (1 - 1/2)^2
    press("BTN_AddAreaChange");
    EXPECT_EQ(items("LST_AreaChanges").last(), "Expansion to Larger Area, Angle=30 deg., AR=2.00\t0.17\t1");
    EXPECT_EQ(list("LST_AreaChanges")->ItemData(1), 4);
    EXPECT_EQ(text("LBL_AreaChangeTotalK"), "1.36");
    option("OPT_Shape_0");
    EXPECT_FALSE(child<ComboBox>("CMB_AreaChangeAngle")->isEnabled());
    EXPECT_EQ(child<ComboBox>("CMB_AreaChangeAngle")->count(), 0);
    option("OPT_AreaChangeType_0");
    EXPECT_EQ(ratio->currentText(), "0.95");
}

TEST_F(FittingsDialog, SummaryTotalsTheAdditionalKAndDeletesTheSelectedLinesOwnEntry) {
    // A bend at two angles, an area change and an exit, restored: the summary groups them.
    open(kTwoInch, " 0100005001 100109001 100104502 510101");
    EXPECT_EQ(items("LST_Summary"),
              (QStringList{"BENDS", "    Standard elbow, Angle= 90 deg., (C)\t0.57\t1", "    Standard elbow, Angle= 45 deg., (C)\t0.30\t2",
                           "AREA CHANGES", "    Contraction to Smaller Area, Abrupt, AR=.5\t1.19\t1", "ENTRANCES/EXITS",
                           "    Pipe exit (C)\t1.00\t1"}));
    EXPECT_EQ(text("LBL_TotalLossFactor"), "3.36");
    struct Additional { const char* typed; const char* total; } rows[] = {
        {"0.25", "3.61"}, {"-2", "3.36"}, {"0", "3.36"}, {"abc", "3.36"}, {"2abc", "5.36"}, {"", "3.36"}};
    for (const Additional& r : rows) {
        type("TXT_AdditionalLoss", r.typed);
        EXPECT_EQ(text("LBL_TotalLossFactor"), r.total) << r.typed;
    }
    // A heading cannot be deleted; the 45-degree elbow line removes its own entry, not the first
    // elbow of the same loss ID.
    clickRow(list("LST_Summary"), 0);
    EXPECT_FALSE(child<QPushButton>("BTN_DeleteSummary")->isEnabled());
    clickRow(list("LST_Summary"), 2);
    press("BTN_DeleteSummary");
    EXPECT_EQ(items("LST_Bends"), QStringList{"Standard elbow, Angle= 90 deg., (C)\t0.57\t1"});
    EXPECT_EQ(text("LBL_BendTotalK"), "0.57");
    EXPECT_EQ(text("LBL_TotalLossFactor"), "2.76");
    EXPECT_FALSE(child<QPushButton>("BTN_DeleteSummary")->isEnabled());
    // Double-clicking a heading opens its tab.
    doubleClickRow(list("LST_Summary"), 2);
    EXPECT_EQ(dialog->TAB_Losses->currentIndex(), kAreaChangesTab);
    showTab(0);
    // Clear All Losses asks; No keeps everything, Yes empties every list and total.
    messages.queueAnswer(kaw::platform::AnswerNo);
    press("BTN_Clear");
    EXPECT_EQ(messages.last().text, "Are you sure you want to clear all loss information?");
    EXPECT_EQ(list("LST_Summary")->count(), 6);
    messages.queueAnswer(kaw::platform::AnswerYes);
    press("BTN_Clear");
    EXPECT_EQ(list("LST_Summary")->count(), 0);
    EXPECT_EQ(text("LBL_EntranceTotalK"), "0.0");
    EXPECT_EQ(text("LBL_TotalLossFactor"), "0.0");
    // No fittings and an additional K of 2.
    type("TXT_AdditionalLoss", "2");
    EXPECT_EQ(text("LBL_TotalLossFactor"), "2.00");
}

TEST_F(FittingsDialog, TotalsOfTheSpecimenEntries) {
    // 1.50 x 3 + 0.25 = 4.75; 0.35 x 2 = 0.7; 12.00 x 2 = 24.0; 0.05 x 99 = 4.95.
    open(kTwoInch);
    ListBox* l = list("LST_Others");
    QLabel* total = child<QLabel>("LBL_OtherTotalK");
    struct Row { QStringList entries; const char* total; } rows[] = {
        {{"a, b (c)\t1.50\t3", "d.\t0.25\t1"}, "4.75"}, {{"x\t0.35\t2"}, "0.7"}, {{"x\t12.00\t2"}, "24.0"},
        {{"x\t0.05\t99"}, "4.95"}, {{"\tx\t0.5"}, "0.0"}, {{}, "0.0"}};
    for (const Row& r : rows) {
        l->Clear();
        for (const QString& e : r.entries) l->AddItem(e);
        dialog->SumListK(l, total);
        EXPECT_EQ(total->text(), r.total) << r.entries.join('|').toStdString();
    }
}

TEST_F(FittingsDialog, RestoreFollowsTheDiameterTheLocaleAndRefusesDamagedStrings) {
    // 4.026 in: the gate valve is 8 fT with fT interpolated between 4 and 5 in (TP-410 A-26).
    open(4.026f / 12.0f, " 240102 8 1.5");
    EXPECT_EQ(items("LST_Valves"), QStringList{"Gate valve (C)\t0.14\t2"});
    EXPECT_EQ(text("TXT_AdditionalLoss"), "1.5");
    EXPECT_EQ(text("TXT_InputString"), "");
    EXPECT_EQ(text("LBL_TotalLossFactor"), "1.78");
    {
        kaw::shell::testing::CommaLocale german;
        open(4.026f / 12.0f, " 240102 0418020001 8 1,5");
        EXPECT_EQ(items("LST_Valves"), QStringList{"Gate valve (C)\t0,14\t2"});
        EXPECT_EQ(items("LST_AreaChanges"), QStringList{"Expansion to Larger Area, Abrupt, AR=2\t0,25\t1"});
        EXPECT_EQ(text("LBL_TotalLossFactor"), "2,03");
        EXPECT_EQ(kaw::pipe::BuildLossInputString(dialog->FittingLists()), " 0400020001 240102 81,5");
    }
    // Damaged strings restore nothing and say so once; the lists stay empty.
    for (const char* s : {" 7", " 240102 9", " 2401", "abc"}) {
        messages.clear();
        open(kTwoInch, QString::fromLatin1(s));
        EXPECT_EQ(messages.count(), 1) << s;
        EXPECT_TRUE(messages.last().text.startsWith("The fittings stored for this pipe could not be read")) << s;
        EXPECT_EQ(list("LST_Valves")->count(), 0) << s;
        EXPECT_EQ(text("LBL_TotalLossFactor"), "0.0") << s;
    }
}

TEST_F(FittingsDialog, MissingCatalogueSaysSoOnceAndCancels) {
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("KAW_PROGRAM_DIR");
    qputenv("KAW_PROGRAM_DIR", empty.path().toLocal8Bit());
    FittingsRequest request;
    request.diameterFeet = kTwoInch;
    request.lossInputString = " 100109002 240103 510101";
    const FittingsAnswer answer = RunFittingsDialog(FittingsDialogKind::Incompressible, nullptr, request, {});
    qputenv("KAW_PROGRAM_DIR", previous);
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(GLOBAL.DialogResult, -1);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("An error occurred reading loss data from disk:"));
    EXPECT_EQ(messages.messages()[1].text,
              "The LOSS.DAT data file for additional pipe losses has not been found. Cannot display window.");
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(LoadedAddLossPipeForm(FittingsDialogKind::Incompressible), nullptr);  // the next opening reads it again
}

TEST_F(FittingsDialog, OkCancelAndTheCloseBoxAsTheOpenerSeesThem) {
    FittingsRequest request;
    request.diameterFeet = kTwoInch;
    request.pipeSpec = "Unspecified";
    request.lossInputString = " 240101";
    // OK on the valves tab after raising the quantity: the total and the new string.
    QTimer::singleShot(0, [] {
        auto* d = LoadedAddLossPipeForm(FittingsDialogKind::Compressible);
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_EQ(d->LBL_PipeSpec->text(), "Unspecified");
        d->TAB_Losses->setCurrentIndex(kValvesTab);
        ListBox* valves = d->findChild<ListBox*>("LST_Valves");
        valves->SetListIndex(0);
        d->findChild<QLineEdit*>("TXT_ValveQuantity")->setText("3");
        QTest::keyClick(d, Qt::Key_Escape);  // no button answers Escape
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->BTN_OK, Qt::LeftButton);
    });
    FittingsAnswer answer = RunFittingsDialog(FittingsDialogKind::Compressible, nullptr, request, [] { return true; });
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.total, "0.45");
    EXPECT_EQ(answer.lossInputString, " 240103");
    AddLossPipeForm* d = LoadedAddLossPipeForm(FittingsDialogKind::Compressible);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "CPSU_AddLossPipeForm");
    EXPECT_EQ(d->TAB_Losses->currentIndex(), 0);
    // Cancel leaves the pipe as it was; the close box too, and unloads the dialog.
    QTimer::singleShot(0, [] { QTest::mouseClick(LoadedAddLossPipeForm(FittingsDialogKind::Compressible)->BTN_Cancel, Qt::LeftButton); });
    answer = RunFittingsDialog(FittingsDialogKind::Compressible, nullptr, request, {});
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(LoadedAddLossPipeForm(FittingsDialogKind::Compressible), d);
    QTimer::singleShot(0, [] { LoadedAddLossPipeForm(FittingsDialogKind::Compressible)->close(); });
    answer = RunFittingsDialog(FittingsDialogKind::Compressible, nullptr, request, {});
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(GLOBAL.DialogResult, -1);
    EXPECT_EQ(LoadedAddLossPipeForm(FittingsDialogKind::Compressible), nullptr);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FittingsDialog, HelpOpensEachInstancesTopic) {
    kaw::platform::testing::HelpRecorder help;
    open(kTwoInch);
    press("BTN_Help");
    dialog.reset();
    open(kTwoInch, QString(), FittingsDialogKind::Compressible);
    press("BTN_Help");
    ASSERT_EQ(help.requests().size(), 2);
    EXPECT_EQ(help.requests()[0].second, 309);
    EXPECT_EQ(help.requests()[1].second, 415);
    QFile file(help.requests()[0].first);  // the help file shipped beside the program
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("id=\"context-309\""));
    EXPECT_TRUE(html.contains("id=\"context-415\""));
}

TEST_F(FittingsDialog, PicturesFollowTheChoiceAndCiteTheirSource) {
    open(kTwoInch);
    auto same = [](QLabel* box, const char* name) {
        return box->pixmap().toImage() == FittingPicture(QString::fromLatin1(name), box->size()).toImage();
    };
    auto* areaBox = child<QLabel>("IMG_Component_5");
    EXPECT_TRUE(areaBox->isVisible() || !dialog->TAB_Losses->currentWidget()->isAncestorOf(areaBox));
    EXPECT_FALSE(child<QLabel>("IMG_Component_1")->isVisibleTo(dialog.get()));
    showTab(kOthersTab);
    struct Other { int id; const char* picture; } others[] = {
        {6006, "other_0"}, {6007, "other_1"}, {6021, "other_2"}, {6022, "other_3"}, {6099, "other_3"}, {6100, "other_4"},
        {6299, "other_5"}, {6300, "other_3"}, {6301, "other_6"}, {6302, "other_7"}, {6303, "other_3"}};
    for (const Other& o : others) {
        dialog->ShowComponentPicture(o.id);
        EXPECT_TRUE(same(child<QLabel>("IMG_Component_7"), o.picture)) << o.id;
    }
    showTab(kValvesTab);
    choose("LST_AvailableValves", "Butterfly valve");
    EXPECT_TRUE(same(child<QLabel>("IMG_Component_2"), "valve_2"));
    choose("LST_AvailableValves", "Gate valve");
    EXPECT_TRUE(same(child<QLabel>("IMG_Component_2"), "valve_4"));
    QTest::mouseDClick(child<QLabel>("IMG_Component_2"), Qt::LeftButton);
    EXPECT_EQ(messages.last().text, "Crane Technical Paper No. 410, Page A-27, Crane Co., Joliet, IL, USA, 1991");
    EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
    showTab(kAreaChangesTab);
    QTest::mouseDClick(child<QLabel>("IMG_Component_5"), Qt::LeftButton);
    EXPECT_EQ(messages.last().text,
              "I.E. Idelchik, Handbook of Hydraulic Resistance, 3rd Ed., Page 198, CRC Press, Boca Raton, FL, USA, 1994");
    struct Cite { const char* letter; const char* reference; const char* citation; } cites[] = {
        {" c ", " A-27 ", "Crane Technical Paper No. 410, Page A-27, Crane Co., Joliet, IL, USA, 1991"},
        {"C", "", "Crane Technical Paper No. 410, Page , Crane Co., Joliet, IL, USA, 1991"},
        {"M", "12", "D.S. Miller, Internal Flow Systems, 2nd Ed., Page 12, Gulf Publishing, Houston, TX, USA, 1990"},
        {"U", " r1 ", "User loss data, Reference r1"}, {"U", "", "User loss data, Reference "}, {"X", "1", ""}};
    for (const Cite& c : cites)
        EXPECT_EQ(AddLossPipeForm::LossReferenceText(c.letter, c.reference), c.citation) << c.letter;
}

TEST_F(FittingsDialog, ButterflyLegendForTheDiscValvesOnly) {
    QTemporaryDir dir;
    QFile f(dir.filePath("LOSS.DAT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int id : {2225, 2226, 2249, 2250}) f.write(QStringLiteral("%1,\"Valve %1\",\"I\",0,0,0,0,1,\"p\"\r\n").arg(id).toLatin1());
    f.close();
    ASSERT_TRUE(kaw::pipe::LoadLossCatalogFile(dir.filePath("LOSS.DAT")));
    open(kTwoInch, " 222601 225001");
    showTab(kValvesTab);
    auto* legend = child<QLabel>("IMG_Butterfly");
    struct Row { const char* valve; bool shown; } rows[] = {{"Valve 2226", true}, {"Valve 2250", false}, {"Valve 2249", true}, {"Valve 2225", false}};
    for (const Row& r : rows) {
        choose("LST_AvailableValves", r.valve);
        EXPECT_EQ(legend->isVisible(), r.shown) << r.valve;
    }
    clickRow(list("LST_Valves"), 0);  // the restored 2226
    EXPECT_TRUE(legend->isVisible());
    list("LST_Valves")->SetListIndex(-1);  // losing the selection leaves it
    EXPECT_TRUE(legend->isVisible());
    clickRow(list("LST_Valves"), 1);
    EXPECT_FALSE(legend->isVisible());
}

TEST_F(FittingsDialog, ScreenshotOfEveryTab) {
    open(kTwoInch, " 0100005001 100109002 240101 300101 510101 81.5");
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    for (int tab = 0; tab < kFittingsTabCount; ++tab) {
        showTab(tab);
        if (tab != kAreaChangesTab && tab != kSummaryTab && tab != kOthersTab) {
            ListBox* available = dialog->Category(tab).available;
            ASSERT_GT(available->count(), 0) << tab;
            EXPECT_TRUE(dialog->Category(tab).picture->isVisible()) << tab;
        }
        QCoreApplication::processEvents();
        // Nothing clipped: every control of the tab fits inside the dialog.
        for (QWidget* w : dialog->TAB_Losses->currentWidget()->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QRect r(w->mapTo(dialog.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(dialog->rect().contains(r)) << tab << " " << w->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
                EXPECT_GE(l->width(), l->sizeHint().width() - 2) << tab << " " << l->objectName().toStdString();
            }
        }
        EXPECT_TRUE(dialog->grab().save(QDir(folder).filePath(QStringLiteral("fittings_tab_%1.png").arg(tab))));
    }
}

}  // namespace
