/*
 * Chooses a summary case from the identity's type code and material kind, builds the condition for
 * the rows to gather, and passes it to the form's sumSummary with a test on the row class. The
 * cases are tried in order and the first match returns true, so type code 3 wins over the material
 * kind, and the total kind wins over code 5.
 */
#include "reports/treasury/kind_totals.h"

#include <string>

#include "platform/text/ini_file.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using framework::report::CompareOp;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;

namespace {

constexpr int kFundsTotal = 3;  // the material kind "Підсумок"
constexpr int kCurrency = 4;

}  // namespace

bool kindTotals(TreasuryForm& f, db::Table& t, const ReportCondition& shown, bool summaryByRecipients) {
    const ReportIdentity& id = f.identity();
    const std::int64_t code = id.naditp;
    const std::vector<std::string>& columns = f.layout().sumFields;
    if (code == 3) {
        ReportCondition gather = f.typesPeriod().add("tp", id.tp);
        if (summaryByRecipients) gather.add("oderg", id.oderg);
        f.sumSummary(
            t, shown, gather, [](int cls) { return summaryClass(3, cls); }, columns);
        return true;
    }
    if (id.tp == kFundsTotal) {
        const bool withoutCurrency = f.env().f4Mat == "2" && f.valutaOption() == 2;
        if (!f.valutaIni().empty())
            text::WriteFileIni(f.valutaIni(), "OTHER", f.layout().valutaKey,
                               std::to_string(f.valutaOption()));
        // The total kind is left out of its own sum, otherwise an earlier total would be added to
        // the new one.
        ReportCondition gather = f.periodOf(id.nkpk).add("tp", kFundsTotal, CompareOp::Ne);
        if (withoutCurrency) gather.add("tp", kCurrency, CompareOp::Ne);
        if (code == 5) {
            f.sumSummary(
                t, shown, gather, [](int cls) { return cls == 2; }, columns);
        } else {
            // Code 5 adds up class 2 whatever its oderg; another code adds its own class within
            // one oderg value.
            gather.add("oderg", id.oderg);
            f.sumSummary(
                t, shown, gather, [code](int cls) { return cls == code; }, columns);
        }
        return true;
    }
    if (code == 5) {
        f.sumSummary(
            t, shown, f.periodOf(id.nkpk).add("tp", id.tp), [](int cls) { return cls == 2; }, columns);
        return true;
    }
    return false;
}

}  // namespace pelt::reports::treasury
