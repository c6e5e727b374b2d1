#pragma once
// The entries of the free-convection correlation list: for each list text its correlation number,
// (its correlation number is FreeConvectionCorrelationNumber) the sketch it shows, the caption of the characteristic length, the temperature captions the
// enclosed spaces use, and the lines of its correlation reference.
#include <QString>
#include <QStringList>

#include <span>

namespace kaw::heattransfer {

struct FreeConvectionEntry {
    const char* text;          // the list text (exact)
    int picture;               // sketch index 0..13
    const char* lengthCaption; // trailing blanks kept
    const char* wallCaption;   // null: the entry leaves the temperature captions alone
    const char* fluidCaption;
    int book;                  // source book of the citation (CalculatorFrame::ReferenceHeading)
    const char* page;          // follows the citation directly
    QStringList body;          // the reference lines after the citation
};

// The four geometry classes in list order: vertical and inclined plates and cylinders, horizontal
// cylinders/spheres/cone, horizontal plates, enclosed spaces.
std::span<const FreeConvectionEntry> FreeConvectionEntries(int geometryClass);
// The entry of a list text, or null.
const FreeConvectionEntry* FindFreeConvectionEntry(const QString& text);

}  // namespace kaw::heattransfer
