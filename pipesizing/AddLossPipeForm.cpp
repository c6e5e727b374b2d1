// The fittings dialog: layout, load and activation, the tab switch, OK, Cancel, Help, and the
// program-wide instances with the opener's exchange.
#include "pipesizing/AddLossPipeForm.h"

#include "pipe/LossCatalog.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kaw::pipesizing {

using platform::ComboBox;
using platform::ListBox;
using shell::GLOBAL;

namespace {

// Design names and texts of the category tabs.
struct CategoryDesign {
    int tab;
    pipe::FittingCategory category;
    const char* caption;
    const char* available;  // nullptr for the area-change tab
    const char* sourceName;
    std::array<bool, 4> sources;
    const char* chosenK;
    const char* add;
    const char* list;
    const char* quantity;
    const char* remove;
    const char* total;
    const char* componentTitle;
    const char* totalTitle;
    const char* heading;
};

constexpr CategoryDesign kDesigns[] = {
    {1, pipe::FittingCategory::Bends, "  &Bends  ", "LST_AvailableBends", "CHK_Bend", {true, false, false, true},
     "LBL_BendLoss", "BTN_AddBend", "LST_Bends", "TXT_BendQuantity", "BTN_DeleteBend", "LBL_BendTotalK",
     "Bend Components in Pipe", "Total K for Bends:", "BENDS"},
    {2, pipe::FittingCategory::Valves, "  &Valves  ", "LST_AvailableValves", "CHK_Valve", {true, true, true, true},
     "LBL_ValveLoss", "BTN_AddValve", "LST_Valves", "TXT_ValveQuantity", "BTN_DeleteValve", "LBL_ValveTotalK",
     "Valve Components in Pipe", "Total K for Valves:", "VALVES"},
    {3, pipe::FittingCategory::CheckValves, "  Chec&k Valves  ", "LST_AvailableCheckValves", "CHK_CheckValve",
     {true, true, true, true}, "LBL_CheckValveLoss", "BTN_AddCheckValve", "LST_CheckValves", "TXT_CheckValveQuantity",
     "BTN_DeleteCheckValve", "LBL_CheckValvetotalK", "Check Valve Components in Pipe", "Total K for Check Valves:",
     "CHECK VALVES"},
    {4, pipe::FittingCategory::Orifices, "  O&rifices  ", "LST_AvailableOrifices", "CHK_Orifice", {true, true, true, true},
     "LBL_OrificeLoss", "BTN_AddOrifice", "LST_Orifices", "TXT_OrificeQuantity", "BTN_DeleteOrifice", "LBL_OrificeTotalK",
     "Orifice Components in Pipe", "Total K for Orifices:", "ORIFICES"},
    {5, pipe::FittingCategory::Bends, "  Area Cha&nges  ", nullptr, nullptr, {}, "LBL_AreaChangeLoss", "BTN_AddAreaChange",
     "LST_AreaChanges", "TXT_AreaChangeQuantity", "BTN_DeleteAreaChange", "LBL_AreaChangeTotalK",
     "Area Change Components in Pipe", "Total K for Area Changes:", "AREA CHANGES"},
    {6, pipe::FittingCategory::EntrancesExits, "  &Entrances/Exits  ", "LST_AvailableEntrances", "CHK_Entrance",
     {true, false, false, true}, "LBL_EntranceLoss", "BTN_AddEntrance", "LST_Entrances", "TXT_EntranceQuantity",
     "BTN_DeleteEntrance", "LBL_EntranceTotalK", "Entrance/Exit Components in Pipe", "Total K for Entrances/Exits:",
     "ENTRANCES/EXITS"},
    {7, pipe::FittingCategory::Others, "  O&thers  ", "LST_AvailableOthers", "CHK_Other", {false, true, true, true},
     "LBL_OtherLoss", "BTN_AddOther", "LST_Others", "TXT_OtherQuantity", "BTN_DeleteOther", "LBL_OtherTotalK",
     "Other Components in Pipe", "Total K for Other Components:", "OTHER"},
};

const char* const kSourceCaptions[] = {"Crane", "Idelchik", "Miller", "User"};

template <typename T>
T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* BorderedLabel(QWidget* parent, const QString& name) {
    auto* l = MakeLabel(QString(), parent, name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(70);
    return l;
}

// A list whose preferred height is a number of its lines rather than Qt's default for a scroll
// area (192 px whatever the font): a category tab holds two lists, and two lists of that default
// stack the dialog taller than a laptop's screen. The layout may still give it more.
class FittingsList : public ListBox {
public:
    FittingsList(int lines, QWidget* parent) : ListBox(parent), lines_(lines) {}
    QSize sizeHint() const override {
        return {ListBox::sizeHint().width(), lines_ * fontMetrics().height() + 2 * frameWidth()};
    }

private:
    int lines_;
};

// The lines each list of a category tab shows: the catalogue's fittings to choose from, the
// fittings in the pipe. Six lines of the second stood the dialog 690 px high in Noto Sans at
// 12 pt on a screen scaled by 1.5 (the tallest tabs, valves, check valves and orifices, have
// both lists at their asked height); five leave it within a laptop's screen.
constexpr int kAvailableLines = 6;
constexpr int kComponentLines = 5;

// The titles over a list's columns: the component title at the left, "K" and "Quantity" placed
// over the list's tab stops by SetListTabStops.
QWidget* ColumnTitles(QWidget* parent, int index, const QString& componentTitle) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("ColumnTitles_%1").arg(index));
    MakeLabel(componentTitle, row, QStringLiteral("LBL_ComponentTitle_%1").arg(index))->move(0, 0);
    MakeLabel(QStringLiteral("K"), row, QStringLiteral("LBL_KTitle_%1").arg(index));
    MakeLabel(QStringLiteral("Quantity"), row, QStringLiteral("LBL_QuantityTitle_%1").arg(index));
    row->setFixedHeight(row->fontMetrics().height() + 2);
    return row;
}

// A column of the abbreviations legend: its entries, which its text separates by two blanks, one
// per line ("D=  PO=" shows "D=" above "PO="). It is as wide as its widest entry in its font, so
// that no two entries share a line and none is broken, and wraps its words at that width; two
// columns of the same number of entries, top-aligned in one row, set their entries side by side.
class LegendColumn : public QLabel {
public:
    LegendColumn(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const int width = EntryWidth();
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int EntryWidth() const {
        const QFontMetricsF metrics(font());
        qreal widest = 0;
        for (const QString& entry : text().split(QStringLiteral("  "), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(entry.trimmed()));
        const QMargins frame = contentsMargins();
        return static_cast<int>(std::ceil(widest)) + 2 * margin() + frame.left() + frame.right();
    }
};

}  // namespace

AddLossPipeForm::AddLossPipeForm(FittingsDialogKind kind, QWidget* parent) : platform::Dialog(parent), kind_(kind) {
    setObjectName(kind == FittingsDialogKind::Incompressible ? QStringLiteral("PSU_AddLossPipeForm")
                                                             : QStringLiteral("CPSU_AddLossPipeForm"));
    setWindowTitle(QStringLiteral("Select Fittings"));
    setModal(true);
    BuildControls();
    Connect();
    categories_[kAreaChangesTab].picture->setPixmap(FittingPicture(QStringLiteral("areachange_start"), {90, 75}));
    IMG_Butterfly->setPixmap(FittingPicture(QStringLiteral("butterfly"), {50, 35}));
    // Load: centred, Move and Close only, the Summary tab, the catalogue, the type filters.
    shell::TrimSystemMenu(this);
    TAB_Losses->setCurrentIndex(kSummaryTab);
    if (pipe::LossCatalogCount() == 0) pipe::LoadLossCatalog();
    SetListTabStops();
    FillTypeCombos();
    adjustSize();
    setFixedSize(sizeHint());
    shell::CenterForm(this);
}

AddLossPipeForm::~AddLossPipeForm() = default;

void AddLossPipeForm::BuildControls() {
    TAB_Losses = Named(new QTabWidget(this), QStringLiteral("TAB_Losses"));
    TAB_Losses->setUsesScrollButtons(false);  // the eight tabs in one row, each whole: the dialog is as wide as they are
    TXT_InputString = Named(new QLineEdit(this), QStringLiteral("TXT_InputString"));
    TXT_InputString->hide();

    for (const CategoryDesign& d : kDesigns) {
        FittingsCategory& c = categories_[d.tab];
        c.tab = d.tab;
        c.category = d.category;
        c.heading = d.heading;
    }
    TAB_Losses->addTab(BuildSummaryTab(), QStringLiteral("  &Summary  "));
    for (const CategoryDesign& d : kDesigns) TAB_Losses->addTab(BuildCategoryTab(d.tab), QString::fromLatin1(d.caption));

    BTN_OK = Named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("BTN_OK"));
    SetDefaultButton(BTN_OK);  // Enter presses OK; no button answers Escape
    BTN_OK->setAutoDefault(true);
    BTN_Cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("BTN_Cancel"));
    BTN_Cancel->setAutoDefault(false);
    BTN_Help = Named(new QPushButton(QStringLiteral("&Help"), this), QStringLiteral("BTN_Help"));
    BTN_Help->setAutoDefault(false);

    // The abbreviations legend, bottom left.
    auto* legend = Named(new QFrame(this), QStringLiteral("SHP_Outline"));
    legend->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* lg = new QGridLayout(legend);
    auto* title = MakeLabel(QStringLiteral("Abbreviations:"), legend, QStringLiteral("LBL_Abbreviations_0"));
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    lg->addWidget(title, 0, 0, 1, 8);
    // Each pair of columns sets its abbreviations beside their meanings, one pair per line.
    const char* pairs[][3] = {{"1", "D=  PO=", "Diameter  Percent Open"}, {"3", "AR=  deg.=", "Area Ratio  degrees"},
                              {"5", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"}};
    const char* meaning[] = {"2", "6", "4"};
    for (int p = 0; p < 3; ++p) {
        for (int side = 0; side < 2; ++side) {
            auto* column = new LegendColumn(QString::fromLatin1(pairs[p][1 + side]), legend);
            column->setObjectName(QStringLiteral("LBL_Abbreviations_") + QLatin1String(side == 0 ? pairs[p][0] : meaning[p]));
            lg->addWidget(column, 1, 3 * p + side, Qt::AlignTop);
        }
        if (p < 2) lg->setColumnMinimumWidth(3 * p + 2, 2 * std::max(lg->horizontalSpacing(), 6));  // the pairs apart
    }

    auto* buttons = new QGridLayout;
    buttons->addWidget(BTN_OK, 0, 1);
    buttons->addWidget(BTN_Help, 1, 0);
    buttons->addWidget(BTN_Cancel, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(legend);
    bottom->addStretch(1);
    bottom->addLayout(buttons);

    auto* main = new QVBoxLayout(this);
    main->addWidget(TAB_Losses, 1);
    main->addLayout(bottom);
}

QWidget* AddLossPipeForm::BuildSummaryTab() {
    auto* page = Named(new QWidget, QStringLiteral("Frame1"));
    auto* info = Named(new QGroupBox(QStringLiteral("Pipe Information"), page), QStringLiteral("FRA_PipeInfo"));
    auto* ig = new QGridLayout(info);
    LBL_PipeSpec = MakeLabel(QString(), info, QStringLiteral("LBL_PipeSpec"));
    LBL_PipeDiameter = MakeLabel(QStringLiteral("Pipe diameter not specified"), info, QStringLiteral("LBL_PipeDiameter"));
    LBL_BaseArea = MakeLabel(QStringLiteral("Pipe area not specified"), info, QStringLiteral("LBL_BaseArea"));
    LBL_Diameter_Feet = MakeLabel(QString(), info, QStringLiteral("LBL_Diameter_Feet"));
    LBL_Diameter_Feet->hide();
    ig->addWidget(MakeLabel(QStringLiteral("Specs:"), info, QStringLiteral("LBL_PipeSpecHeader")), 0, 0);
    ig->addWidget(LBL_PipeSpec, 0, 1);
    ig->addWidget(MakeLabel(QStringLiteral("Diameter:"), info, QStringLiteral("LBL_PipeDiameterHeader")), 1, 0);
    ig->addWidget(LBL_PipeDiameter, 1, 1);
    ig->addWidget(MakeLabel(QStringLiteral("Base Area:"), info, QStringLiteral("LBL_BaseAreaCaption")), 2, 0);
    ig->addWidget(LBL_BaseArea, 2, 1);
    ig->setColumnStretch(1, 1);

    LST_Summary = Named(new ListBox(page), QStringLiteral("LST_Summary"));
    BTN_Clear = Named(new QPushButton(QStringLiteral("&Clear All Losses"), page), QStringLiteral("BTN_Clear"));
    BTN_DeleteSummary = Named(new QPushButton(QStringLiteral("&Delete"), page), QStringLiteral("BTN_DeleteSummary"));
    BTN_DeleteSummary->setEnabled(false);
    for (QPushButton* b : {BTN_Clear, BTN_DeleteSummary}) b->setAutoDefault(false);
    TXT_AdditionalLoss = Named(new QLineEdit(page), QStringLiteral("TXT_AdditionalLoss"));
    auto* lossHeader = MakeLabel(QStringLiteral("&Additional K Factor:"), page, QStringLiteral("LBL_LossHeader"));
    lossHeader->setBuddy(TXT_AdditionalLoss);
    LBL_TotalLossFactor = BorderedLabel(page, QStringLiteral("LBL_TotalLossFactor"));
    LBL_TotalLossFactor->setText(QStringLiteral("0.00"));
    QFont larger = LBL_TotalLossFactor->font();
    larger.setPointSizeF(9.75);
    larger.setBold(true);
    LBL_TotalLossFactor->setFont(larger);

    QWidget* titles = ColumnTitles(page, 0, QStringLiteral("All Components in Pipe"));
    auto* row = new QHBoxLayout;
    row->addWidget(BTN_Clear);
    row->addWidget(BTN_DeleteSummary);
    row->addStretch(1);
    row->addWidget(lossHeader);
    row->addWidget(TXT_AdditionalLoss);
    row->addSpacing(12);
    row->addWidget(MakeLabel(QStringLiteral("Total K Factor:"), page, QStringLiteral("LBL_TotalHeader")));
    row->addWidget(LBL_TotalLossFactor);
    auto* v = new QVBoxLayout(page);
    v->addWidget(info);
    v->addWidget(titles);
    v->addWidget(LST_Summary, 1);
    v->addLayout(row);
    return page;
}

QWidget* AddLossPipeForm::BuildCategoryTab(int tab) {
    const CategoryDesign& d = kDesigns[tab - 1];
    FittingsCategory& c = categories_[tab];
    auto* page = Named(new QWidget, QStringLiteral("Frame%1").arg(tab + 1));
    auto* frame = Named(new QGroupBox(QStringLiteral("Available"), page), QStringLiteral("FRA_Available_%1").arg(tab));
    auto* fg = new QGridLayout(frame);
    c.chosenK = BorderedLabel(frame, QString::fromLatin1(d.chosenK));
    c.add = Named(new QPushButton(QStringLiteral("v  &Add to Pipe  v"), frame), QString::fromLatin1(d.add));
    c.add->setAutoDefault(false);
    if (d.available) {
        c.available = Named(new FittingsList(kAvailableLines, frame), QString::fromLatin1(d.available));
        c.available->setMinimumHeight(110);
        fg->addWidget(c.available, 0, 0, 4, 1);
        auto* sources = new QVBoxLayout;
        for (int s = 0; s < 4; ++s) {
            if (!d.sources[s]) continue;
            const QString caption = tab == kBendsTab && s == 3 ? QStringLiteral("&User") : QString::fromLatin1(kSourceCaptions[s]);
            c.sources[s] = Named(new QCheckBox(caption, frame), QStringLiteral("%1_%2").arg(QLatin1String(d.sourceName)).arg(s));
            c.sources[s]->setChecked(true);
            sources->addWidget(c.sources[s]);
        }
        sources->addStretch(1);
        fg->addLayout(sources, 0, 1, 2, 1);
        if (tab == kBendsTab || tab == kValvesTab || tab == kOthersTab) {
            auto* chooser = new ComboBox(frame);
            const char* name = tab == kBendsTab ? "CMB_BendAngle" : tab == kValvesTab ? "CMB_ValveTypes" : "CMB_OtherTypes";
            const char* caption = tab == kBendsTab ? "&Angle:" : tab == kValvesTab ? "Valve &Types:" : "&Types:";
            chooser->setObjectName(QString::fromLatin1(name));
            auto* label = MakeLabel(QString::fromLatin1(caption), frame);
            label->setBuddy(chooser);
            auto* h = new QHBoxLayout;
            h->addWidget(label);
            h->addWidget(chooser, 1);
            fg->addLayout(h, 2, 1);
            (tab == kBendsTab ? CMB_BendAngle : tab == kValvesTab ? CMB_ValveTypes : CMB_OtherTypes) = chooser;
        }
    } else {
        fg->addWidget(BuildAreaChangeChooser(), 0, 0, 4, 2);
    }
    auto* kRow = new QHBoxLayout;
    kRow->addWidget(MakeLabel(QStringLiteral("K:"), frame, QStringLiteral("LBL_AvailableK_%1").arg(tab)));
    kRow->addWidget(c.chosenK);
    kRow->addStretch(1);
    kRow->addWidget(c.add);
    fg->addLayout(kRow, 4, 0, 1, 3);
    fg->setColumnStretch(0, 1);
    c.add->setEnabled(tab == kAreaChangesTab);

    c.picture = Named(new QLabel(page), QStringLiteral("IMG_Component_%1").arg(tab));
    c.picture->setFixedSize(90, 75);
    c.picture->setVisible(tab == kAreaChangesTab);
    c.picture->installEventFilter(this);
    c.list = Named(new FittingsList(kComponentLines, page), QString::fromLatin1(d.list));
    c.quantity = Named(new QLineEdit(page), QString::fromLatin1(d.quantity));
    c.quantity->setMaximumWidth(60);
    c.remove = Named(new QPushButton(QStringLiteral("&Delete"), page), QString::fromLatin1(d.remove));
    c.remove->setAutoDefault(false);
    c.remove->setEnabled(false);
    c.total = MakeLabel(QStringLiteral("0.0"), page, QString::fromLatin1(d.total));
    auto* editLabel = MakeLabel(QStringLiteral("Edit &Quantity:"), page, QStringLiteral("LBL_EditQuantity_%1").arg(tab));
    editLabel->setBuddy(c.quantity);

    auto* left = new QVBoxLayout;
    left->addWidget(c.picture);
    if (tab == kValvesTab) {
        IMG_Butterfly = Named(new QLabel(page), QStringLiteral("IMG_Butterfly"));
        IMG_Butterfly->setFixedSize(50, 35);
        IMG_Butterfly->hide();
        left->addWidget(IMG_Butterfly);
    }
    left->addStretch(1);
    QWidget* titles = ColumnTitles(page, tab, QString::fromLatin1(d.componentTitle));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(editLabel);
    bottom->addWidget(c.quantity);
    bottom->addWidget(c.remove);
    bottom->addStretch(1);
    bottom->addWidget(MakeLabel(QString::fromLatin1(d.totalTitle), page, QStringLiteral("LBL_TitleTotalK_%1").arg(tab)));
    bottom->addWidget(c.total);
    auto* right = new QVBoxLayout;
    right->addWidget(titles);
    right->addWidget(c.list, 1);
    right->addLayout(bottom);
    auto* lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addLayout(right, 1);
    auto* v = new QVBoxLayout(page);
    v->addWidget(frame);
    v->addLayout(lower, 1);
    return page;
}

void AddLossPipeForm::Connect() {
    connect(TAB_Losses, &QTabWidget::currentChanged, this, [this] { TAB_Losses_Click(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });
    for (int tab = 1; tab < kFittingsTabCount; ++tab) {
        FittingsCategory& c = categories_[tab];
        connect(c.list, &ListBox::ListIndexChanged, this, [this, tab] { ListClick(tab); });
        connect(c.list, &QListWidget::itemDoubleClicked, this, [this, tab] { ListDblClick(tab); });
        connect(c.remove, &QPushButton::clicked, this, [this, tab] { DeleteClick(tab); });
        connect(c.quantity, &QLineEdit::textChanged, this, [this, tab] { QuantityChange(tab); });
        if (tab == kAreaChangesTab) {
            connect(c.add, &QPushButton::clicked, this, [this] { BTN_AddAreaChange_Click(); });
            continue;
        }
        connect(c.add, &QPushButton::clicked, this, [this, tab] { AddClick(tab); });
        connect(c.available, &ListBox::ListIndexChanged, this, [this, tab] { AvailableClick(tab); });
        connect(c.available, &QListWidget::itemDoubleClicked, this, [this, tab] { AddClick(tab); });
        for (QCheckBox* box : c.sources)
            if (box) connect(box, &QCheckBox::clicked, this, [this, tab] { FillAvailable(tab); });
    }
    connect(CMB_BendAngle, &ComboBox::Click, this, [this] { CMB_BendAngle_Click(); });
    connect(CMB_ValveTypes, &ComboBox::Click, this, [this] { FillAvailable(kValvesTab); });
    connect(CMB_OtherTypes, &ComboBox::Click, this, [this] { FillAvailable(kOthersTab); });
    connect(OPT_AreaChangeType, &platform::OptionArray::Click, this, [this](int i) { OPT_AreaChangeType_Click(i); });
    connect(OPT_Shape, &platform::OptionArray::Click, this, [this](int i) { OPT_Shape_Click(i); });
    connect(CMB_AreaChangeAngle, &ComboBox::Click, this, [this] { CMB_AreaChangeAngle_Click(); });
    connect(CMB_AreaChangeAreaRatio, &ComboBox::Click, this, [this] { CMB_AreaChangeAreaRatio_Click(); });
    connect(LST_Summary, &ListBox::ListIndexChanged, this, [this] { LST_Summary_Click(); });
    connect(LST_Summary, &QListWidget::itemDoubleClicked, this, [this] { LST_Summary_DblClick(); });
    connect(BTN_DeleteSummary, &QPushButton::clicked, this, [this] { BTN_DeleteSummary_Click(); });
    connect(BTN_Clear, &QPushButton::clicked, this, [this] { BTN_Clear_Click(); });
    connect(TXT_AdditionalLoss, &QLineEdit::textChanged, this, [this] { TXT_AdditionalLoss_Change(); });
}

void AddLossPipeForm::SetListTabStops() {
    // Columns at 225 and 260 (lists) and 278 and 313 (summary) quarters of the average character width.
    auto stops = [this](ListBox* list, int index, int a, int b) {
        const int quarter = list->fontMetrics().averageCharWidth();
        const int k = a * quarter / 4, q = b * quarter / 4;
        list->SetTabStops({k, q});
        list->setMinimumWidth(q + 12 * quarter);
        // The column titles stand over the columns (the items are drawn 3 pixels inside the frame).
        const int inset = list->frameWidth() + 3;
        if (auto* l = findChild<QLabel*>(QStringLiteral("LBL_KTitle_%1").arg(index))) l->move(inset + k, 0);
        if (auto* l = findChild<QLabel*>(QStringLiteral("LBL_QuantityTitle_%1").arg(index))) l->move(inset + q, 0);
    };
    for (int tab = 1; tab < kFittingsTabCount; ++tab) stops(categories_[tab].list, tab, 225, 260);
    stops(LST_Summary, 0, 278, 313);
}

void AddLossPipeForm::ClearFittingLists() {
    for (int tab : {kBendsTab, kValvesTab, kCheckValvesTab, kOrificesTab, kAreaChangesTab, kEntrancesTab, kOthersTab})
        categories_[tab].list->Clear();
    LST_Summary->Clear();
}

void AddLossPipeForm::ShowModal() {
    Form_Activate();
    if (cancelledInActivation_) return;
    exec();
}

void AddLossPipeForm::Form_Activate() {
    cancelledInActivation_ = false;
    ClearFittingLists();
    TXT_AdditionalLoss->clear();
    pipeDiameterFeet_ = pendingDiameterFeet_;
    pipeNominalInches_ = pendingNominalInches_;
    RefillAvailableLists();
    // Without a catalogue the string is not restored: every fitting would read the missing file again.
    if (!TXT_InputString->text().isEmpty() && pipe::LossCatalogCount() > 0) ParseLossInputString();
    for (int tab : {kAreaChangesTab, kBendsTab, kCheckValvesTab, kEntrancesTab, kOrificesTab, kOthersTab}) {
        categories_[tab].list->SetListIndex(-1);
        categories_[tab].remove->setEnabled(false);
    }
    LST_Summary->SetListIndex(-1);
    BTN_DeleteSummary->setEnabled(false);
    categories_[kValvesTab].list->SetListIndex(-1);
    categories_[kValvesTab].remove->setEnabled(false);
    TAB_Losses->setCurrentIndex(kSummaryTab);
    platform::SetDefaultPointer();
    if (pipe::LossCatalogCount() == 0) {
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The LOSS.DAT data file for additional pipe losses has not been found. Cannot display window."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        BTN_Cancel_Click();
        cancelledInActivation_ = true;
    }
    TAB_Losses->setCurrentIndex(kSummaryTab);
    TAB_Losses->setFocus(Qt::OtherFocusReason);
    TAB_Losses_Click();
}

void AddLossPipeForm::TAB_Losses_Click() {
    const int tab = TAB_Losses->currentIndex();
    if (tab == kSummaryTab) {
        BTN_DeleteSummary->setEnabled(false);
        BuildLossSummary();
        SumListK(LST_Summary, LBL_TotalLossFactor);
        ApplyAdditionalK();
        return;
    }
    const FittingsCategory& c = categories_[tab];
    if (c.available && c.available->count() > 0 && c.available->ListIndex() < 0 && c.list->ListIndex() < 0)
        c.available->SetListIndex(0);
}

void AddLossPipeForm::ApplyAdditionalK() {
    const float a = shell::TextToSingle(TXT_AdditionalLoss->text());
    if (!(a > 0.0f)) return;
    const float t = shell::TextToSingle(LBL_TotalLossFactor->text());
    LBL_TotalLossFactor->setText(shell::FormatByPicture(t + a, QStringLiteral("###0.00")));
}

void AddLossPipeForm::FinalTotalK() {
    if (TAB_Losses->currentIndex() == kSummaryTab) return;
    BuildLossSummary();
    SumListK(LST_Summary, LBL_TotalLossFactor);
    ApplyAdditionalK();
}

void AddLossPipeForm::BTN_OK_Click() {
    FinalTotalK();
    done(QDialog::Accepted);
    TAB_Losses->setCurrentIndex(kSummaryTab);
}

void AddLossPipeForm::BTN_Cancel_Click() {
    GLOBAL.DialogResult = -1;
    done(QDialog::Rejected);
}

void AddLossPipeForm::BTN_Help_Click() {
    shell::ShowHelpTopic(HelpContext());
    BTN_OK->setFocus(Qt::OtherFocusReason);
}

void AddLossPipeForm::closeEvent(QCloseEvent* event) {
    // Our code never closes the dialog (OK and Cancel hide it): a close is the close box.
    BTN_Cancel_Click();
    closedByUser_ = true;
    QDialog::closeEvent(event);
}

pipe::LossFittingLists AddLossPipeForm::FittingLists() const {
    pipe::LossFittingLists lists;
    auto read = [this](int tab) {
        QList<pipe::LossListItem> items;
        const ListBox* list = categories_[tab].list;
        for (int i = 0; i < list->count(); ++i) items.append({list->ItemText(i), list->ItemData(i)});
        return items;
    };
    lists.areaChanges = read(kAreaChangesTab);
    lists.bends = read(kBendsTab);
    lists.valves = read(kValvesTab);
    lists.checkValves = read(kCheckValvesTab);
    lists.orifices = read(kOrificesTab);
    lists.entrances = read(kEntrancesTab);
    lists.others = read(kOthersTab);
    lists.additionalLoss = TXT_AdditionalLoss->text();
    return lists;
}

QString AddLossPipeForm::EntryText(int index) const {
    const bool si = siUnits_ && siUnits_();
    return kind_ == FittingsDialogKind::Incompressible ? pipe::CatalogEntryText(index, si)
                                                       : pipe::CompressibleCatalogEntryText(index, si);
}

int AddLossPipeForm::RecordLossID(int index) const {
    return index >= 1 && index <= pipe::LossCatalogCount() ? pipe::LossCatalogEntry(index).LossID : 0;
}

// ---------------------------------------------------------------------------------------------
// The instances and the opener

namespace {
QPointer<AddLossPipeForm>& Instance(FittingsDialogKind kind) {
    static QPointer<AddLossPipeForm> incompressible, compressible;
    return kind == FittingsDialogKind::Incompressible ? incompressible : compressible;
}
}  // namespace

AddLossPipeForm* LoadAddLossPipeForm(FittingsDialogKind kind, QWidget* owner) {
    QPointer<AddLossPipeForm>& p = Instance(kind);
    if (!p) p = new AddLossPipeForm(kind, owner);
    return p;
}

AddLossPipeForm* LoadedAddLossPipeForm(FittingsDialogKind kind) { return Instance(kind); }

void UnloadAddLossPipeForm(FittingsDialogKind kind) {
    QPointer<AddLossPipeForm>& p = Instance(kind);
    delete p.data();
    p = nullptr;
}

FittingsAnswer RunFittingsDialog(FittingsDialogKind kind, QWidget* owner, const FittingsRequest& request,
                                 std::function<bool()> siUnits) {
    FittingsAnswer answer;
    platform::BusyCursor busy;
    AddLossPipeForm* dialog = LoadAddLossPipeForm(kind, owner);
    dialog->SetSiUnitsQuery(std::move(siUnits));
    dialog->LBL_PipeDiameter->setText(request.pipeDiameter);
    dialog->LBL_BaseArea->setText(request.baseArea);
    dialog->LBL_Diameter_Feet->setText(request.diameterFeetText);
    dialog->SetPipeDiameterFeet(request.diameterFeet);
    dialog->SetPipeNominalSize(request.nominalInches);
    dialog->LBL_PipeSpec->setText(request.pipeSpec);
    dialog->TXT_InputString->setText(request.lossInputString);
    GLOBAL.DialogResult = 0;
    dialog->ShowModal();
    if (GLOBAL.DialogResult != -1) {
        answer.accepted = true;
        answer.total = dialog->LBL_TotalLossFactor->text().trimmed();
        const pipe::LossFittingLists lists = dialog->FittingLists();
        answer.lossInputString = kind == FittingsDialogKind::Incompressible ? pipe::BuildLossInputString(lists)
                                                                            : pipe::BuildCompressibleLossInputString(lists);
    } else if (pipe::LossCatalogCount() == 0 || dialog->ClosedByUser()) {
        UnloadAddLossPipeForm(kind);
    }
    return answer;
}

}  // namespace kaw::pipesizing
