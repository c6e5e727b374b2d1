#pragma once
// The flow-regime map's project file (".map"): one item per line, CR LF line ends (LF accepted),
// Latin-1 text.
//   1      "Pipe Flow Regime Map"                     quoted
//   2      the date of saving, "mm-dd-yyyy"           quoted
//   3      "Vertical Upward Flow" or "Horizontal Flow" quoted
//   4      unit system: 1 both, 2 SI, 3 English       whole number
//   5      the header comment as typed                raw line, at most 50 characters
//   6..19  seven pairs: an input box's text (quoted, "." decimal point) and its unit list's
//          position (-1 none); diameter, length, liquid and vapour density, liquid and vapour
//          viscosity, surface tension
//   20..24 list positions of the plot unit, the vapour and liquid flow types, the vapour and
//          liquid flow units
//   25..   up to 15 flow points: vapour and liquid flow, "." numbers above 0, separated by blanks
//          (the vapour text padded to the next 14-character zone)
// A quote inside a quoted text is written doubled.
//
// The reader checks the whole file before anything is used and raises kaw::RunTimeError on the
// first fault: 62 "Input past end of file" for a missing line, 13 "Type mismatch" for an item of
// the wrong form or size or a sixteenth point line, 380 "Invalid property value" for a list
// position below -1.
#include "shell/Files.h"
#include "shell/RecordFields.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace kaw::flowmap {

inline constexpr shell::RecordPolicy kMapPolicy{.separator = u'\n',
                                               .written = "\r\n",
                                               .lines = shell::RecordLines::Stream,
                                               .emptyNumber = shell::EmptyNumber::Malformed,
                                               .malformed = shell::MalformedField::Throws};
inline constexpr const char* kMapHeader = "Pipe Flow Regime Map";
inline constexpr const char* kVerticalMapText = "Vertical Upward Flow";
inline constexpr const char* kHorizontalMapText = "Horizontal Flow";
inline constexpr int kMapTitleLength = 50;     // the header comment's limit
inline constexpr int kMapMaximumText = 255;    // the longest box text or point number a file holds
inline constexpr int kMapMaximumPoints = 15;

enum MapUnitSystemCode : int16_t { muBoth = 1, muSI = 2, muEnglish = 3 };

struct MapBox {
    QString text;  // "." decimal point
    int16_t unit = -1;
    bool operator==(const MapBox&) const = default;
};

struct MapPoint {
    float gas = 0, liquid = 0;
    bool operator==(const MapPoint&) const = default;
};

struct MapProject {
    QString header = QString::fromLatin1(kMapHeader);
    QString date;
    QString mapType = QString::fromLatin1(kVerticalMapText);
    int16_t unitSystem = muBoth;
    QString title;
    // diameter, length, liquid density, vapour density, liquid viscosity, vapour viscosity,
    // surface tension
    std::array<MapBox, 7> boxes{};
    int16_t plotUnit = -1, gasFlowType = -1, liquidFlowType = -1, gasFlowUnit = -1, liquidFlowUnit = -1;
    QList<MapPoint> points;  // in row order, at most 15
    bool operator==(const MapProject&) const = default;
};

QByteArray WriteMapProject(const MapProject& project);
MapProject ReadMapProject(const QByteArray& bytes);

// The longest file the reader accepts (longer files are refused unread).
inline constexpr qint64 kMapLongestFile = shell::kLongestProjectFile;

}  // namespace kaw::flowmap
