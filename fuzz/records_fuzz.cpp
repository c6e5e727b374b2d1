// Every record-line reader over any line: the fluid, viscosity-model and raw-data records, the
// database descriptor, the compressible-fluid and material records, the pipe record and its output
// archive. Nothing may crash or hang, and whatever a reader keeps can be written again.
#include "fluids/CDatabaseObject.h"
#include "fluids/CFluid.h"
#include "fluids/CompressibleFluids.h"
#include "fluids/PipeMaterials.h"
#include "pipe/CPipe.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw;
    const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));

    fluids::CFluid fluid;
    fluid.ParseData(line);
    fluids::CFluid again;
    again.ParseData(fluid.BuildData());

    fluids::CViscosityModel model;
    int position = 1;
    model.ParseData(line, position);
    model.BuildData();

    fluids::CRawDataSet raw;
    position = 1;
    raw.ParseDataSetData(line, position, true);
    raw.ParseDataSetReferences(line, position);
    raw.BuildDataSetData();

    fluids::CDatabaseObject db;
    db.ParseDBInfo(line, QString());
    db.BuildDBString();

    fluids::CompressibleFluidRecord gas;
    if (fluids::InputCompressibleFluidRecord(line, gas)) fluids::BuildCompressibleFluidRecord(gas);
    fluids::MaterialRecord material;
    if (fluids::ParseMaterialRecord(line, material)) fluids::BuildMaterialRecord(material);

    pipe::CPipe p;
    if (p.ParseData(line)) p.BuildData();
    pipe::CPipe q;
    q.UnarchiveOutput(line);
    q.ArchiveOutput();
    return 0;
}
