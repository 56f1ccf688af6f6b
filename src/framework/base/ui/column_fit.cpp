#include "framework/base/ui/column_fit.h"

#include <QFontMetricsF>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/cell_text.h"

namespace pelt::framework {
namespace {

// The advances of one font's characters, those below U+0500 (Latin and Cyrillic) kept once read.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font) {
        kept_.fill(-1);
        for (char32_t d = U'0'; d <= U'9'; ++d) digit_ = std::max(digit_, of(d));
    }
    double of(char32_t c) {
        if (c >= kept_.size()) return metrics_.horizontalAdvance(QString::fromUcs4(&c, 1));
        double& kept = kept_[c];
        if (kept < 0) kept = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        return kept;
    }
    double number(const NumberShape& shape) {
        if (shape.cross) return of(U'X');
        return (shape.negative ? of(U'-') : 0) + shape.digits * digit_ + (shape.point ? of(U'.') : 0);
    }
    // Kept advances are summed in one pass without a call; a text with a character not yet measured is
    // summed again, measuring.
    double utf8(std::string_view text) {
        double sum = 0;
        bool missing = false;
        forEachCharacter(text, [&](char32_t c) {
            const double kept = c < kept_.size() ? kept_[c] : -1;
            missing |= kept < 0;
            sum += kept;
        });
        if (!missing) return sum;
        sum = 0;
        forEachCharacter(text, [&](char32_t c) { sum += of(c); });
        return sum;
    }
    double utf16(const QString& text) {
        double sum = 0;
        for (const char32_t c : text.toUcs4()) sum += of(c);
        return sum;
    }

private:
    template <class F>
    static void forEachCharacter(std::string_view text, F&& f) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* const end = p + text.size();
        while (p < end) {
            char32_t c = *p++;
            if (c >= 0xC0 && c < 0xE0 && p < end) {  // Cyrillic takes two bytes
                c = ((c & 0x1Fu) << 6) | (*p++ & 0x3Fu);
            } else if (c >= 0x80) {
                const int more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
                c &= 0x3Fu >> more;
                for (int k = 0; k < more && p < end; ++k) c = (c << 6) | (*p++ & 0x3Fu);
            }
            f(c);
        }
    }

    QFontMetricsF metrics_;
    std::array<double, 0x500> kept_{};
    double digit_ = 0;
};

}  // namespace

namespace {

// One column's measuring: the delegate adds the same margins to every cell, learnt from the first
// row's cell and from every cell measured after it; a cell is measured only when its bound and the
// margins pass the widest measured so far, in the order of the bounds.
class ColumnFit {
public:
    ColumnFit(const QTableView& grid, const RowGridModel& model, Advances& advances, int column, int floor,
              int widest)
        : grid_(grid), model_(model), advances_(advances), column_(column), best_(floor), widest_(widest) {
        if (!open() || model.rowCount() == 0) return;
        measure(0);
        bounds_.reserve(static_cast<std::size_t>(model.rowCount()));
    }
    bool open() const { return best_ < widest_; }
    // The bound of the next row's cell, the rows offered in their order.
    void offer(float bound) {
        offer(bound, static_cast<int>(bounds_.size()));
        bounds_.push_back(bound);
    }
    // The width; every cell is offered again from its bound for margins that grew past those first learnt.
    int width() {
        for (;;) {
            const int learnt = margins_;
            std::sort(passing_.begin(), passing_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            for (const auto& [bound, r] : passing_) {
                if (!open() || reach(bound) + margins_ <= best_) break;
                measure(r);
            }
            if (margins_ == learnt || !open()) return best_;
            passing_.clear();
            for (std::size_t r = 0; r < bounds_.size(); ++r) offer(bounds_[r], static_cast<int>(r));
        }
    }

private:
    static int reach(float bound) { return static_cast<int>(std::ceil(bound)); }
    // The bound passes exactly when its reach does: a whole number below a bound is below its ceiling.
    void offer(float bound, int row) {
        if (bound > static_cast<float>(best_ - margins_)) passing_.emplace_back(bound, row);
    }
    void measure(int r) {
        const QModelIndex index = model_.index(r, column_);
        const QString shown = index.data().toString();
        if (measured_.contains(shown)) return;
        measured_.insert(shown);
        const int width = grid_.sizeHintForIndex(index).width() + (grid_.showGrid() ? 1 : 0);
        const int own = width - reach(static_cast<float>(advances_.utf16(shown)));
        margins_ = measured_.size() == 1 ? own : std::max(margins_, own);
        best_ = std::max(best_, std::min(width, widest_));
    }

    const QTableView& grid_;
    const RowGridModel& model_;
    Advances& advances_;
    int column_, best_, widest_;
    int margins_ = 0;
    QSet<QString> measured_;
    std::vector<float> bounds_;  // by row
    std::vector<std::pair<float, int>> passing_;
};

}  // namespace

std::vector<int> fittedColumnWidths(const QTableView& grid, const RowGridModel& model,
                                    const std::vector<int>& floors, int widest) {
    const int rows = model.rowCount();
    const auto columns = static_cast<int>(floors.size());
    Advances advances(grid.font());
    const CellRule& rule = model.cellRule();
    std::vector<const db::FieldDecl*> fields;
    std::vector<bool> amounts;  // shown at the field's decimals
    std::vector<std::string> names;
    std::vector<std::size_t> slot;  // a field column's place among the names
    std::vector<ColumnFit> fits;
    std::vector<int> open;  // the columns not yet at the widest
    for (int c = 0; c < columns; ++c) {
        fields.push_back(model.shownField(c));
        amounts.push_back(fields.back() != nullptr && rule.fieldDecimals && fields.back()->isScaled());
        slot.push_back(names.size());
        if (fields.back() != nullptr) names.push_back(model.column(c).field);
        fits.emplace_back(grid, model, advances, c, floors[static_cast<std::size_t>(c)], widest);
        if (fits.back().open()) open.push_back(c);
    }
    db::FieldPositions positions(names);
    // A cell's bound: the sum of its characters' advances, a text's blanks among them.
    const auto boundOf = [&](int r, int c, const db::Record& row, const std::vector<std::size_t>& at) {
        const auto column = static_cast<std::size_t>(c);
        const db::FieldDecl* field = fields[column];
        if (field == nullptr) return advances.utf16(model.index(r, c).data().toString());
        const db::Value& value = row.at(at[slot[column]]);
        if (value.isEmpty()) return 0.0;
        if (const auto* amount = std::get_if<db::Decimal>(&value.variant());
            amount != nullptr && amounts[column] && amount->scale() == field->decimals)
            return advances.number(amountShape(*amount, rule.crossMark));
        if (const auto shape = numberShape(*field, value, rule)) return advances.number(*shape);
        if (field->isText()) return advances.utf8(value.text());
        return advances.utf16(model.index(r, c).data().toString());
    };
    // Every row's cells offered in one pass over the rows.
    for (int r = 0; r < rows && !open.empty(); ++r) {
        const db::Record& row = *model.rowAt(r);
        const std::vector<std::size_t>& at = positions.of(row);
        for (const int c : open) fits[static_cast<std::size_t>(c)].offer(static_cast<float>(boundOf(r, c, row, at)));
    }
    std::vector<int> widths;
    for (ColumnFit& fit : fits) widths.push_back(fit.width());
    return widths;
}

}  // namespace pelt::framework
