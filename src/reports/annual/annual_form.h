#pragma once
// What an annual one-table form (Forms 9 and 15) declares, and the tables one open report of it works
// on: the report table, zachto and the report types through the report host, the row book from the
// report database of its own folder.
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/run.h"
#include "framework/report/form_declaration.h"
#include "framework/report/report_host.h"
#include "framework/two_part/part_form.h"
#include "reports/annual/annual_file.h"
#include "reports/annual/annual_prints.h"

namespace pelt::reports::annual {

// A one-table annual form: rows listed from the zachto column `rowColumn` for all programmes, the
// catalogue's cross marks placed, the subordinates' rows merged by row number over `amounts` (also
// divided by 1000), `rounded` rounded, a treasury file when `sends`.
framework::report::FormDeclaration oneTableForm(std::string_view formName, std::string_view table,
                                                std::string rowColumn,
                                                std::vector<framework::report::FormColumn> columns,
                                                const std::vector<std::string>& amounts,
                                                const std::vector<std::string>& rounded, bool sends);

struct AnnualFormDecl {
    std::string caption;
    framework::report::FormDeclaration form;
    const db::TableDecl* table = nullptr;
    const db::TableDecl* book = nullptr;
    std::function<framework::formula::RunResult(
        db::Table& report, const framework::report::ReportCondition& shown, const db::Table& book,
        const db::Table& adiTp, const framework::report::ReportIdentity& id)>
        totals;
    // "Проставить на начало"; none: the button stays disabled.
    std::function<void(db::Table& report, const framework::report::ReportCondition& shown,
                       const framework::report::ReportIdentity& id)>
        opening = {};
    AnnualFileDecl file = {};
    std::function<AnnualFilePart(const db::Table& report, const framework::report::ReportCondition& shown)>
        filePart;
    bool byBudgetKind = false;  // the report holds the rows of the organisation's budget kind only
    PartPrintDecl print = {};   // no layouts: no prints
    // "Додати списком" lists the book's rows numbered above this one; none: the zachto column's rows.
    std::optional<std::int64_t> listedAbove = {};
    // "Взять формулы" takes the formulas of the book's rows from this number up to 1000.
    std::int64_t formulasFrom = std::numeric_limits<std::int64_t>::min();
    // The import button (after its file checks, with its own messages); none: the base's notice.
    std::function<void(db::Table& report, const framework::report::ReportCondition& shown,
                       const framework::report::ReportIdentity& id, const std::filesystem::path& vuzIni)>
        importData = {};
    bool checks = true;            // "Ув'язки" is offered, and closing checks under FormUv
    bool totalsOnClosing = false;  // closing totals first unless DCS_NOT is "1"
    bool fundName = false;         // the box "Назва фонду", printed as nazFond
    std::string formulasCaption = "Взять. Формул.";  // the insert button's
    // The row numbers the grid draws grey; none: every row white.
    std::function<bool(std::int64_t nstr)> greyRows = {};
    // The heading rows whose code the grid shows empty; none: every code shown.
};

class AnnualFormSession {
public:
    // Throws report::ReportOpenError when a database or table is missing.
    AnnualFormSession(const AnnualFormDecl& decl, framework::report::ReportPlaces places,
                      const std::filesystem::path& bookFolder, framework::report::ReportEnv env);
    AnnualFormSession(const AnnualFormSession&) = delete;
    AnnualFormSession& operator=(const AnnualFormSession&) = delete;

    // The report `id` set up for the window (its budget kind the organisation's where the form asks).
    void open(framework::report::ReportIdentity id);
    framework::two_part::PartForm& form() { return form_; }
    framework::report::ReportHost& host() { return host_; }
    const db::Table& book() const { return book_; }
    // Totals and shows, in one message, the rows not computed.
    void DoSum();
    // The closing's own step, before the base's: the totals where the form asks for them.
    void is_changed();
    // The book's formulas copied into the report, then the message.
    void takeFormulas();
    // "Додати списком" of a form listed from its book: the book rows of its range the report lacks.
    void insertList();
    void importData(const std::filesystem::path& vuzIni);
    void carryOpening();
    // Whether the form writes a treasury file.
    bool sends() const { return static_cast<bool>(decl_.filePart); }
    // The treasury file into the folder text; nothing for an empty text, a message for a row it cannot
    // hold.
    std::optional<std::filesystem::path> send(std::string_view folder, std::int64_t codeSet,
                                              std::optional<std::chrono::year_month_day> stamp = {});

private:
    const AnnualFormDecl& decl_;
    framework::report::ReportHost host_;
    db::Container books_;
    db::Table book_;
    framework::two_part::PartForm form_;
};

}  // namespace pelt::reports::annual
