#include "reports/annual/form14.h"

#include "reports/annual/all_types.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;

namespace {

const std::vector<std::string> kAmounts = {"n1"};

}  // namespace

report::FormDeclaration form14Declaration() {
    report::FormDeclaration form;
    form.formName = std::string(kForm14Name);
    form.table = std::string(kForm14Table);
    form.c_str_name = "d_26y_n";
    form.rowMode = report::RowMode::NumberedOneKpk;
    form.columns = {{"cname", "Показники", 1, 40}, {"nstr", "Код рядка", 2, 6}, {"n1", "Сума", 3, 16}};
    form.amountFields = form.mergeFields = form.roundFields = form.div1000Fields = kAmounts;
    form.crossMarks = true;
    form.carryUp = report::CarryUp{.policy = report::CarryPolicy::Rebuild, .key = {"nstr"}};
    return form;
}

formula::RunResult form14Totals(db::Table& report, const report::ReportCondition& shown, const db::Table&,
                                const db::Table& adiTp, const report::ReportIdentity& id) {
    return totalByBook(report, shown, nullptr, "n1", {.cycles = 3, .passes = 2},
                       formula::FormulaRowStart::Stored, [&] {
                           if (id.naditp == 3) sumAllTypes(report, shown, adiTp, id, kAmounts);
                       });
}

AnnualFormDecl form14() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm14Caption),
            .form = form14Declaration(),
            .table = tables.find(kForm14Table),
            .book = tables.find(kForm14Book),
            .totals = form14Totals};
}

}  // namespace pelt::reports::annual
