// The X-Y import of a curve-fit dialog and the stored raw-data reader over any file, in every
// column order, separator and first-line choice, with and without messages. Nothing may crash or
// hang, and the grid keeps its 50 data rows.
#include "fluids/XYImport.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::fluids;
    const QString path = kaw::fuzz::WriteFuzzFile("import.txt", data, size);
    for (int separator : {kCommaSeparated, kSpaceSeparated, kTabSeparated}) {
        for (int skip : {0, 1}) {
            XYDataGrid grid;
            int status = -1;
            ImportDataFile(path, separator == kSpaceSeparated ? 1 : 0, separator, skip, status, grid);
            FUZZ_CHECK(grid.RowCount() == XYDataGrid::kDataRows + 1 && (status == 0 || status == -1));
            XYDataGrid raw(3);
            status = 0;
            LoadRawDataIntoGrid(path, raw, separator, skip, status);
            FUZZ_CHECK(raw.RowCount() >= XYDataGrid::kDataRows + 1 && (status == 0 || status == -1));
        }
    }
    return 0;
}
