#pragma once
// The logic of the report windows of Form 2, Form 2 in currency and Form 4-1: what each form declares,
// its totals, the all-KPK report, the merge of a subordinate's row and the column operations.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"
#include "framework/report/cell_rule.h"
#include "framework/report/form_declaration.h"
#include "framework/report/report_form.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/treasury/carry_over.h"
#include "reports/treasury/imports/debt_import.h"
#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/transfer/transfer_layout.h"

namespace pelt::reports::treasury {

class TreasuryForm;

using TreasuryColumn = framework::report::FormColumn;

// The form's own totals over the rows of `shown` in `t`, inside the caller's transaction.
using TreasuryTotals =
    std::function<void(TreasuryForm&, db::Table& t, const framework::report::ReportCondition& shown)>;

// What the form's prints differ by.
struct TreasuryPrints {
    std::vector<std::string> fields;  // the amount columns of the form's prints
    // The leading print fields the KEKV replacement moves; 0: all of them.
    std::size_t replacedFields = 0;
    // The period's limit column whose code 5000 the replacement keeps apart; empty: no such rule.
    std::string replacementLimit;
    bool replacementByRow = false;       // replaced rows match by code and row number, not code alone
    std::vector<std::string> keyFields;  // the report keys between the amounts and the heading words
    std::string layout, groupedLayout;   // the form print's layouts with plain and grouped amounts
    // The KPK group print's layouts with grouped amounts, of an annual and of any other report; empty:
    // groupedLayout.
    std::string groupedKpkYearlyLayout = {}, groupedKpkLayout = {};
    bool groupPrintWithKpkGroup = false;  // the KPK group print carries the group code
    // The yearly heading names the report date itself rather than the day after it.
    bool yearlyHeadingOnReportDate = false;
    bool quarterOfHeadingDate = false;  // MyQuarter names the heading date's quarter, not the report's
    std::vector<std::string> consolidatedFields;  // the consolidated prints' amount columns
    std::string consolidatedLayout;
    // The statements' column captions where the form's cells mean other things than the shared ones.
    std::map<std::string, std::string> consolidatedCaptions;
    bool consolidatedInCurrency = false;  // the consolidated lines carry the heading words of the report date
    bool consolidatedYearly = false;      // a yearly consolidated print says "(річна)"
    // The consolidated workbook's blocks: field and heading (empty: values and names only).
    std::vector<std::pair<std::string, std::string>> sheetBlocks;
    std::string sheetTitle = "Форма №2";  // the workbook's A1
    bool sheetYearly = false;             // a yearly workbook says " (річна)" in C1
    bool waitWhileAskingEmptyLines = false;  // the wait window stays while "Печатать пустыe строки?" asks
};

// A treasury form: its declaration with everything the treasury windows, prints, transfer files and
// imports read of it.
struct TreasuryLayout : framework::report::FormDeclaration {
    db::TableDecl tableDecl;      // the report table's fields
    std::string windowName;       // the window's object name
    std::string caption;          // the window title before the budget letter
    bool yearlyTitle = true;      // a yearly report is titled "(річний)", else "(квартальна)"
    bool totalsOnClosing = true;  // closing the window totals the report
    // The currency option "З валютою"/"Без", kept in vuz.ini; every toolbar change totals the report.
    bool currencyOption = false;
    std::string valutaKey;  // the vuz.ini OTHER key keeping the currency option
    TreasuryTotals totals;
    TreasuryPrints prints;
    transfer::TransferLayout transfer;
    bool cashFile = false;  // EXP_KAS 1 sends the subordinates' cash file instead
    std::optional<std::int64_t>
        materialKind;  // the material kind the window keeps whatever it was opened with
    imports::VorlenRules vorlen;
    std::optional<imports::KaznaCells> kazna;  // "З Казни"; none: the form has no such import
    // The button "З Ворлен-Бухгалтерії" is shown: it imports by `vorlen`, or without its cells gives
    // the message of a form without that import.
    bool vorlenExpenses = true;
    std::optional<CarryOver> carryOver;  // "Проставить на начало"; none: the form has no such button
    // "З Ворлен-Бухгалтерії" fills the debt cells from the accounting product's balances.
    std::optional<imports::DebtRules> debts;
};

// The declarations, each in its form's own file.
const TreasuryLayout& form2Layout();
const TreasuryLayout& form2vLayout();
const TreasuryLayout& form41Layout();
const TreasuryLayout& form7Layout();
const TreasuryLayout& form42Layout();
const TreasuryLayout& form71Layout();
const TreasuryLayout& form7kd1Layout();  // the older window on Form 7.1's table
const TreasuryLayout& form7kmLayout();   // Form 7 on the named-column table
const TreasuryLayout& form44Layout();
const TreasuryLayout& form45Layout();
const TreasuryLayout& form43Layout();
const TreasuryLayout& form431Layout();
// Every treasury form.
std::span<const TreasuryLayout* const> treasuryLayouts();
// The three leading grid columns (name, code, row number) with their captions, then `amounts`
// numbered on from 4, 14 characters wide.
std::vector<TreasuryColumn> withLead(std::string_view nameCaption, std::string_view codeCaption,
                                     std::string_view rowCaption, std::vector<TreasuryColumn> amounts);

const TreasuryLayout* treasuryLayoutOf(std::string_view formName);

// Whether the field is one of the form's amount cells; a printed field that is not, such as a currency
// code, is a whole number that no sum takes.
bool isAmountOf(const TreasuryLayout& form, std::string_view field);

// The text of the Parus button's message.
inline constexpr std::string_view kParusMessage = "Передача в парус...";

class TreasuryForm : public framework::consolidation::ConsolidatingReportForm {
public:
    TreasuryForm(const TreasuryLayout& layout, framework::report::ReportTables tables,
                 framework::report::ReportEnv env);

    const TreasuryLayout& layout() const { return layout_; }

    // The report types (adi_tp) whose class decides the summary and limit totals; without them every
    // type counts as class 0.
    void setReportTypes(const db::Table* adiTp) { adiTp_ = adiTp; }
    const db::Table* reportTypes() const { return adiTp_; }
    // The currency option of a form that has it: 1 "З валютою", 2 "Без"; kept in vuz.ini (valutaIni).
    int valutaOption() const { return valuta_; }
    void setValutaOption(int option) { valuta_ = option; }
    void setValutaIni(std::filesystem::path vuzIni) { vuzIni_ = std::move(vuzIni); }
    const std::filesystem::path& valutaIni() const { return vuzIni_; }

    // The current organisation's settings (trimmed; empty without one), read by the form's totals.
    using SettingLookup = std::function<std::string(std::string_view)>;
    void setSettings(SettingLookup lookup) { settings_ = std::move(lookup); }
    std::string setting(std::string_view name) const { return settings_ ? settings_(name) : std::string(); }

    void do_send_to_parus() override;
    // "КПК+" builds the all-KPK rows only in the all-KPK view; a report of one KPK keeps its cells.
    void do_sum_for_all_kpk() override;

    // The rows of `kpk`, the window's date, budget kind and period kind, any type or flag.
    framework::report::ReportCondition periodOf(std::int64_t kpk) const;
    // The rows the window's type-3 report gathers from: its KPK's, or in the all-KPK view those of
    // every KPK (other windows' all-KPK rows aside), any type or flag.
    framework::report::ReportCondition typesPeriod() const;
    // The classes of the report types (see setReportTypes).
    std::map<std::int64_t, int> classes() const;
    // The summary total over `columns`: the rows of `shown` take the sums of the rows of `gather`
    // whose report type's class `takeClass` admits.
    void sumSummary(db::Table& t, const framework::report::ReportCondition& shown,
                    const framework::report::ReportCondition& gather,
                    const std::function<bool(int)>& takeClass, const std::vector<std::string>& columns);
    // The summary report of the window's type (3, 4 or 5) over the period's reports of the classes it
    // gathers, of either recipients flag.
    void sumTypes(db::Table& t, const framework::report::ReportCondition& shown,
                  const std::vector<std::string>& columns);

protected:
    // The window's rows are those of its own report key, so the subordinates' KEKV pairs apply.
    bool uorg_with_pairs() const override { return true; }

private:
    const TreasuryLayout& layout_;
    const db::Table* adiTp_ = nullptr;
    int valuta_ = 1;
    std::filesystem::path vuzIni_;
    SettingLookup settings_;
};

}  // namespace pelt::reports::treasury
