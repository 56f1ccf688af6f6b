/*
 * Runs the balance report form on top of ReportForm: opening, adding and removing rows, totals,
 * rounding, carry-over and consolidation. The row and group books are read once at construction,
 * while the report's rows are fetched anew for each operation. Operations that change figures
 * mostly follow one path: fetch the rows, alter them in memory, and write them back through
 * store() in one transaction. The constructor sets the report's identity, and open() must follow
 * it to set the two summing flags.
 */
#include "reports/balance/balance_form.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/subordinate_holdings.h"
#include "framework/report/cells.h"
#include "framework/rowbook/grouped_book.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/balance/balance_merge.h"
#include "reports/balance/balance_totals.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

namespace {

using framework::report::amountOf;
using framework::report::CompareOp;
using framework::report::ReportCondition;

constexpr const char* kTotalsTitle = "Суммирование";

}  // namespace

// A blank code gives -1, the whole institution, for kind 1 and -9, no programme, for the other
// kinds. Text that is not wholly a number gives nullopt, which the constructor turns into an
// exception.
std::optional<std::int64_t> openingKpk(const BalanceOpening& opening) {
    const auto first = opening.kpk.find_first_not_of(' ');
    if (first == std::string::npos) return opening.kind == 1 ? -1 : -9;
    // from_chars does not skip leading blanks, so they are cut off first.
    const std::string text = opening.kpk.substr(first, opening.kpk.find_last_not_of(' ') - first + 1);
    std::int64_t kpk = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kpk);
    // from_chars stops quietly at the first foreign character: "2201x" would pass as 2201 without
    // the check of `end`. A number too large for 64 bits is caught by the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return kpk;
}

framework::report::ReportFormDecl BalanceForm::declaration() {
    return {.formName = "balance2",
            .vuz_name = "balance",
            .m = framework::report::RowMode::Grouped,
            .is_send_to_k = true};
}

// Changes made to the row or group book after this point are not seen by this form, since `books_`
// is a copy in memory.
BalanceForm::BalanceForm(const BalanceOpening& opening, BalanceTables tables,
                         framework::report::ReportEnv env, bool balKpk)
    : ReportForm(declaration(), {.report = tables.balance, .zachto = tables.zachto}, std::move(env)),
      tables_(tables),
      books_(BalanceBooks::read(tables.rowBook, tables.groups)),
      balKpk_(balKpk) {
    const auto kpk = openingKpk(opening);
    if (!kpk) throw std::invalid_argument(fmt::format("КПК «{}» не є числом.", opening.kpk));
    identity().ddate = opening.date;
    identity().nkpk = *kpk;
    identity().naditp = opening.kind;
}

void BalanceForm::open() {
    // The condition and rows are ready only after setUp(), so the flags are worked out after it.
    setUp();
    const std::vector<db::Record> shown = rows();
    l_uorg_sum = !shown.empty() && shown.front()["is_sum"].logical();
    // For kind 1 the sum over all programmes also needs `balKpk_`; for the other kinds KPK -1 is
    // enough.
    l_sum_for_all_kpk = identity().nkpk == -1 && (balKpk_ || identity().naditp != 1);
}

std::vector<db::Record> BalanceForm::rows() const {
    return table().fetch(condition().toQuery(table().decl(), "nord"));
}

// Null both when the row's book entry is not found and when that entry's group is not found; the
// callers handle null.
const BookGroup* BalanceForm::groupOf(const db::Record& row) const {
    const BookRow* book = bookRowOf(row);
    return book == nullptr ? nullptr : books_.group(book->groupKey);
}

BalanceLabels BalanceForm::refreshinfo(const db::Record* current) const {
    BalanceLabels labels;
    const std::int64_t kpk = identity().nkpk;
    labels.kpk = kpk == -1 ? "По всем" : kpk == -9 ? "" : std::to_string(kpk);
    if (current == nullptr) return labels;
    const BookRow* book = bookRowOf(*current);
    const BookGroup* group = groupOf(*current);
    // A row without a group is captioned as kind 0, with the missing names left empty.
    labels.row =
        fmt::format("{} :: {} :: {}", framework::rowbook::sideCaption(group == nullptr ? 0 : group->kind),
                    group == nullptr ? "" : group->name, book == nullptr ? "" : book->name);
    if (book != nullptr && !book->isGroup) labels.number = std::to_string(book->nstr);
    return labels;
}

RowPaint BalanceForm::paintOf(const db::Record& row) const {
    const BookRow* book = bookRowOf(row);
    // Tested before the group's kind, so a heading row is painted as a heading on the liability
    // side too.
    if (book != nullptr && book->isGroup) return RowPaint::Group;
    const BookGroup* group = groupOf(row);
    return group != nullptr && group->kind == 1 ? RowPaint::Liability : RowPaint::Plain;
}

// Rows flagged is_del do not count, so a row removed from the report can be added again.
bool BalanceForm::ispkeyinotc(std::string_view bookKey) const {
    for (const db::Record& r : rows())
        if (r["p_bal_spr"].text() == bookKey && !r["is_del"].logical()) return true;
    return false;
}

// Adds only what is absent, so a second run right after the first adds nothing. Each new row takes
// its place in the report from the book's row number, copied into `nord`.
int BalanceForm::addList() {
    int added = 0;
    db::Transaction tx(table().container());
    for (const BookRow* book : books_.rowsOfKind(identity().naditp)) {
        if (ispkeyinotc(book->key)) continue;
        table().insert({{"p_bal_spr", book->key},
                        {"datvz", db::DateText{text::toStorageText(identity().ddate)}},
                        {"p_adi_tp", identity().naditp},
                        {"nord", book->nstr},
                        {"kpk", identity().nkpk},
                        {"lbold", book->bold}});
        ++added;
    }
    tx.commit();
    return added;
}

bool BalanceForm::removeRow(std::int64_t recno) {
    if (rows().empty()) return false;
    db::Transaction tx(table().container());
    // The row gets the is_del flag as well as the deletion mark: ispkeyinotc() tests the flag. The
    // caller passes the record number of a row of this report; only an empty report is refused
    // here.
    table().update(recno, {{"is_del", true}});
    table().markDeleted(recno);
    tx.commit();
    return true;
}

bool BalanceForm::removeAll() {
    const std::vector<db::Record> shown = rows();
    if (shown.empty()) return false;
    db::Transaction tx(table().container());
    for (const db::Record& r : shown) {
        table().update(r.recno(), {{"is_del", true}});
        table().markDeleted(r.recno());
    }
    tx.commit();
    // With its rows gone, the report no longer holds a sum of subordinates.
    l_uorg_sum = false;
    return true;
}

void BalanceForm::store(const std::vector<db::Record>& changed) const {
    db::Transaction tx(table().container());
    for (const db::Record& r : changed) table().update(r);
    tx.commit();
}

framework::formula::RunResult BalanceForm::dosum() {
    std::vector<db::Record> shown = rows();
    framework::formula::RunResult result = balanceTotals(shown, books_, table().decl());
    // Stored whatever the result says, so the totals that could be worked out are kept even when
    // there is a message for the user.
    store(shown);
    return result;
}

void BalanceForm::DoSum() {
    const framework::formula::RunResult result = dosum();
    if (const std::string text = result.message(); !text.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, kTotalsTitle, text);
}

// Runs the totals on a copy and compares, writing nothing. The comparison goes by position, so
// balanceTotals must leave the rows in their order; only `beg` and `endr` are compared.
bool BalanceForm::is_changed() const {
    const std::vector<db::Record> shown = rows();
    std::vector<db::Record> copy = shown;
    balanceTotals(copy, books_, table().decl());
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (const char* field : {"beg", "endr"})
            if (amountOf(shown[i][field]) != amountOf(copy[i][field])) return true;
    return false;
}

bool BalanceForm::remindToTotal() {
    // The question is put only when the totals would change something. True means that the totals
    // were run.
    if (!is_changed() || !shell::messages().ask(kTotalsTitle, "Забыли просуммировать!\nПросуммировать?"))
        return false;
    DoSum();
    return true;
}

void BalanceForm::do_sum_for_all_kpk() {
    std::vector<db::Record> shown = rows();
    if (shown.empty() || identity().nkpk != -1) return;
    ReportCondition taken;
    // Only codes above 0 are taken, so the report being filled, with KPK -1, does not add its own
    // figures to itself, and neither do rows with -9.
    taken.add("p_adi_tp", identity().naditp)
        .add("datvz", db::DateText{text::toStorageText(identity().ddate)})
        .add("kpk", 0, CompareOp::Gt);
    // Grouped by `nord`, which links the rows of different programmes: two programmes with `beg` 5
    // and 7 under the same number give 12.
    std::multimap<std::int64_t, db::Record> byOrder;
    for (db::Record& r : table().fetch(taken.toQuery(table().decl())))
        byOrder.emplace(framework::report::wholeOf(r["nord"]), std::move(r));
    for (db::Record& row : shown) {
        const auto [first, last] = byOrder.equal_range(framework::report::wholeOf(row["nord"]));
        for (const std::string_view field : kAmountFields) {
            // A crossed cell keeps its cross. Any other cell is overwritten, with 0 when no
            // programme has a row of that number.
            if (amountOf(row[field]).isCross()) continue;
            db::Decimal sum;
            for (auto it = first; it != last; ++it)
                sum += framework::report::summedAmountOf(it->second[field]);
            row[field] = sum;
        }
    }
    store(shown);
}

void BalanceForm::do_round(int decimals) {
    std::vector<db::Record> shown = rows();
    for (db::Record& row : shown)
        for (const char* field : {"beg", "endr"}) row[field] = amountOf(row[field]).rounded(decimals);
    store(shown);
}

void BalanceForm::do_div_1000() {
    std::vector<db::Record> shown = rows();
    for (db::Record& row : shown)
        for (const std::string_view field : kAmountFields) {
            const db::Decimal value = amountOf(row[field]);
            // 1234.56 becomes 1.23. Nothing records that the division was done, so a second run
            // divides again.
            if (!value.isCross()) row[field] = db::Decimal::divide(value, db::Decimal(1000), 2);
        }
    store(shown);
}

int BalanceForm::carryOver() {
    std::vector<db::Record> shown = rows();
    ReportCondition lastYear;
    // Looks for a report of the same kind and programme dated 31 December of the previous year:
    // any date in 2010 looks for 31.12.2009.
    lastYear.add("p_adi_tp", identity().naditp)
        .add("kpk", identity().nkpk)
        .add("datvz", db::DateText{text::toStorageText(text::Date{identity().ddate.year - 1, 12, 31})});
    std::vector<std::pair<std::int64_t, db::Record>> closing;
    // Closing rows whose key is not in the row book are passed over. The book row is looked up
    // before the record is moved from.
    for (db::Record& r : table().fetch(lastYear.toQuery(table().decl())))
        if (const BookRow* book = books_.row(r["p_bal_spr"].text()))
            closing.emplace_back(book->nstr, std::move(r));
    // Stable, so rows of equal number keep the order of the fetch; where two closing rows share a
    // key, the later one's `endr` remains in `beg`.
    std::stable_sort(closing.begin(), closing.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int taken = 0;
    // Rows are paired by their book key, not by `nord`. Rows without a partner keep their opening
    // balance.
    for (const auto& [nstr, old] : closing)
        for (db::Record& row : shown)
            if (row["p_bal_spr"].text() == old["p_bal_spr"].text()) {
                row["beg"] = amountOf(old["endr"]);
                ++taken;
            }
    store(shown);
    return taken;
}

bool BalanceForm::sumSubordinates(const framework::consolidation::OrgTree& tree, int op) {
    if (!sumSubordinateBalances(tree, table(), condition(), op)) return false;
    // Read back from the table only after a successful merge; on failure the flag keeps its former
    // value.
    l_uorg_sum = framework::consolidation::is_uorg_sum(table(), condition());
    return true;
}

void BalanceForm::do_sum_uorg(int op) {
    withCurrentTree("Консолідація", [&](const framework::consolidation::OrgTree& tree) {
        // When the tree has nothing to add, the user is told so and the report's own totals are
        // run instead. After a merge DoSum() is not called here.
        if (!framework::consolidation::addsNothing(tree, op, {{table().decl(), condition()}})) {
            sumSubordinates(tree, op);
            return;
        }
        framework::consolidation::sayNoSubordinateReport(identity().ddate, true);
        DoSum();
    });
}

}  // namespace pelt::reports::balance
