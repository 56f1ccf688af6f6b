/*
 * Runs one report window from set-up to closing. setUp prepares the table, the button state and
 * the cross-mark rules; condition() then supplies the filter that the deletions, the correction
 * and the closing share. Derived forms join in through virtual hooks such as DoSum and DoCorrect.
 * The deletions raise is_save, and close() runs its consolidation hooks only when that flag is
 * set. setUp starts the buttons afresh, so init_sum_for_all_kpk has to come after it.
 */
#include "framework/report/report_form.h"

#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "framework/report/correct_parents.h"
#include "platform/db/names.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::framework::report {
namespace {

// Report tables whose forms show the check button; Form 1-m's m_1 is checked as a balance.
constexpr std::array<std::string_view, 13> kCheckedTables = {
    "form2",   "form2_v", "form41",  "form42",    "form43",  "form44", "form45",
    "form431", "form7kd", "form7km", "form7km_1", "balance", "m_1"};

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

}  // namespace

ReportForm::ReportForm(ReportFormDecl decl, ReportTables tables, ReportEnv env)
    : decl_(std::move(decl)), tables_(tables), env_(std::move(env)) {
    // Both flags are copied because they can change while the window lives (enable_tbr,
    // init_sum_for_all_kpk) and the declaration stays as given. They are read from decl_, since
    // the parameter has been moved from.
    l_set_null = decl_.l_set_null;
    l_sum_for_all_kpk = decl_.l_sum_for_all_kpk;
}

bool ReportForm::isTable(std::string_view name) const { return db::sameName(trimmed(decl_.vuz_name), name); }

// A condition given through setCondition replaces the key entirely: later changes to the identity
// then no longer affect which rows belong to the report.
ReportCondition ReportForm::condition() const {
    if (condition_) return *condition_;
    ReportKey key{.datvz = db::DateText{text::toStorageText(id_.ddate)},
                  .kpk = id_.nkpk,
                  .p_adi_tp = id_.naditp,
                  .d_m = id_.dm,
                  .m_k = id_.mk,
                  .oderg = id_.oderg,
                  .tp = {}};
    // Without a date the key gets an empty datvz instead of the storage text of an empty date.
    if (id_.ddate.isEmpty()) key.datvz = {};
    // Only these two tables have tp put into their key; for the others the identity's tp does not
    // narrow the rows.
    if (isTable("form41") || isTable("form42")) key.tp = id_.tp;
    return keyCondition(key, table().decl());
}

void ReportForm::setUp() {
    db::Table& t = table();
    if (t.decl().find("kpk") != nullptr) {
        ReportCondition zeroKpk;
        zeroKpk.add("kpk", 0);
        db::Transaction tx(t.container());
        // fetch hands back a finished vector, so changing kpk, the very field searched on, does
        // not disturb the loop.
        for (const db::Record& r : t.fetch(zeroKpk.toQuery(t.decl()))) t.update(r.recno(), {{"kpk", -1}});
        tx.commit();
    }
    // Back to the defaults first: a button that the switch below does not mention stays as
    // BaseButtons declares it.
    buttons_ = {};
    if (env_.gOrMBud == 1) buttons_.kpkCaption = "КФК";
    switch (decl_.m) {
        case RowMode::NumberedKekv:
        case RowMode::Numbered:
        case RowMode::NumberedOneKpk:
        case RowMode::Grouped:
            buttons_.correct = false;
            break;
        case RowMode::KekvOneKpk:
            buttons_.addList = false;
            break;
        case RowMode::Fixed:
            buttons_.correct = false;
            buttons_.insert = false;
            break;
        case RowMode::KekvPerKpk:
        case RowMode::SetByForm:
            break;
    }
    // The flag does more than show the button: close() also tests it before asking for the check
    // dialog.
    buttons_.uv = decl_.checks || std::any_of(kCheckedTables.begin(), kCheckedTables.end(),
                                              [&](std::string_view name) { return isTable(name); });
    // Loading needs both tables; when one is absent the rules stay as default-constructed.
    if (decl_.l_corr_for_x && tables_.vuzInfo != nullptr && tables_.corrForX != nullptr)
        crossRules_ = CrossMarkRules::load(*tables_.vuzInfo, *tables_.corrForX, trimmed(decl_.vuz_name));
}

void ReportForm::init_sum_for_all_kpk() {
    l_sum_for_all_kpk = true;
    buttons_.doSum = true;
    buttons_.correct = true;
}

std::string kpkLabel(std::int64_t kpk) { return kpk == -1 ? "По всем" : std::to_string(kpk); }

// Starts from the previous labels and overwrites what the row mode governs; without a current row
// all labels become empty. Columns differ between report tables, so each field is looked up first,
// and a missing one reads as 0 or as empty text.
InfoLabels ReportForm::refreshinfo(const db::Record* current, const InfoLabels& previous) const {
    if (current == nullptr) return {};
    InfoLabels out = previous;
    const db::Record& r = *current;
    const auto has = [&](std::string_view f) { return r.layout().find(f).has_value(); };
    const std::int64_t kekv = has("kekv") ? wholeOf(r["kekv"]) : 0;
    const std::int64_t kpk = has("kpk") ? wholeOf(r["kpk"]) : 0;
    const std::string name = has(decl_.nameLabel) ? trimmed(r[decl_.nameLabel].text()) : std::string();
    const std::string row = has("nstr") ? codeOf(r["nstr"]) : std::string();
    const std::string code = kekv == 0 ? "X" : std::to_string(kekv);
    const std::string kpkText = kpkLabel(kpk);
    switch (decl_.m) {
        case RowMode::NumberedKekv:
        case RowMode::KekvOneKpk:
            out = {code, kpkText, name, row};
            break;
        case RowMode::KekvPerKpk:
            // The name goes with rows of kpk 0. For example kekv 2210 with kpk 0 shows "2210", "X"
            // and the name, while kpk 5 shows "2210", "5" and no name.
            out = {code, kpk <= 0 ? "X" : std::to_string(kpk), kpk == 0 ? name : std::string(), row};
            break;
        case RowMode::Numbered:
            out.name = name;
            out.row = row;
            break;
        case RowMode::NumberedOneKpk:
            out.kpk = kpkText;
            out.name = name;
            out.row = row;
            break;
        case RowMode::Grouped:
            out.name = name;
            // A group row shows an empty row number even when its nstr is filled.
            out.row = has("is_group") && r["is_group"].logical() ? std::string() : row;
            break;
        case RowMode::Fixed:
        case RowMode::SetByForm:
            break;
    }
    return out;
}

bool ReportForm::do_corr_for_x_f(std::string_view field, std::int64_t nstr) const {
    return crossRules_.covers(field, nstr, id_.mk);
}

void ReportForm::do_corr_for_x() {
    // The qualification is needed: inside the class the plain name would find this member and hide
    // the free function.
    if (decl_.l_corr_for_x) report::do_corr_for_x(table(), condition(), crossRules_, id_.mk);
}

// An empty report returns false without a question. The recno is not compared with condition(), so
// the caller must pass a row of this report.
bool ReportForm::deleteRow(std::int64_t recno) {
    if (table().count(condition().toQuery(table().decl())) == 0) return false;
    if (!shell::messages().ask("Удаление", "Удалить?")) return false;
    table().markDeleted(recno);
    is_save = true;
    return true;
}

bool ReportForm::deleteAll() {
    // Set before the tests, so close() runs its consolidation steps even when the report was empty
    // or the user declined.
    is_save = true;
    const db::Query query = condition().toQuery(table().decl());
    if (table().count(query) == 0) return false;
    if (!shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) return false;
    table().markDeleted(query);
    // With the rows gone no subordinates' data is left in the report; with subordinates present,
    // enable_tbr then offers adding again instead of subtracting.
    l_uorg_sum = false;
    return true;
}

void ReportForm::correct() {
    if (table().count(condition().toQuery(table().decl())) == 0) return;
    // Gives a parent code its row number from the first book row with that kekv; 0 when the book
    // lacks the code or the form declares no number column.
    const auto rowNumber = [this](std::int64_t code) -> std::int64_t {
        ReportCondition byCode;
        byCode.add("kekv", code);
        const std::vector<db::Record> book = tables_.zachto.fetch(byCode.toQuery(tables_.zachto.decl()));
        return book.empty() || decl_.c_str_name.empty() ? 0 : wholeOf(book.front()[decl_.c_str_name]);
    };
    do_correct_m(4, table(), id_.naditp, condition(), rowNumber);
    // Runs after the parents are inserted, so the form's own correction already finds them in the
    // table.
    DoCorrect();
}

bool ReportForm::close(shell::menu::ToolbarSwitches& switches) {
    disable_tbr(switches);
    if (decl_.is_plus && table().decl().find("is_plus") != nullptr) {
        ReportCondition notTotalled = condition();
        // Narrows a copy of the report's condition to rows not yet totalled. The user is only
        // warned; closing goes on.
        notTotalled.add("is_plus", false);
        if (table().count(notTotalled.toQuery(table().decl())) > 0)
            shell::messages().show(shell::MessageIcon::Exclamation, "Предупреждение",
                                   "Были введены новые данные, а суммирование заново не сделано!\n"
                                   "Рекомендуется нажать на кнопку + в правом нижнем углу окна!");
    }
    if (is_save) {
        // An empty or missing setting is not "0", so the organisation sum is then skipped while
        // the parent's cross marks are still handled.
        if (env_.dcsNot == "0") do_sum_org_all();
        do_corr_for_x_parent();
    }
    if (trimmed(env_.formUv) == "1" && buttons_.uv) {
        // Totals are made before true is returned, so the check dialog starts on fresh sums; this
        // happens even when is_save is false.
        DoSum();
        return true;
    }
    return false;
}

}  // namespace pelt::framework::report
