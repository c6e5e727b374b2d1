#pragma once
// What a forced-convection window shows for a chosen correlation: its sketch, the name of its
// characteristic length and its reference text (the list text, an empty line, the book's citation
// followed by the page, then the body lines; lines joined by CR LF).
#include <QString>
#include <QStringList>

#include <span>
#include <utility>
#include <vector>

namespace kaw::heattransfer {

class CalculatorFrame;

struct CorrelationReference {
    const QString* title;            // the list text
    int sketch;                      // GeometryImage index
    const char* prompt;              // caption of CharacteristicLengthLabel
    int book;                        // citation of CalculatorFrame::ReferenceHeading
    const char* page;                // appended to the citation as printed
    std::vector<const char*> lines;  // body, from line 4 on
};

// The entry of title in the table: shows its sketch, sets the window's ReferenceText and the
// length's caption. False (nothing changed) when no entry has that title.
bool ApplyCorrelationReference(CalculatorFrame& window, std::span<const CorrelationReference> table, const QString& title);

// The length captions of the table's entries, each once.
QStringList LengthCaptions(std::span<const CorrelationReference> table);

// The engine's number of a list text: the first entry whose text matches exactly (0: none).
using CorrelationNumbering = std::pair<const QString*, int>;
int CorrelationNumberOf(std::span<const CorrelationNumbering> numbers, const QString& listText);

}  // namespace kaw::heattransfer
