// The shared toolbars' buttons while a report window is active.
#include <algorithm>
#include <array>

#include "framework/report/report_form.h"
#include "platform/db/names.h"

namespace pelt::framework::report {
namespace {

using shell::menu::ToolbarButton;
using B = ToolbarButton;

// Paired by position with decl_.c_koshto: button i stands for estimate column i, so the order
// matters.
constexpr std::array<B, 4> kEstimateButtons = {B::cmd1, B::cmd2, B::cmd3, B::cmd4};
// Has to hold every button enable_tbr may switch on apart from the search pair and the estimate
// commands; one left out would stay enabled after the window closes.
constexpr std::array<B, 10> kOtherReportButtons = {
    B::cmdSumForAllKpk, B::cmdSumAll,     B::cmdMinusAll,  B::cmdRound, B::cmdDiv1000,
    B::cmdSetNull,      B::cmdCopyColBuf, B::cmdCopyColTo, B::cmdParus, B::cmdSendToK};

// Annex forms without rounding, division and column copy, which offer the zeroing instead.
constexpr std::array<std::string_view, 11> kZeroingForms = {
    "d_7", "d_16", "dod_16", "d_19_j", "dod_20", "d_21", "dod_22", "dod_23", "d_24_j", "d_25", "d_26"};

}  // namespace

void ReportForm::enable_tbr(shell::menu::ToolbarSwitches& switches) {
    switches.setEnabled(B::cmdSearch, true);
    switches.setEnabled(B::cmdFindBeg, true);
    for (std::size_t i = 0; i < kEstimateButtons.size(); ++i)
        if (!decl_.c_koshto[i].empty()) switches.setEnabled(kEstimateButtons[i], true);
    switches.setEnabled(B::cmdSumForAllKpk, l_sum_for_all_kpk);
    const bool noChildren = env_.childCount == 0;
    // With 3 subordinates, adding is on and subtracting off until l_uorg_sum is set, then the
    // reverse. With none, adding ignores the flag and subtracting stays off. A form that does not
    // consolidate never gets adding.
    switches.setEnabled(B::cmdSumAll, decl_.consolidates && (noChildren || !l_uorg_sum));
    switches.setEnabled(B::cmdMinusAll, !noChildren && l_uorg_sum);
    const bool zeroing = std::any_of(kZeroingForms.begin(), kZeroingForms.end(), [&](std::string_view form) {
        return db::sameName(decl_.formName, form);
    });
    // Must precede the cmdSetNull line below, which reads the flag; it also stays set on the form,
    // which is why this method is not const.
    if (zeroing) l_set_null = true;
    for (B b : {B::cmdRound, B::cmdDiv1000, B::cmdCopyColBuf}) switches.setEnabled(b, !zeroing);
    switches.setEnabled(B::cmdCopyColTo, !c_f_buf_name_.empty());
    switches.setEnabled(B::cmdSendToK, decl_.is_send_to_k);
    switches.setEnabled(B::cmdSetNull, l_set_null);
    switches.setEnabled(B::cmdParus, decl_.is_to_parus);
}

void ReportForm::disable_tbr(shell::menu::ToolbarSwitches& switches) const {
    switches.setEnabled(B::cmdSearch, false);
    switches.setEnabled(B::cmdFindBeg, false);
    // Touches the same estimate buttons as enable_tbr; commands the form does not offer keep their
    // state.
    for (std::size_t i = 0; i < kEstimateButtons.size(); ++i)
        if (!decl_.c_koshto[i].empty()) switches.setEnabled(kEstimateButtons[i], false);
    for (B b : kOtherReportButtons) switches.setEnabled(b, false);
}

}  // namespace pelt::framework::report
