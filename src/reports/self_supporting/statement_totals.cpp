#include "reports/self_supporting/statement_totals.h"

#include <algorithm>
#include <set>

#include "platform/db/transaction.h"

namespace pelt::reports::self_supporting {
namespace {

namespace formula = framework::formula;

std::int64_t rowCode(const db::Record& row) { return row["nstr"].decimal().rescaled(0).mantissa(); }

formula::FormBinder binderOf(db::Table* table) {
    formula::PartBinder part{.name = "", .table = table};
    part.columns = {{"s", kNowField}, {"f", kPreviousField}};
    part.formulas = {{"formula", "s"}, {"formula", "f", {{"s", "f"}}}};
    return {.parts = {std::move(part)},
            .steps = {{.part = 0, .plan = {.cycles = 1, .passes = 1, .firstWritingPass = 1}}},
            .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Zero}};
}

db::Decimal bySign(const StatementDecl& decl, std::int64_t row, const db::Decimal& value) {
    const db::Decimal zero = db::Decimal(0).rescaled(value.scale());
    if (decl.profitRows.count(row) != 0) return value > zero ? value : zero;
    if (decl.lossRows.count(row) != 0) return value < zero ? zero - value : zero;
    return value;
}

}  // namespace

std::map<std::int64_t, std::string> bookFormulas(const db::Table& book) {
    std::map<std::int64_t, std::string> formulas;
    for (const db::Record& entry : book.fetch({.order = "nstr"}))
        formulas.try_emplace(rowCode(entry), std::string(entry["formula"].text()));
    return formulas;
}

formula::RunResult computeStatement(const StatementDecl& decl, db::Table& table,
                                    std::vector<db::Record>& rows,
                                    const std::map<std::int64_t, std::string>& formulas) {
    std::ranges::stable_sort(rows, {}, rowCode);
    // The rows carry the book's formula of a computed line and none otherwise.
    for (db::Record& row : rows) {
        const auto found = formulas.find(rowCode(row));
        const bool computed = found != formulas.end() && isComputed(decl, found->second);
        row["formula"] = computed ? found->second : std::string();
    }
    const std::vector<db::Record> stored = rows;
    std::vector<std::vector<db::Record>> parts{std::move(rows)};
    formula::RunResult result = formula::computeFormulas(binderOf(&table), parts);
    rows = std::move(parts.front());
    std::set<std::int64_t> failed;
    for (const formula::FormulaFailure& f : result.failures) failed.insert(f.row);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t code = rowCode(rows[i]);
        if (rows[i]["formula"].text().empty() || failed.count(code) != 0) continue;
        for (const char* field : {kNowField, kPreviousField}) {
            if (stored[i][field].decimal().isCross()) continue;
            rows[i][field] = bySign(decl, code, rows[i][field].decimal());
        }
    }
    return result;
}

formula::RunResult totalStatement(const StatementDecl& decl, db::Table& table,
                                  const framework::report::ReportCondition& condition,
                                  const db::Table& book) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    const std::vector<db::Record> stored = rows;
    formula::RunResult result = computeStatement(decl, table, rows, bookFormulas(book));
    db::Transaction tx(table.container());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto before =
            std::ranges::find_if(stored, [&](const db::Record& r) { return r.recno() == rows[i].recno(); });
        db::FieldValues changed;
        for (const char* field : {kNowField, kPreviousField})
            if (!(before->at(before->layout().at(field)) == rows[i][field]))
                changed.emplace_back(field, rows[i][field]);
        if (!changed.empty()) table.update(rows[i].recno(), changed);
    }
    tx.commit();
    return result;
}

}  // namespace pelt::reports::self_supporting
