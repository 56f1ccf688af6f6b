#include "reports/annual/form15.h"

#include "reports/annual/all_types.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"

namespace pelt::reports::annual {

namespace formula = framework::formula;
namespace report = framework::report;

namespace {

const std::vector<std::string> kAmounts = {"sum", "sumr"};

}  // namespace

report::FormDeclaration form15Declaration() {
    report::FormDeclaration form;
    form.formName = std::string(kForm15Name);
    form.table = std::string(kForm15Table);
    form.c_str_name = "rad_dod2y";
    form.rowMode = report::RowMode::NumberedOneKpk;
    form.columns = {{"cname", "Показники", 1, 40}, {"nstr", "Код рядка", 2, 6}, {"sumr", "СУМА", 3, 16}};
    form.amountFields = form.mergeFields = form.div1000Fields = kAmounts;
    form.roundFields = {"sumr"};
    form.crossMarks = true;
    form.sendsToK = true;
    form.carryUp = report::CarryUp{.policy = report::CarryPolicy::Rebuild, .key = {"nstr"}};
    return form;
}

formula::RunResult form15Totals(db::Table& report, const report::ReportCondition& shown,
                                const db::Table& book, const db::Table& adiTp,
                                const report::ReportIdentity& id) {
    return totalByBook(report, shown, &book, "sumr", {.cycles = 1, .passes = 2},
                       formula::FormulaRowStart::Zero, [&] {
                           if (id.naditp == 3) sumAllTypes(report, shown, adiTp, id, kAmounts);
                       });
}

AnnualFileDecl form15File() { return {.form = "15", .amounts = {"zald"}}; }

AnnualFilePart form15FilePart(const db::Table& report, const report::ReportCondition& shown) {
    return {.table = &report, .rows = shown, .sources = {"sumr"}};
}

AnnualFormDecl form15() {
    const schema::ReportSchema& tables = schema::reportSchema();
    return {.caption = std::string(kForm15Caption),
            .form = form15Declaration(),
            .table = tables.find(kForm15Table),
            .book = tables.find(kForm15Book),
            .totals = form15Totals,
            .file = form15File(),
            .filePart = form15FilePart};
}

}  // namespace pelt::reports::annual
