// The material import file over any bytes: decoding and line splitting, then every line read as
// a comma and as a tab file. Nothing may crash or hang; an entry read has a diameter above 0,
// stays one record line of the user file, reads back from it with the same names (never a
// built-in name) and has a size that reads as a nominal size of the published tables (1/8 to
// 80 in) or as none.
#include "fluids/PipeMaterials.h"
#include "pipe/NominalPipeSize.h"
#include "pipesizing/MaterialEdits.h"
#include "fuzz/FuzzCheck.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    pipesizing::ImportSettings settings;
    settings.diameterUnits = QStringLiteral("inches");
    settings.roughness = 0.00015f;
    settings.roughnessUnits = QStringLiteral("feet");
    for (const QString& line : pipesizing::ImportFileLines(bytes)) {
        for (QChar delimiter : {QChar(u','), QChar(u'\t')}) {
            settings.delimiter = delimiter;
            const auto entry = pipesizing::ImportMaterialLine(line, settings);
            if (!entry) continue;
            FUZZ_CHECK(entry->Diameter > 0);
            const QString record = fluids::BuildMaterialRecord(*entry);
            FUZZ_CHECK(!record.contains(u'\n') && !record.contains(u'\r'));
            // The names read back from the user file as they were stored.
            fluids::MaterialRecord back;
            FUZZ_CHECK(fluids::ParseMaterialRecord(record, back));
            FUZZ_CHECK(back.Material == entry->Material && back.Size == entry->Size && back.Type == entry->Type);
            FUZZ_CHECK(!pipesizing::IsReservedMaterialName(back.Material));
            // The size as the fittings dialog reads a nominal size from it.
            const auto nominal = pipe::NominalSizeInches(back.Size);
            FUZZ_CHECK(!nominal || (*nominal >= pipe::kSmallestNominalInches && *nominal <= pipe::kLargestNominalInches));
        }
    }
    return 0;
}
