#pragma once
// Form 1-m, the balance of a small enterprise: one report of a date, report type and KPK whose rows
// point to their entries of the row book m_1_spr (of the report's type), ordered by nord, the book's
// row code; listed from the book, totalled by the book's formulas (s<row> over beg, f<row> over end,
// no sign rule; an empty formula or one beginning with "+" makes an entered line), rounded and divided.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/formula/run.h"

namespace pelt::reports::self_supporting {

inline constexpr const char* kSmallBalanceTable = "m_1";
inline constexpr const char* kSmallBalanceBook = "m_1_spr";

// Row codes the print marks.
bool m_1_nstr(std::int64_t nstr);

class SmallBalanceForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `book` (m_1_spr) and `groups` (bal_type; null when the database lacks it) outlive the form.
    SmallBalanceForm(framework::report::ReportTables tables, framework::report::ReportEnv env,
                     const db::Table& book, const db::Table* groups);

    void open(const framework::report::ReportIdentity& id);

    // The report's rows in ascending nord.
    std::vector<db::Record> rows() const;
    // The unmarked book entry of the key; nullopt when there is none.
    std::optional<db::Record> entryOf(std::string_view key) const;
    // Whether the row's entry is a group heading.
    bool isHeading(const db::Record& row) const;
    // The group of the key; nullopt when there is none.
    std::optional<db::Record> groupOf(std::string_view key) const;
    // The side ("Актив" for section 0, else "Пассив"), group and name of the row's entry; empty texts
    // without an entry.
    struct EntryNames {
        std::string side, group, name;
    };
    EntryNames namesOf(const db::Record& row) const;
    // The report's KPK, the entry's row code (none on a heading) and "side :: group :: name".
    framework::report::InfoLabels refreshinfo(const db::Record* current,
                                              const framework::report::InfoLabels& previous) const override;
    // True when the report holds a live row of that entry.
    bool ispkeyinotc(std::string_view bookKey) const;

    // A row for every unmarked entry of the report's type the report lacks, headings included, in
    // ascending row code; gives how many.
    int addList();
    // The totals written in one transaction; the formulas not computed are listed.
    framework::formula::RunResult dosum();

    void DoSum() override;
    // "КПК+" of the all-programmes report: each uncrossed cell becomes the sum of the cells of the rows
    // of the same nord in the reports of every KPK above 0 of its date and type (crosses add nothing).
    void do_sum_for_all_kpk() override;
    // Form 1-m is not carried up to the ancestors on closing.
    void do_sum_org_all() override {}
    void do_round(int decimals) override;
    void do_div_1000() override;

protected:
    // Adding or subtracting the subordinates (do_sum_uorg): each own row takes the first row of each
    // subordinate of the same book row code, looked up in the book of the row's own database; headings
    // and rows marked deleted pair on neither side. beg and end merge, crosses stay; nothing is
    // re-totalled and the rows no own row took are not listed.
    framework::consolidation::KeyHook uorg_row_keys() const override;
    framework::consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                                        const db::Layout& source) const override;
    std::vector<std::string> uorg_sum_fields() const override;
    UorgSteps uorg_steps() const override { return {.totals = false, .listsUnmatched = false}; }

private:
    const db::Table& book_;
    const db::Table* groups_;
};

}  // namespace pelt::reports::self_supporting
