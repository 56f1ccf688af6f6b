/*
 * Carries out the column commands of a report window: filling from the estimate, copying a column,
 * totalling over programmes and computing balances. The rows written are picked by a
 * ReportCondition, for the form's commands the form's own. Copying takes two calls that share the
 * form's copy buffer: docopycolbuf records the source column and docopycolto later reads it.
 * Totals pass through sumByRowNumber, which gets its source rows already fetched and so is not
 * affected by its own writes.
 */
#include "framework/report/column_commands.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "framework/report/closing_balance.h"
#include "framework/report/estimate_fill.h"
#include "framework/report/list_helpers.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_decl.h"

namespace pelt::framework::report {
namespace {

// The key of the report table's first vuz_info row, empty when it has none.
db::Value catalogueKey(const db::Table* vuzInfo, std::string_view table) {
    // A missing catalogue gives the same empty value as a table not found in it, and do_koshto
    // treats both alike.
    if (vuzInfo == nullptr) return {};
    db::Cursor rows = vuzInfo->select();
    while (rows.next()) {
        if (db::sameName(text::trimBlanks(rows.record()["c_tbl_name"].text()), text::trimBlanks(table)))
            return rows.record()["pkey"];
    }
    return {};
}

// "Колонку «…» заповнити з кошторису? Введені суми буде замінено: ..." with the first figures replaced.
std::string replaceQuestion(int n, const std::vector<ReplacedFigure>& replaced) {
    // The order ties command n to its button, whose tooltip serves as the column title; n runs
    // from 1 to 4, and `at` throws outside that.
    constexpr std::array<shell::menu::ToolbarButton, 4> kButtons = {
        shell::menu::ToolbarButton::cmd1, shell::menu::ToolbarButton::cmd2, shell::menu::ToolbarButton::cmd3,
        shell::menu::ToolbarButton::cmd4};
    // Keeps the question short: with 8 figures replaced, five are listed and a last line counts
    // the other 3.
    constexpr std::size_t kListed = 5;
    std::string text =
        fmt::format("Заповнити колонку «{}» з кошторису? Введені суми буде замінено:",
                    shell::menu::toolbarItem(kButtons.at(static_cast<std::size_t>(n - 1))).tooltip);
    for (std::size_t i = 0; i < std::min(replaced.size(), kListed); ++i) {
        const ReplacedFigure& r = replaced[i];
        text += fmt::format("\nрядок {}", r.nstr);
        // A row without a KEKV code shows its number alone.
        if (r.kekv != 0) text += fmt::format(" (КЕКВ {})", r.kekv);
        text += fmt::format(": {} → {}", r.was.toString(2), r.now.toString(2));
    }
    if (replaced.size() > kListed) text += fmt::format("\nі ще {} рядків", replaced.size() - kListed);
    return text;
}

}  // namespace

// `n` counts from 1 and picks both the target column and the kind of sum, so 2 means the second
// entry of c_koshto and EstimateSum::Plan. A form without that column, without an estimate table
// or without rows is left as it is, with no message.
void do_koshto(ReportForm& form, int n) {
    const std::string& column = form.decl().c_koshto.at(static_cast<std::size_t>(n - 1));
    const ReportTables& t = form.tables();
    if (column.empty() || t.koshto == nullptr) return;
    const ReportCondition condition = form.condition();
    if (t.report.count(condition.toQuery(t.report.decl())) == 0) return;
    // Parallel to c_koshto: reordering either one would put a different sum into a column. The
    // index is not checked here, so n must stay within 1 to 4.
    constexpr std::array<EstimateSum, 4> kSums = {EstimateSum::Approved, EstimateSum::Plan,
                                                  EstimateSum::Limits, EstimateSum::Remainder};
    // Looked up before anything is written, because the key is also passed on to identify the
    // report in the estimate.
    const db::Value key = catalogueKey(t.vuzInfo, form.decl().vuz_name);
    // The estimate is kept per catalogued report: an unlisted table has none, and nothing is written.
    if (text::trimBlanks(key.text()).empty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Кошторис",
                               "Звіту «" + form.decl().vuz_name +
                                   "» немає в каталозі звітів, тому його колонку з кошторису не заповнено.");
        return;
    }
    fillFromEstimate(t.report, condition, column, *t.koshto,
                     {.sum = kSums[static_cast<std::size_t>(n - 1)],
                      .month = form.identity().ddate.month,
                      .kind = form.identity().tp,
                      .f4Mat = form.env().f4Mat,
                      .reportKey = key},
                     [n](const std::vector<ReplacedFigure>& replaced) {
                         // The user's answer goes back to fillFromEstimate as the callback's
                         // result.
                         return shell::messages().ask("Кошторис", replaceQuestion(n, replaced));
                     });
}

// A column that is not editable clears the buffer instead of keeping the earlier source, so a
// following docopycolto returns false. The buffer is set before enable_tbr so that the toolbar is
// refreshed with the new state.
void docopycolbuf(ReportForm& form, std::string_view source, bool editable,
                  shell::menu::ToolbarSwitches& switches) {
    form.setCopyBuffer(editable ? std::string(source) : std::string());
    form.enable_tbr(switches);
}

bool docopycolto(ReportForm& form, std::string_view target) {
    if (form.c_f_buf_name().empty()) return false;
    const db::TableDecl& decl = form.table().decl();
    const db::FieldDecl* from = decl.find(just_field(form.c_f_buf_name()));
    const db::FieldDecl* to = decl.find(just_field(target));
    // Columns match when both exist in the table and have equal width; otherwise the user is told
    // and nothing is copied.
    if (from == nullptr || to == nullptr || from->width != to->width) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Копирование колонки",
                               "Невозможно скопировать колонку. Несовпадение типов.");
        return false;
    }
    do_copy_col(form.table(), from->name, to->name, form.condition());
    return true;
}

// Selects the programme rows that feed a total. Asking for kpk above 0 leaves out the total rows
// themselves, including those with kpk -1.
ReportCondition allKpkSources(const ReportIdentity& id, AllKpkSourceRule rule) {
    ReportCondition sources;
    sources.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("p_adi_tp", id.naditp)
        .add("kpk", 0, CompareOp::Gt)
        .add("d_m", id.dm)
        .add("m_k", id.mk);
    // For types above 3 the sources run across every oderg unless alwaysRecipients is set: type 2
    // adds up its own oderg, type 4 all of them.
    if (rule.alwaysRecipients || id.naditp <= 3) sources.add("oderg", id.oderg);
    if (rule.byMaterial) sources.add("tp", id.tp);
    return sources;
}

// Source rows are first added up by nstr, then each shown row takes the totals of its number.
// Sources of 5, a cross and 7 give 12. A crossed cell in the shown row keeps its mark, and two
// shown rows with the same number get the same totals.
void sumByRowNumber(db::Table& table, const ReportCondition& shown, const std::vector<db::Record>& sources,
                    std::span<const std::string> columns, bool missingAsZero) {
    std::map<std::int64_t, std::vector<db::Decimal>> sums;
    for (const db::Record& s : sources) {
        auto [at, added] = sums.try_emplace(wholeOf(s["nstr"]), columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!isCrossCell(s[columns[c]])) at->second[c] += amountOf(s[columns[c]]);
    }
    const std::vector<db::Decimal> zeros(columns.size());
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(shown.toQuery(table.decl()))) {
        const auto found = sums.find(wholeOf(row["nstr"]));
        // Without missingAsZero a row lacking sources keeps its old figures; with it, the shared
        // zeros are written instead.
        if (found == sums.end() && !missingAsZero) continue;
        const std::vector<db::Decimal>& values = found == sums.end() ? zeros : found->second;
        db::FieldValues changed;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!isCrossCell(row[columns[c]])) changed.emplace_back(columns[c], values[c]);
        if (!changed.empty()) table.update(row.recno(), changed);
    }
    tx.commit();
}

// Rows without sources are set to 0, so a total does not outlive the programme rows it was made
// from.
void _do_sum_for_all_kpk(ReportForm& form, std::span<const std::string> columns) {
    db::Table& table = form.table();
    sumByRowNumber(table, form.condition(), table.fetch(allKpkSources(form.identity()).toQuery(table.decl())),
                   columns, true);
}

// Writes a balance into each row the condition selects. Flag 43 ignores the passed field names and
// uses ostkr = ostn + finans - rasx - pzal, so 100, 50, 30 and 20 give 100. Other flags compute
// fRepl = f1 + f2 - f3.
void seterest(db::Table& table, const ReportCondition& condition, std::string_view f1, std::string_view f2,
              std::string_view f3, std::string_view fRepl, int flag, std::optional<std::string_view> f4) {
    BalanceFormula formula;
    if (flag == 43) {
        formula = {"ostkr", {{"ostn", 1}, {"finans", 1}, {"rasx", -1}, {"pzal", -1}}};
    } else {
        // The closing `true` makes a crossed term leave the row untouched, whereas under flag 43 a
        // crossed term counts as 0.
        formula = {
            std::string(fRepl), {{std::string(f1), 1}, {std::string(f2), 1}, {std::string(f3), -1}}, true};
        // Flag 2 adds a fourth term when f4 is given; without it the three-term formula stands.
        if (flag == 2 && f4) formula.terms.emplace_back(std::string(*f4), 1);
    }
    db::Transaction tx(table.container());
    // Rows for which balanceOf returns nothing are skipped, which preserves their cross marks.
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl())))
        if (const std::optional<db::Decimal> balance = balanceOf(row, formula))
            table.update(row.recno(), {{formula.target, *balance}});
    tx.commit();
}

}  // namespace pelt::framework::report
