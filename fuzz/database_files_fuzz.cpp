// Whole database files over any text: the input is the user fluid database and the user
// compressible database at once, read as the pipe-sizing windows read them (the database list, the
// fluid list, the pipe materials, the compressible list) and every listed fluid fetched in full,
// listed as the fluid editor lists it, with its enthalpy raw-data entries split; then the first
// compressible fluid replaced and deleted as the editor's change and delete rewrite the file.
#include "compressible/FluidEditing.h"
#include "fluids/CompressibleFluids.h"
#include "fluids/FluidDatabases.h"
#include "fluids/PipeMaterials.h"
#include "fuzz/FuzzFolder.h"
#include "shell/Global.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::fluids;
    using kaw::shell::GLOBAL;
    kaw::fuzz::FuzzFolder();
    SetPsuDatabasePaths();
    SetCpsuDatabasePaths();
    kaw::fuzz::WriteFuzzFile(qPrintable(QFileInfo(GLOBAL.UserFluidDatabaseFile).fileName()), data, size);
    kaw::fuzz::WriteFuzzFile(qPrintable(QFileInfo(GLOBAL.UserCompressibleDatabaseFile).fileName()), data, size);

    SetUpDatabaseList();
    LoadDatabaseFluidList();
    for (const auto& listed : DatabaseFluids) {
        if (!listed) continue;
        CFluid fluid;
        int16_t status = 0;
        GetDatabaseFluid(listed->Fluidname, fluid, 0, status);
    }
    LoadPsuMaterials();
    LoadCompressibleFluidList();
    for (int i = 1; i <= NumberOfCompressibleFluids && i < int(CompressibleFluids.size()); ++i) {
        CompressibleFluidRecord record;
        if (!FindCompressibleFluid(CompressibleFluids[i].Name, record, 0)) continue;
        kaw::compressible::ListFluidProperties(record);
        for (int n = 0; n < 10; ++n)
            kaw::compressible::StoredEntryReference(record.EnthalpyCurveRawDataFile[n], record.EnthalpyCurvePressure[n]);
    }
    if (NumberOfCompressibleFluids > 0) {
        const QString first = CompressibleFluids[1].Name;
        CompressibleFluidRecord edited = kaw::compressible::NewFluidRecord();
        edited.Name = first;
        ReplaceCompressibleFluidInDatabase(first, edited);
        LoadCompressibleFluidList();
        DeleteCompressibleFluid(first);
    }
    return 0;
}
