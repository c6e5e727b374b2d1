// The restore of a pipe's fittings from its loss input string (the last line of a ".psu"
// project), over the shipped catalogue and at several pipe diameters. Nothing may crash, a refused
// string restores nothing, and every restored entry carries a K the lists can add up.
#include "pipe/FittingSelection.h"
#include "pipe/LossCatalog.h"
#include "fuzz/FuzzCheck.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::pipe;
    static const bool loaded = (LoadLossCatalog(), true);
    (void)loaded;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    for (float diameterFeet : {0.0f, 2.067f / 12.0f, 30.0f}) {
        const RestoredFittings r = RestoreFittingLists(text, diameterFeet, [](int i) { return CatalogEntryText(i, false); });
        const LossFittingLists& l = r.lists;
        FUZZ_CHECK(!r.refused || (l.bends.isEmpty() && l.valves.isEmpty() && l.areaChanges.isEmpty()));
        for (const QList<LossListItem>* list : {&l.areaChanges, &l.bends, &l.valves, &l.checkValves, &l.orifices, &l.entrances, &l.others})
            for (const LossListItem& item : *list)
                FUZZ_CHECK(item.text.count(QLatin1Char('\t')) == 2 && !item.text.contains(QLatin1String("inf"), Qt::CaseInsensitive));
        BuildLossInputString(l);
    }
    return 0;
}
