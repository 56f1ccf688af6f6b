#pragma once
// The balance import from the accounting product: the debit and credit balances of ostatok summed per
// balance row of the account map ssb (asset and liability row numbers apart), kept to the sources of ist
// whose programme code suits the budget, at the start of the year and on the day after the report date;
// the rows with a balance expression take them, the liability values winning; the rows with a posting
// formula take the year's postings of balans. The four files are read whole before anything is written,
// and the report is written in one transaction.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/posting_formula.h"
#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/text/date.h"
#include "reports/balance/balance_books.h"

namespace pelt::reports::balance {

class BalanceForm;

struct BalanceSources {
    std::filesystem::path ostatok, ssb, balans, ist;
};

// The four files in the order they are tested: ostatok, ssb, balans, ist.
const std::vector<framework::imports::SourceFile>& balanceSourceFiles();

struct SideSums {
    db::Decimal debit, credit;
};

// Sums per row number, apart for the start of the year and the closing day.
struct BalanceSums {
    std::map<std::int64_t, SideSums> assetsStart, assetsClose, liabilitiesStart, liabilitiesClose;
};

// Reads ostatok, ssb and ist for the report of `date`; `gOrMBud` 0 keeps the sources whose programme
// code has exactly 7 digits, any other value those with fewer. Throws dbf::DbfError (or the framework's
// field error) naming a damaged file.
BalanceSums readBalanceSums(const BalanceSources& sources, text::Date date, int gOrMBud);

struct ImportOutcome {
    int rowsValued = 0;
    // Row numbers of balance expressions that did not make an expression (valued 0).
    std::vector<std::int64_t> incomplete;
    // Posting formulas that could not be valued, as the user reads them.
    std::vector<std::string> failures;
    // The one message listing both; empty when there are none.
    std::string message() const;
};

// Values the rows (ascending nord) in place.
ImportOutcome valueRows(std::vector<db::Record>& rows, const BalanceBooks& books, const BalanceSums& sums,
                        const framework::imports::PostingsTable& postings, int year);

// The whole import of the form's report through vuz.ini: a file missing or not accessible stops it with
// its warning, nothing changed.
std::variant<ImportOutcome, framework::imports::ImportStop> importBalance(BalanceForm& form,
                                                                          const std::filesystem::path& vuzIni,
                                                                          int gOrMBud);

// The import behind "З Ворлен-Бухгалтерії": its warnings, a damaged file and the rows it could not value
// are shown to the user.
void do_import(BalanceForm& form, const std::filesystem::path& vuzIni, int gOrMBud);

}  // namespace pelt::reports::balance
