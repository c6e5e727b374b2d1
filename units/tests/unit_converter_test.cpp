// The unit converter driven as a person would: picks a quantity and units, types, converts,
// reverses, switches views, copies, pastes and prints.
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "platform/testing/Clicks.h"
#include "shell/Global.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamilyTable.h"
#include "units/UnitLists.h"
#include "units/ui/UnitCnvt_MainForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kaw::units;
using kaw::platform::testing::MessageRecorder;

namespace {
template <typename T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) ADD_FAILURE() << "no control " << name;
    return c;
}

QAction* action(QWidget* w, const char* name) { return child<QAction>(w, name); }

void selectText(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    // A person clicks the entry.
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    ASSERT_EQ(list->currentItem(), items.front());
}

void typeNumber(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

QString screenshotDir() {
    QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath("kaw-screenshots");
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

class UnitConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
        form = std::make_unique<UnitCnvt_MainForm>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        types = child<QListWidget>(form.get(), "LST_UnitTypes");
        from = child<QListWidget>(form.get(), "LST_Units_0");
        to = child<QListWidget>(form.get(), "LST_Units_1");
        number = child<QLineEdit>(form.get(), "TXT_Number_0");
        result = child<QLineEdit>(form.get(), "TXT_Number_1");
        convert = child<QPushButton>(form.get(), "BTN_Convert");
        reverse = child<QPushButton>(form.get(), "BTN_Reverse");
        fromLabel = child<QLabel>(form.get(), "LBL_Units_0");
        toLabel = child<QLabel>(form.get(), "LBL_Units_1");
    }
    void TearDown() override {
        form.reset();
        UnitCnvt_MainForm::SetPrinterFactory({});
        BuildUnitFamilyTable();
        SetUnitSystemOption(usBoth);
    }
    void convertAndRead(const char* quantity, const char* a, const char* b, const char* value) {
        selectText(types, quantity);
        selectText(from, a);
        selectText(to, b);
        typeNumber(number, value);
        ASSERT_EQ(number->text(), QString::fromLatin1(value));
        QTest::mouseClick(convert, Qt::LeftButton);
    }

    MessageRecorder recorder;
    std::unique_ptr<UnitCnvt_MainForm> form;
    QListWidget *types, *from, *to;
    QLineEdit *number, *result;
    QPushButton *convert, *reverse;
    QLabel *fromLabel, *toLabel;
};

TEST_F(UnitConverterTest, OpensWithItsDefaults) {
    EXPECT_EQ(form->windowTitle(), QString("Thermal-Fluid Unit Converter"));
    EXPECT_EQ(types->count(), 20);
    EXPECT_EQ(types->currentItem()->text(), QString("Area"));
    EXPECT_EQ(from->count(), 5);
    EXPECT_EQ(fromLabel->text(), QString("feet2"));  // the English default while the choice is Both
    EXPECT_EQ(number->text(), QString("1"));
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_FALSE(form->isCompactView());
    EXPECT_EQ(form->heightTwips(), 5955);
    EXPECT_TRUE(action(form.get(), "MNU_OptionsBoth")->isChecked());
    EXPECT_FALSE(action(form.get(), "MNU_AlwaysOnTop")->isChecked());
}

TEST_F(UnitConverterTest, ConvertsWhatIsTyped) {
    // The result shows five decimals, in the exponent form above 1000 and below 0.001.
    struct Case { const char *quantity, *from, *to, *value, *expected; };
    const Case texts[] = {
        {"Length", "feet", "meters", "1", "0.30480"},            // 1 ft = 0.3048 m
        {"Length", "feet", "meters", "100000", "3.04800e+04"},
        {"Length", "feet", "inches", "0.5", "6.00000"},
        {"Length", "feet", "meters", "0", "0.00000e+00"},
        {"Pressure", "psig", "psia", "0", "14.69000"},          // the gauge offset of 14.69 psi
    };
    for (const Case& c : texts) {
        convertAndRead(c.quantity, c.from, c.to, c.value);
        EXPECT_EQ(result->text(), QString(c.expected)) << c.quantity << " " << c.value << " " << c.from << " to " << c.to;
    }
    // Values from the definitions; single-precision factors agree to a few parts in a million.
    struct ValueCase { const char *quantity, *from, *to, *value; double expected; };
    const ValueCase values[] = {
        {"Temperature", "deg. F", "deg. C", "212", 100.0},      // boiling water
        {"Temperature", "deg. C", "deg. K", "-40", 233.15},
        {"Pressure", "atm", "kPa", "1", 101.325},
        {"Mass Flow Rate", "kg/sec", "lbm/hr", "1", 3600 / 0.45359237},
        {"Energy", "kW-hr", "MJ", "2", 7.2},
        {"Dynamic Viscosity", "centipoise", "Pa-sec", "1", 0.001},
    };
    for (const ValueCase& c : values) {
        convertAndRead(c.quantity, c.from, c.to, c.value);
        EXPECT_NEAR(result->text().toDouble(), c.expected, 2e-5 * c.expected + 1e-5)
            << c.quantity << " " << c.value << " " << c.from << " to " << c.to << ": " << result->text().toStdString();
    }
    EXPECT_EQ(recorder.count(), 0) << recorder.last().text.toStdString();
}

TEST_F(UnitConverterTest, ChangesEmptyTheResult) {
    convertAndRead("Length", "feet", "meters", "1");
    ASSERT_FALSE(result->text().isEmpty());
    QTest::keyClick(number, Qt::Key_0);
    EXPECT_TRUE(result->text().isEmpty());
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(result->text(), QString("3.04800"));
    selectText(to, "cm");
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_EQ(toLabel->text(), QString("cm"));
    // An empty number converts nothing.
    typeNumber(number, "");
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_EQ(recorder.count(), 0);
}

TEST_F(UnitConverterTest, ANonNumberIsRefused) {
    typeNumber(number, "a");
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, QString("Enter only numeric values."));
    EXPECT_EQ(recorder.last().title, kaw::shell::GLOBAL.MessageTitle);
    EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
    EXPECT_EQ(recorder.beeps(), 1);
    EXPECT_TRUE(number->text().isEmpty());
    // A lone sign or point is let through while the number is typed; so is a complete number.
    recorder.clear();
    typeNumber(number, "-");
    typeNumber(number, ".");
    typeNumber(number, "-2.5E3");
    typeNumber(number, "+1.5e-3");
    EXPECT_EQ(recorder.count(), 0) << recorder.last().text.toStdString();
    EXPECT_EQ(number->text(), QString("+1.5e-3"));
    typeNumber(number, "12x");
    EXPECT_EQ(recorder.count(), 1);
    EXPECT_TRUE(number->text().isEmpty());
}

TEST_F(UnitConverterTest, ReverseSwapsTheUnitsAndConvertsBack) {
    convertAndRead("Length", "feet", "meters", "2");
    EXPECT_EQ(result->text(), QString("0.60960"));
    QTest::mouseClick(reverse, Qt::LeftButton);
    EXPECT_EQ(from->currentItem()->text(), QString("meters"));
    EXPECT_EQ(to->currentItem()->text(), QString("feet"));
    EXPECT_EQ(fromLabel->text(), QString("meters"));
    EXPECT_EQ(number->text(), QString("2"));
    EXPECT_EQ(result->text(), QString("6.56168"));
    // With an empty number it only swaps.
    typeNumber(number, "");
    QTest::mouseClick(reverse, Qt::LeftButton);
    EXPECT_EQ(from->currentItem()->text(), QString("feet"));
    EXPECT_TRUE(result->text().isEmpty());
}

TEST_F(UnitConverterTest, CompactViewKeepsTheChoices) {
    convertAndRead("Pressure", "psig", "kPa", "10");
    const int fullHeight = form->height();
    action(form.get(), "MNU_Compact")->trigger();
    EXPECT_TRUE(form->isCompactView());
    EXPECT_EQ(form->heightTwips(), 1900);
    EXPECT_LT(form->height(), fullHeight / 3);
    auto* typeBox = child<QComboBox>(form.get(), "CMB_UnitTypes");
    auto* fromBox = child<QComboBox>(form.get(), "CMB_Units_0");
    auto* toBox = child<QComboBox>(form.get(), "CMB_Units_1");
    EXPECT_TRUE(typeBox->isVisible());
    EXPECT_FALSE(types->isVisible());
    EXPECT_FALSE(fromLabel->isVisible());
    EXPECT_EQ(typeBox->currentText(), QString("Pressure"));
    EXPECT_EQ(fromBox->currentText(), QString("psig"));
    EXPECT_EQ(toBox->currentText(), QString("kPa"));
    EXPECT_EQ(number->y(), fromBox->y());
    // The buttons sit at the top, their right edges on the right edge of the to-unit box.
    EXPECT_EQ(convert->x() + convert->width(), toBox->x() + toBox->width());
    EXPECT_LT(reverse->x() + reverse->width(), convert->x());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->grab().save(QDir(screenshotDir()).filePath("unit_converter_compact.png"));

    // In the compact view leaving a unit box converts.
    QTest::mouseClick(convert, Qt::LeftButton);
    // 10 psig is 24.69 psia; 1 psi = 6.894757 kPa.
    EXPECT_NEAR(result->text().toDouble(), 24.69 * 6.894757, 2e-4);
    toBox->setFocus();
    toBox->setCurrentIndex(toBox->findText("bar"));
    EXPECT_TRUE(result->text().isEmpty());
    number->setFocus();
    QApplication::processEvents();
    EXPECT_NEAR(result->text().toDouble(), 24.69 * 6.894757 / 100, 2e-5);

    // Copy All heads the text with the quantity of the combo box.
    typeBox->setCurrentIndex(typeBox->findText("Temperature"));
    action(form.get(), "MNU_FileCopy")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Temperature\r\n\r\n1"));

    action(form.get(), "MNU_Compact")->trigger();
    EXPECT_FALSE(form->isCompactView());
    EXPECT_EQ(form->heightTwips(), 5950);
    EXPECT_GE(form->height(), fullHeight - 1);
    EXPECT_TRUE(types->isVisible());
    EXPECT_EQ(types->currentItem()->text(), QString("Temperature"));
    EXPECT_EQ(from->currentItem()->text(), fromBox->currentText());
    EXPECT_EQ(fromLabel->text(), from->currentItem()->text());
    EXPECT_EQ(number->y(), child<QLabel>(form.get(), "LBL_EqualSign")->y());
}

// The compact view's lists were hidden when the window gave its texts their room: each shows
// every quantity or unit it is filled with whole, whatever the quantity and the unit system, the
// controls of its row stand in order without covering one another, and the full view comes back
// to its design.
TEST_F(UnitConverterTest, CompactViewShowsEveryEntryWhole) {
    const QSize fullSize = form->size();
    const QRect fullResult = result->geometry();
    action(form.get(), "MNU_Compact")->trigger();
    ASSERT_TRUE(form->isCompactView());
    auto* typeBox = child<QComboBox>(form.get(), "CMB_UnitTypes");
    auto* fromBox = child<QComboBox>(form.get(), "CMB_Units_0");
    auto* toBox = child<QComboBox>(form.get(), "CMB_Units_1");
    const QList<QWidget*> row = {number, fromBox, child<QLabel>(form.get(), "LBL_EqualSign2"), result, toBox};
    for (const char* system : {"MNU_OptionsEnglish", "MNU_OptionsSI", "MNU_OptionsBoth"}) {
        action(form.get(), system)->trigger();
        for (int q = 0; q < typeBox->count(); ++q) {
            kaw::platform::testing::ChooseItem(typeBox, q);
            ASSERT_EQ(typeBox->currentIndex(), q);
            for (QComboBox* list : {typeBox, fromBox, toBox})
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_LE(kaw::shell::ItemWidth(list, i), kaw::shell::ItemRoom(list))
                        << system << " " << typeBox->itemText(q).toStdString() << ": " << list->itemText(i).toStdString();
        }
    }
    for (int i = 1; i < row.size(); ++i)
        EXPECT_LE(row[i - 1]->geometry().right(), row[i]->x()) << row[i - 1]->objectName().toStdString();
    EXPECT_LE(toBox->geometry().right(), form->centralWidget()->width());
    EXPECT_EQ(convert->x() + convert->width(), toBox->x() + toBox->width());
    EXPECT_LE(typeBox->geometry().right(), reverse->x());

    action(form.get(), "MNU_Compact")->trigger();
    EXPECT_EQ(form->size(), fullSize);
    EXPECT_EQ(result->geometry(), fullResult);
}

TEST_F(UnitConverterTest, FullViewScreenshot) {
    convertAndRead("Volumetric Flow Rate", "gal/min", "m3/hr", "250");
    EXPECT_NEAR(result->text().toDouble(), 250 * 231 * 0.0254 * 0.0254 * 0.0254 * 60, 1e-3);  // 231 in3 to the gallon
    const QString path = QDir(screenshotDir()).filePath("unit_converter_full.png");
    ASSERT_TRUE(form->grab().save(path));
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(UnitConverterTest, UnitSystemChoiceIsProgramWide) {
    action(form.get(), "MNU_OptionsSI")->trigger();
    EXPECT_TRUE(action(form.get(), "MNU_OptionsSI")->isChecked());
    EXPECT_FALSE(action(form.get(), "MNU_OptionsBoth")->isChecked());
    EXPECT_EQ(UnitSystemOption(), usSI);
    EXPECT_EQ(fromLabel->text(), QString("meters2"));  // the Area lists refilled with SI defaults
    EXPECT_TRUE(from->findItems("feet2", Qt::MatchExactly).isEmpty());
    // Another window's list filled now preselects the SI default.
    EXPECT_EQ(UnitListEntries(ufLength).names[UnitListEntries(ufLength).selectedIndex], QString("meters"));

    action(form.get(), "MNU_OptionsEnglish")->trigger();
    EXPECT_EQ(UnitSystemOption(), usEnglish);
    selectText(types, "Volumetric Flow Rate");
    EXPECT_FALSE(from->findItems("MGD", Qt::MatchExactly).isEmpty());
    // One million gallons a day is 1.547229 ft3/s (231 in3 to the gallon).
    selectText(from, "MGD");
    selectText(to, "ft3/sec");
    typeNumber(number, "1");
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(result->text(), QString("1.54723"));
    EXPECT_EQ(recorder.count(), 0);

    action(form.get(), "MNU_OptionsBoth")->trigger();
    EXPECT_EQ(UnitSystemOption(), usBoth);
    EXPECT_EQ(from->count(), 37);
}

TEST_F(UnitConverterTest, PrintsAPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("conversion.pdf");
    UnitCnvt_MainForm::SetPrinterFactory([pdf] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    convertAndRead("Length", "feet", "meters", "1");
    action(form.get(), "MNU_FilePrint")->trigger();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST_F(UnitConverterTest, CopyAllAndTheEditMenu) {
    convertAndRead("Length", "feet", "meters", "1");
    action(form.get(), "MNU_FileCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("Length\r\n\r\n1 feet = 0.30480 meters"));

    // Copy and Delete act on the selection of the active box.
    typeNumber(number, "12345");
    number->setSelection(1, 2);  // "23"
    auto* edit = child<QMenu>(form.get(), "MNU_Edit");
    emit edit->aboutToShow();
    EXPECT_TRUE(action(form.get(), "MNU_EditCopy")->isEnabled());
    action(form.get(), "MNU_EditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("23"));
    action(form.get(), "MNU_EditClear")->trigger();
    EXPECT_EQ(number->text(), QString("145"));
    EXPECT_EQ(number->cursorPosition(), 1);
    emit edit->aboutToShow();
    EXPECT_FALSE(action(form.get(), "MNU_EditCopy")->isEnabled());
    EXPECT_FALSE(action(form.get(), "MNU_EditClear")->isEnabled());

    // Paste puts the clipboard text at the caret, which stays before it.
    number->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("9");
    action(form.get(), "MNU_EditPaste")->trigger();
    EXPECT_EQ(number->text(), QString("1945"));
    EXPECT_EQ(number->cursorPosition(), 1);

    // A picture on the clipboard: nothing to paste.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    emit edit->aboutToShow();
    EXPECT_FALSE(action(form.get(), "MNU_EditPaste")->isEnabled());
    action(form.get(), "MNU_EditPaste")->setEnabled(true);
    action(form.get(), "MNU_EditPaste")->trigger();
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, QString("There is no text on the Clipboard to Paste."));
    EXPECT_EQ(recorder.last().title, kaw::shell::GLOBAL.ProgramTitle);
    EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Information);
    EXPECT_EQ(number->text(), QString("1945"));
}

TEST_F(UnitConverterTest, AlwaysOnTop) {
    const QPoint where = form->pos();
    action(form.get(), "MNU_AlwaysOnTop")->trigger();
    EXPECT_TRUE(action(form.get(), "MNU_AlwaysOnTop")->isChecked());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), where);
    action(form.get(), "MNU_AlwaysOnTop")->trigger();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(UnitConverterTest, OpenedThroughTheLauncherRegistryAsOneWindow) {
    // Registered as the program's composition root registers it.
    kaw::shell::RegisterTool(kaw::shell::Tool::UnitConverter, [] { return new UnitCnvt_MainForm; });
    const auto show = [] {
        return qobject_cast<UnitCnvt_MainForm*>(kaw::shell::ShowToolWindow(kaw::shell::Tool::UnitConverter));
    };
    UnitCnvt_MainForm* first = show();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(show(), first);
    first->close();  // closing unloads it; the next start loads it afresh
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UnitCnvt_MainForm* second = show();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLineEdit*>("TXT_Number_0")->text(), QString("1"));
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kaw::shell::UnregisterTool(kaw::shell::Tool::UnitConverter);
}

// No printer configured: Print opens the print dialog, which prints to a PDF file; a cancel
// prints nothing and says nothing.
TEST_F(UnitConverterTest, WithNoPrinterPrintAsksTheDialog) {
    UnitCnvt_MainForm::SetPrinterFactory({});
    convertAndRead("Length", "feet", "meters", "1");
    const auto print = kaw::platform::testing::PressPrintWithoutPrinter([&] { action(form.get(), "MNU_FilePrint")->trigger(); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_EQ(print.pages, 1);
    EXPECT_TRUE(print.messages.isEmpty());
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
}
