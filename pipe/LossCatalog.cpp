#include "pipe/LossCatalog.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "units/ConversionFactors.h"

namespace kaw::pipe {

namespace {

// The program-wide catalogue. Element 0 is unused so that indexes run 1 .. count, as everywhere the
// dialogs refer to an entry.
struct CatalogState {
    QList<LossCatalogRecord> entries{LossCatalogRecord{}};
    int16_t count = 0;
};

CatalogState& State() {
    static CatalogState state;
    return state;
}

const QString kLoadFailureText = QStringLiteral("An error occurred reading loss data from disk:");

QString Padded(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString BlankEntryDescription() { return QString(kLossDescriptionWidth, QLatin1Char(' ')); }

LossCatalogRecord BlankRecord() {
    LossCatalogRecord r;
    r.Description = BlankEntryDescription();
    r.Source = QStringLiteral(" ");
    return r;
}

// One field of a catalogue line, read from `pos` up to the next comma or the end of the line.
// A field that starts with a double quote runs to the closing quote and may hold commas.
bool NextField(const QString& line, qsizetype& pos, QString& value, QString* error) {
    const qsizetype n = line.size();
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (pos < n && isBlank(line[pos])) ++pos;
    if (pos < n && line[pos] == QLatin1Char('"')) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
        if (close < 0) {
            if (error) *error = QStringLiteral("a quoted text has no closing quote");
            return false;
        }
        value = line.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < n && isBlank(line[pos])) ++pos;
        if (pos < n && line[pos] != QLatin1Char(',')) {
            if (error) *error = QStringLiteral("text follows a closing quote");
            return false;
        }
    } else {
        qsizetype comma = line.indexOf(QLatin1Char(','), pos);
        if (comma < 0) comma = n;
        value = line.mid(pos, comma - pos).trimmed();
        pos = comma;
    }
    return true;
}

// A number field: empty reads 0; anything else must be one number written with ".".
bool ReadNumber(const QString& text, double& value, const char* name, QString* error) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    const std::optional<double> number = shell::FileTextToDouble(t);
    if (!number || !std::isfinite(*number)) {
        if (error) *error = QStringLiteral("the %1 \"%2\" is not a number").arg(QLatin1String(name), t);
        return false;
    }
    value = *number;
    return true;
}

bool ReadInteger16(const QString& text, int16_t& out, const char* name, QString* error) {
    double v = 0;
    if (!ReadNumber(text, v, name, error)) return false;
    v = std::nearbyint(v);  // whole numbers; halves to even, as the classic integer conversion does
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
        if (error) *error = QStringLiteral("the %1 %2 is outside the range of a 16-bit integer (overflow)").arg(QLatin1String(name), text.trimmed());
        return false;
    }
    out = static_cast<int16_t>(v);
    return true;
}

bool ReadSingle(const QString& text, float& out, const char* name, QString* error) {
    double v = 0;
    if (!ReadNumber(text, v, name, error)) return false;
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        if (error) *error = QStringLiteral("the %1 %2 is outside the range of a single-precision number (overflow)").arg(QLatin1String(name), text.trimmed());
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool IsBlankLine(const QString& line) { return line.trimmed().isEmpty(); }

// Shows the loader's failure message.
void ReportLoadFailure(const QString& cause) {
    platform::ShowMessage(kLoadFailureText + QStringLiteral("\r\n\r\n      ") + cause, shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

bool ValidIndex(int index) { return index >= 1 && index <= State().count; }

QString TrimmedDescription(int index) { return State().entries[index].Description.trimmed(); }

// Whether entries a and b (either may lie outside 1 .. count) belong to one series.
bool SameSeries(int a, int b) {
    if (!ValidIndex(a) || !ValidIndex(b)) return false;
    return TrimmedDescription(a).compare(TrimmedDescription(b), Qt::CaseInsensitive) == 0;
}

// Format picture "###0": the value rounded to a whole number.
QString WholePicture(float value) { return shell::FormatByPicture(value, QStringLiteral("###0")); }

// Format picture "###0.#": at most one decimal; a whole result keeps its decimal separator ("2.").
QString OneDecimalPicture(float value) {
    QString text = shell::FormatByPicture(value, QStringLiteral("###0.#"));
    if (!text.isEmpty() && !text.contains(shell::GLOBAL.DecimalSeparator)) text += shell::GLOBAL.DecimalSeparator;
    return text;
}

QString EntryText(int index, bool siUnits) {
    if (!ValidIndex(index)) return QString();
    const LossCatalogRecord& r = State().entries[index];
    QString text = r.Description.trimmed();
    if (r.Source.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0 && r.Size != 0) {
        if (r.Size > 0) {
            if (siUnits)
                text += QStringLiteral(", ") + WholePicture(r.Size * units::GetLengthToBaseFactor(QStringLiteral("inches")) *
                                                                units::GetLengthFromBaseFactor(QStringLiteral("mm"))) + QStringLiteral(" mm");
            else
                text += QStringLiteral(", ") + GeneralNumberForm(r.Size) + QStringLiteral(" in");
        } else {
            const float magnitude = std::fabs(r.Size);
            if (siUnits)
                text += QStringLiteral(", ") + GeneralNumberForm(magnitude) + QStringLiteral(" mm");
            else
                text += QStringLiteral(", ") + OneDecimalPicture(magnitude * units::GetLengthToBaseFactor(QStringLiteral("mm")) *
                                                                         units::GetLengthFromBaseFactor(QStringLiteral("inches"))) + QStringLiteral(" in");
        }
    }
    if (r.Angle > 0) text += QStringLiteral(", ") + GeneralNumberForm(r.Angle) + QStringLiteral(" deg.");
    if (r.PercentOpen > 0) text += QStringLiteral(", PO=") + GeneralNumberForm(r.PercentOpen);
    if (r.AreaRatio > 0) text += QStringLiteral(", AR=") + GeneralNumberForm(r.AreaRatio);
    text += QStringLiteral(" (") + r.Source + QStringLiteral(")");
    return text;
}

}  // namespace

int16_t LossCatalogCount() { return State().count; }

const LossCatalogRecord& LossCatalogEntry(int index) {
    if (!ValidIndex(index)) throw RunTimeError::SubscriptOutOfRange();
    return State().entries[index];
}

void ClearLossCatalog() {
    CatalogState& s = State();
    s.entries = QList<LossCatalogRecord>{LossCatalogRecord{}};
    s.count = 0;
}

bool ParseLossCatalogLine(const QString& line, LossCatalogRecord& record, QString* error) {
    constexpr int kFields = 9;
    QString fields[kFields];
    qsizetype pos = 0;
    for (int i = 0; i < kFields; ++i) {
        if (!NextField(line, pos, fields[i], error)) return false;
        if (i < kFields - 1) {
            if (pos >= line.size()) {
                if (error) *error = QStringLiteral("the entry has %1 fields where 9 are expected").arg(i + 1);
                return false;
            }
            ++pos;  // the comma
        }
    }
    if (pos < line.size()) {
        if (error) *error = QStringLiteral("the entry has more than 9 fields");
        return false;
    }

    LossCatalogRecord r;
    if (!ReadInteger16(fields[0], r.LossID, "identifier", error)) return false;
    r.Description = Padded(fields[1], kLossDescriptionWidth);
    r.Source = fields[2].isEmpty() ? QStringLiteral(" ") : fields[2].left(1);
    if (!ReadSingle(fields[3], r.Size, "size", error)) return false;
    if (!ReadInteger16(fields[4], r.Angle, "angle", error)) return false;
    if (!ReadInteger16(fields[5], r.PercentOpen, "percent open", error)) return false;
    if (!ReadSingle(fields[6], r.AreaRatio, "area ratio", error)) return false;
    if (!ReadSingle(fields[7], r.K, "loss coefficient", error)) return false;
    r.Reference = fields[8];
    record = r;
    return true;
}

bool LoadLossCatalogFile(const QString& path) {
    CatalogState& s = State();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportLoadFailure(QStringLiteral("File not found or unreadable: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // Lines end in CR LF or LF. Blank lines after the last entry are not entries.
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
    while (!lines.isEmpty() && IsBlankLine(lines.back())) lines.removeLast();

    s.count = 0;
    if (lines.isEmpty()) {
        ClearLossCatalog();
        ReportLoadFailure(QStringLiteral("The file %1 holds no entries.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (lines.size() > kMaxLossCatalogEntries) {
        ClearLossCatalog();
        ReportLoadFailure(QStringLiteral("The file %1 has more than %2 lines (overflow).").arg(QDir::toNativeSeparators(path)).arg(kMaxLossCatalogEntries));
        return false;
    }

    const int count = static_cast<int>(lines.size());
    s.entries = QList<LossCatalogRecord>(count + 1, BlankRecord());
    s.entries[0] = LossCatalogRecord{};
    s.count = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        const QString& line = lines[i - 1];
        QString cause;
        if (IsBlankLine(line)) {
            ReportLoadFailure(QStringLiteral("Line %1 of %2 is blank.").arg(i).arg(QDir::toNativeSeparators(path)));
            return false;
        }
        if (!ParseLossCatalogLine(line, s.entries[i], &cause)) {
            ReportLoadFailure(QStringLiteral("Line %1 of %2: %3.").arg(i).arg(QDir::toNativeSeparators(path), cause));
            return false;
        }
    }
    return true;
}

void LoadLossCatalog() { LoadLossCatalogFile(QDir(platform::ProgramFolder()).filePath(QStringLiteral("LOSS.DAT"))); }

int16_t FindLossRecord(int32_t lossID) {
    if (State().count == 0) LoadLossCatalog();
    const CatalogState& s = State();
    for (int i = 1; i <= s.count; ++i) {
        if (s.entries[i].LossID == lossID) return static_cast<int16_t>(i);
    }
    return 0;
}

bool IsCatalogEntryForSize(int index, float pipeSize) {
    if (!ValidIndex(index)) return false;
    const auto& e = State().entries;
    const float s = std::fabs(e[index].Size);
    const float S = pipeSize;
    const bool firstOfSeries = !SameSeries(index - 1, index);
    const bool lastOfSeries = !SameSeries(index, index + 1);
    if (s == S) return true;
    if (s > S && firstOfSeries) return true;
    if (s < S && lastOfSeries) return true;
    if (s > S) {
        const float below = std::fabs(e[index - 1].Size);
        const float midpoint = (below + s) / 2.0f;
        return midpoint <= S;  // exactly midway: the larger entry
    }
    const float above = std::fabs(e[index + 1].Size);
    const float midpoint = (s + above) / 2.0f;
    return midpoint > S;
}

QString CatalogEntryText(int index, bool siUnits) { return EntryText(index, siUnits); }

QString CompressibleCatalogEntryText(int index, bool siUnits) { return EntryText(index, siUnits); }

QString BendEntryText(int index, const QString& angleText) {
    if (!ValidIndex(index)) return QString();
    const LossCatalogRecord& r = State().entries[index];
    return r.Description.trimmed() + QStringLiteral(", Angle=") + angleText + QStringLiteral(" deg., (") + r.Source + QStringLiteral(")");
}

QString GeneralNumberForm(float value) {
    if (value == 0.0f) return QStringLiteral("0");
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // Exponent form as 1.5E-06 / 1E+07.
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent.startsWith(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('+');
        if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+'))) exponent.remove(0, 1);
        while (exponent.size() > 2 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
        if (exponent.size() < 2) exponent.prepend(QLatin1Char('0'));
        text = mantissa + QLatin1Char('E') + sign + exponent;
    }
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return text;
}

}  // namespace kaw::pipe
