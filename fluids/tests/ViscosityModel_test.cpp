// The viscosity model: model set-up, solver constants and the record line.
#include "fluids/CViscosityModel.h"

#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

#include <utility>

using namespace kaw::fluids;

namespace {

TEST(ViscosityModel, NewtonianLineIsOneField) {
    CViscosityModel m;
    EXPECT_EQ(m.GetViscText(-1), "Newtonian");
    EXPECT_EQ(m.BuildData(), "0");
    CViscosityModel back;
    back.SetViscosityModel(kPowerLaw);
    int position = 1;
    back.ParseData("0,99", position);
    EXPECT_EQ(back.ViscosityModel(), kNewtonian);
    EXPECT_EQ(back.NumViscosityConstants(), 0);
    EXPECT_EQ(position, 3);  // past the one field, at the next
}

TEST(ViscosityModel, PowerLawRoundTripAndSolverConstants) {
    CViscosityModel m;
    m.SetViscosityModel(kPowerLaw);
    m.SetViscosityConstant(1, 2);
    m.SetViscosityConstantUnits(1, "lbm/s-ft");
    m.SetViscosityConstant(2, 0.5f);
    m.SetViscosityConstantUnits(2, "None");
    EXPECT_EQ(m.BuildData(), "3,0,2,2,lbm/s-ft,0.5,None");

    CViscosityModel back;
    int position = 1;
    back.ParseData(m.BuildData(), position);
    EXPECT_FLOAT_EQ(back.KPowerLawSolver, 2);
    EXPECT_FLOAT_EQ(back.nPowerLawSolver, 0.5f);
    EXPECT_EQ(back.BuildData(), m.BuildData());

    // 1 cP = 6.7197e-4 lbm/(ft s) (viscosity conversion tables, e.g. Crane TP-410 appendix B).
    back.SetViscosityConstantUnits(1, "centipoise");
    EXPECT_NEAR(back.KPowerLawSolver, 2 * 6.7197e-4, 1e-8);

    back.SetViscosityConstant(2, 0);  // n of 0 or less is not taken
    EXPECT_EQ(back.nPowerLawSolver, 0);
    back.SetViscosityConstant(2, 0.7f);
    back.SetViscosityConstantUnits(1, "None");  // K without a unit is not taken, n still is
    EXPECT_EQ(back.KPowerLawSolver, 0);
    EXPECT_FLOAT_EQ(back.nPowerLawSolver, 0.7f);

    back.SetViscosityModel(kNewtonian);  // solver constants stay until a constant is written
    EXPECT_FLOAT_EQ(back.nPowerLawSolver, 0.7f);
}

TEST(ViscosityModel, BinghamYieldStressInWorkingUnits) {
    CViscosityModel m;
    m.SetViscosityModel(kBinghamPlastic);
    m.SetViscosityConstant(1, 3);
    m.SetViscosityConstantUnits(1, "lbm/s-ft");
    m.SetViscosityConstant(2, 1);
    m.SetViscosityConstantUnits(2, "psi");
    // 1 psi = 144 lbf/ft2 x 32.17404 lbm ft/(lbf s2) = 4633.06 lbm/(ft s2).
    EXPECT_NEAR(m.SyBinghamSolver, 4633.06, 0.01);
    EXPECT_FLOAT_EQ(m.RcBinghamSolver, 3);
    m.SetViscosityConstantUnits(2, "None");
    EXPECT_EQ(m.SyBinghamSolver, 0);
    EXPECT_FLOAT_EQ(m.RcBinghamSolver, 3);
    // A stress has no atmosphere to read from: a gauge unit is its absolute form
    // (1 psi = 6894.757 Pa = 0.06894757 bar).
    for (auto [value, unit] : {std::pair{1.0f, "psig"}, std::pair{1.0f, "psia"}, std::pair{6894.757f, "Pascals (g)"},
                               std::pair{6894.757f, "Pascals"}, std::pair{0.06894757f, "barG"}}) {
        m.SetViscosityConstant(2, value);
        m.SetViscosityConstantUnits(2, unit);
        EXPECT_NEAR(m.SyBinghamSolver, 4633.06, 0.01) << unit;
    }
}

TEST(ViscosityModel, ModelCodesConstantsAndIndexes) {
    struct Case { int code; int constants; const char* name; };
    const Case cases[] = {{0, 0, "Newtonian"}, {1, 2, "Paper Stock - Duffy"}, {2, 1, "Paper Stock - Brecht & Heller"},
                          {3, 2, "Power Law"}, {4, 2, "Bingham Plastic"}};
    for (const auto& c : cases) {
        CViscosityModel m;
        m.SetViscosityModel(c.code);
        EXPECT_EQ(m.NumViscosityConstants(), c.constants) << c.code;
        EXPECT_EQ(m.GetViscText(c.code), c.name);
        EXPECT_EQ(m.GetViscText(-1), c.name);
    }
    CViscosityModel m;
    m.SetViscosityModel(kPaperStockDuffy);
    m.PulpType = 5;
    m.SetViscosityConstant(1, 3.5f);
    m.SetViscosityModel(7);  // unknown code: the count stays, the constants are reset
    EXPECT_EQ(m.NumViscosityConstants(), 2);
    EXPECT_EQ(m.ViscosityConstant(1), 0);
    EXPECT_EQ(m.PulpType, 0);
    EXPECT_EQ(m.GetViscText(-1), "");
    EXPECT_THROW(m.ViscosityConstant(3), kaw::RunTimeError);
    EXPECT_THROW(m.SetViscosityConstantUnits(0, "x"), kaw::RunTimeError);
}

TEST(ViscosityModel, StockTables) {
    EXPECT_EQ(CViscosityModel::StockTextDuffy(0), "Bleached kraft pine dried and reslurried - PVC pipe");
    EXPECT_EQ(CViscosityModel::StockTextDuffy(20), "Unbleached sulfite - copper pipe");
    EXPECT_EQ(CViscosityModel::StockTextDuffy(21), "");
    EXPECT_EQ(CViscosityModel::StockTextBH(7), "Unbleached, unrefined sulfite SW");
    EXPECT_EQ(CViscosityModel::StockTextBH(8), "");
    EXPECT_EQ(CViscosityModel::StockTextBH(-1), "");
}

TEST(ViscosityModel, LineReadWithTheModelsNumberOfPairsAndEmbedded) {
    CViscosityModel m;
    int position = 1;
    const QString line = "2,3,5,1.25,None,pipe continues here";
    m.ParseData(line, position);  // count 5 in the line, the model has one constant
    EXPECT_EQ(m.NumViscosityConstants(), 1);
    EXPECT_FLOAT_EQ(m.ViscosityConstant(1), 1.25f);
    EXPECT_EQ(m.PulpType, 3);
    EXPECT_EQ(line.mid(position - 1), "pipe continues here");

    CViscosityModel copy;
    copy.CopyMeFrom(m);
    EXPECT_EQ(copy.BuildData(), "2,3,1,1.25,None");
}

}  // namespace
