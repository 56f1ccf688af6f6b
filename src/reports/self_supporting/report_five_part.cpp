/*
 * Fills, totals and consolidates one part table of the report. A declaration names the table, its
 * book and its columns, and open must run first, because it sets the identity, header and
 * condition that the other methods select rows by. addList creates the rows from the book, DoSum
 * totals them, and the all-KPK and subordinate sums gather amounts from other reports. The
 * condition includes the header key, while the sums over other reports select by date and KPK,
 * since their rows belong to other headers.
 */
#include "reports/self_supporting/report_five_part.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

// Carried-up rows are merged by nstr, the same number that addList keeps from repeating within the
// report.
report::ReportFormDecl formDecl(const ReportFivePartDecl& d) {
    return {.formName = d.formName,
            .vuz_name = d.table,
            .m = report::RowMode::NumberedOneKpk,
            .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}}};
}

// Used for both filtering and inserting, so rows written by addList have the ddate text that the
// report's condition looks for.
db::DateText dateOf(const report::ReportIdentity& id) { return db::DateText{text::toStorageText(id.ddate)}; }

// The rows of the date and KPK, whatever their header.
report::ReportCondition dateAndKpk(const report::ReportIdentity& id) {
    report::ReportCondition condition;
    condition.add("ddate", dateOf(id)).add("kpk", id.nkpk);
    return condition;
}

// The row with the highest number is the total, so at least two rows are needed and a lone row is
// never overwritten. For rows 10, 20, 30 and 40 holding 5, -3, 7 and anything from 0 up, row 40
// becomes 12: cells that are zero or negative are left out of the sum.
void totalInto(db::Table& table, const report::ReportCondition& condition,
               const std::vector<std::string>& columns) {
    std::vector<db::Record> rows = table.fetch(condition.toQuery(table.decl()));
    if (rows.size() < 2) return;
    report::sortByRowNumber(rows);
    const std::int64_t last = rowCode(rows.back());
    std::map<std::string, db::Decimal> sums;
    const db::Record* total = nullptr;
    for (const db::Record& row : rows) {
        // Stops at the first row with the highest number, so neither the old total nor a duplicate
        // of that row enters the sums.
        if (rowCode(row) == last) {
            total = &row;
            break;
        }
        for (const std::string& column : columns)
            if (const db::Decimal cell = report::amountOf(row[column]); cell > db::Decimal(0))
                sums[column] += cell;
    }
    // A negative cell in the total row is kept as it stands. For the others, sums[column] makes an
    // entry even when no cell above was positive, so an outdated total is still replaced.
    db::FieldValues written;
    for (const std::string& column : columns)
        if (report::amountOf((*total)[column]) >= db::Decimal(0)) written.emplace_back(column, sums[column]);
    db::Transaction tx(table.container());
    table.update(total->recno(), written);
    tx.commit();
}

}  // namespace

const ReportFivePartDecl& reportFivePartOne() {
    static const ReportFivePartDecl decl{.formName = "g_1",
                                         .table = "g_1",
                                         .book = "g_1_spr",
                                         .caption = "Звіт №5 частина 1",
                                         .layout = "g1",
                                         .amounts = colColumns(3, 15),
                                         .printThrough = 80,
                                         .printedAlso = {90},
                                         .singles = {81, 82, 83, 84, 85}};
    return decl;
}

const ReportFivePartDecl& reportFivePartTwo() {
    static const ReportFivePartDecl decl{
        .formName = "g_2",
        .table = "g_2",
        .book = "g_2_spr",
        .caption = "Звіт №5 частина 2",
        .layout = "g2",
        .amounts = colColumns(3, 19),
        .printThrough = 260,
        .printedAlso = {},
        .singles = {261, 262, 263, 264, 265, 266, 267, 268, 269, 2641, 2651}};
    return decl;
}

// The part with a type book, from which rows take tp and tpname. It has one amount and no total
// row, and no row number can exceed its printThrough.
const ReportFivePartDecl& reportFivePartFive() {
    static const ReportFivePartDecl decl{.formName = "g5",
                                         .table = "g5",
                                         .book = "g5_spr",
                                         .caption = "Звіт №5 частина 5",
                                         .layout = "g5",
                                         .amounts = {"sum"},
                                         .totals = false,
                                         .printThrough = std::numeric_limits<std::int64_t>::max(),
                                         .printedAlso = {},
                                         .singles = {},
                                         .totalAmounts = {},
                                         .allKpkAmounts = {},
                                         .typeBook = "g5_tp"};
    return decl;
}

// Both ends are included: colColumns(3, 15) gives the thirteen names col3 to col15. A first above
// last gives an empty list.
std::vector<std::string> colColumns(int first, int last) {
    std::vector<std::string> columns;
    for (int c = first; c <= last; ++c) columns.push_back("col" + std::to_string(c));
    return columns;
}

const std::vector<std::string>& partAmounts(const ReportFivePartDecl& decl) { return decl.amounts; }

ReportFivePartForm::ReportFivePartForm(const ReportFivePartDecl& declaration, report::ReportTables tables,
                                       report::ReportEnv env, const db::Table& book, const db::Table* types)
    : ConsolidatingReportForm(formDecl(declaration), tables, std::move(env)),
      declaration_(declaration),
      book_(book),
      types_(types) {}

// The condition must be in place before the last two steps, as is_uorg_sum is given it to look up
// the report's rows. An nkpk of -1 marks the report over all KPKs, which needs its own
// initialisation.
void ReportFivePartForm::open(const PartIdentity& id) {
    setUp();
    identity() = id.report;
    header_ = id.header;
    report::ReportCondition condition;
    condition.add("g_vuz", header_).add("ddate", dateOf(id.report)).add("kpk", id.report.nkpk);
    setCondition(std::move(condition));
    if (id.report.nkpk == -1) init_sum_for_all_kpk();
    l_uorg_sum = consolidation::is_uorg_sum(table(), this->condition());
}

// The refused numbers and those already in the report start out in one set, and each book entry
// tries to join it. A number is therefore added at most once, even if the book repeats it: with 10
// present and a book of 10, 20, 20, one row is added. All inserts share a transaction, so a
// failure part way adds none.
int ReportFivePartForm::addList(const std::set<std::int64_t>& refused) {
    std::set<std::int64_t> present = refused;
    for (const db::Record& row : table().fetch(condition().toQuery(table().decl())))
        present.insert(rowCode(row));
    std::map<std::int64_t, std::string> typeNames;
    // try_emplace keeps the first name met for a code, matching partFiveTypeName when codes
    // repeat.
    if (types_ != nullptr)
        for (const db::Record& type : types_->fetch())
            typeNames.try_emplace(report::wholeOf(type["id"]), std::string(type["cname"].text()));
    int added = 0;
    db::Transaction tx(table().container());
    for (const db::Record& entry : book_.fetch()) {
        if (!present.insert(rowCode(entry)).second) continue;
        db::FieldValues values{{"g_vuz", header_}, {"ddate", dateOf(identity())}, {"kpk", identity().nkpk},
                               {"p_adi_tp", 2},    {"nstr", rowCode(entry)},      {"cname", entry["cname"]}};
        if (types_ != nullptr) {
            // An entry whose type is not found is still added, with tp 0 and an empty tpname.
            const auto type = typeNames.find(report::wholeOf(entry["tp"]));
            values.emplace_back("tp", type == typeNames.end() ? 0 : type->first);
            values.emplace_back("tpname", type == typeNames.end() ? std::string() : type->second);
        }
        table().insert(values);
        ++added;
    }
    tx.commit();
    return added;
}

void ReportFivePartForm::DoSum() { DoSumOver(table(), condition()); }

// Takes the table and condition as arguments so the same totalling can run over rows other than
// the form's own. Without explicit totalAmounts, every amount column is totalled.
void ReportFivePartForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    if (!declaration_.totals) return;
    totalInto(table, condition,
              declaration_.totalAmounts.empty() ? declaration_.amounts : declaration_.totalAmounts);
}

// Sources are the date's rows with kpk above 0, under whatever header. That bound keeps the
// all-KPK report, stored under -1, from being added into itself. A report without rows is left
// alone, so its list has to be added beforehand.
void ReportFivePartForm::do_sum_for_all_kpk() {
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    report::ReportCondition programmes;
    programmes.add("ddate", dateOf(identity())).add("kpk", 0, report::CompareOp::Gt);
    report::sumByRowNumber(
        table(), condition(), table().fetch(programmes.toQuery(table().decl())),
        declaration_.allKpkAmounts.empty() ? declaration_.amounts : declaration_.allKpkAmounts, true);
}

// Covers every amount column, including those the totals leave out. The total row is rounded like
// the others and not summed again, so call DoSum afterwards if it must equal the rounded rows.
void ReportFivePartForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), partAmounts(declaration_), decimals);
}

void ReportFivePartForm::do_div_1000() {
    report::divideColumnsBy1000(table(), condition(), partAmounts(declaration_));
}

// An empty report is listed from the book first so the subordinates' amounts have rows to land in.
// ReportFivePages does its own listing, to respect the other pages, and calls sumSubordinates
// instead.
void ReportFivePartForm::do_sum_uorg(int op) {
    if (table().count(condition().toQuery(table().decl())) == 0) addList();
    ConsolidatingReportForm::do_sum_uorg(op);
}

// Leaves out g_vuz, which holds this report's own header key and would not select rows filed under
// another header.
std::optional<report::ReportCondition> ReportFivePartForm::uorg_condition() const {
    return dateAndKpk(identity());
}

consolidation::RowMerge ReportFivePartForm::do_uorg_sum_repl(const db::Layout& target,
                                                             const db::Layout& source) const {
    return consolidation::onePerReportRow(ConsolidatingReportForm::do_uorg_sum_repl(target, source));
}

// Subordinates are summed over all amounts, not the narrower totalAmounts or allKpkAmounts: col7
// of g4_1 is included here though the all-KPK sum skips it.
std::vector<std::string> ReportFivePartForm::uorg_sum_fields() const { return partAmounts(declaration_); }

}  // namespace pelt::reports::self_supporting
