#include "framework/annex/annex_filter.h"

#include "platform/text/date.h"

namespace pelt::framework::annex {

report::ReportCondition annexCondition(FilterKind kind, const report::ReportIdentity& id) {
    report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)});
    if (kind == FilterKind::DateOnly) return condition;
    condition.add("p_adi_tp", id.naditp);
    if (kind == FilterKind::DateType) return condition;
    condition.add("kpk", id.nkpk);
    if (kind == FilterKind::DateTypeKpkPeriod) condition.add("m_k", id.mk);
    return condition;
}

db::FieldValues reportValues(const report::ReportCondition& condition) {
    db::FieldValues values;
    for (const report::FieldTerm& term : condition.terms())
        if (term.op == report::CompareOp::Eq) values.emplace_back(term.field, term.value);
    return values;
}

}  // namespace pelt::framework::annex
