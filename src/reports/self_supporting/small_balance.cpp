/*
 * Keeps the rows of one Form 1-m report in step with its row book and fills their two amounts.
 * Opening fixes the identity and the filter through which rows() reads the table, and listing,
 * totalling and rounding then work on what that filter selects. A row finds its book entry through
 * p_bal_spr and the entry its group through p_bal_type, so names, headings and formulas come from
 * the book. Amounts come from the book's formulas or, in the all-programmes report, from the sums
 * of the other reports.
 */
#include "reports/self_supporting/small_balance.h"

#include <array>
#include <map>
#include <set>

#include "framework/report/column_operations.h"
#include "framework/rowbook/grouped_book.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/self_supporting/two_column_totals.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;

// do_sum_for_all_kpk keeps its sums by index into this array, in a fixed pair, so a third column
// here would need a wider array there.
const std::array<std::string, 2> kAmounts = {"beg", "end"};
const TwoColumns kColumns{.rowField = "nord", .first = "beg", .second = "end"};

report::ReportFormDecl formDecl() {
    return {.formName = "m_1",
            .vuz_name = kSmallBalanceTable,
            .m = report::RowMode::Grouped,
            .is_send_to_k = true};
}

// Leading blanks are skipped first, so "s10+s20" is a formula, while "  +s10" and a blank text are
// not.
bool isRowFormula(std::string_view formula) {
    const auto first = formula.find_first_not_of(' ');
    return first != std::string_view::npos && formula[first] != '+';
}

}  // namespace

bool m_1_nstr(std::int64_t nstr) { return nstr == 32 || nstr == 350; }

SmallBalanceForm::SmallBalanceForm(report::ReportTables tables, report::ReportEnv env, const db::Table& book,
                                   const db::Table* groups)
    : ConsolidatingReportForm(formDecl(), tables, std::move(env)), book_(book), groups_(groups) {}

void SmallBalanceForm::open(const report::ReportIdentity& id) {
    setUp();
    identity() = id;
    report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", id.nkpk)
        .add("p_adi_tp", id.naditp);
    setCondition(std::move(condition));
    // KPK -1 is the all-programmes report. This step follows the setting of identity and condition
    // and precedes the reading of the rows, so that l_uorg_sum reflects the rows it leaves.
    if (id.nkpk == -1) init_sum_for_all_kpk();
    const std::vector<db::Record> shown = rows();
    // The first row's is_sum stands for the whole report; an empty report gives false.
    l_uorg_sum = !shown.empty() && shown.front()["is_sum"].logical();
}

std::vector<db::Record> SmallBalanceForm::rows() const {
    return table().fetch(condition().toQuery(table().decl(), "nord"));
}

std::optional<db::Record> SmallBalanceForm::entryOf(std::string_view key) const {
    for (const db::Record& entry :
         book_.fetch({.where = "pkey = :key", .params = {{"key", std::string(key), "pkey"}}}))
        return entry;
    return std::nullopt;
}

bool SmallBalanceForm::isHeading(const db::Record& row) const {
    const std::optional<db::Record> entry = entryOf(row["p_bal_spr"].text());
    return entry && (*entry)["is_group"].logical();
}

std::optional<db::Record> SmallBalanceForm::groupOf(std::string_view key) const {
    if (groups_ != nullptr)
        for (const db::Record& g :
             groups_->fetch({.where = "pkey = :key", .params = {{"key", std::string(key), "pkey"}}}))
            return g;
    return std::nullopt;
}

SmallBalanceForm::EntryNames SmallBalanceForm::namesOf(const db::Record& row) const {
    const std::optional<db::Record> entry = entryOf(row["p_bal_spr"].text());
    if (!entry) return {};
    // An entry without a group keeps side caption 1, "Пассив", and an empty group text; a group
    // that is found replaces both.
    EntryNames names{.side = framework::rowbook::sideCaption(1),
                     .group = {},
                     .name = std::string(text::trimBlanks((*entry)["cname"].text()))};
    if (const std::optional<db::Record> g = groupOf((*entry)["p_bal_type"].text())) {
        names.side =
            framework::rowbook::sideCaption(static_cast<int>((*g)["a_p"].decimal().rescaled(0).mantissa()));
        names.group = std::string(text::trimBlanks((*g)["ctype"].text()));
    }
    return names;
}

// The labels depend on what can be found: no current row gives none at all, a row whose entry is
// gone gives only the KPK, and a heading gives everything but the row code.
report::InfoLabels SmallBalanceForm::refreshinfo(const db::Record* current, const report::InfoLabels&) const {
    if (current == nullptr) return {};
    report::InfoLabels labels{.code = {}, .kpk = report::kpkLabel(identity().nkpk), .name = {}, .row = {}};
    const std::optional<db::Record> entry = entryOf((*current)["p_bal_spr"].text());
    if (!entry) return labels;
    const EntryNames names = namesOf(*current);
    labels.name = names.side + " :: " + names.group + " :: " + names.name;
    if (!isHeading(*current)) labels.row = std::to_string((*entry)["nstr"].decimal().rescaled(0).mantissa());
    return labels;
}

bool SmallBalanceForm::ispkeyinotc(std::string_view bookKey) const {
    for (const db::Record& row : rows())
        if (row["p_bal_spr"].text() == bookKey && !row["is_del"].logical()) return true;
    return false;
}

int SmallBalanceForm::addList() {
    std::set<std::string> present;
    // Only live rows count as present, so an entry whose sole row is marked deleted gets a fresh
    // one.
    for (const db::Record& row : rows())
        if (!row["is_del"].logical()) present.insert(std::string(row["p_bal_spr"].text()));
    const report::ReportIdentity& id = identity();
    int added = 0;
    db::Transaction tx(table().container());
    for (const db::Record& entry : book_.fetch({.order = "nstr"})) {
        if (entry["p_adi_tp"].decimal() != db::Decimal(id.naditp)) continue;
        // Inserting into the set both tests and records the key, so a key that occurs twice in the
        // book is still listed once.
        if (!present.insert(std::string(entry["pkey"].text())).second) continue;
        // nord copies the book's nstr, which puts the new row in its place in rows() and lets
        // do_sum_for_all_kpk match it with the other reports. The amounts start as zeros, not
        // crosses, so that sum can later overwrite them.
        table().insert(db::FieldValues{{"p_bal_spr", entry["pkey"]},
                                       {"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                       {"p_adi_tp", id.naditp},
                                       {"kpk", id.nkpk},
                                       {"nord", entry["nstr"]},
                                       {"beg", db::Decimal()},
                                       {"end", db::Decimal()},
                                       {"is_del", false},
                                       {"is_sum", false}});
        ++added;
    }
    tx.commit();
    return added;
}

framework::formula::RunResult SmallBalanceForm::dosum() {
    std::map<std::string, std::string> formulas;
    // The formulas are gathered once by pkey, which spares a query per row; of entries sharing a
    // key, the first one fetched counts.
    for (const db::Record& entry : book_.fetch())
        formulas.try_emplace(std::string(entry["pkey"].text()), std::string(entry["formula"].text()));
    std::vector<db::Record> shown = rows();
    const std::vector<db::Record> stored = shown;
    // An empty text marks a line as entered rather than computed; a row whose entry is gone is
    // treated the same way.
    const auto result = computeTwoColumns(table(), kColumns, shown, [&](const db::Record& row) {
        const auto found = formulas.find(std::string(row["p_bal_spr"].text()));
        return found != formulas.end() && isRowFormula(found->second) ? found->second : std::string();
    });
    writeTwoColumns(table(), kColumns, stored, shown);
    return result;
}

void SmallBalanceForm::DoSum() {
    if (const std::string text = dosum().message(); !text.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Підсумовування", text);
}

// The other reports are summed by nord before anything is written: beg 5 and 7 on nord 20 of two
// programmes give 12 here. Asking for a kpk above 0 keeps this report, stored under -1, out of its
// own sum.
void SmallBalanceForm::do_sum_for_all_kpk() {
    const report::ReportIdentity& id = identity();
    report::ReportCondition sources;
    sources.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("p_adi_tp", id.naditp)
        .add("kpk", 0, report::CompareOp::Gt);
    std::map<std::int64_t, std::array<db::Decimal, 2>> sums;
    for (const db::Record& r : table().fetch(sources.toQuery(table().decl()))) {
        auto& sum = sums[r["nord"].decimal().rescaled(0).mantissa()];
        for (std::size_t c = 0; c < kAmounts.size(); ++c)
            if (!r[kAmounts[c]].decimal().isCross()) sum[c] += r[kAmounts[c]].decimal();
    }
    db::Transaction tx(table().container());
    for (const db::Record& row : rows()) {
        const auto found = sums.find(row["nord"].decimal().rescaled(0).mantissa());
        db::FieldValues cells;
        // A crossed cell is left out of the update and keeps its cross; an uncrossed one with no
        // source row is set to zero, whatever it held. A row with both cells crossed is not
        // updated.
        for (std::size_t c = 0; c < kAmounts.size(); ++c)
            if (!row[kAmounts[c]].decimal().isCross())
                cells.emplace_back(kAmounts[c], found == sums.end() ? db::Decimal() : found->second[c]);
        if (!cells.empty()) table().update(row.recno(), cells);
    }
    tx.commit();
}

void SmallBalanceForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), kAmounts, decimals);
}

void SmallBalanceForm::do_div_1000() { report::divideColumnsBy1000(table(), condition(), kAmounts); }

}  // namespace pelt::reports::self_supporting
