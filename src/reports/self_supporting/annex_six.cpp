#include "reports/self_supporting/annex_six.h"

#include <map>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "platform/text/trim.h"
#include "reports/self_supporting/report_tables.h"
#include "reports/self_supporting/self_supporting_tables.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace formula = framework::formula;

std::vector<ColumnHeading> annexSixHeadings() {
    const std::string dashes = " ------------------------------ ";
    std::vector<ColumnHeading> headings = {{"cname", "Найменування показника"}, {"nstr", "Код рядка"}};
    for (int n = 1; n <= 16; ++n) {
        const int group = (n - 1) / 2;
        const std::string title = group < 6    ? "Найменування звітних сегментів"
                                  : group == 6 ? "Нерозподілені стані"
                                               : "Усього";
        const std::string year = n % 2 == 1 ? "Звітний рік" : n == 16 ? "минулий рік" : "Минулий рік";
        headings.push_back({"n" + std::to_string(n), title + dashes + year + dashes + std::to_string(n + 2)});
    }
    return headings;
}

std::string trimmedName(const db::Record& row) { return std::string(text::trimBlanks(row["cname"].text())); }

}  // namespace

const FixedRuleForm& annexSix() {
    static const FixedRuleForm form{.formName = "d1s",
                                    .table = "form_d1s",
                                    .book = "d1s_spr",
                                    .caption = "Додаток до річної фінансової звітності",
                                    .amountCount = 16,
                                    .headings = annexSixHeadings(),
                                    .rules = {},
                                    .rowTotal = {},
                                    .listThrough = 390,
                                    .formulasThrough = 140,
                                    .amountPrefix = "n",
                                    .bookColumn = kAnnexSixBookColumn};
    return form;
}

std::set<std::int64_t> singleTypeKeys(const db::Table& reportTypes) {
    std::set<std::int64_t> keys;
    for (const db::Record& type : reportTypes.fetch()) {
        const std::int64_t kind = report::wholeOf(type["tp"]);
        if (kind != 3 && kind != 0) keys.insert(report::wholeOf(type["uid"]));
    }
    return keys;
}

formula::RunResult computeAnnexSixFormulas(db::Table& table, const report::ReportCondition& condition) {
    formula::PartBinder part{
        .name = "",
        .table = &table,
        .rows = condition.toQuery(table.decl()),
        .columns = {{"s", "n1"}, {"f", "n2"}, {"m", "n3"}},
        .formulas = {{"formula2", "s"}, {"formula2", "f", {{"s", "f"}}}, {"formula2", "m", {{"s", "m"}}}},
        .byRowNumber = false};
    return formula::runFormulas(
        {.parts = {std::move(part)},
         .steps = {{.part = 0, .plan = {.cycles = 1, .passes = 1, .firstWritingPass = 1}}},
         .options = {.absentRowIsZero = true, .formulaRows = formula::FormulaRowStart::Stored}});
}

AnnexSixForm::AnnexSixForm(report::ReportTables tables, report::ReportEnv env, const db::Table& book,
                           const db::Table& reportTypes)
    : FixedRuleStatementForm(annexSix(), tables, std::move(env), book), reportTypes_(reportTypes) {}

formula::RunResult AnnexSixForm::totalOver(db::Table& table, const report::ReportCondition& condition) {
    formula::RunResult result = computeAnnexSixFormulas(table, condition);
    if (identity().naditp != 3) return result;
    report::ReportCondition sameReport;
    sameReport.add("datvz", db::DateText{text::toStorageText(identity().ddate)}).add("kpk", identity().nkpk);
    const std::set<std::int64_t> types = singleTypeKeys(reportTypes_);
    std::vector<db::Record> sources;
    for (db::Record& row : table.fetch(sameReport.toQuery(table.decl())))
        if (types.contains(report::wholeOf(row["p_adi_tp"]))) sources.push_back(std::move(row));
    const std::vector<std::string> columns = amountColumns(annexSix());
    report::sumByRowNumber(table, condition, sources, columns, false);
    return result;
}

void AnnexSixForm::do_sum_for_all_kpk() {
    const std::vector<db::Record> shown = table().fetch(condition().toQuery(table().decl()));
    if (shown.empty()) return;
    std::map<std::int64_t, std::string> names;
    for (const db::Record& row : shown) names.try_emplace(rowCode(row), trimmedName(row));
    report::ReportCondition programmes;
    programmes.add("datvz", db::DateText{text::toStorageText(identity().ddate)})
        .add("p_adi_tp", identity().naditp)
        .add("kpk", 0, report::CompareOp::Gt);
    std::vector<db::Record> sources;
    for (db::Record& row : table().fetch(programmes.toQuery(table().decl()))) {
        const auto name = names.find(rowCode(row));
        if (name != names.end() && name->second == trimmedName(row)) sources.push_back(std::move(row));
    }
    const std::vector<std::string> columns = amountColumns(annexSix());
    report::sumByRowNumber(table(), condition(), sources, columns, true);
}

}  // namespace pelt::reports::self_supporting
