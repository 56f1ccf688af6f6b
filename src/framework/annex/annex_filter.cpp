/*
 * Builds the conditions that select one annex's rows, growing term by term: each filter kind
 * returns once its last term is in, so DateType yields datvz and p_adi_tp but no kpk.
 */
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

report::ReportCondition programmeRowsCondition(FilterKind kind, const report::ReportIdentity& id) {
    report::ReportCondition rows;
    const report::ReportCondition report = annexCondition(kind, id);
    // Left in, the exact kpk term would hold beside kpk above 0 and let through at most one
    // programme.
    for (const report::FieldTerm& term : report.terms())
        if (term.field != "kpk") rows.add(term.field, term.value, term.op);
    rows.add("kpk", 0, report::CompareOp::Gt);
    return rows;
}

}  // namespace pelt::framework::annex
