#pragma once
// The flow-meter sizer's project file (".zid"): the typed box texts, the list positions, the
// option and check-box states and three codes, one value per line.
//
// Policy (kZidPolicy): Latin-1 text, CR LF line ends (LF accepted), one record per line read as a
// stream of lines; a record that does not convert or is missing throws. Three kinds:
//   text   a double-quoted string without a quote or a control character inside ("" when empty),
//          always written quoted;
//   number a whole number of 16 bits, "." decimals rounded to the nearest (halves to even);
//   truth  #TRUE# or #FALSE#.
// Blanks around a record are allowed; blank lines after the last record are passed over. A file
// holds 37 records, or 39 when the design-flow code of record 5 is neither 1 nor 2 (both flows are
// then stored). Box texts are stored with "." as the decimal point (ZidFileText) and shown in the
// locale's form again (ZidBoxText).
//
// The reader checks the whole file before anything is used: the record count that record 5
// implies, each record's kind, list positions from -1 and check-box values 0 or 1, codes within
// 16 bits, no line longer than a box can hold. A failure raises kaw::RunTimeError: 62 "Input past
// end of file" for a missing record, 13 "Type mismatch" for a record of the wrong kind or size or a
// record after the last, 380 "Invalid property value" for a position or value out of range.
#include "shell/RecordFields.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kaw::calculators {

inline constexpr shell::RecordPolicy kZidPolicy{.separator = u'\n',
                                               .written = "\r\n",
                                               .lines = shell::RecordLines::Stream,
                                               .emptyNumber = shell::EmptyNumber::Malformed,
                                               .malformed = shell::MalformedField::Throws};
inline constexpr const char* kZidHeader = "ASME Nozzle, Orifice, & Venturi Sizer";
// The longest box text a record holds (the most a text box takes).
inline constexpr int kZidMaximumText = 32767;

// Unit-system codes of record 3.
enum SizerUnitSystemCode : int16_t { suBoth = 1, suSI = 2, suEnglish = 3 };

// A box text (in file form: "." decimal point) and the position of its unit list.
struct ZidBox {
    QString text;
    int16_t unit = 0;
    bool operator==(const ZidBox&) const = default;
};

struct ZidProject {
    QString header = QString::fromLatin1(kZidHeader);
    QString date;                  // "mm-dd-yyyy"
    int16_t unitSystem = suEnglish;
    int16_t analysis = 3;          // SizerAnalysis: 1 flow rate, 2 pressure drop, 3 throat
    int16_t flowInputCode = 1;     // 1 mass flow, 2 volumetric flow, other: both stored
    int16_t flowElement = 1;       // list positions
    int16_t configuration = 1;
    int16_t fluidType = 1;
    bool downstream = false;
    bool upstream = true;
    int16_t thermalExpansion = 0;  // check boxes: 0 or 1
    int16_t gasExpansion = 0;
    ZidBox pipeId;
    ZidBox massFlow;               // stored when flowInputCode is not 2
    ZidBox volumeFlow;             // stored when flowInputCode is not 1
    ZidBox differential;
    ZidBox pressure;
    ZidBox temperature;
    ZidBox density;
    ZidBox viscosity;
    ZidBox pipeCoefTE;
    ZidBox elementCoefTE;
    QString specificHeatRatio;
    int16_t throatResultUnit = 0;
    ZidBox throat;
    int16_t differentialResultUnit = 0;
    int16_t massFlowResultUnit = 0;
    int16_t volumeFlowResultUnit = 0;

    bool operator==(const ZidProject&) const = default;
};

// 37, or 39 records when both design flows are stored.
int ZidRecordCount(int16_t flowInputCode);

QByteArray WriteZidProject(const ZidProject& project);
// Throws kaw::RunTimeError as described above; the flow box that record 5 does not store is left
// empty with unit 0.
ZidProject ReadZidProject(const QByteArray& bytes);

// A typed box text in file form: the locale's thousands separators dropped, its decimal separator
// written as ".". ZidBoxText turns "." back into the locale's decimal separator.
QString ZidFileText(const QString& boxText);
QString ZidBoxText(const QString& fileText);

}  // namespace kaw::calculators
