// Rows of the report inserted from the row book zachto or from the annual estimate.
#include <array>

#include "framework/report/cells.h"
#include "framework/report/report_form.h"
#include "framework/report/row_lookup.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

namespace pelt::framework::report {
namespace {

// The fields a single inserted row takes, by row mode.
struct InsertFields {
    // budgetAndPeriod covers d_m and m_k. byNumber chooses the duplicate test: by row number when
    // true, by kekv when false.
    bool kekv, nstr, kpk, budgetAndPeriod, byNumber;
};

// Indexed by the numeric value of RowMode, so the entries must keep the enum's order; insert_row
// turns away modes above 4 before indexing.
constexpr std::array<InsertFields, 5> kInsertFields = {{
    {.kekv = true, .nstr = true, .kpk = true, .budgetAndPeriod = true, .byNumber = true},     // 0
    {.kekv = true, .nstr = false, .kpk = true, .budgetAndPeriod = true, .byNumber = false},   // 1
    {.kekv = false, .nstr = true, .kpk = false, .budgetAndPeriod = false, .byNumber = true},  // 2
    {.kekv = true, .nstr = false, .kpk = true, .budgetAndPeriod = false, .byNumber = false},  // 3
    {.kekv = false, .nstr = true, .kpk = true, .budgetAndPeriod = false, .byNumber = true},   // 4
}};

// Empty text and text of spaces alone are blank; a tab would count as content.
bool isBlank(const db::Value& v) {
    const std::string_view s = v.text();
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Keeps only the fields the table has.
db::FieldValues present(const db::TableDecl& decl, db::FieldValues values) {
    // Report tables differ in their columns, so callers list all the fields a mode may need and
    // those the table lacks drop out here.
    std::erase_if(values, [&](const auto& fv) { return decl.find(fv.first) == nullptr; });
    return values;
}

}  // namespace

bool ReportForm::insert_row(const RowPick& pick) {
    const int mode = static_cast<int>(decl_.m);
    if (mode > 4) return false;
    // Stands before the confirmation test so that the KPK chosen in a cancelled picker is kept
    // too; condition() follows the new value unless the form set its own.
    if (decl_.m == RowMode::KekvPerKpk && pick.kpk) id_.nkpk = *pick.kpk;
    if (!pick.confirmed) return false;
    ReportCondition byKey;
    byKey.add("pkey", pick.zachtoKey);
    const std::vector<db::Record> found = tables_.zachto.fetch(byKey.toQuery(tables_.zachto.decl()));
    // From here on the result is true even if nothing is inserted, as with an unknown key or a
    // duplicate: it reports the confirmation, not a new row.
    if (found.empty()) return true;
    const db::Record& book = found.front();
    const InsertFields& f = kInsertFields[static_cast<std::size_t>(mode)];
    const std::int64_t code = wholeOf(book["kekv"]);
    const std::int64_t nstr = wholeOf(book[decl_.c_str_name]);
    // Modes 0, 2 and 4 compare the row number within the report's condition; modes 1 and 3 compare
    // the code under the current KPK. In mode 0 one kekv may therefore stand under several row
    // numbers.
    if (f.byNumber ? IsStrInVuz(nstr, table(), condition()) : IsKekvInVuz(code, table(), id_.nkpk)) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Ввод данных",
                               f.byNumber ? "Введенная строка уже существует в отчете."
                                          : "Введенный вами кекв уже существует в отчете.");
        return true;
    }
    // A filled cnamem takes the place of cname in the inserted row; insert_list instead copies
    // both columns.
    const db::Value name = isBlank(book["cnamem"]) ? book["cname"] : book["cnamem"];
    db::FieldValues values = {{"cname", name},
                              {"lbold", book["lbold"]},
                              {"datvz", db::DateText{text::toStorageText(id_.ddate)}},
                              {"p_adi_tp", id_.naditp}};
    if (f.kekv) values.emplace_back("kekv", code);
    if (f.nstr) values.emplace_back("nstr", nstr);
    // Mode 2 normally writes no kpk, but a row of the all-programmes report needs -1 to match that
    // report's key.
    if (f.kpk || id_.nkpk == -1) values.emplace_back("kpk", id_.nkpk);
    if (f.budgetAndPeriod) {
        values.emplace_back("d_m", id_.dm);
        values.emplace_back("m_k", id_.mk);
    }
    // condition() keys these two tables by tp, so the new row must carry it to belong to the open
    // report.
    if (decl_.m == RowMode::NumberedKekv && (isTable("form41") || isTable("form42")))
        values.emplace_back("tp", id_.tp);
    table().insert(present(table().decl(), std::move(values)));
    return true;
}

void ReportForm::insert_list() {
    db::Table& t = table();
    // Only an empty report is filled, so a repeated call adds no second set of rows. The cross
    // marks at the end are placed either way.
    if (t.count(condition().toQuery(t.decl())) == 0) {
        const db::DateText date{text::toStorageText(id_.ddate)};
        db::Transaction tx(t.container());
        // This mode takes its rows from the annual estimate and not from the row book; without
        // koshto no row is inserted.
        if (decl_.m == RowMode::KekvPerKpk) {
            if (tables_.koshto != nullptr) {
                ReportCondition plan;
                // Picks the estimate lines of the report's type and year that have a code.
                plan.add("uid_adi_tp", id_.naditp).add("myear", id_.ddate.year).add("kekv", 0, CompareOp::Ne);
                // KPK 0 sets no limit: the estimate rows of all programmes come in, each with its
                // own kpk.
                if (id_.nkpk != 0) plan.add("kpk", id_.nkpk);
                for (const db::Record& r : tables_.koshto->fetch(plan.toQuery(tables_.koshto->decl())))
                    t.insert(present(
                        t.decl(),
                        {{"kekv", r["kekv"]}, {"kpk", r["kpk"]}, {"datvz", date}, {"p_adi_tp", id_.naditp}}));
            }
        } else if (!decl_.c_str_name.empty() &&
                   (decl_.m == RowMode::NumberedKekv || decl_.m == RowMode::Numbered ||
                    decl_.m == RowMode::NumberedOneKpk)) {
            // The column named by c_str_name both selects and numbers the rows: a book row holding
            // 120 there becomes nstr 120, one holding 0 is not part of this report.
            ReportCondition numbered;
            numbered.add(decl_.c_str_name, 0, CompareOp::Ne);
            for (const db::Record& book : tables_.zachto.fetch(numbered.toQuery(tables_.zachto.decl()))) {
                const std::int64_t nstr = wholeOf(book[decl_.c_str_name]);
                db::FieldValues values = {{"cname", book["cname"]},
                                          {"cnamem", book["cnamem"]},
                                          {"nstr", nstr},
                                          {"datvz", date},
                                          {"p_adi_tp", id_.naditp}};
                if (decl_.m == RowMode::NumberedKekv) {
                    values.insert(values.end(), {{"kekv", book["kekv"]},
                                                 {"lbold", book["lbold"]},
                                                 {"kpk", id_.nkpk},
                                                 {"m_k", id_.mk},
                                                 {"d_m", id_.dm},
                                                 {"oderg", id_.oderg},
                                                 {"tp", id_.tp}});
                } else {
                    // The report was empty at the start, so a match comes from an earlier turn of
                    // this loop: of two book rows with one number the first wins. The NumberedKekv
                    // branch above has no such test and inserts both.
                    if (IsStrInVuz(nstr, t, condition())) continue;
                    // The all-programme report's rows carry its KPK at once, not from the next opening.
                    if (decl_.m == RowMode::Numbered && id_.nkpk == -1) values.emplace_back("kpk", -1);
                    if (decl_.m == RowMode::NumberedOneKpk) {
                        values.emplace_back("kpk", id_.nkpk);
                        values.emplace_back("d_m", id_.dm);
                    }
                }
                t.insert(present(t.decl(), std::move(values)));
            }
        }
        tx.commit();
    }
    do_corr_for_x();
}

// Reads the whole table without condition(), so rows of other dates and programmes count as well.
// Starting from 0 means negative numbers cannot win: 10, 30 and 20 give 30.
std::int64_t ReportForm::getmaxstr() const {
    std::int64_t best = 0;
    db::Cursor rows = table().select();
    while (rows.next()) best = std::max(best, wholeOf(rows.record()["nstr"]));
    return best;
}

}  // namespace pelt::framework::report
