#pragma once
// The off-balance accounts breakdown `poza_bal` over pbalance: rows from the row book's column of the
// report type (bal_raz1 budget, bal_raz2 self-supporting), closing balances f1 + f2 - f3, the last row
// the total of the others' positive amounts, the all-programmes report, the subordinates added or
// subtracted and the report carried up to every ancestor by row number, rounding and division.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <array>
#include <optional>
#include <string_view>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/consolidation/same_row_sum.h"
#include "reports/balance/balance_form.h"

namespace pelt::reports::balance {

// Every amount of pbalance, in the order the merges and the all-programmes build walk them.
inline constexpr std::array<std::string_view, 5> kPozaAmounts = {"f1", "f2", "f3", "f4", "f4r"};

// The programme of the opening: "0", blank or empty are -1; nullopt for a text that is no number.
std::optional<std::int64_t> pozaKpk(std::string_view text);

// The totals over the report's rows: each row's f4r is f1 + f2 - f3 (a crossed cell counting 0, a crossed
// f4r kept); the first row of the largest number gets, in each amount, the sum of the others' positive
// amounts (0 when none is), a crossed total cell staying crossed.
void pozaTotals(std::vector<db::Record>& rows);

class PozaForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `balKpk`: the organisation's BAL_KPK is 1. Throws std::invalid_argument for a KPK that is no number.
    PozaForm(const BalanceOpening& opening, framework::report::ReportTables tables,
             framework::report::ReportEnv env, bool balKpk);

    static framework::report::ReportFormDecl declaration(std::int64_t kind, bool perKpk);

    // The base set-up, the summed flag from the first row and the all-programmes offer.
    void open();
    std::vector<db::Record> rows() const;
    bool kpkListing() const { return balKpk_ && identity().nkpk == -1; }

    void DoSum() override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The subordinates added or subtracted, then the totals.
    void do_sum_uorg(int op) override;
    // "Передати...": the program's folder dialog and file PR.
    void do_send_to_k() override {
        if (sendToK) sendToK(*this);
    }
    std::function<void(PozaForm&)> sendToK;

protected:
    framework::consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                                        const db::Layout& source) const override;
    std::vector<std::string> uorg_sum_fields() const override;

private:
    void store(const std::vector<db::Record>& rows) const;
    bool balKpk_;
};

}  // namespace pelt::reports::balance
