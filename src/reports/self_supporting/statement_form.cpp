/*
 * Runs one statement report on top of the consolidating base form. Opening fixes the identity and
 * the row condition, and the later operations work through that condition. Rows come from the row
 * book, totals are delegated to totalStatement, and the KPK sum, rounding and division act on the
 * same two amount columns. The declaration, book and types are held by reference or pointer, so
 * they must outlive the form.
 */
#include "reports/self_supporting/statement_form.h"

#include <array>
#include <map>
#include <set>

#include "framework/consolidation/consolidation.h"
#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/self_supporting/report_tables.h"
#include "reports/self_supporting/statement_totals.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

// The amount columns handed to the KPK sum, rounding and division; uorg_sum_fields names the same
// pair for the subordinates' sum.
const std::array<std::string, 2> kAmounts = {kNowField, kPreviousField};

report::ReportFormDecl formDecl(const StatementDecl& d) {
    return {.formName = d.formName,
            .vuz_name = d.table,
            .m = report::RowMode::Fixed,
            .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"nstr"}}};
}

}  // namespace

StatementForm::StatementForm(const StatementDecl& declaration, report::ReportTables tables,
                             report::ReportEnv env, const db::Table& book, const db::Table* types)
    : ConsolidatingReportForm(formDecl(declaration), tables, std::move(env)),
      declaration_(declaration),
      book_(book),
      types_(types) {}

// The order matters: the condition is built from the identity, and the subordinates flag is read
// through the condition just set. A KPK of -1 stands for all KPKs and brings the extra
// initialisation.
void StatementForm::open(const report::ReportIdentity& id) {
    setUp();
    identity() = id;
    setCondition(reportRows(id));
    if (id.nkpk == -1) init_sum_for_all_kpk();
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

// Starts from the codes already in the report and walks the book, inserting what is missing.
// Existing rows are only read, so a second call with an unchanged book adds nothing and gives 0.
int StatementForm::addList() {
    std::set<std::int64_t> present;
    for (const db::Record& row : table().fetch(condition().toQuery(table().decl())))
        present.insert(rowCode(row));
    // Maps a type's key to its name, because the report row stores the name while the book entry
    // stores the key. On a duplicate key the first name stays; without a types table the map is
    // empty.
    std::map<std::string, std::string> typeNames;
    if (types_ != nullptr)
        for (const db::Record& t : types_->fetch())
            typeNames.try_emplace(std::string(t["pkey"].text()), std::string(t["cname"].text()));
    // Asks the table itself whether it has the type column, since naming "tp" in an insert makes
    // sense only where the column is declared.
    const bool withType = table().decl().find("tp") != nullptr;
    const report::ReportIdentity& id = identity();
    int added = 0;
    db::Transaction tx(table().container());
    for (const db::Record& entry : book_.fetch()) {
        const std::int64_t code = rowCode(entry);
        // The insert both tests and records the code, so a code repeated in the book is added
        // once. With 50 in the report and 50, 55, 55 in the book, one row 55 is added.
        if (!present.insert(code).second) continue;
        db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                  {"p_adi_tp", id.naditp},
                                  {"kpk", id.nkpk},
                                  {"nstr", code},
                                  {"cname", entry["cname"]},
                                  {"formula", entry["formula"]},
                                  {kNowField, db::Decimal()},
                                  {kPreviousField, db::Decimal()},
                                  {"is_sum", false}};
        if (withType) {
            const auto type = typeNames.find(std::string(entry["tp"].text()));
            // An unknown type key gives an empty name and the row is still added.
            values.emplace_back("tp", type == typeNames.end() ? std::string() : type->second);
        }
        table().insert(values);
        ++added;
    }
    // Committed after the whole loop, so the added lines go in together.
    tx.commit();
    return added;
}

framework::formula::RunResult StatementForm::dosum() {
    return totalStatement(declaration_, table(), condition(), book_);
}

void StatementForm::DoSum() {
    if (const std::string text = dosum().message(); !text.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", text);
}

// Totals another table under its own condition with this form's declaration and book. The result
// is dropped, so formulas that fail here show no message, unlike DoSum.
void StatementForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    totalStatement(declaration_, table, condition, book_);
}

void StatementForm::do_sum_uorg(int op) {
    // Counts under the report's condition, so rows of other reports in the same table do not
    // prevent the listing.
    if (table().count(condition().toQuery(table().decl())) == 0) addList();
    ConsolidatingReportForm::do_sum_uorg(op);
}

void StatementForm::do_sum_for_all_kpk() { report::_do_sum_for_all_kpk(*this, kAmounts); }

void StatementForm::do_round(int decimals) { report::roundColumns(table(), condition(), kAmounts, decimals); }

void StatementForm::do_div_1000() { report::divideColumnsBy1000(table(), condition(), kAmounts); }

report::InfoLabels StatementForm::refreshinfo(const db::Record* current, const report::InfoLabels&) const {
    if (current == nullptr) return {};
    std::string name(text::trimBlanks((*current)["cname"].text()));
    // Depends on the declaration and not on the row: with a blank type the label still begins with
    // " :: ".
    if (!declaration_.typeBook.empty())
        name = std::string(text::trimBlanks((*current)["tp"].text())) + " :: " + name;
    return {.code = {},
            .kpk = report::kpkLabel(identity().nkpk),
            .name = std::move(name),
            .row = std::to_string(rowCode(*current))};
}

std::vector<std::string> StatementForm::uorg_sum_fields() const { return {kNowField, kPreviousField}; }

}  // namespace pelt::reports::self_supporting
