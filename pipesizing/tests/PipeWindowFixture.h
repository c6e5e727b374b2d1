#pragma once
// The fixture of the two pipe-sizing window tests: the tool's window opened from its launcher tile
// as a person opens it (app/testing/ToolWindowTest.h), and the hands that work it as a person
// does, each checking that its step took effect: typing into a box and leaving it with Tab,
// choosing in a list or an option, the tabs of TAB_Pipe, menu commands and Calculate. A temporary
// folder `dir` holds the test's files; file, print and font dialogs are answered by `dialogs`.
#include "app/testing/ToolWindowTest.h"
#include "platform/ComboBox.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/Responders.h"
#include "shell/testing/PeakMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <string>

namespace kaw::pipesizing::testing {

// Form: the tool's window class; kTool: the tool whose tile opens it.
template <typename Form, shell::Tool kTool>
class PipeWindowFixture : public app::testing::ToolWindowTest<Form> {
protected:
    using ComboBox = platform::ComboBox;
    using Tool = shell::Tool;
    using Base = app::testing::ToolWindowTest<Form>;
    using Base::w;

    // The launcher, then the tool's window from its tile.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Base::SetUp();
        w = open();
    }

    // The tool's tile clicked; the window it opens, made the active one.
    Form* open() { return this->OpenTool(kTool); }

    template <typename T>
    T* child(const QString& name) const {
        return Base::template child<T>(name);
    }
    template <typename T>
    T* child(const char* name) const {
        return Base::template child<T>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QListWidget* results() const { return child<QListWidget>("LST_Results"); }
    static QStringList Items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    void showTab(int i) { w->TAB_Pipe->setCurrentIndex(i); }

    // Chooses the entry of the list as a person does (platform::testing::PickEntry).
    void pick(const char* listName, const QString& text) {
        ASSERT_TRUE(platform::testing::PickEntry(child<ComboBox>(listName), text)) << listName;
    }
    // Types into the box, replacing its text, and leaves it with Tab.
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << name << ": the box refused a keystroke";
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Clicks the option button (OPT_Unknowns_1 ...) and checks that it is chosen.
    void choose(const char* option) {
        ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(QString::fromLatin1(option))));
    }
    void calculate() {
        QPushButton* b = button("BTN_Calculate");
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void menu(const char* name) {
        auto* a = child<QAction>(QString::fromLatin1(name));
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    // A friction model as chosen on the Friction tab, with the value typed and the unit picked
    // (nullptr: the model takes none).
    struct FrictionChoice {
        const char* model;
        const char* value;
        const char* unit;
    };
    // For each choice on the pipe in the panel: chosen, calculated, saved (a project with the
    // window's extension), New, opened again: the panel shows the material, diameter, friction
    // model, roughness and unit it saved, and Calculate gives the same results list.
    void expectEachFrictionReopens(const QString& extension, std::initializer_list<FrictionChoice> choices) {
        auto calculated = [this] {
            calculate();
            return this->label("LBL_Results")->text() == QLatin1String("Calculations Done.");
        };
        const QString material = child<ComboBox>("CMB_Material")->currentText(),
                      diameter = box("TXT_InnerDiameter")->text();
        int n = 0;
        for (const FrictionChoice& c : choices) {
            SCOPED_TRACE(std::string(c.model) + " " + (c.value ? c.value : ""));
            showTab(2);
            pick("CMB_RoughnessType", QString::fromLatin1(c.model));
            if (c.value) type("TXT_Roughness", QString::fromLatin1(c.value));
            if (c.unit) pick("CMB_RoughnessUnits", QString::fromLatin1(c.unit));
            ASSERT_TRUE(calculated()) << Items(results()).join('|').toStdString();
            const QStringList before = Items(results());
            const QString roughness = box("TXT_Roughness")->text(), unit = child<ComboBox>("CMB_RoughnessUnits")->currentText();
            const QString path = dir.filePath(QStringLiteral("friction%1").arg(n++) + extension);
            dialogs.queuePath(path);
            menu("MNU_FileSaveAs");
            menu("MNU_FileNew");
            ASSERT_EQ(child<ComboBox>("CMB_Material")->currentText(), "(Unspecified)");
            dialogs.queuePath(path);
            menu("MNU_FileOpen");
            ASSERT_EQ(this->messages.count(), 0) << qPrintable(this->messages.last().text);
            EXPECT_EQ(child<ComboBox>("CMB_Material")->currentText(), material);
            EXPECT_EQ(box("TXT_InnerDiameter")->text(), diameter);
            EXPECT_EQ(child<ComboBox>("CMB_RoughnessType")->currentText(), c.model);
            EXPECT_EQ(box("TXT_Roughness")->text(), roughness);
            EXPECT_EQ(child<ComboBox>("CMB_RoughnessUnits")->currentText(), unit);
            ASSERT_TRUE(calculated()) << Items(results()).join('|').toStdString();
            EXPECT_EQ(Items(results()), before);
        }
    }

    // Files far longer than any project, opened as a person opens them (name given with the
    // project's extension): 100 MB of line ends, and the valid project followed by as many. Each
    // is refused with the open-error message, leaving no results and no project file, and the
    // peak memory stays within 50 MB of the memory before.
    void expectHugeFilesRefused(const QString& extension, const QByteArray& validProject) {
        const QByteArray lineEnds(1 << 20, '\n');
        const struct {
            const char* name;
            QByteArray head;
        } files[] = {{"line-ends", {}}, {"project-then-line-ends", validProject}};
        for (const auto& f : files) {
            SCOPED_TRACE(f.name);
            const QString path = dir.filePath(QString::fromLatin1(f.name) + extension);
            {
                QFile out(path);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(f.head);
                for (int i = 0; i < 100; ++i) ASSERT_EQ(out.write(lineEnds), lineEnds.size());
            }
            this->messages.clear();
            const qint64 before = shell::testing::ResetPeakMemory();
            ASSERT_GT(before, 0) << "the peak memory cannot be reset here";
            dialogs.queuePath(path);
            menu("MNU_FileOpen");
            EXPECT_LT(shell::testing::PeakMemoryGrowth(before), 50 << 20);
            ASSERT_EQ(this->messages.count(), 1);
            EXPECT_EQ(this->messages.last().text,
                      "The following error occurred while opening file:\r\n\r\n      The file is too large to be a project file.");
            EXPECT_TRUE(w->ProjectFileName().isEmpty());
            for (const QString& line : Items(results())) EXPECT_FALSE(line.contains(" = ")) << qPrintable(line);
            QFile::remove(path);
        }
    }

    QTemporaryDir dir;
    platform::testing::DialogResponder dialogs;
};

}  // namespace kaw::pipesizing::testing
