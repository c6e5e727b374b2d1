#include "shell/TextHelpers.h"

#include "core/RunTimeError.h"

#include <cmath>
#include <utility>

namespace kaw::shell {

QString ReplaceCommas(const QString& text, const QString& replacement, bool trim) {
    QString working = trim ? text.trimmed() : text;
    if (working.isEmpty()) return QString();
    const QString with = replacement.isEmpty() ? QString(QChar(21)) : replacement;
    working.replace(u',', with);
    return working.trimmed();
}

QString ReplaceDelimitersWithSpaces(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r' || c == u',') c = u' ';
    return out;
}

QString ReplaceLineBreaksWithSpaces(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r') c = u' ';
    return out;
}

QString TextBeforeParenthesis(const QString& text) {
    const qsizetype open = text.lastIndexOf(u'(');
    if (open < 0) return text;
    if (open == 0) return QString();
    return text.left(open).trimmed();
}

double GetEmptyValueMarker(int16_t kind, bool alternate) {
    // Factors f of the markers -f x 10^30, by kind; first set and alternate set.
    static constexpr double kFactors[2][6] = {{0.1, 1.0, 0.7, 0.9, 0.8, 0.6}, {0.15, 1.05, 0.75, 0.95, 0.85, 0.65}};
    if (kind < 0 || kind > 5) return 0.0;
    if (kind == 1 && !alternate) return -1e30;
    return -kFactors[alternate ? 1 : 0][kind] * 1e30;
}

void SortSingleArray(std::span<float> values, int16_t n) {
    if (n < 1) return;
    if (static_cast<size_t>(n) >= values.size()) throw RunTimeError::SubscriptOutOfRange();
    for (int i = 1; i <= n; ++i) {
        bool swapped = false;
        for (int j = n; j >= i + 1; --j) {
            if (values[j] < values[j - 1]) {
                SwapSingles(values[j], values[j - 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

float LinearInterpolate(float x, float x1, float x2, float y1, float y2) {
    const float dx = x2 - x1;
    if (dx == 0.0f) throw RunTimeError::DivisionByZero();
    return CheckFinite(y1 + (y2 - y1) * (x - x1) / dx);
}

int16_t GetBitValue(int16_t bit, int16_t value) {
    const double v = value;
    const double low = std::floor(v / std::pow(2.0, bit - 1));
    const double high = std::floor(v / std::pow(2.0, bit));
    const double r = low - 2.0 * high;
    if (!std::isfinite(r) || (r != 0.0 && r != 1.0)) return 0;
    return static_cast<int16_t>(r);
}

void SetBitValue(int16_t bitValue, int16_t bit, int16_t& value) {
    const double weight = std::pow(2.0, bit - 1);
    const auto toInteger = [](double x) {
        const double r = std::nearbyint(x);
        if (!(r >= -32768.0 && r <= 32767.0)) throw RunTimeError::Overflow();
        return static_cast<int16_t>(r);
    };
    int16_t v = toInteger(value - weight * GetBitValue(bit, value));
    v = toInteger(v + weight * bitValue);
    value = v;
}

void SwapIntegers(int16_t& a, int16_t& b) { std::swap(a, b); }
void SwapSingles(float& a, float& b) { std::swap(a, b); }

QString GetIndependentVariableName(long variable, bool capitalised, int16_t form) {
    // [variable][form][capitalised]
    static const char* const kNames[2][2][2] = {
        {{"temperature", "Temperature"}, {"t", "T"}},
        {{"solids concentration", "Solids Concentration"}, {"sc", "SC"}},
    };
    if (variable < 0 || variable > 1 || form < 0 || form > 1) return QString();
    return QString::fromLatin1(kNames[variable][form][capitalised ? 1 : 0]);
}

void AppendScenarioValue(int16_t action, QString& record, const QString& value, const QString& parent, int16_t& code,
                         bool useParent) {
    switch (action) {
        case 1:
        case 4:
            record += u',' + (useParent ? parent : value);
            code = useParent ? 2 : 1;
            break;
        case 2:
        case 3:
            if (value == parent) {
                record += u',';
                code = 2;
            } else {
                record += u',' + value;
                code = 1;
            }
            break;
        default:
            break;
    }
}

namespace {
DatabaseListProvider& Provider() {
    static DatabaseListProvider p;
    return p;
}
}  // namespace

DatabaseListProvider SetDatabaseListProvider(DatabaseListProvider provider) {
    return std::exchange(Provider(), std::move(provider));
}

QString FindDatabaseFileByTitle(const QString& title, const QList<DatabaseDescriptor>& databases) {
    const QString wanted = title.trimmed();
    for (const DatabaseDescriptor& d : databases) {
        if (d.Description == wanted) return d.FileName == QStringLiteral("None") ? QStringLiteral("None") : d.FileName;
    }
    return QStringLiteral("None");
}

QString FindDatabaseFileByTitle(const QString& title) {
    return FindDatabaseFileByTitle(title, Provider() ? Provider()() : QList<DatabaseDescriptor>{});
}

int FindListItem(const QStringList& entries, const QString& text) {
    const QString wanted = text.trimmed();
    QString prefix;
    if (wanted == QStringLiteral("psi")) prefix = QStringLiteral("psi");
    else if (wanted == QStringLiteral("psf")) prefix = QStringLiteral("psf");
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == wanted || (!prefix.isEmpty() && entries[i].left(3) == prefix)) return i;
    }
    return -1;
}

}  // namespace kaw::shell
