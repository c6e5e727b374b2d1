// The list-box forms of the pipe's definition report and of its model-data selection list.
#include "pipesizing/PipeRecordLists.h"

#include "fluids/CViscosityModel.h"
#include "fluids/SystemData.h"
#include "pipe/tests/PipeTestSupport.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using kaw::pipe::CPipe;
using namespace kaw::pipesizing;

namespace {

class PipeRecordLists : public ::testing::Test {
protected:
    void SetUp() override { kaw::pipe::test::ResetSystemData(); }
};

TEST_F(PipeRecordLists, DefinitionReportReplacesTheListRows) {
    // A helical coil with a Bingham model and variable fluid properties: eight missing items.
    kaw::fluids::SystemData.FluidPropertyOption = kaw::fluids::kVariableFluidProperties;
    CPipe h;
    h.SetGeometry(kaw::pipe::kHelicalTube);
    auto model = std::make_shared<kaw::fluids::CViscosityModel>();
    model->SetViscosityModel(kaw::fluids::kBinghamPlastic);
    model->SetViscosityConstantUnits(1, "lbm/s-ft");
    h.SetViscosityData(model);
    h.DensityUnits = "lbm/ft3";
    QListWidget list;
    list.addItem("old");
    ShowSpecWindowStatus(h, list);
    ASSERT_EQ(list.count(), 9);
    EXPECT_EQ(list.item(0)->text(), "(Undefined Items)   ");
    EXPECT_EQ(list.item(1)->text(), " 1)   Pipe Length");
    EXPECT_EQ(list.item(8)->text(), " 8)   Viscosity");
}

TEST_F(PipeRecordLists, ModelDataSelectionListMarksTheChosenCodes) {
    CPipe p;
    p.FluidType = 2;
    p.SetMDParam(7, true);
    p.SetMDParam(43, true);
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItem("old");
    FillMDSelection(p, list);
    ASSERT_EQ(list.count(), 42);
    EXPECT_EQ(list.item(2)->text(), "Length");
    EXPECT_EQ(list.item(2)->data(Qt::UserRole).toInt(), 7);
    QList<int> selected;
    for (auto* item : list.selectedItems()) selected << item->data(Qt::UserRole).toInt();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({7, 43}));
    EXPECT_EQ(list.currentRow(), -1);
}

}  // namespace
