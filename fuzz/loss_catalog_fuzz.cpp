// The loss catalogue "LOSS.DAT" over any text: loading, then every entry, lookup and size match.
// Nothing may crash, the count stays within the file's lines, and every entry is reachable.
#include "fuzz/FuzzFolder.h"
#include "pipe/LossCatalog.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::pipe;
    ClearLossCatalog();
    LoadLossCatalogFile(kaw::fuzz::WriteFuzzFile("LOSS.DAT", data, size));
    const int count = LossCatalogCount();
    FUZZ_CHECK(count >= 0 && qsizetype(count) <= qsizetype(size) + 1);
    for (int i = 1; i <= count; ++i) {
        const LossCatalogRecord& entry = LossCatalogEntry(i);
        FUZZ_CHECK(entry.LossID == 0 || FindLossRecord(entry.LossID) >= 1);
        for (float pipeSize : {-50.0f, 0.0f, 2.0f, 36.0f}) (void)IsCatalogEntryForSize(i, pipeSize);
    }
    return 0;
}
