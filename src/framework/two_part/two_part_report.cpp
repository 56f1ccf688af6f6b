/*
 * Runs two part forms, each over its own table, as one report. Most commands loop over both parts,
 * and totals asked of either form come back through a callback to DoSum, which passes the whole
 * report to one function. open has to run before the row commands, because it sets the identity
 * that inserted rows and the search for last year's report use. Transactions are opened on the
 * first part's container yet cover both tables, so the two must share it.
 */
#include "framework/two_part/two_part_report.h"

#include <set>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "framework/rowbook/book_formulas.h"
#include "framework/two_part/closing_carry.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

namespace pelt::framework::two_part {

namespace {

// Shared by row insertion, formula refresh and the emptiness test, so that they agree on which
// rows belong to the part.
db::Query reportRows(const PartForm& part) { return part.condition().toQuery(part.table().decl(), "nstr"); }

}  // namespace

// No range is set here; insertBookRows picks each part's rows out of the full list.
std::vector<db::Record> unmarkedBookRows(const db::Table& book) { return book.fetch({.order = "nstr"}); }

void insertBookRows(const std::vector<db::Record>& book, PartForm& part) {
    std::set<std::int64_t> present;
    for (const db::Record& r : part.table().fetch(reportRows(part)))
        present.insert(report::wholeOf(r["nstr"]));
    const report::ReportIdentity& id = part.identity();
    for (const db::Record& row : book) {
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        // The insert both tests and records: a row already in the report is skipped, and a number
        // repeated in the book goes in once, from its first row. A second run therefore adds
        // nothing.
        if (!part.part().takes(nstr) || !present.insert(nstr).second) continue;
        part.table().insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                            {"kpk", id.nkpk},
                                            {"p_adi_tp", id.naditp},
                                            {"nstr", nstr},
                                            {"cname", row["cname"]},
                                            {"formula", row["formula"]},
                                            {"formula2", row["formula2"]}});
    }
}

TwoPartReport::TwoPartReport(std::array<PartDecl, 2> parts, TwoPartTables tables, report::ReportEnv env,
                             Totals totals)
    : book_(tables.book), totals_(std::move(totals)) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The callback captures `this`, so the report must stay at one address while its forms
        // live. env is copied because the second form needs it too, and tables.parts[i] must not
        // be null.
        parts_[i] = std::make_unique<PartForm>(
            std::move(parts[i]), report::ReportTables{.report = *tables.parts[i], .zachto = tables.zachto},
            env, [this] { DoSum(); });
    }
}

void TwoPartReport::open(const report::ReportIdentity& id) {
    for (auto& part : parts_) {
        // Set before setUp, so that setUp runs with the new identity.
        part->identity() = id;
        part->setUp();
        part->l_sum_for_all_kpk = false;
    }
    parts_[0]->l_uorg_sum = consolidation::is_uorg_sum(parts_[0]->table(), parts_[0]->condition());
}

void TwoPartReport::insertList() {
    // Read once, as both parts draw on the same book.
    const std::vector<db::Record> book = unmarkedBookRows(book_);
    db::Transaction tx(parts_[0]->table().container());
    for (auto& part : parts_) insertBookRows(book, *part);
    tx.commit();
}

void TwoPartReport::takeFormulas(std::int64_t lastRow) {
    db::Transaction tx(parts_[0]->table().container());
    for (std::size_t i = 0; i < parts_.size(); ++i) refreshFormulas(i, lastRow);
    tx.commit();
    // Comes after the commit, so an exception while copying or committing skips the message.
    shell::messages().show(shell::MessageIcon::Information, "Сообщение", kFormulasTaken);
}

void TwoPartReport::refreshFormulas(std::size_t index, std::int64_t lastRow) {
    // at throws std::out_of_range for an index past the last part.
    PartForm& part = *parts_.at(index);
    rowbook::copyBookFormulas(book_, part.table(), reportRows(part), lastRow);
}

void TwoPartReport::carryOpening(std::size_t index, std::string_view from, std::string_view into) {
    PartForm& part = *parts_.at(index);
    // Source and target are rows of the same table, told apart by the two conditions.
    carryClosing(part.table(), part.condition(), lastYearsReport(part.identity(), part.table().decl()), from,
                 into);
}

void TwoPartReport::DoSum() {
    if (totals_) totals_(*this);
}

void TwoPartReport::doRound(int decimals) {
    for (auto& part : parts_) part->do_round(decimals);
}

void TwoPartReport::doDiv1000() {
    for (auto& part : parts_) part->do_div_1000();
}

void TwoPartReport::setNull() {
    for (auto& part : parts_) part->set_null();
}

void TwoPartReport::doSumUorg(int op) {
    // An empty part gets its book rows before anything is added up. insertList works on both
    // parts, but gives the other one only the numbers it lacks, and commits on its own before the
    // transaction below.
    for (auto& part : parts_)
        if (part->table().count(reportRows(*part)) == 0) insertList();
    // Both parts go into one list, so the question whether there is anything to add is answered
    // for the whole report.
    std::vector<consolidation::HeldReport> held;
    for (auto& part : parts_) held.push_back({part->table().decl(), part->condition()});
    bool nothingToAdd = false;
    {
        // One transaction over both parts: a part refused leaves the other as it was too.
        db::Transaction tx(parts_[0]->table().container());
        // The order of the two tests matters: the callback sets nothingToAdd, so the flag is read
        // only after withTree has run. When withTree gives false or there is nothing to add, tx
        // leaves its scope without a commit.
        if (parts_[0]->withTree([&](const consolidation::OrgTree& tree) {
                nothingToAdd = consolidation::addsNothing(tree, op, held);
                if (!nothingToAdd)
                    for (auto& part : parts_) part->sumSubordinates(tree, op);
            }) &&
            !nothingToAdd)
            tx.commit();
    }
    // The message and the totals wait until the transaction's scope has ended. If withTree fails
    // before its callback runs, the flag is still false and this step is passed over.
    if (nothingToAdd) {
        consolidation::sayNoSubordinateReport(parts_[0]->identity().ddate, true);
        DoSum();
    }
    // Worked out anew from the tables whatever the outcome above.
    for (auto& part : parts_) part->l_uorg_sum = consolidation::is_uorg_sum(part->table(), part->condition());
}

void TwoPartReport::deleteRows(std::array<std::optional<std::int64_t>, 2> current) {
    // A part without a current row is left alone.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (current[i]) parts_[i]->deleteRow(*current[i]);
}

void TwoPartReport::deleteAll() {
    for (auto& part : parts_) part->deleteAll();
}

bool TwoPartReport::close(shell::menu::ToolbarSwitches& switches) {
    // Asked once, before either part closes, and given to both, so they close with the same
    // answer.
    const bool carried = changed();
    for (auto& part : parts_) part->is_save = carried;
    // The second part is closed whatever the first one answers; the first one's answer is
    // returned.
    const bool check = parts_[0]->close(switches);
    parts_[1]->close(switches);
    return check;
}

void TwoPartReport::copyColumn(std::size_t page, std::string_view source, bool editable,
                               shell::menu::ToolbarSwitches& switches) {
    // `page` is the part's index, counted from 0.
    report::docopycolbuf(*parts_.at(page), source, editable, switches);
}

bool TwoPartReport::pasteColumn(std::size_t page, std::string_view target) {
    return report::docopycolto(*parts_.at(page), target);
}

}  // namespace pelt::framework::two_part
