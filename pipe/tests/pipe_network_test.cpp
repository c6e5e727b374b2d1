// The pipe's network attributes: workspace vertices, model-data parameters, data origins, cost
// amounts and the output archive.
#include "pipe/CPipe.h"
#include "pipe/tests/PipeTestSupport.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kaw::pipe;

namespace {

class PipeNetwork : public ::testing::Test {
protected:
    void SetUp() override { test::ResetSystemData(); }
};

QString Vertices(const CPipe& p) {
    QStringList v;
    for (int i = 1; i <= p.NumVerticies(); ++i)
        v << QStringLiteral("(%1 %2 %3)").arg(p.Xwksp(i)).arg(p.Ywksp(i)).arg(p.Zwksp(i));
    return v.join(' ');
}

TEST_F(PipeNetwork, NewPipe) {
    CPipe p;
    EXPECT_EQ(p.NumVerticies(), 0);
    EXPECT_EQ(p.XCenter(), 0);
    EXPECT_EQ(p.XEnd(), 0);
    EXPECT_EQ(p.Xwksp(1), 0);
    EXPECT_EQ(p.NumMDParams(), 0);
    EXPECT_EQ(p.MDParamIndex(7), 0);
    EXPECT_EQ(p.CostTypeAmount(0), 0);
    EXPECT_EQ(p.CostTypeAmount(1), 0);
    EXPECT_FALSE(p.ListItemIndex(1).isValid());
}

TEST_F(PipeNetwork, VerticesAddInsertRemove) {
    CPipe p;
    p.AddVertex(0, 1, 2, 0);
    p.AddVertex(0, 5, 6, 0);
    EXPECT_EQ(Vertices(p), "(1 2 0) (5 6 0)");
    EXPECT_FLOAT_EQ(p.XCenter(), 3);
    EXPECT_FLOAT_EQ(p.YCenter(), 4);
    EXPECT_FLOAT_EQ(p.XEnd(), 5);
    EXPECT_FLOAT_EQ(p.YEnd(), 6);
    p.LabelX = 1;
    p.VRLabelY = -1;
    EXPECT_FLOAT_EQ(p.AbsoluteLabelX(), 4);
    EXPECT_FLOAT_EQ(p.AbsoluteLabelY_VR(), 3);

    p.RemoveVertex(2);  // a pipe keeps two vertices
    EXPECT_EQ(p.NumVerticies(), 2);

    p.AddVertex(1, 0, 0, 0);  // midway between its neighbours
    EXPECT_EQ(Vertices(p), "(1 2 0) (3 4 0) (5 6 0)");
    p.AddVertex(1, 7, 8, 9);  // given coordinates
    EXPECT_EQ(Vertices(p), "(1 2 0) (7 8 9) (3 4 0) (5 6 0)");
    p.AddVertex(4, 0, 0, 0);  // after the last: no next vertex, so it stays at 0
    EXPECT_EQ(Vertices(p), "(1 2 0) (7 8 9) (3 4 0) (5 6 0) (0 0 0)");
    p.AddVertex(9, 1, 1, 1);   // beyond the count
    p.AddVertex(-1, 1, 1, 1);  // below 0
    EXPECT_EQ(p.NumVerticies(), 5);

    p.RemoveVertex(5);
    p.RemoveVertex(2);
    p.RemoveVertex(0);
    p.RemoveVertex(4);
    EXPECT_EQ(Vertices(p), "(1 2 0) (3 4 0) (5 6 0)");
    p.RemoveVertex(2);
    EXPECT_EQ(Vertices(p), "(1 2 0) (5 6 0)");

    p.SetXwksp(2, 10);
    p.SetXwksp(3, 99);  // outside the count: nothing
    p.SetYwksp(0, 99);
    EXPECT_EQ(Vertices(p), "(1 2 0) (10 6 0)");
    EXPECT_EQ(p.Xwksp(3), 0);
    EXPECT_EQ(p.Ywksp(-1), 0);

    CPipe full;
    for (int i = 1; i <= 12; ++i) full.AddVertex(0, float(i), 0, 0);
    EXPECT_EQ(full.NumVerticies(), 11);
    EXPECT_FLOAT_EQ(full.XEnd(), 11);
}

TEST_F(PipeNetwork, VerticesTravelInTheRecordLine) {
    CPipe p;
    p.VertexType = 1;
    p.AddVertex(0, 1, 2, 3);
    p.AddVertex(0, 4, 5, 6);
    p.HTAreaRatio = 1;
    const QString line = p.BuildData();
    EXPECT_TRUE(line.contains(",1,2,1,2,3,0,0,0,4,5,6,0,0,0,")) << line.toStdString();
    CPipe q;
    ASSERT_TRUE(q.ParseData(line));
    EXPECT_EQ(Vertices(q), "(1 2 3) (4 5 6)");
    EXPECT_EQ(q.BuildData(), line);
    // The lists are re-made for the line's count: a line with fewer vertices replaces them all.
    CPipe none;
    none.HTAreaRatio = 1;
    ASSERT_TRUE(q.ParseData(none.BuildData()));
    EXPECT_EQ(q.NumVerticies(), 0);
    EXPECT_EQ(q.XEnd(), 0);
}

TEST_F(PipeNetwork, ModelDataParameters) {
    CPipe p;
    p.SetMDDefaults();
    EXPECT_EQ(p.BuildMDParams(), "13,1,10,7,9,11,13,28,40,8,4,5,6,3");
    EXPECT_EQ(p.MDParamIndex(7), 3);
    p.SetMDParam(7, false);
    EXPECT_EQ(p.NumMDParams(), 12);
    EXPECT_EQ(p.MDParamIndex(9), 3);
    EXPECT_EQ(p.MDParamIndex(7), 0);
    p.SetMDParam(7, false);  // absent: nothing
    EXPECT_EQ(p.NumMDParams(), 12);
    p.SetMDParam(7, true);
    p.SetMDParam(7, true);
    EXPECT_EQ(p.NumMDParams(), 13);
    EXPECT_EQ(p.MDParamIndex(7), 13);
    p.ClearAllMDParams();
    EXPECT_EQ(p.BuildMDParams(), "0");
    p.SetMDParam(1, true);
    p.SetMDParam(7, true);
    EXPECT_EQ(p.BuildMDParams(), "2,1,7");
}

TEST_F(PipeNetwork, ModelDataSelectionList) {
    CPipe p;
    p.FluidType = 1;
    EXPECT_EQ(p.MDSelectionRows().size(), 41u);
    p.FluidType = 2;
    const auto rows = p.MDSelectionRows();
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows[26].text, "Pressure");
    EXPECT_EQ(rows[26].code, 15);
    EXPECT_EQ(rows[34].text, "Wetted Perimiter");
    EXPECT_EQ(rows.back().text, "Show On Visual Report");
    EXPECT_EQ(rows.back().code, 43);

    p.SetMDParam(7, true);
    p.SetMDParam(43, true);
    const auto chosen = p.MDSelectionRows();
    EXPECT_EQ(chosen[2].text, "Length");
    EXPECT_EQ(chosen[2].code, 7);
    QList<int> selected;
    for (const auto& row : chosen)
        if (row.selected) selected << row.code;
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({7, 43}));
}

TEST_F(PipeNetwork, DataOrigins) {
    CPipe p;
    p.SetDataOrigin(18, "Base");  // dimension 1: outer diameter, flow area, coil diameter
    EXPECT_EQ(p.DataOrigin(55), "Base");
    EXPECT_EQ(p.DataOrigin(57), "Base");
    EXPECT_EQ(p.DataOrigin(59), "Base");
    EXPECT_EQ(p.DataOrigin(56), "");
    p.SetDataOrigin(5, "Case 2");  // within the length fields 3..7
    EXPECT_EQ(p.DataOrigin(7), "Case 2");
    p.SetDataOrigin(76, "Notes");
    EXPECT_EQ(p.DataOrigin(98), "Notes");
    p.SetDataOrigin(1, "x");  // field 1 has no origin
    p.SetDataOrigin(500, "x");
    p.SetDataOrigin(-1, "x");
    for (int code = 0; code <= 100; ++code) EXPECT_NE(p.DataOrigin(code), "x");
    EXPECT_EQ(p.DataOrigin(101), "");
}

TEST_F(PipeNetwork, CostAmounts) {
    CPipe p;
    p.ResetCostTypeAmounts(3);
    EXPECT_EQ(p.CostTypeAmount(0), 0);
    EXPECT_FLOAT_EQ(p.CostTypeAmount(1), -9e29f);  // not entered
    p.SetCostTypeAmount(2, 10);
    EXPECT_FLOAT_EQ(p.CostTypeAmount(0), 10);
    p.SetCostTypeAmount(3, 2.5f);
    EXPECT_FLOAT_EQ(p.CostTypeAmount(0), 12.5f);
    p.SetCostTypeAmount(4, 100);  // beyond the count: not stored
    p.SetCostTypeAmount(0, 100);
    EXPECT_FLOAT_EQ(p.CostTypeAmount(0), 12.5f);
    EXPECT_EQ(p.CostTypeAmount(4), 0);
    EXPECT_EQ(p.CostTypeAmount(-1), 0);
    p.ResetCostTypeAmounts(-2);
    EXPECT_EQ(p.CostTypeAmount(0), 0);
    EXPECT_EQ(p.CostTypeAmount(1), 0);
}

TEST_F(PipeNetwork, OutputArchive) {
    CPipe p;
    p.OutputFlowPipe = 12.5;
    p.OutputRPipe = 0.1;
    p.SetOutputPipePressure(1, 114.7);
    p.SetOutputPipePressure(2, 100.25);
    p.SetOutputPipeTemperature(1, 519.67);
    p.SetOutputPipeTemperature(2, 520);
    p.SetRho(62.37f);
    p.Setmu(0.00067197f);
    p.Setvp(1, 0.256f);
    p.Setvp(2, 0.26f);
    p.SetCP(1);
    p.Setkt(0.35f);
    p.ModelStatus = 3;
    const QString line = p.ArchiveOutput();
    EXPECT_EQ(line, "0,12.5,0.1,114.7,100.25,519.67,520,62.37,0.00067197,0.256,0.26,1,0.35,3");

    CPipe q;
    ASSERT_TRUE(q.UnarchiveOutput(line));
    EXPECT_EQ(q.ArchiveOutput(), line);
    EXPECT_DOUBLE_EQ(q.OutputPipePressure(2), 100.25);
    EXPECT_FLOAT_EQ(q.vp(2), 0.26f);
    EXPECT_EQ(q.ModelStatus, 3);

    CPipe r;
    r.SetRho(1);
    EXPECT_FALSE(r.UnarchiveOutput("0,1.5,x,2"));
    EXPECT_DOUBLE_EQ(r.OutputFlowPipe, 1.5);
    EXPECT_DOUBLE_EQ(r.OutputPipePressure(1), 2);  // the bad field is passed over
    EXPECT_FLOAT_EQ(r.Rho(), 1);                   // missing: unchanged
    EXPECT_FALSE(r.UnarchiveOutput(""));
}

}  // namespace
