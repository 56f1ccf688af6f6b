#pragma once
// The condition that restricts a report table to the rows of one report: field comparisons joined
// by AND, with their values bound, never written into SQL text. The same condition is evaluated on
// rows in memory.
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

struct FieldTerm {
    std::string field = {};
    CompareOp op = CompareOp::Eq;
    db::Value value;
};

class ReportCondition {
public:
    ReportCondition() = default;
    explicit ReportCondition(std::vector<FieldTerm> terms) : terms_(std::move(terms)) {}

    ReportCondition& add(std::string field, db::Value value, CompareOp op = CompareOp::Eq);
    // The terms of both, this one's first.
    ReportCondition operator&&(const ReportCondition& other) const;

    const std::vector<FieldTerm>& terms() const { return terms_; }
    bool empty() const { return terms_.empty(); }

    // A query over `decl` with this condition; a field the table lacks is a DbError.
    db::Query toQuery(const db::TableDecl& decl, std::string order = {}) const;
    // Whether the record satisfies every term; a field the record lacks is a DbError.
    bool matches(const db::Record& record) const;
    // The fields and values the condition requires by equality: a row holding them is a row of the report.
    db::FieldValues equalValues() const;

private:
    std::vector<FieldTerm> terms_;
};

// The values that identify one report. A key left empty does not restrict the rows.
struct ReportKey {
    db::Value datvz = {};
    db::Value kpk = {};
    db::Value p_adi_tp = {};
    db::Value d_m = {};
    db::Value m_k = {};
    db::Value oderg = {};
    db::Value tp = {};
};

// The report key as a condition over the fields the table has.
ReportCondition keyCondition(const ReportKey& key, const db::TableDecl& decl);

// Orders a and b: numbers as exact amounts, text trimmed, dates by their text. A value of another
// kind is a DbError.
int compareValues(const db::Value& a, const db::Value& b);

}  // namespace pelt::framework::report
