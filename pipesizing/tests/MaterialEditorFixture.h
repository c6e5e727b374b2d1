#pragma once
// Shared set-up of the materials-editor tests: fixture user, network and built-in files in
// temporary user and program folders, the side's list loaded from them, and the steps a person
// takes in the editor and its modal dialogs.
#include "fluids/DatabaseFile.h"
#include "fluids/PipeMaterials.h"
#include "pipesizing/MaterialEdits.h"
#include "pipesizing/PSU_ImportMaterialForm.h"
#include "pipesizing/PSU_MatNameForm.h"
#include "pipesizing/PSU_MaterialEditForm.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/ui/ShellServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/QStringPrinter.h"

inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join("|").toStdString() << ']'; }

namespace materials_test {

using namespace kaw::pipesizing;
using kaw::fluids::MaterialRecord;
using kaw::platform::ComboBox;
using kaw::platform::ListBox;
using kaw::shell::GLOBAL;

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray Crlf(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

// Runs act on the modal window of type T once it is on screen (a modal exec started after this
// call); fails the test when none comes within five seconds.
template <class T>
void WhenShown(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) {
            if (clock->elapsed() < 5000) return;
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!w || !w->isVisible()) return;
        act(w);
        if (w->isVisible()) {  // never leave a modal loop running
            ADD_FAILURE() << T::staticMetaObject.className() << " was left open";
            w->close();
        }
    });
    timer->start();
}

inline void Type(QLineEdit* box, const QString& text) {
    ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    if (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    ASSERT_EQ(box->text(), text) << box->objectName().toStdString();
}

inline void Pick(ComboBox* list, const QString& text) {
    const int i = list->findText(text);
    ASSERT_GE(i, 0) << list->objectName().toStdString() << " has no " << text.toStdString();
    list->setCurrentIndex(i);
    emit list->activated(i);
    ASSERT_EQ(list->currentText(), text);
}

inline void Click(QPushButton* button) {
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Clicks the (first) item with this text and checks that it is the selected one.
inline void ClickItem(ListBox* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << list->objectName().toStdString() << " has no " << text.toStdString();
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    ASSERT_EQ(list->currentItem(), found[0]) << text.toStdString();
}

inline QString Selected(const ListBox* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

// The fixture files. The user file has a section before the materials and one after them, which
// every save must keep byte for byte (the database writer keeps those lines trimmed).
inline const QStringList kUserHead{"Custom user file", "", "[Notes]", "kept as it is", ""};
inline const QStringList kUserTail{"[Trailer]", "Number= 1", "last line, kept", ""};
inline const QStringList kUserMaterials{
    "Test Steel, 6, 80,  5.761 , inches,  0 ,  .00015 , feet",
    "Sizes, 2, A,  2.067 , inches,  0 ,  .00015 , feet",
    "Sizes, 10, A,  10.02 , inches,  0 ,  .00015 , feet",
    "Sizes, 1/2, A,  .622 , inches,  0 ,  .00015 , feet",
    "Sizes, 1, A,  1.049 , inches,  0 ,  .00015 , feet",
    "Twin, 1, K,  1 , inches,  0 ,  .0001 , feet",
    "Twin, 1, K,  1.5 , inches,  1 ,  .002 , ",
    "Twin, 2, L,  2 , inches,  0 ,  .0001 , feet",
    "Smooth, 1, S,  1 , inches,  2 ,  0 , ",
    "Metric, 50, PN10,  52.5 , mm,  0 ,  .05 , mm",
};
inline const QStringList kNetworkMaterials{"NetPipe, 1, 40,  1 , inches,  0 ,  .00015 , feet",
                                           "Twin, 3, M,  3 , inches,  0 ,  .0001 , feet"};

inline QStringList MaterialSection(const QStringList& entries) {
    QStringList s{"[Pipe Material List]", QStringLiteral("Number= %1").arg(entries.size())};
    s += entries;
    s << " ";
    return s;
}

// The user entries of a list as the user file writes them.
inline QStringList UserRecordLines(MaterialSide side) {
    QStringList out;
    const MaterialList& list = SideMaterials(side);
    for (int i = 1; i <= SideMaterialCount(side); ++i)
        if (list[i].Source == 0) out << kaw::fluids::BuildMaterialRecord(list[i]);
    return out;
}

class MaterialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(program.isValid());
        savedUser = qgetenv("KAW_USER_DIR");
        savedProgram = qgetenv("KAW_PROGRAM_DIR");
        qputenv("KAW_USER_DIR", user.path().toLocal8Bit());
        qputenv("KAW_PROGRAM_DIR", program.path().toLocal8Bit());
        WriteFixtures();
    }
    // Writes the fixture files afresh and loads both lists from them.
    void WriteFixtures() {
        // The shipped built-in files and help, beside the fixture network files.
        const QDir built(qEnvironmentVariable("KAW_SOURCE_DIR") + QStringLiteral("/data"));
        const QDir target(program.path());
        for (const char* name : {"KAW2.dat", "KAW_Comp2.DAT", "LOSS.DAT"}) {
            QFile::remove(target.filePath(name));
            ASSERT_TRUE(QFile::copy(built.filePath(name), target.filePath(name))) << name;
        }
        QDir().mkpath(target.filePath("help"));
        QFile::remove(target.filePath("help/KAW.html"));
        QFile::copy(built.filePath("help/KAW.html"), target.filePath("help/KAW.html"));
        GLOBAL.HelpFilePath = kaw::shell::HelpFilePathFor(target.path());
        userBytes = Crlf(kUserHead + MaterialSection(kUserMaterials) + kUserTail);
        for (const char* name : {"KAW_user2.dat", "KAWcomp_user2.dat"}) WriteBytes(user.filePath(name), userBytes);
        for (const char* name : {"KAW_net.dat", "KAWcomp_net.dat"})
            WriteBytes(target.filePath(name), Crlf(QStringList{"Network file", " "} + MaterialSection(kNetworkMaterials)));
        GLOBAL.UserFluidDatabaseFile = user.filePath("KAW_user2.dat");
        GLOBAL.NetworkFluidDatabaseFile = target.filePath("KAW_net.dat");
        GLOBAL.UserCompressibleDatabaseFile = user.filePath("KAWcomp_user2.dat");
        GLOBAL.NetworkCompressibleDatabaseFile = target.filePath("KAWcomp_net.dat");
        kaw::fluids::LoadPsuMaterials();
        kaw::fluids::LoadCpsuMaterials();
        messages.clear();
    }
    void TearDown() override {
        qputenv("KAW_USER_DIR", savedUser);
        qputenv("KAW_PROGRAM_DIR", savedProgram);
    }

    QString UserFile(MaterialSide side) const {
        return side == MaterialSide::Compressible ? GLOBAL.UserCompressibleDatabaseFile : GLOBAL.UserFluidDatabaseFile;
    }
    // The user file holds the list's user entries, and the rest as it was.
    void ExpectUserFileMatches(MaterialSide side) const {
        EXPECT_EQ(QString::fromLatin1(ReadBytes(UserFile(side))),
                  QString::fromLatin1(Crlf(kUserHead + MaterialSection(UserRecordLines(side)) + kUserTail)));
    }

    QTemporaryDir user, program;
    QByteArray savedUser, savedProgram, userBytes;
    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
};

// An editor shown as its pipe window shows it, but driven without its modal loop.
class EditorTest : public MaterialFiles {
protected:
    void Open(MaterialSide side = MaterialSide::Incompressible) {
        editor = std::make_unique<PSU_MaterialEditForm>(side);
        editor->show();
        QApplication::setActiveWindow(editor.get());
    }
    void TearDown() override {
        editor.reset();
        MaterialFiles::TearDown();
    }
    void Choose(int level) { ASSERT_TRUE(kaw::platform::testing::ChooseOption(editor->OPT_Edit->Button(level))); }
    // Selects material, size and type by clicks.
    void Show(const QString& material, const QString& size = {}, const QString& type = {}) {
        ClickItem(editor->LST_Material, material);
        if (!size.isEmpty()) ClickItem(editor->LST_Size, size);
        if (!type.isEmpty()) ClickItem(editor->LST_Type, type);
    }
    // Clicks a button that opens the material data dialog and lets fill act on it.
    void WithDialog(QPushButton* button, std::function<void(PSU_MatNameForm*)> fill) {
        bool shown = false;
        WhenShown<PSU_MatNameForm>([&](PSU_MatNameForm* d) {
            shown = true;
            fill(d);
        });
        Click(button);
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    std::unique_ptr<PSU_MaterialEditForm> editor;
};

}  // namespace materials_test
