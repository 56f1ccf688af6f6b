/*
 * Keeps a report's restriction as a list of terms and applies it in two ways: toQuery writes it as
 * SQL with bound parameters, and matches tests a record in memory through compareValues.
 * keyCondition builds such a list from a report key, and operator&& joins two lists. Terms are
 * combined by AND, so an empty list lets every row through. A change to an operator has to be made
 * on both the SQL and the memory side.
 */
#include "framework/report/report_condition.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/db/db_error.h"
#include "platform/db/statement.h"

namespace pelt::framework::report {
namespace {

// Indexed by the numeric value of CompareOp, so the entries must stay in the order of the enum.
constexpr std::array<std::string_view, 6> kOpSql = {"=", "<>", "<", "<=", ">", ">="};

// Decimals, integers and booleans share one exact scale, with true as 1 and false as 0. Text gives
// nullopt even when it holds digits.
std::optional<db::Decimal> asNumber(const db::Value& v) {
    if (const auto* d = std::get_if<db::Decimal>(&v.variant())) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v.variant())) return db::Decimal(*i);
    if (const auto* b = std::get_if<bool>(&v.variant())) return db::Decimal(*b ? 1 : 0);
    return std::nullopt;
}

// Removes trailing blanks only; leading blanks still count in a comparison.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

template <typename T>
int order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

ReportCondition& ReportCondition::add(std::string field, db::Value value, CompareOp op) {
    terms_.push_back({std::move(field), op, std::move(value)});
    return *this;
}

ReportCondition ReportCondition::operator&&(const ReportCondition& other) const {
    ReportCondition both = *this;
    both.terms_.insert(both.terms_.end(), other.terms_.begin(), other.terms_.end());
    return both;
}

db::Query ReportCondition::toQuery(const db::TableDecl& decl, std::string order) const {
    db::Query query{.order = std::move(order)};
    for (std::size_t i = 0; i < terms_.size(); ++i) {
        const FieldTerm& term = terms_[i];
        const db::FieldDecl& field = decl.field(term.field);
        // Parameters are named by position, so one field may appear twice: a range on kpk becomes
        // kpk >= :c0 AND kpk <= :c1. Conditions joined by operator&& are numbered afresh here and
        // cannot clash.
        const std::string param = fmt::format("c{}", i);
        if (!query.where.empty()) query.where += " AND ";
        query.where += fmt::format("{} {} :{}", db::quoteIdent(field.name),
                                   kOpSql[static_cast<std::size_t>(term.op)], param);
        query.params.push_back({param, term.value, field.name});
    }
    return query;
}

db::FieldValues ReportCondition::equalValues() const {
    db::FieldValues values;
    // Terms with other operators name no single value and are left out. A field required twice is
    // listed twice.
    for (const FieldTerm& term : terms_)
        if (term.op == CompareOp::Eq) values.emplace_back(term.field, term.value);
    return values;
}

bool ReportCondition::matches(const db::Record& record) const {
    for (const FieldTerm& term : terms_) {
        // compareValues throws for kinds that cannot be ordered, so a mismatched term raises an
        // error instead of counting as false. Terms after the first failed one are not looked at.
        const int c = compareValues(record[term.field], term.value);
        bool ok = false;
        switch (term.op) {
            case CompareOp::Eq:
                ok = c == 0;
                break;
            case CompareOp::Ne:
                ok = c != 0;
                break;
            case CompareOp::Lt:
                ok = c < 0;
                break;
            case CompareOp::Le:
                ok = c <= 0;
                break;
            case CompareOp::Gt:
                ok = c > 0;
                break;
            case CompareOp::Ge:
                ok = c >= 0;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

ReportCondition keyCondition(const ReportKey& key, const db::TableDecl& decl) {
    ReportCondition condition;
    const std::array<std::pair<const char*, const db::Value*>, 7> parts = {{{"datvz", &key.datvz},
                                                                            {"kpk", &key.kpk},
                                                                            {"p_adi_tp", &key.p_adi_tp},
                                                                            {"d_m", &key.d_m},
                                                                            {"m_k", &key.m_k},
                                                                            {"oderg", &key.oderg},
                                                                            {"tp", &key.tp}}};
    for (const auto& [field, value] : parts) {
        // A field the table lacks is dropped here, whereas toQuery would raise an error for it. A
        // key with datvz and tp on a table without tp therefore restricts by datvz alone, and an
        // entirely empty key selects every row.
        if (!value->isEmpty() && decl.find(field) != nullptr) condition.add(field, *value);
    }
    return condition;
}

// The kinds are tried in the order numbers, text, dates, and an empty value takes the kind of its
// partner: it equals 0 beside a number and "" beside text. Two empty values meet in the text
// branch and are equal.
int compareValues(const db::Value& a, const db::Value& b) {
    const auto na = asNumber(a);
    const auto nb = asNumber(b);
    if (na && nb) return order(*na, *nb);
    if (a.isEmpty() && nb) return order(db::Decimal(0), *nb);
    if (na && b.isEmpty()) return order(*na, db::Decimal(0));
    const auto* ta = std::get_if<db::Text>(&a.variant());
    const auto* tb = std::get_if<db::Text>(&b.variant());
    if (ta && tb) return order(trimmed(*ta), trimmed(*tb));
    if ((ta || a.isEmpty()) && (tb || b.isEmpty()))
        return order(trimmed(ta ? *ta : ""), trimmed(tb ? *tb : ""));
    const bool da = std::holds_alternative<db::DateText>(a.variant()) || a.isEmpty();
    const bool db_ = std::holds_alternative<db::DateText>(b.variant()) || b.isEmpty();
    if (da && db_) return order(a.date(), b.date());
    // Reached by mixed kinds, such as the number 5 against the text "5": text is never converted
    // to a number.
    throw db::DbError(fmt::format("неможливо порівняти «{}» з «{}»", a.toString(), b.toString()));
}

}  // namespace pelt::framework::report
