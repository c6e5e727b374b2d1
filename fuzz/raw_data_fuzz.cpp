// The stored raw-data loader and the curve-fit import over any file, with every separator and
// first-line setting; whatever they read is written again, and that file loads back as the same
// number of points.
#include "compressible/RawDataFile.h"
#include "fuzz/FuzzCheck.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::compressible;
    using kaw::fluids::XYDataGrid;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    const QString again = dir.filePath(QStringLiteral("again.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    auto points = [](const XYDataGrid& g) {
        int n = 0;
        while (n + 1 < g.RowCount() && n < XYDataGrid::kDataRows && !g.X[n + 1].trimmed().isEmpty()) ++n;
        return n;
    };
    for (int separator = 0; separator < 3; ++separator) {
        for (int skip = 0; skip < 2; ++skip) {
            XYDataGrid imported;
            int status = 0;
            kaw::fluids::ImportDataFile(path, 0, separator, skip, status, imported);
            XYDataGrid loaded;
            status = 0;
            kaw::fluids::LoadRawDataIntoGrid(path, loaded, separator, skip, status);
            FileCellsToLocaleText(loaded);
            const RawDataFormat format{0, separator, skip};
            if (!SaveRawDataFile(again, loaded, format).isEmpty()) continue;
            XYDataGrid back;
            status = 0;
            kaw::fluids::LoadRawDataIntoGrid(again, back, separator, skip, status);
            FUZZ_CHECK(status == 0 && points(back) == points(loaded));
        }
    }
    return 0;
}
