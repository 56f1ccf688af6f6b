/*
 * Builds the two report layouts once each and answers questions about them: which column a field
 * has, how it combines, and which field is the tariff. The field lists are derived from one base
 * list per layout, so seeding, formulas, rounding and prints work on the same names. Fields that
 * cannot simply be added are described by combine rules, and the percentage among them is worked
 * out again after the others have been combined.
 */
#include "reports/energy/energy_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pelt::reports::energy {
namespace {

using framework::consolidation::Combine;

std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(fmt::format("n{}", i));
    return out;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// n1..n26 take wa..wz, n27..n34 xa..xh, n36..n39 xk..xn.
std::string currentLetters(int n) {
    // Each range subtracts its own first number: 27 gives xa and 36 gives xk. 35 would come out as
    // xj, which is why makeCurrent gives n35 empty letters without calling this.
    if (n <= 26) return std::string("w") + static_cast<char>('a' + n - 1);
    if (n <= 34) return std::string("x") + static_cast<char>('a' + n - 27);
    return std::string("x") + static_cast<char>('k' + n - 36);
}

EnergyLayout makeCurrent() {
    EnergyLayout l{.table = "energo_zvit_new",
                   .caption = "Дані за спожиті енергоносії та житлово-комунальні послуги ",
                   .combine = {{.figure = "n6", .how = Combine::MeanAboveZero, .kept = "own_n6"}}};
    const std::vector<int> pink = {37, 8, 14, 15, 24, 25, 28, 29, 30, 31, 34};
    // The form shows n36 to n39 between n7 and n8. Letters follow the number and not the position,
    // so n36 is the eighth column and still has xk.
    std::vector<int> order;
    for (int n = 1; n <= 7; ++n) order.push_back(n);
    for (int n = 36; n <= 39; ++n) order.push_back(n);
    for (int n = 8; n <= 35; ++n) order.push_back(n);
    for (int n : order)
        l.columns.push_back({fmt::format("n{}", n), n == 35 ? std::string() : currentLetters(n),
                             std::find(pink.begin(), pink.end(), n) != pink.end()});
    // n35 holds text, so it is left out of every amount list; only the formula field list below
    // runs through 35 without a gap.
    const std::vector<std::string> amounts = joined(numbered(1, 34), numbered(36, 39));
    l.formulaOrder = amounts;
    for (int n = 1; n <= 39; ++n) l.formulaFields.push_back(fmt::format("f_n{}", n));
    l.zeroed = l.rounded = l.combined = l.printed = amounts;
    // Starts at n2, so n1 is never divided.
    l.divided = joined(numbered(2, 34), numbered(36, 39));
    return l;
}

EnergyLayout make2010() {
    EnergyLayout l{.table = "energo_zvit",
                   .caption = "Дані за спожиті енергоносії та житлово-комунальні послуги",
                   .combine = {{.figure = "fakt", .how = Combine::MeanAboveZero, .kept = "own_fakt"},
                               // the level of settlements: the settlements as a per cent of the consumption
                               {.figure = "r",
                                .how = Combine::Recomputed,
                                .weight = "f_t",
                                .numerator = "prz_v",
                                .kept = "own_r"}}};
    const std::vector<std::string> lettered = {"z_d",  "z_k",  "p_f",   "p_v",   "p_z",   "p_s",  "pr_f",
                                               "pr_v", "pr_z", "pr_s",  "pk_f",  "pk_v",  "pk_z", "pk_s",
                                               "f_f",  "f_t",  "prz_v", "prz_p", "prz_m", "r",    "s_d",
                                               "s_k",  "zm_d", "zm_k",  "zf_m",  "zf_kz", "zf_d", "zf_k"};
    // kol stands first in the form, but its letters follow those of the lettered fields: zf_kz is
    // z, zf_d is aa, zf_k is ab, kol is ac and fakt is ad.
    l.columns.push_back({"kol", "ac"});
    for (std::size_t i = 0; i < lettered.size(); ++i)
        l.columns.push_back({lettered[i], i < 26 ? std::string(1, static_cast<char>('a' + i))
                                                 : std::string("a") + static_cast<char>('a' + i - 26)});
    l.columns.push_back({"fakt", "ad"});
    for (const ValueColumn& c : l.columns) {
        l.formulaOrder.push_back(c.field);
        l.formulaFields.push_back(c.formulaField());
    }
    l.rounded = l.combined = l.printed = l.formulaOrder;
    // Both cuts go by position: zeroed drops the last field, fakt, and divided drops the first,
    // kol. A column added at either end would change what they leave out.
    l.zeroed = std::vector<std::string>(l.formulaOrder.begin(), l.formulaOrder.end() - 1);
    l.divided = std::vector<std::string>(l.formulaOrder.begin() + 1, l.formulaOrder.end());
    return l;
}

}  // namespace

framework::formula::RowPlan EnergyLayout::plan() const {
    framework::formula::RowPlan p{.name = table};
    for (const std::string& field : formulaOrder) {
        // column() throws for a field without a column, so a mismatch between the two lists shows
        // up when the plan is built.
        const ValueColumn& c = column(field);
        p.columns.push_back({c.letters, c.field, c.formulaField()});
    }
    return p;
}

const ValueColumn& EnergyLayout::column(std::string_view field) const {
    for (const ValueColumn& c : columns)
        if (c.field == field) return c;
    throw std::invalid_argument(fmt::format("{}: no column {}", table, field));
}

framework::consolidation::CombineRule<std::string> EnergyLayout::ruleOf(const std::string& field) const {
    return framework::consolidation::ruleOf(combine, field);
}

const std::string& EnergyLayout::tariff() const {
    // The first rule of this kind wins, so a layout should have just one.
    for (const auto& rule : combine)
        if (rule.how == Combine::MeanAboveZero) return rule.figure;
    throw std::logic_error(fmt::format("{}: no tariff", table));
}

void EnergyLayout::recompute(const std::vector<std::string>& fields, std::vector<db::Decimal>& values) const {
    const auto at = [&fields](const std::string& field) {
        const auto found = std::find(fields.begin(), fields.end(), field);
        if (found == fields.end()) throw std::invalid_argument(fmt::format("no field {} to recompute from", field));
        return static_cast<std::size_t>(found - fields.begin());
    };
    // Percentages cannot be added: 50 of 100 and 30 of 50 are 50% and 60%, while together 80 of
    // 150 are 53.33%. The numerator and divisor must therefore already hold their combined values,
    // and must be among the fields whenever an uncrossed percentage is, or at() throws.
    for (const auto& rule : combine) {
        if (rule.how != Combine::Recomputed) continue;
        const auto found = std::find(fields.begin(), fields.end(), rule.figure);
        if (found == fields.end()) continue;
        db::Decimal& value = values[static_cast<std::size_t>(found - fields.begin())];
        if (!value.isCross())
            value = percentOf(values[at(rule.numerator)], values[at(rule.weight)], value.scale());
    }
}

db::Decimal percentOf(const db::Decimal& numerator, const db::Decimal& divisor, int decimals) {
    // The zero is rescaled too, so the result has the requested decimals in either case. 45 of 60
    // to two decimals is 75.00.
    if (numerator.isCross() || divisor.isCross() || divisor.isZero()) return db::Decimal(0).rescaled(decimals);
    return db::Decimal::divide(numerator * db::Decimal(100), divisor, decimals);
}

const EnergyLayout& currentLayout() {
    // One instance lives for the whole run. Callers tell the layouts apart by address, so a copy
    // would not be recognised.
    static const EnergyLayout layout = makeCurrent();
    return layout;
}

const EnergyLayout& layout2010() {
    static const EnergyLayout layout = make2010();
    return layout;
}

const EnergyLayout& layoutOf(std::string_view table) {
    if (table == currentLayout().table) return currentLayout();
    if (table == layout2010().table) return layout2010();
    throw std::invalid_argument(fmt::format("no energy report layout {}", table));
}

}  // namespace pelt::reports::energy
