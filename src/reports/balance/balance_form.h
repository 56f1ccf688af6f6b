#pragma once
// The balance Form 1 `balance2`: one report of a date, balance kind and KPK with one row per row of the
// row book; rows from the book, deletion, the totals by the book's formulas and the reminder on closing,
// the all-KPK sum, the subordinates' merge, rounding, division by 1000 and last year's closing values.
// The balance never counts as changed, so closing never carries it up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/formula/run.h"
#include "framework/report/report_form.h"
#include "platform/text/date.h"
#include "reports/balance/balance_books.h"

namespace pelt::reports::balance {

struct BalanceOpening {
    text::Date date;
    std::string kpk;  // as the dialog hands it over; empty when it hides its list
    std::int64_t kind = 1;
};

// The report's KPK: an empty text is -1 for kind 1 and -9 for any other; nullopt for a text that is no
// whole number.
std::optional<std::int64_t> openingKpk(const BalanceOpening& opening);

// The labels of the current row.
struct BalanceLabels {
    std::string row;     // "Актив :: group :: name"
    std::string number;  // the row number; empty on a group row
    std::string kpk;     // "По всем" for -1, empty for -9
};

// How a row is painted.
enum class RowPaint { Group, Liability, Plain };

struct BalanceTables {
    db::Table& balance;
    const db::Table& rowBook;  // bal_spr
    const db::Table* groups;   // bal_type, may be null
    const db::Table& zachto;   // for the base form
};

class BalanceForm : public framework::report::ReportForm {
public:
    // `balKpk`: the organisation's BAL_KPK is 1. Throws std::invalid_argument for a KPK that is no number.
    BalanceForm(const BalanceOpening& opening, BalanceTables tables, framework::report::ReportEnv env,
                bool balKpk);

    static framework::report::ReportFormDecl declaration();

    // The base set-up, the subordinates-added flag from the first row and the all-KPK sum's offer.
    void open();

    const BalanceBooks& books() const { return books_; }
    // The report's rows in ascending nord.
    std::vector<db::Record> rows() const;
    bool balKpk() const { return balKpk_; }
    // "СводКпк" is offered.
    bool kpkListing() const { return balKpk_ && identity().nkpk == -1; }
    // "Звіт" is enabled.
    bool printEnabled() const { return identity().naditp == 2; }

    // nullptr: no row is shown.
    BalanceLabels refreshinfo(const db::Record* current) const;
    RowPaint paintOf(const db::Record& row) const;
    // The row's group and book row; null when the book lacks them.
    const BookRow* bookRowOf(const db::Record& row) const { return books_.row(row["p_bal_spr"].text()); }
    const BookGroup* groupOf(const db::Record& row) const;

    bool ispkeyinotc(std::string_view bookKey) const;
    // Inserts a row for every unmarked book row of the kind the report lacks; gives how many.
    int addList();
    // Marks the row (or every row) deleted and sets is_del; false when the report shows no row.
    bool removeRow(std::int64_t recno);
    bool removeAll();

    // The totals on the report's rows, written in one transaction; the formulas that failed.
    framework::formula::RunResult dosum();
    // A copy of the rows totalled differs from the rows in beg or endr.
    bool is_changed() const;
    // The reminder of the closing: asks and totals on Yes; true when it totalled.
    bool remindToTotal();
    // "Проставить на начало": beg takes endr of the report of 31 December of the year before.
    int carryOver();
    // Adds (op 0) or subtracts the direct subordinates of `tree`; throws ConsolidationError naming a
    // subordinate that cannot be read, nothing written. False when there was nothing to merge.
    bool sumSubordinates(const framework::consolidation::OrgTree& tree, int op);

    void DoSum() override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The subordinates of the organisation the application has open; a failure is shown.
    void do_sum_uorg(int op) override;

private:
    void store(const std::vector<db::Record>& rows) const;

    BalanceTables tables_;
    BalanceBooks books_;
    bool balKpk_;
};

}  // namespace pelt::reports::balance
