#pragma once
// vuz_print, the batch print of stored reports: for one report date and period kind, the print rows of
// one catalogue report or of every one, each over its layout for that kind. Nothing is written: the
// all-programme rows of the treasury tables are summed in memory.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/form_declaration.h"
#include "framework/report/form_print.h"
#include "platform/db/container.h"
#include "platform/text/date.h"
#include "schema/report_schema.h"

namespace pelt::output {

struct CatalogueEntry {
    std::string key, table, title;
    std::array<std::string, 3> layouts;  // frx_mk_1 .. frx_mk_3, trimmed
};

// The catalogue in its stored order, titles and table names trimmed.
std::vector<CatalogueEntry> vuzCatalogue(db::Container& system);
// The dialog's list, one entry per report: titles cut to 100 characters; where several reports share a
// title, each is named by the period kinds it prints for (and, where those match too, by its table).
// Sorted in number order ("Додаток 3" before "Додаток 28"), then by text.
std::vector<CatalogueEntry> catalogueChoices(db::Container& system);
std::vector<CatalogueEntry> catalogueChoices(std::vector<CatalogueEntry> catalogue);

// The date the heading words come from: the report date for the annual kind (3), the next day for the
// quarterly (1) and monthly (2) kinds.
text::Date headingDate(text::Date reportDate, int kind);

// The print rows of one report as the layouts read them: the table's fields in its order, then gr,
// _d_m, MyDay, MyYear, MyMonth, MyMonthN, nomerp or nomer, MyQuarter, d, abc, vuz_tp, tp_id, tp_name,
// cname_20, ckpk, kpk_j, ckpk_j, kpk_n, ckpk_n and nkpk (those tied to a field only when the table has it).
struct PrintRows {
    std::vector<lotrix::MemoryField> fields;
    std::vector<std::vector<lotrix::MemoryValue>> rows;
    std::int64_t nmax = 0;  // the largest nstr

    // Position of a field (case-insensitive); the field must be there.
    std::size_t at(std::string_view field) const;
};

// True for the tables whose print starts with all-programme rows.
bool totalsAllProgrammes(std::string_view table);

// The rows of `decl` at the date (and kind, when the table has m_k), joined with the programme book
// (when it has kpk) and the report-type book; deleted rows are left out. The seven treasury tables get
// their all-programme rows first: per type, budget kind, period kind, recipients, material kind and row
// number, the sum of each amount cell (numeric, 10 or more wide) and -1 where the cells are crossed; a
// report type with no programme's rows gives its stored all-programme rows (kpk -1) instead.
PrintRows printRows(db::Container& report, const db::TableDecl& decl, text::Date date, int kind);

// Sets gr = 1 on the last `count` print rows (all of them when there are fewer).
void carryToSignatures(PrintRows& rows, int count);

struct BatchRequest {
    text::Date date;
    int kind = 1;                    // 1 quarter, 2 month, 3 year
    std::optional<std::string> key;  // one report; none: the whole catalogue
    int carry = 0;                   // rows carried onto the signatures page
};

struct BatchSources {
    db::Container& system;
    db::Container& report;
    const schema::ReportSchema& schema;
    // The form declaration printing a table, for the band's columns; null: the table's own amount cells.
    std::function<const framework::report::FormDeclaration*(std::string_view table)> declarationOf;
    framework::report::AmountStyle amounts;
    print::PrintRequisites requisites;
};

struct TitledJob {
    std::string title;  // the catalogue title, for the status line
    print::PrintJob job;
};

struct BatchRun {
    std::vector<TitledJob> jobs;          // in catalogue order, those with a layout and rows
    std::vector<std::string> passedOver;  // catalogue tables that are not declared or not in the folder

    // The one message that names the passed-over tables; empty when there are none.
    std::string message() const;
};

// Builds the print of every report of the request. Each job's tables are "rows" (every print row),
// "body" (gr 0), "sn" (gr 1) and "vars" (title, the heading words and the print variables _m_k, nmax,
// mes, nazFond, _pidstava); its bands go over body and sn.
BatchRun batchPrint(const BatchSources& sources, const BatchRequest& request);

}  // namespace pelt::output
