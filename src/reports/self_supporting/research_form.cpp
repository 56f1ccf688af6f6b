/*
 * Runs a report kept in two tables, volumes and staff, whose rows come from the fixed lists below.
 * Opening sets the identity and one condition of date and KPK, which the later operations rely on,
 * so it must come first. Filling and clearing apply that condition to both tables, each in a
 * single transaction. The totals follow rules generated from the volume rows, while the all-KPK
 * sum reads the programmes' rows of the date and writes into the open report.
 */
#include "reports/self_supporting/research_form.h"

#include "framework/report/column_commands.h"
#include "framework/report/column_operations.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"
#include "reports/self_supporting/self_supporting_tables.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;

// The column names from n1 on: 3 gives n1, n2, n3.
std::vector<std::string> columnsThrough(int last) {
    std::vector<std::string> columns;
    for (int i = 1; i <= last; ++i) columns.push_back("n" + std::to_string(i));
    return columns;
}

db::FieldValues seedOf(const FixedRow& row) { return {{"nstr", row.nstr}, {"cname", row.cname}}; }

// A parent's copy is rebuilt from the row book's lines of the form.
report::ReportFormDecl formDecl() {
    return {.formName = "d_4_n",
            .vuz_name = researchVolumes().table,
            .c_str_name = kResearchBookColumn,
            .m = report::RowMode::NumberedKekv,
            .l_corr_for_x = true,
            .carryUp = report::CarryUp{.policy = report::CarryPolicy::Rebuild, .key = {"nstr"}}};
}

// The report's rows: its KPK and date.
report::ReportCondition researchRows(const report::ReportIdentity& id) {
    // The report type is left out, so rows of any p_adi_tp with this date and KPK belong to the
    // report. This also lets the same condition serve the staff table, whose rows are inserted
    // without a type.
    report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", id.nkpk);
    return condition;
}

// Every row of the other programmes of the date summed by row number into the report's rows of `table`.
void sumProgrammes(db::Table& table, const report::ReportIdentity& id,
                   const std::vector<std::string>& columns) {
    const report::ReportCondition shown = researchRows(id);
    // The sums go into existing rows, so a report without rows has nothing to receive them.
    if (table.count(shown.toQuery(table.decl())) == 0) return;
    report::ReportCondition programmes;
    // KPK above 0 keeps the all-KPK report, which has KPK -1, out of its own source: summing again
    // does not add the earlier result.
    programmes.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", 0, report::CompareOp::Gt);
    report::sumByRowNumber(table, shown, table.fetch(programmes.toQuery(table.decl())), columns, true);
}

// The amounts run in pairs of received and done: n1 and n2 for the general fund, n3 and n4 for the
// special one, n5 and n6 for both together. The total rules depend on this order.
std::vector<ColumnHeading> researchHeadings() {
    const std::string general = "За рахунок коштів загального фонду ____ ";
    const std::string special = "За рахунок коштів спеціального фонду (ф. № 4-1, 4-2) ____ ";
    const std::string done = "Фактично виконано";
    return {{"cname", "Показники"},
            {"nstr", "Код рядка"},
            {"n1", general + "Надійшло коштів за звітний період"},
            {"n2", general + done},
            {"n3",
             special +
                 "Доходи за коштами, отриманими як плата за послуги та іншими джерелами власних надходжень"},
            {"n4", special + done},
            {"n5", "Разом ____ Доходи"},
            {"n6", "Разом ____ " + done}};
}

}  // namespace

// This list drives both the inserted rows and the total rules, so a row added here gets its n5 and
// n6 rules as well.
const std::vector<FixedRow>& researchVolumeRows() {
    static const std::vector<FixedRow> rows = {
        {10, "Незакінчене виробництво на початок року"},
        {20, "Виконано робіт з початку року"},
        {25, "З рядка 020 вартість продукції отриманої від науково-дослідної діяльності"},
        {30, "У тому числі власними силами без обліку коштів на розвиток матеріально-технічної бази"},
        {40, "Із них заробітна плата"},
        {50, "Фактичний обсяг закінчених робіт з початку року"},
        {51, "Утому числі власними силами"},
        {60, "Списано витрат по роботах, припинених і знятих з вирбництва"},
        {70, "Незакінчене виробництво на кінець року"},
        {80, "Прибуток (доход)- разом"},
    };
    return rows;
}

// The print has places for three staff rows; a fourth added here would be stored but not printed.
const std::vector<FixedRow>& researchStaffRows() {
    static const std::vector<FixedRow> rows = {
        {90, "Разом - штатних одиниць"},
        {100, "з них: мають ступінь - доктора наук"},
        {110, "                     - кандидата наук"},
    };
    return rows;
}

const FixedRuleForm& researchVolumes() {
    static const FixedRuleForm form = [] {
        FixedRuleForm f{.formName = "d_4_n",
                        .table = "form_d4n",
                        .book = "",
                        .caption = "Форма 4-н \"Звіт про використання обсягів по науково-дослідних роботах\"",
                        .amountCount = 6,
                        .headings = researchHeadings(),
                        .rules = {},
                        .rowTotal = {},
                        .amountPrefix = "n"};
        // In a formula the letter is the column, a to d for n1 to n4, and the number is the row.
        // Row 10 gets n5 = "a10+c10" and n6 = "b10+d10", so n1 of 100 and n3 of 50 make n5 150.
        for (const FixedRow& row : researchVolumeRows()) {
            const std::string n = std::to_string(row.nstr);
            f.rules.push_back({row.nstr, "n5", "a" + n + "+c" + n});
            f.rules.push_back({row.nstr, "n6", "b" + n + "+d" + n});
        }
        return f;
    }();
    return form;
}

ResearchForm::ResearchForm(report::ReportTables tables, report::ReportEnv env, db::Table& staff)
    : ConsolidatingReportForm(formDecl(), tables, std::move(env)), staff_(staff) {}

// The condition must be set before the last step, which looks at the rows it selects. KPK -1
// stands for the report over all KPK and needs its own preparation.
void ResearchForm::open(const report::ReportIdentity& id) {
    setUp();
    identity() = id;
    setCondition(researchRows(id));
    if (id.nkpk == -1) init_sum_for_all_kpk();
    l_uorg_sum = framework::consolidation::is_uorg_sum(table(), condition());
}

void ResearchForm::insert_list() {
    const report::ReportIdentity& id = identity();
    const db::DateText date{text::toStorageText(id.ddate)};
    // One transaction covers both tables because the staff table lives in the same container; a
    // failure halfway leaves neither table refilled alone.
    db::Transaction tx(table().container());
    for (db::Table* t : {&table(), &staff_}) {
        // Old rows go first, so a repeated call does not double the list. The new rows carry no
        // amounts, so figures entered earlier are not kept.
        t->markDeleted(condition().toQuery(t->decl()));
        const bool volumes = t == &table();
        for (const FixedRow& row : volumes ? researchVolumeRows() : researchStaffRows()) {
            db::FieldValues values = seedOf(row);
            values.insert(values.end(), {{"datvz", date}, {"kpk", id.nkpk}});
            if (volumes) values.emplace_back("p_adi_tp", id.naditp);
            t->insert(values);
        }
    }
    tx.commit();
}

bool ResearchForm::deleteEverything() {
    // Counted before the question, because afterwards a false answer alone could not tell a
    // refusal from an empty volumes table. With rows and a No both tables stay as they are; with
    // no volume rows the staff rows are still cleared.
    const bool hadRows = table().count(condition().toQuery(table().decl())) > 0;
    const bool answeredYes = ReportForm::deleteAll();
    if (hadRows && !answeredYes) return false;
    db::Transaction tx(table().container());
    for (db::Table* t : {&table(), &staff_}) t->markDeleted(condition().toQuery(t->decl()));
    tx.commit();
    return true;
}

void ResearchForm::DoSum() { totalFixedRules(researchVolumes(), table(), condition()); }

// Applies the same rules as DoSum, but to the table and rows handed in instead of the open
// report's.
void ResearchForm::DoSumOver(db::Table& table, const report::ReportCondition& condition) {
    totalFixedRules(researchVolumes(), table, condition);
}

// The totals n5 and n6 are summed across the programmes like the other columns, not worked out
// again from the rules. The staff table has only three columns.
void ResearchForm::do_sum_for_all_kpk() {
    sumProgrammes(table(), identity(), columnsThrough(6));
    sumProgrammes(staff_, identity(), columnsThrough(3));
}

// Covers the totals n5 and n6 along with the entered columns; the staff numbers are left alone.
void ResearchForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), columnsThrough(6), decimals);
}

void ResearchForm::do_div_1000() { report::divideColumnsBy1000(table(), condition(), columnsThrough(6)); }

std::vector<std::string> ResearchForm::uorg_sum_fields() const { return columnsThrough(6); }

}  // namespace pelt::reports::self_supporting
