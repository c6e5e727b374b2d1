#pragma once
// The table of counts every generated sweep prints over the axes of what a user can type (the
// unknown, the inlet kind, the heat model and its sign, the unit, the method, ...): one cell for
// each combination of the axes' values, the number of runs drawn into it, and the cells no run
// fell into. A sweep declares its axes with every value a user can choose, states the cells that
// cannot exist with the reason (an ideal gas has one equation of state), counts each run into its
// cell and fails on an empty one: a fault that lives in one combination is then drawn.
//
// Use, in a sweep test:
//   SweepCoverage cover("compressible", {{"unknown", {"flow", "pressure drop"}},
//                                        {"inlet", {"static", "stagnation"}}, ...});
//   cover.Impossible([](const CoverageCell& c) { return ...; }, "why");
//   for each run: cover.Count({"flow", "static", ...});
//   cover.Print(stdout);  if (WholeSweep()) EXPECT_EQ(cover.EmptyCells(), 0) << cover.EmptyList();
//
// The table prints one line for each combination of every axis but the last, and the last axis's
// values as its columns; a cell that cannot exist shows "-", an empty one "0!"; a line whose every
// cell cannot exist is left out (the rules that say why are printed below the table). A value counted
// that no axis declares is an error of the sweep itself (Undeclared()).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kaw::testing {

struct CoverageAxis {
    std::string name;
    std::vector<std::string> values;
};

// One cell: a value of each axis, in the axes' order.
using CoverageCell = std::vector<std::string>;

class SweepCoverage {
public:
    SweepCoverage(std::string title, std::vector<CoverageAxis> axes) : title_(std::move(title)), axes_(std::move(axes)) {}

    // Cells that no input reaches, with the reason the table prints beside them.
    void Impossible(std::function<bool(const CoverageCell&)> cannotBe, std::string why) {
        impossible_.push_back({std::move(cannotBe), std::move(why)});
    }

    // One run in its cell.
    void Count(const CoverageCell& cell) {
        if (!Declared(cell)) {
            undeclared_.push_back(Join(cell, " / "));
            return;
        }
        ++counts_[cell];
    }

    int CountOf(const CoverageCell& cell) const {
        const auto it = counts_.find(cell);
        return it == counts_.end() ? 0 : it->second;
    }

    bool CannotBe(const CoverageCell& cell) const {
        for (const auto& rule : impossible_)
            if (rule.cannotBe(cell)) return true;
        return false;
    }

    // Every cell of the axes' product, in the table's order.
    std::vector<CoverageCell> Cells() const {
        std::vector<CoverageCell> cells{{}};
        for (const CoverageAxis& axis : axes_) {
            std::vector<CoverageCell> longer;
            for (const CoverageCell& c : cells)
                for (const std::string& v : axis.values) {
                    CoverageCell next = c;
                    next.push_back(v);
                    longer.push_back(std::move(next));
                }
            cells = std::move(longer);
        }
        return cells;
    }

    // The cells that can exist and hold no run.
    std::vector<CoverageCell> Empty() const {
        std::vector<CoverageCell> empty;
        for (const CoverageCell& c : Cells())
            if (!CannotBe(c) && CountOf(c) == 0) empty.push_back(c);
        return empty;
    }
    int EmptyCells() const { return static_cast<int>(Empty().size()); }

    // "a / b / c" of each empty cell, a line each (for a failure's message).
    std::string EmptyList() const {
        std::string text;
        for (const CoverageCell& c : Empty()) text += "  " + Join(c, " / ") + "\n";
        return text;
    }

    // The runs counted with a value no axis declares, a line each.
    const std::vector<std::string>& Undeclared() const { return undeclared_; }

    void Print(std::FILE* out) const {
        std::fprintf(out, "\n%s: runs by ", title_.c_str());
        for (std::size_t i = 0; i < axes_.size(); ++i)
            std::fprintf(out, "%s%s", i ? (i + 1 == axes_.size() ? " and " : ", ") : "", axes_[i].name.c_str());
        std::fprintf(out, " (\"-\" cannot be, \"0!\" empty)\n");
        if (axes_.empty()) return;
        const CoverageAxis& last = axes_.back();
        std::vector<std::size_t> width;
        for (std::size_t i = 0; i + 1 < axes_.size(); ++i) {
            std::size_t widest = axes_[i].name.size();
            for (const std::string& v : axes_[i].values) widest = std::max(widest, v.size());
            width.push_back(widest);
        }
        std::string head;
        for (std::size_t i = 0; i + 1 < axes_.size(); ++i) head += Pad(axes_[i].name, width[i]) + " | ";
        std::fprintf(out, "  %s", head.c_str());
        for (const std::string& v : last.values) std::fprintf(out, " %10s", v.c_str());
        std::fprintf(out, "\n");
        const std::vector<CoverageCell> cells = Cells();
        const std::size_t columns = last.values.size();
        for (std::size_t r = 0; r < cells.size(); r += columns) {
            bool anyCanBe = false;
            for (std::size_t c = 0; c < columns; ++c) anyCanBe = anyCanBe || !CannotBe(cells[r + c]);
            if (!anyCanBe) continue;  // a line of cells that cannot be: its rule says so below
            std::string row;
            for (std::size_t i = 0; i + 1 < axes_.size(); ++i) row += Pad(cells[r][i], width[i]) + " | ";
            std::fprintf(out, "  %s", row.c_str());
            for (std::size_t c = 0; c < columns; ++c) {
                const CoverageCell& cell = cells[r + c];
                if (CannotBe(cell))
                    std::fprintf(out, " %10s", "-");
                else if (CountOf(cell) == 0)
                    std::fprintf(out, " %10s", "0!");
                else
                    std::fprintf(out, " %10d", CountOf(cell));
            }
            std::fprintf(out, "\n");
        }
        for (const auto& rule : impossible_) std::fprintf(out, "  -: %s\n", rule.why.c_str());
        std::fprintf(out, "  %d empty cells\n", EmptyCells());
        for (const std::string& u : undeclared_) std::fprintf(out, "  counted with a value no axis declares: %s\n", u.c_str());
    }

private:
    struct Rule {
        std::function<bool(const CoverageCell&)> cannotBe;
        std::string why;
    };

    bool Declared(const CoverageCell& cell) const {
        if (cell.size() != axes_.size()) return false;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            bool found = false;
            for (const std::string& v : axes_[i].values) found = found || v == cell[i];
            if (!found) return false;
        }
        return true;
    }

    static std::string Join(const CoverageCell& cell, const char* between) {
        std::string text;
        for (std::size_t i = 0; i < cell.size(); ++i) text += (i ? between : "") + cell[i];
        return text;
    }

    static std::string Pad(const std::string& s, std::size_t width) {
        return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
    }

    std::string title_;
    std::vector<CoverageAxis> axes_;
    std::vector<Rule> impossible_;
    std::map<CoverageCell, int> counts_;
    std::vector<std::string> undeclared_;
};

}  // namespace kaw::testing
