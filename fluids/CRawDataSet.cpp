#include "fluids/CRawDataSet.h"

#include "fluids/RecordNumber.h"
#include "shell/RecordFields.h"
#include "shell/TextHelpers.h"
#include "core/RunTimeError.h"

#include <QStringList>

#include <algorithm>

namespace kaw::fluids {
namespace {
// Counts are 16-bit; a stored set never holds more. The group count read from a file is bounded
// further so that a damaged record cannot ask for an enormous table.
constexpr int kMaxPoints = 32767;
constexpr int kMaxYGroups = 1000;
// An empty field or the end of the line; a field that is no number reads as 0 and counts as read.
bool Missing(shell::FieldStatus status) { return status == shell::FieldStatus::Missing || status == shell::FieldStatus::Empty; }
}  // namespace

float CRawDataSet::NoValue() { return static_cast<float>(shell::GetEmptyValueMarker(3, false)); }
bool CRawDataSet::IsPresent(float y) { return y > static_cast<float>(shell::GetEmptyValueMarker(0, false)); }

CRawDataSet::CRawDataSet() { ResetNumYGroups(1); }

void CRawDataSet::ResizePoints(int points) {
    // Point-major layout: row i holds groups 0..G at i*(G+1).
    x_.resize(static_cast<std::size_t>(points) + 1, 0.0f);
    y_.resize(static_cast<std::size_t>(points + 1) * (numGroups_ + 1), 0.0f);
    numPoints_ = points;
}

void CRawDataSet::ResetNumYGroups(int groups) {
    numGroups_ = std::clamp(groups, 0, kMaxYGroups);
    yUnits_.assign(static_cast<std::size_t>(numGroups_) + 1, QString());
    x_.resize(static_cast<std::size_t>(numPoints_) + 1, 0.0f);
    y_.assign(static_cast<std::size_t>(numPoints_ + 1) * (numGroups_ + 1), 0.0f);
}

void CRawDataSet::ClearAllXYData() {
    x_.assign(1, 0.0f);
    numPoints_ = 0;
    yUnits_.assign(static_cast<std::size_t>(numGroups_) + 1, QString());
    y_.assign(static_cast<std::size_t>(numGroups_) + 1, 0.0f);
}

QString CRawDataSet::YUnits(int group) const {
    return (group >= 1 && group <= numGroups_) ? yUnits_[group] : QString();
}

void CRawDataSet::SetYUnits(int group, const QString& units) {
    if (group >= 1 && group <= numGroups_) yUnits_[group] = units;
}

float CRawDataSet::YValue(int point, int group) const {
    if (point < 1 || point > numPoints_ || group < 1 || group > numGroups_) return 0;
    return Y(group, point);
}

float CRawDataSet::XValue(int point) const { return (point >= 1 && point <= numPoints_) ? x_[point] : 0.0f; }

void CRawDataSet::MarkYDataEmpty(int group) {
    if (group < 1 || group > numGroups_) return;
    for (int i = 1; i <= numPoints_; ++i) Y(group, i) = NoValue();
}

int CRawDataSet::AddXYData(float x, float y, int group, int where) {
    if (group < 1 || group > numGroups_) return 0;
    int row = 0;
    if (where == kAppend) {
        if (numPoints_ >= kMaxPoints) return 0;
        ResizePoints(numPoints_ + 1);
        row = numPoints_;
    } else if (where == kLastRow) {
        row = numPoints_;
    } else if (where == kInsertInOrder) {
        if (numPoints_ >= kMaxPoints) return 0;
        row = 1;
        for (int i = numPoints_; i >= 1; --i) {
            if (!(x_[i] > x)) {
                row = i + 1;
                break;
            }
        }
        const int oldCount = numPoints_;
        ResizePoints(numPoints_ + 1);
        for (int i = oldCount; i >= row; --i) {
            x_[i + 1] = x_[i];
            for (int g = 1; g <= numGroups_; ++g) Y(g, i + 1) = Y(g, i);
        }
    } else {
        row = where;
    }
    if (row < 1 || row > numPoints_) return 0;
    x_[row] = x;
    Y(group, row) = y;
    return row;
}

float CRawDataSet::GetInterpolatedValue(float x, int g, bool allow) const {
    if (g < 1 || g > numGroups_) return NoValue();
    if (numPoints_ == 1) return Y(g, 1);
    if (numPoints_ == 0) return NoValue();
    const int n = numPoints_;
    bool extrapolating = false;
    int hi = 0, lo = 0;
    for (int i = 1; i <= n; ++i) {
        if (x_[i] >= x && IsPresent(Y(g, i))) {
            hi = i;
            break;
        }
    }
    if (hi > 0) {
        for (int i = hi - 1; i >= 1; --i) {
            if (IsPresent(Y(g, i))) {
                lo = i;
                break;
            }
        }
        if (lo == 0) {  // below the data: the two lowest present points
            extrapolating = true;
            lo = hi;
            hi = 0;
            for (int i = lo + 1; i <= n; ++i) {
                if (IsPresent(Y(g, i))) {
                    hi = i;
                    break;
                }
            }
        }
    } else {  // above the data: the two highest present points
        extrapolating = true;
        for (int i = n; i >= 1; --i) {
            if (!IsPresent(Y(g, i))) continue;
            if (hi == 0) {
                hi = i;
            } else {
                lo = i;
                break;
            }
        }
    }
    if (hi == 0 && lo == 0) return NoValue();
    if (hi == 0) return Y(g, lo);  // a single present point
    if (lo == 0) return Y(g, hi);

    if (x_[hi] == x && hi <= n - 2) {
        // At a step (two points at this X) the value is the mean of both sides.
        if (x_[hi + 1] == x_[hi] && IsPresent(Y(g, hi + 1))) return (Y(g, hi) + Y(g, hi + 1)) / 2;
        return Y(g, hi);
    }
    if (!extrapolating || allow) {
        // Two points at one X (a step at the end of the data) give no line: hold the nearer side.
        if (x_[hi] == x_[lo]) return x > x_[lo] ? Y(g, hi) : Y(g, lo);
        try {
            return shell::LinearInterpolate(x, x_[lo], x_[hi], Y(g, lo), Y(g, hi));
        } catch (const RunTimeError&) {
            return NoValue();  // a line beyond the range of a Single
        }
    }
    return x > x_[lo] ? Y(g, hi) : Y(g, lo);
}

float CRawDataSet::GetIntegratedValue(float a, float b, int g) const {
    if (g < 1 || g > numGroups_) return NoValue();
    if (numPoints_ == 1) return (b - a) * Y(g, 1);
    if (numPoints_ == 0) return NoValue();
    const int n = numPoints_;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        if (x_[i] > a && IsPresent(Y(g, i))) {
            k = i;
            break;
        }
    }
    if (k > 0) {
        const float ya = GetInterpolatedValue(a, g, true);
        float s = (ya + Y(g, k)) / 2 * (x_[k] - a);
        int prev = k;
        for (int i = k + 1; i <= n; ++i) {
            if (!IsPresent(Y(g, i))) continue;
            if (x_[i] > b) {
                const float yb = GetInterpolatedValue(b, g, true);
                return s + (yb + Y(g, prev)) / 2 * (b - x_[prev]);
            }
            s += (Y(g, prev) + Y(g, i)) / 2 * (x_[i] - x_[prev]);
            if (x_[i] == b) return s;
            prev = i;
        }
        const float yb = GetInterpolatedValue(b, g, true);
        return s + (yb + Y(g, prev)) / 2 * (b - x_[prev]);
    }
    int last = 0, before = 0;
    for (int i = n; i >= 1; --i) {
        if (!IsPresent(Y(g, i))) continue;
        if (last == 0) {
            last = i;
        } else {
            before = i;
            break;
        }
    }
    if (last == 0) return 0;
    if (before == 0) return Y(g, last) * (b - a);
    return (Y(g, last) + Y(g, before)) / 2 * (b - a);
}

bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
    if (other.numPoints_ != numPoints_) return true;
    if (other.XUnits != XUnits) return true;
    for (int g = 1; g <= numGroups_; ++g)
        if (yUnits_[g] != other.YUnits(g)) return true;
    for (int i = 1; i <= numPoints_; ++i) {
        if (x_[i] != other.XValue(i)) return true;
        for (int g = 1; g <= numGroups_; ++g)
            if (Y(g, i) != other.YValue(i, g)) return true;
    }
    return false;
}

void CRawDataSet::CopyMeFrom(const CRawDataSet& source) {
    if (&source == this) return;
    RefKey = source.RefKey;
    RefObjType = source.RefObjType;
    TempObjIndex = source.TempObjIndex;
    numGroups_ = source.numGroups_;
    ClearAllXYData();
    ResetNumYGroups(source.numGroups_);
    XUnits = source.XUnits;
    for (int g = 1; g <= numGroups_; ++g) yUnits_[g] = source.yUnits_[g];
    for (int i = 1; i <= source.numPoints_; ++i) {
        AddXYData(source.x_[i], source.Y(1, i), 1, kAppend);
        for (int g = 2; g <= source.numGroups_; ++g) AddXYData(source.x_[i], source.Y(g, i), g, kLastRow);
    }
    ClearAllReferences(0);
    for (int r = 1; r <= source.numRefs_; ++r)
        AddRefObj(source.refObjects_[r], source.refScenarios_[r], source.RefObjType);
}

// ----- references -----

int CRawDataSet::NumRefObjsFromScenario(int scenario) const {
    int count = 0;
    for (int r = 1; r <= numRefs_; ++r)
        if (refScenarios_[r] == scenario) ++count;
    return count;
}

int CRawDataSet::RefObject(int index) const { return (index >= 1 && index <= numRefs_) ? refObjects_[index] : 0; }

int CRawDataSet::RefObjectScenarioNum(int index) const {
    return (index >= 1 && index <= numRefs_) ? refScenarios_[index] : 0;
}

int CRawDataSet::AddRefObj(int object, int scenario, int objectType) {
    if (numRefs_ == 0) {
        RefObjType = static_cast<int16_t>(objectType);
    } else if (objectType != RefObjType) {
        return 0;
    }
    for (int r = 1; r <= numRefs_; ++r)
        if (refObjects_[r] == object && refScenarios_[r] == scenario) return r;
    if (numRefs_ >= kMaxPoints) return 0;
    ++numRefs_;
    if (static_cast<int>(refObjects_.size()) <= numRefs_) {
        refObjects_.resize(numRefs_ + 1, 0);
        refScenarios_.resize(numRefs_ + 1, 0);
    }
    refObjects_[numRefs_] = object;
    refScenarios_[numRefs_] = scenario;
    return numRefs_;
}

void CRawDataSet::RemoveRefObj(int object, int scenario) {
    for (;;) {
        int found = 0;
        for (int r = 1; r <= numRefs_; ++r) {
            if (refObjects_[r] == object && (scenario == 0 || refScenarios_[r] == scenario)) {
                found = r;
                break;
            }
        }
        if (found == 0) return;
        for (int r = found; r < numRefs_; ++r) {
            refObjects_[r] = refObjects_[r + 1];
            refScenarios_[r] = refScenarios_[r + 1];
        }
        --numRefs_;
        if (scenario != 0) return;
    }
}

void CRawDataSet::DeleteAndShiftScenarioReferences(int scenario) {
    for (int r = numRefs_; r >= 1; --r) {
        if (r > numRefs_) continue;
        if (refScenarios_[r] == scenario)
            RemoveRefObj(refObjects_[r], scenario);
        else if (refScenarios_[r] > scenario)
            --refScenarios_[r];
    }
}

void CRawDataSet::ClearAllReferences(int scenario) {
    if (scenario == 0) {
        numRefs_ = 0;
        refObjects_.assign(1, 0);
        refScenarios_.assign(1, 0);
        return;
    }
    for (int r = numRefs_; r >= 1; --r)
        if (r <= numRefs_ && refScenarios_[r] == scenario) RemoveRefObj(refObjects_[r], scenario);
}

// ----- record fields -----

QString CRawDataSet::BuildDataSetData() const {
    shell::RecordWriter w(kFluidRecordPolicy);
    w.Text(RefKey).Integer(numGroups_).Integer(numPoints_).Text(XUnits);
    for (int g = 1; g <= numGroups_; ++g) w.Text(yUnits_[g]);
    for (int i = 1; i <= numPoints_; ++i) {
        w.Single(x_[i]);
        for (int g = 1; g <= numGroups_; ++g) w.Single(Y(g, i));
    }
    return w.Line();
}

QString CRawDataSet::BuildDataSetReference() const {
    shell::RecordWriter w(kFluidRecordPolicy);
    w.Text(RefKey).Integer(RefObjType).Text(QString());
    return w.Line();
}

void CRawDataSet::ParseDataSetData(const QString& line, int& position, bool readKey) {
    FluidFieldReader r(line, position);
    if (readKey) {
        QString key;
        r.Text(key);
        if (RefKey == QLatin1String("None")) RefKey = key;
    } else {
        RefKey = QStringLiteral("None");
    }
    int16_t groups = static_cast<int16_t>(numGroups_), points = 0;
    r.Integer(groups);
    r.Integer(points);
    ResetNumYGroups(groups);
    if (groups < 0 || groups > kMaxYGroups) return;  // a damaged record: read no points
    r.Text(XUnits);
    for (int g = 1; g <= numGroups_; ++g) {
        QString unit;
        if (r.Text(unit) == shell::FieldStatus::Read) yUnits_[g] = unit;
    }
    for (int i = 1; i <= points; ++i) {
        float x = 0, y = 0;
        if (Missing(r.Single(x))) return;
        if (Missing(r.Single(y))) return;
        if (AddXYData(x, y, 1, kAppend) == 0) return;
        for (int g = 2; g <= numGroups_; ++g) {
            if (Missing(r.Single(y))) return;
            AddXYData(x, y, g, kLastRow);
        }
    }
}

void CRawDataSet::ParseDataSetReferences(const QString& line, int& position) {
    FluidFieldReader r(line, position);
    QString key;
    if (r.Text(key) != shell::FieldStatus::Missing && RefKey == QLatin1String("None")) RefKey = key;
    r.Integer(RefObjType);
    int16_t entries = 0;
    r.Integer(entries);
    for (int e = 1; e <= entries; ++e) {
        int16_t scenario = 0, count = 0;
        if (Missing(r.Integer(scenario))) return;
        if (Missing(r.Integer(count))) return;
        for (int c = 1; c <= count; ++c) {
            int16_t object = 0;
            if (Missing(r.Integer(object))) return;
            AddRefObj(object, scenario, RefObjType);
        }
    }
}

}  // namespace kaw::fluids
