#pragma once
// Form 2's import from the accounting product: each imported line (a book formula that is neither
// empty nor a row formula) takes the value of its posting formula over this year's postings (balans)
// into the reporting period and over last year's (oldbal) into the previous one, counting the quarters
// up to the report date's. Both files are read whole before anything is written; the report is
// written in one transaction; entered and computed lines are not touched.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/posting_formula.h"
#include "framework/imports/source_files.h"
#include "platform/db/record.h"

namespace pelt::reports::self_supporting {

class StatementForm;

// The two files in the order they are tested.
const std::vector<framework::imports::SourceFile>& postingSources();

struct PostingsImport {
    int rowsValued = 0;
    // The posting formulas that could not be valued, as the user reads them.
    std::vector<std::string> failures;
    std::string message() const;
};

// Values the imported lines of `rows` in place.
PostingsImport valueImportedLines(std::vector<db::Record>& rows, const StatementForm& form,
                                  const framework::imports::PostingsTable& current,
                                  const framework::imports::PostingsTable& previous);

// The whole import through vuz.ini: a missing or inaccessible file stops it with its warning and a
// damaged one throws dbf::DbfError; either way nothing is changed.
std::variant<PostingsImport, framework::imports::ImportStop> importPostings(
    StatementForm& form, const std::filesystem::path& vuzIni);

// "З Ворлен-Бухгалтерії": the warnings, a damaged file and the formulas not valued are shown.
void do_import(StatementForm& form, const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::self_supporting
