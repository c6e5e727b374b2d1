// The compressible window's inputs carried into the model's pipe record: placeholders for empty
// boxes, the dimensions each geometry keeps, the roughness's leading-number rule, and the
// heat-transfer fields of each model.
#include "pipe/CompressibleTransfer.h"

#include "shell/Global.h"

#include <gtest/gtest.h>


using namespace kaw::pipe;

namespace {

using Box = CompressibleBox;
using Combo = CompressibleCombo;

CompressibleInputValues Window() {
    CompressibleInputValues w;
    w.SetCombo(Combo::InnerDiameterUnits, "inches")
        .SetCombo(Combo::NonCylinder1Units, "inches")
        .SetCombo(Combo::NonCylinder2Units, "inches")
        .SetCombo(Combo::LengthUnits, "feet")
        .SetCombo(Combo::RoughnessUnits, "mm")
        .SetCombo(Combo::HUnits, "Btu/hr-ft2-R")
        .SetCombo(Combo::TAmbUnits, "deg. F");
    return w;
}

TEST(CompressibleTransfer, GeometryKeepsTheDimensionsOfEachShape) {
    struct Case {
        const char* what;
        int geometry;
        const char* id;
        const char* dim1;
        const char* dim2;
        const char* size;
        float ID;
        const char* idUnits;
        int16_t storedGeometry;
        float d1;
        const char* d1Units;
        float d2;
        const char* d2Units;
        const char* storedSize;
    } cases[] = {
        {"cylindrical", 0, "2.5", "7", "8", "2", 2.5f, "inches", 0, -1, "None", -1, "None", "2"},
        {"cylinder, no size", 0, "2.5", "", "", "", 2.5f, "inches", 0, -1, "None", -1, "None", "None"},
        {"zero diameter", 0, "0", "", "", "2", 0, "None", 0, -1, "None", -1, "None", "2"},
        {"negative diameter", 0, "-2", "", "", "2", 0, "None", 0, -1, "None", -1, "None", "2"},
        {"no number", 0, "abc", "", "", "2", 0, "None", 0, -1, "None", -1, "None", "2"},
        {"annulus, outer only", 1, "1", "3", "", "2", 1, "inches", 1, 3, "inches", 0, "None", "None"},
        {"duct, negative dimension", 2, "1", "-4", "0", "2", 1, "inches", 2, -4, "inches", 0, "inches", "None"},
        {"helical ignores box 2", 3, "1", "24", "5", "2", 1, "inches", 3, 24, "inches", 0, "None", "None"},
        {"no geometry is helical", -1, "1", "", "5", "", 1, "inches", 3, 0, "None", 0, "None", "None"},
    };
    for (const Case& c : cases) {
        CompressibleInputValues w = Window();
        w.SetCombo(Combo::Geometry, "", c.geometry)
            .SetBox(Box::InnerDiameter, c.id)
            .SetBox(Box::NonCylinder1, c.dim1)
            .SetBox(Box::NonCylinder2, c.dim2)
            .SetCombo(Combo::Size, c.size)
            .SetCombo(Combo::Type, "Sch 40");
        CompressiblePipeRecord p;
        EXPECT_EQ(TransferGeometryToModel(w, p), 0);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.ID, c.ID);
        EXPECT_EQ(p.IDUnits, c.idUnits);
        EXPECT_EQ(p.Geometry, c.storedGeometry);
        EXPECT_EQ(p.Dimension1, c.d1);
        EXPECT_EQ(p.Dimension1Units, c.d1Units);
        EXPECT_EQ(p.Dimension2, c.d2);
        EXPECT_EQ(p.Dimension2Units, c.d2Units);
        EXPECT_EQ(p.Size, c.storedSize);
        EXPECT_EQ(p.PipeType, c.geometry == 0 ? "Sch 40" : "None");
    }
}

TEST(CompressibleTransfer, LengthAndRoughness) {
    CompressiblePipeRecord p;
    CompressibleInputValues w = Window();
    TransferLengthToModel(w, p);
    EXPECT_EQ(p.Length, 0);
    EXPECT_EQ(p.LengthUnits, "None");
    w.SetBox(Box::Length, "12.5");
    TransferLengthToModel(w, p);
    EXPECT_EQ(p.Length, 12.5f);
    EXPECT_EQ(p.LengthUnits, "feet");

    struct Case {
        int model;
        const char* text;
        float roughness;
        int16_t type;
        const char* units;
    } cases[] = {
        {0, "", 0, 0, "None"},         // absolute, empty: no unit
        {0, "0.05", 0.05f, 0, "mm"},   //
        {1, "", 0, 0, "mm"},           // relative, empty: a fresh record stays absolute
        {1, "0.001", 0.001f, 1, "mm"}, //
        {0, "1,5", 1, 0, "mm"},        // the leading number stops at the comma
        {0, "1 2", 12, 0, "mm"},       // blanks inside are ignored
        {2, "", 0, 2, "mm"},           // smooth
        {3, "0.02", 0.02f, 3, "mm"},   // explicit friction factor
        {-1, "0.3", 0.3f, 0, "mm"},    // no model selected: the type is not written
    };
    for (const Case& c : cases) {
        w.SetBox(Box::Roughness, c.text).SetCombo(Combo::RoughnessType, "", c.model);
        CompressiblePipeRecord r;
        TransferRoughnessToModel(w, r);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(r.Roughness, c.roughness);
        EXPECT_EQ(r.RoughnessType, c.type);
        EXPECT_EQ(r.RoughnessUnits, c.units);
    }
    // A roughness beyond a Single keeps the record's value; the rest is still written.
    CompressiblePipeRecord r;
    r.Roughness = 0.25f;
    w.SetBox(Box::Roughness, "1E+60").SetCombo(Combo::RoughnessType, "", 3);
    TransferRoughnessToModel(w, r);
    EXPECT_EQ(r.Roughness, 0.25f);
    EXPECT_EQ(r.RoughnessType, 3);
}

TEST(CompressibleTransfer, HeatTransferFieldsByModel) {
    struct Case {
        const char* what;
        int model;
        const char* u;
        const char* tAmb;
        bool checked;
        float value;
        const char* valueUnits;
        float ambient;
        const char* ambientUnits;
        bool internal;
    } cases[] = {
        {"adiabatic clears", 0, "5", "70", true, 0, "None", 0, "None", false},
        {"isothermal, empty box", 1, "5", "", true, 0, "", 0, "None", false},
        {"isothermal", 1, "5", "150", false, 0, "", 150, "deg. F", false},
        {"general with convection", 2, "5", "70", true, 5, "Btu/hr-ft2-R", 70, "deg. F", true},
        {"general, empty boxes", 2, "", "", false, 0, "None", 0, "None", false},
        {"heat flux into the value", 3, "5", "0.2", true, 0.2f, "deg. F", 0, "", false},
    };
    for (const Case& c : cases) {
        CompressibleInputValues w = Window();
        w.SetCombo(Combo::HeatTransferModel, "", c.model)
            .SetBox(Box::U, c.u)
            .SetBox(Box::TAmb, c.tAmb)
            .SetCheck(CompressibleCheck::InternalConvection, c.checked);
        CompressiblePipeRecord p;  // fresh, as Calculate re-creates it
        TransferHeatTransferToModel(w, p);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.HeatTransferModel, c.model);
        EXPECT_EQ(p.HeatTransferValue, c.value);
        EXPECT_EQ(p.HeatTransferUnits, c.valueUnits);
        EXPECT_EQ(p.AmbientTemperature, c.ambient);
        EXPECT_EQ(p.AmbientTemperatureUnits, c.ambientUnits);
        EXPECT_EQ(p.AddInternalConvection, c.internal);
    }
}

TEST(CompressibleTransfer, HeadingsAndStartUp) {
    CompressibleInputValues w;
    EXPECT_EQ(CompressibleUnknownHeading(w), "");  // no option set
    const char* headings[] = {"Unknown Delta P:", "Unknown Flow Rate:", "Unknown Friction:", "Unknown Diameter:",
                              "Unknown Length:"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CompressibleUnknownHeading(w.SelectOption(CompressibleOption::Unknown, i)), headings[i]);
    EXPECT_EQ(CompressibleUnknownHeading(5), "");
    EXPECT_EQ(CompressibleUnknownHeading(-1), "");

    SolutionControlSettings settings;
    for (int load = 0; load < 2; ++load) {  // every load starts again from the length march
        settings.SolverMethod = kMachNumberMarch;
        settings.SolverSegments = 0.05f;
        kaw::shell::GLOBAL.MessageTitle = "other";
        InitCompressiblePipeSizer(settings);
        EXPECT_EQ(settings.SolverMethod, kLengthMarch);
        EXPECT_EQ(settings.SolverSegments, 20);
        EXPECT_EQ(kaw::shell::GLOBAL.MessageTitle, "QVX Compressible Zudo Zarizi Vidazuz");
        EXPECT_TRUE(kaw::shell::GLOBAL.RunningCompiled);
    }
}

}  // namespace
