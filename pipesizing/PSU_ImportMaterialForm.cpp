/*
 * Lets the user pick a delimited text file of pipe materials and appends its rows to the material
 * list of one side, compressible or not. The constructor builds the controls and fills their
 * lists; BTN_Import_Click then runs the whole import in order: check the roughness, ask for a
 * file, read it, turn its lines into records through ReadEntries, append them and save.
 * ReadEntries leaves stored data alone, so the side's shared list and count change only after the
 * file has been read. A finished import and the Close button both end the dialog with accept.
 */
#include "pipesizing/PSU_ImportMaterialForm.h"

#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kaw::pipesizing {

using fluids::MaterialRecord;
using platform::ComboBox;
using shell::GLOBAL;

namespace {
// Pairs of caption and pattern separated by pipes; BTN_Import_Click converts them to Qt's filter
// syntax before the dialog opens.
constexpr const char* kImportFilter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
}

// One class serves both sides: side_ decides the object name, the unit family and the product name
// used in questions. BuildControls has to run first, since the lines after it use the control
// pointers, which are null until then.
PSU_ImportMaterialForm::PSU_ImportMaterialForm(MaterialSide side, QWidget* fileDialogOwner, QWidget* parent)
    : platform::Dialog(parent), side_(side), fileDialogOwner_(fileDialogOwner) {
    setObjectName(side == MaterialSide::Compressible ? QStringLiteral("CPSU_ImportMaterialForm")
                                                     : QStringLiteral("PSU_ImportMaterialForm"));
    setWindowTitle(QStringLiteral("Import Material Data File"));
    BuildControls();
    Position();
    shell::TrimSystemMenu(this);
    // The order matters: ReadEntries recognises the tab by list index 1, so a new delimiter placed
    // before it would change what gets parsed.
    CMB_SeparationType->addItem(QStringLiteral("Comma"));
    CMB_SeparationType->addItem(QStringLiteral("Tab"));
    CMB_SeparationType->SetListIndex(0);
    const int family = side_ == MaterialSide::Compressible ? units::ufDiameter : units::ufLength;
    units::FillUnitList(CMB_DiameterUnits, family);
    units::FillUnitList(CMB_RoughnessUnits, family);
    platform::SetDefaultPointer();
}

void PSU_ImportMaterialForm::BuildControls() {
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto list = [this](const char* name) {
        auto* c = new ComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    // The labels are created with the form as parent, but adding them to this layout makes them
    // children of the frame.
    auto* order = new QVBoxLayout(shape);
    QLabel* heading = label("Label2", "Material must be in the following order, with all elements in the same row:");
    heading->setWordWrap(true);
    order->addWidget(heading);
    order->addWidget(label("Label3", "1) Material Name"));
    order->addWidget(label("Label4", "2) Nominal Size"));
    order->addWidget(label("Label5", "3) Type, Class or Schedule"));
    order->addWidget(label("Label6", "4) Inner Diameter"));

    CMB_SeparationType = list("CMB_SeparationType");
    CMB_DiameterUnits = list("CMB_DiameterUnits");
    TXT_Roughness = new QLineEdit(this);
    TXT_Roughness->setObjectName(QStringLiteral("TXT_Roughness"));
    CMB_RoughnessUnits = list("CMB_RoughnessUnits");
    BTN_Import = new QPushButton(QStringLiteral("Import File..."), this);
    BTN_Import->setObjectName(QStringLiteral("BTN_Import"));
    // Without this, Qt would make the import button the default while it has focus, and Enter
    // would press it instead of Close.
    BTN_Import->setAutoDefault(false);
    BTN_Close = new QPushButton(QStringLiteral("Close"), this);
    BTN_Close->setObjectName(QStringLiteral("BTN_Close"));
    SetDefaultButton(BTN_Close);  // Enter and Escape press Close
    SetCancelButton(BTN_Close);

    auto* grid = new QGridLayout(this);
    grid->addWidget(shape, 0, 0, 1, 3);
    QLabel* delimiter = label("Label7", "&Delimiter:");
    delimiter->setBuddy(CMB_SeparationType);
    grid->addWidget(delimiter, 1, 0);
    grid->addWidget(CMB_SeparationType, 1, 1, 1, 2);
    QLabel* units = label("Label1", "&Pipe Diameter Units:");
    units->setBuddy(CMB_DiameterUnits);
    grid->addWidget(units, 2, 0);
    grid->addWidget(CMB_DiameterUnits, 2, 1, 1, 2);
    QLabel* roughness = label("Label8", "&Roughness:");
    roughness->setBuddy(TXT_Roughness);
    grid->addWidget(roughness, 3, 0);
    grid->addWidget(TXT_Roughness, 3, 1);
    grid->addWidget(CMB_RoughnessUnits, 3, 2);
    grid->addWidget(BTN_Import, 4, 1);
    grid->addWidget(BTN_Close, 4, 2);
    // Ties the window to the layout's size hint, so it cannot be resized by hand and still grows
    // when the lists are filled with wider items.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BTN_Import, &QPushButton::clicked, this, [this] { BTN_Import_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] { BTN_Close_Click(); });
}

// Centres the form horizontally on the available screen area. adjustSize comes first because the
// arithmetic needs the laid-out width and height.
void PSU_ImportMaterialForm::Position() {
    adjustSize();
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect s = screen->availableGeometry();
    const int x = s.left() + (s.width() - width()) / 2;
    // A form shorter than half the screen goes half its own height below the top; a taller one is
    // centred. On a screen 1000 high, a form of 300 starts at 150, while one of 600 starts at 200.
    if (s.height() / 2 > height())
        move(x, s.top() + height() / 2);
    else
        move(x, s.top() + (s.height() - height()) / 2);
}

void PSU_ImportMaterialForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (BTN_Close->isVisible()) BTN_Close->setFocus();
}

void PSU_ImportMaterialForm::BTN_Close_Click() { accept(); }

// Reads the window's settings once and applies them to each line. An empty result from
// ImportMaterialLine means the line is discarded and the user is asked whether to go on. Answering
// No ends the loop but keeps the records gathered so far, which the caller still appends and
// saves.
std::vector<MaterialRecord> PSU_ImportMaterialForm::ReadEntries(const QStringList& lines) const {
    ImportSettings settings;
    settings.delimiter = CMB_SeparationType->ListIndex() == 1 ? QChar(u'\t') : QChar(u',');
    settings.diameterUnits = CMB_DiameterUnits->currentText();
    settings.roughness = shell::TextToSingle(TXT_Roughness->text());
    settings.roughnessUnits = CMB_RoughnessUnits->currentText();
    const QString tool = side_ == MaterialSide::Compressible ? QStringLiteral("QVX Compressible Zudo Zarizi Vidazuz")
                                                            : QStringLiteral("QVX Tovrik");
    std::vector<MaterialRecord> entries;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (auto entry = ImportMaterialLine(lines[n], settings)) {
            entries.push_back(std::move(*entry));
            continue;
        }
        platform::Beep();
        const QString question = QStringLiteral("A negative or zero diameter was detected in your input file on line ") +
                                 QString::number(n + 1) + QStringLiteral(".") +
                                 QStringLiteral(" This entry will be discarded. Do you want ") + tool +
                                 QStringLiteral(" to continue ") + QStringLiteral(" reading the file?");
        if (platform::ShowMessage(question, GLOBAL.MessageTitle, platform::Buttons::YesNo, platform::Icon::Question) ==
            platform::AnswerNo)
            break;
    }
    return entries;
}

void PSU_ImportMaterialForm::BTN_Import_Click() {
    // Zero is refused too, because one roughness applies to the whole file. Written as a negated
    // comparison, the test also refuses a NaN, which "<= 0" would let through.
    if (!(shell::TextToSingle(TXT_Roughness->text()) > 0)) {
        platform::ShowMessage(QStringLiteral("A negative or zero roughness height is not accepted."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        TXT_Roughness->setFocus();
        return;
    }
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Import File");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kImportFilter));
    request.filterIndex = 0;
    request.parent = fileDialogOwner_ ? fileDialogOwner_ : this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;  // cancelled: silent

    // Held in an optional so the busy cursor can be released before a message box appears, rather
    // than at the end of the method.
    std::optional<platform::BusyCursor> busy(std::in_place);
    QFile file(answer.path);
    QByteArray bytes;
    // readAll has no failure result of its own, so the comma expression checks the file's error
    // state after reading. A file that opens but fails midway is therefore treated like one that
    // cannot be opened.
    const bool read = file.open(QIODevice::ReadOnly) && (bytes = file.readAll(), file.error() == QFileDevice::NoError);
    if (!read) {
        busy.reset();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occurred while opening file:\r\n\r\n      ") +
                                  file.errorString(),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    file.close();
    const std::vector<MaterialRecord> entries = ReadEntries(ImportFileLines(bytes));

    // Both are references, so the loop below edits the side's own data in place.
    MaterialList& list = SideMaterials(side_);
    int16_t& count = SideMaterialCount(side_);
    // Entries are numbered from 1, with slot 0 kept in front. Cutting or padding the list to count
    // + 1 makes push_back land on the next number: with a count of 5 the size becomes 6, the new
    // record gets index 6 and the count becomes 6.
    list.resize(static_cast<size_t>(count) + 1);
    for (const MaterialRecord& r : entries) {
        if (count >= INT16_MAX) break;  // the 16-bit count is full
        list.push_back(r);
        ++count;
    }
    // A failed save has shown its message and reloaded the list from the files: the import ends
    // without adding anything.
    const bool saved = SaveSideMaterials(side_);
    busy.reset();
    platform::SetDefaultPointer();
    if (saved)
        platform::ShowMessage(QStringLiteral("Material data file import complete."), GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
    accept();
}

}  // namespace kaw::pipesizing
