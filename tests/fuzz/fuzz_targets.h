#pragma once
// Entry points that hand one outside input to a reader, for the fuzzers and for the replay of the
// committed corpus. Each swallows only the errors its reader gives for bad input and answers whether the
// input was taken without one; anything else escapes, and the sanitizers catch what a reader does wrong
// with memory or arithmetic.
#include <span>
#include <string_view>

namespace pelt::fuzz {

// A free table; bytes after kMemoMarker, when present, are its memo file.
bool readDbf(std::string_view input);
// An INI file, read, queried, changed and read back.
bool readIni(std::string_view input);
// A report template; the first byte picks the template kind.
bool parseTemplate(std::string_view input);
// A side of a consistency rule.
bool parseRuleFormula(std::string_view input);
// A row formula, evaluated over cells that read, by row number, 0, -7, the least and the extreme exact
// numbers and 1 000 000.
bool evaluateRowFormula(std::string_view input);
// A ZIP or RAR archive, listed and read entry by entry.
bool readArchive(std::string_view input);
// An accounting product's table as the treasury imports read it: postings, chart and cost-code book.
bool readTransferTable(std::string_view input);
// A ZIP or RAR archive extracted within small bounds, only some of its files taken.
bool extractArchive(std::string_view input);
// A subordinate's archive received: unpacked for trial, checked and grafted into an installation.
bool receiveArchive(std::string_view input);
// A branch transfer table taken into a branch database.
bool takeTransferFile(std::string_view input);
// A treasury client table in every role of the treasury import.
bool readTreasuryClient(std::string_view input);
// A print layout generated with the data of a print.
bool generateWithData(std::string_view input);
// A database file from elsewhere, opened and read table by table.
bool openForeignDatabase(std::string_view input);

// The accounting product's postings table read through the payroll catalogue: the fields looked up and
// checked, decoded whole, selected, on demand and record by record, each read as the imports read it.
bool readPayrollTable(std::string_view input);
// The accounting product's postings taken into the registers of issued and received tax invoices.
bool importInvoicePostings(std::string_view input);
// A report transfer file of form 2 taken into a report database.
bool takeReportFile(std::string_view input);
// A head organisation's transfer file of form 2 taken into the subordinates of a demo installation's
// faculty and summed up its tree.
bool takeHeadFile(std::string_view input);
// A database folder restored from an archive within the bounds of a received one.
bool restoreArchive(std::string_view input);
// The marker of an interrupted receive finished; "@DATA@" in it stands for the installation's data folder.
bool finishMarker(std::string_view input);

inline constexpr std::string_view kMemoMarker = "\n--PELT-MEMO--\n";

struct Target {
    std::string_view name;  // folder of its corpus
    bool (*entry)(std::string_view);
};

std::span<const Target> targets();

}  // namespace pelt::fuzz
