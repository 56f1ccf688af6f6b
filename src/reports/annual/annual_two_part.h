#pragma once
// What an annual two-part form (Forms 5 and 6) declares: its parts and tables, its book, its totals,
// the columns last year's closing carries into and its treasury file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formula/run.h"
#include "framework/two_part/two_part_session.h"
#include "reports/annual/annual_file.h"
#include "reports/annual/annual_prints.h"
#include "reports/annual/operation_lists.h"

namespace pelt::reports::annual {

struct OpeningCarry {
    std::size_t part = 0;
    std::string from;  // last year's closing column
    std::string into;  // this year's opening column
};

struct AnnualTwoPartDecl {
    std::string caption;
    framework::two_part::TwoPartSessionDecl session;
    std::function<framework::formula::RunResult(framework::two_part::TwoPartReport&, const db::Table& adiTp)>
        totals;
    std::int64_t formulaRows = 0;  // "Взять формулы" takes the book rows up to this number
    std::vector<OpeningCarry> opening;
    std::array<PartPrintDecl, 2> prints;
    AnnualFileDecl file;
    std::function<std::vector<AnnualFilePart>(const framework::two_part::TwoPartReport&)> fileParts;
    // The import from the accounting product, its code-list dialog run where the import asks; none: the
    // button stays disabled.
    std::function<void(framework::two_part::TwoPartReport&, const std::filesystem::path& vuzIni,
                       const std::function<void()>& codeDialog)>
        importData = {};
    const OperationListsDecl* lists = nullptr;
};

// A part of an annual two-part form: numbered rows for all programmes, sent as a treasury file, the
// subordinates' rows merged by row number over `amounts` (also divided by 1000), `rounded` rounded.
framework::report::FormDeclaration annualPart(std::string_view formName, std::string table,
                                              std::string rowColumn,
                                              std::vector<framework::report::FormColumn> columns,
                                              const std::vector<std::string>& amounts,
                                              const std::vector<std::string>& rounded);

// The second part of Form 5 or 6: the book's rows above `firstPartLast`, each with one amount `sum`.
framework::two_part::PartDecl annualSecondPart(std::string_view formName, std::string table,
                                               std::string rowColumn, std::int64_t firstPartLast);

// The formula binder of one part: the report's rows in ascending row number (in stored order with
// `storedOrder`).
framework::formula::PartBinder partBinder(const framework::two_part::PartForm& part,
                                          std::vector<framework::formula::TermColumn> columns,
                                          std::vector<framework::formula::FormulaSlot> slots,
                                          bool storedOrder = false);

// Totals the report and shows, in one message, the rows whose formulas were not computed.
void totalAndReport(const AnnualTwoPartDecl& decl, framework::two_part::TwoPartReport& report,
                    const db::Table& adiTp);

// Carries last year's closing amounts into every declared opening column.
void carryOpening(const AnnualTwoPartDecl& decl, framework::two_part::TwoPartReport& report);

// Writes the report's treasury file into the folder text (blanks around it and either separator
// allowed); nothing for an empty text. A row number the file cannot hold is shown and nothing is written.
std::optional<std::filesystem::path> sendAnnualFile(const AnnualTwoPartDecl& decl,
                                                    const framework::two_part::TwoPartReport& report,
                                                    std::string_view folder, std::int64_t codeSet,
                                                    std::optional<std::chrono::year_month_day> stamp = {});

}  // namespace pelt::reports::annual
