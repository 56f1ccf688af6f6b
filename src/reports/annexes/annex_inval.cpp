#include "reports/annexes/annex_inval.h"

#include "framework/report/cells.h"
#include "framework/report/std_sum.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

namespace {

std::vector<std::string> amounts() {
    return {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11"};
}

// The programme the report's condition keeps.
std::int64_t programmeOf(const framework::report::ReportCondition& condition) {
    for (const framework::report::FieldTerm& term : condition.terms())
        if (term.field == "kpk") return framework::report::wholeOf(term.value);
    return -1;
}

}  // namespace

AnnexDeclaration foreignCurrencyNote() {
    const std::vector<std::string> cells = amounts();
    AnnexDeclaration annex;
    annex.form = {.formName = "d_inval",
                  .table = "d_inval",
                  .c_str_name = "rad_inval",
                  .rowMode = framework::report::RowMode::NumberedOneKpk,
                  .columns = {{"cname", "Показники", 1, 40},
                              {"kekv", "КЕКВ", 2, 6},
                              {"nstr", "Код рядка", 3, 6},
                              {"f1", "Загальний фонд - надходження - ін. валюта", 4, 14},
                              {"f2", "Загальний фонд - надходження - грн.", 5, 14},
                              {"f3", "Загальний фонд - касові видатки - ін. валюта", 6, 14},
                              {"f4", "Загальний фонд - касові видатки - грн.", 7, 14},
                              {"f5", "Спеціальний фонд - надходження - ін. валюта", 8, 14},
                              {"f6", "Спеціальний фонд - надходження - грн.", 9, 14},
                              {"f7", "Спеціальний фонд - касові видатки - ін. валюта", 10, 14},
                              {"f8", "Спеціальний фонд - касові видатки - грн.", 11, 14},
                              {"f9", "Курсова різниця", 12, 14},
                              {"f10", "Залишок на кінець звітного періоду - ін. валюта", 13, 14},
                              {"f11", "Залишок на кінець звітного періоду - грн.", 14, 14}},
                  .amountFields = cells,
                  .sumFields = cells,
                  .mergeFields = cells,
                  .roundFields = cells,
                  .div1000Fields = cells};
    annex.caption = "ДОВІДКА ПРО ОПЕРАЦІЇ В ІНОЗЕМНІЙ ВАЛЮТІ";
    annex.readOnlyFields = {"cname"};
    annex.filter = FilterKind::DateTypeKpk;
    annex.allKpkOpening = true;
    annex.totals = {.kind = TotalKind::Hook};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .totalAfter = true};
    // The ancestors' reports: the row book's lines, the children's rows merged in by row number.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {
        .layout = "d_inval", .plainLayout = "_d_inval", .innerJoinKpk = true, .words = DateWords::NextDay};
    return annex;
}

AnnexHooks foreignCurrencyNoteHooks() {
    AnnexHooks hooks;
    hooks.totalsOver = [](db::Table& table, const framework::report::ReportCondition& condition) {
        const std::vector<std::string> cells = amounts();
        framework::report::rollUpTable(table, condition, cells, programmeOf(condition), 1);
    };
    return hooks;
}

}  // namespace pelt::reports::annexes
