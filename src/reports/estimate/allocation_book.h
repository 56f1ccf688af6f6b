#pragma once
// The book of allocations and accepted obligations of one KPK: the approved estimate and its changes by
// date (budget class), and the accounting product's register of legal obligations, each as wide lines
// with one column slot per KEKV code, its coarser codes and the total code 0 included.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/text/date.h"

namespace pelt::reports::estimate {

// The first line of each sheet (approved amounts or totals) carries this date.
inline constexpr text::Date kBookMarkerDate{1930, 1, 1};
inline constexpr std::size_t kAllocationSlots = 11;
inline constexpr std::size_t kObligationSlots = 10;
// Sheet 1 of the allocations leaves its first two slots empty.
inline constexpr std::size_t kFirstSheetFreeSlots = 2;

// The code itself, then each coarser code (its last one, two or three digits set to zero where they
// are not zero already) and the total 0 unless the code is a multiple of 10000; each once.
std::vector<std::int64_t> rolledUpCodes(std::int64_t kekv);

struct BookSlot {
    std::int64_t kekv = 0;
    std::optional<db::Decimal> summe = {};  // empty: the code has no amount on this line
};

struct BookLine {
    std::int64_t kpk = 0;
    text::Date dataiz;
    int c_st = 1;
    std::string pidstava;   // allocations
    std::int64_t nreg = 0;  // obligations
    std::string sorder, napos;
    std::vector<std::optional<BookSlot>> columns;  // the column slots of the sheet
};

struct AllocationSheets {
    std::vector<BookLine> first;    // sheet 1
    std::vector<BookLine> further;  // sheets 2, 3 ... in order
};

// `koshto` rows of every KPK and year; `classOfType`: adi_tp uid -> class tp.
AllocationSheets allocationSheets(std::span<const db::Record> koshto,
                                  const std::map<std::int64_t, std::int64_t>& classOfType, std::int64_t kpk,
                                  int year);

// The register of legal obligations and the outside organisations, through vuz.ini.
std::span<const framework::imports::SourceFile> obligationFiles();

struct ObligationTables {
    framework::imports::DbfColumns zobov, pos;
};
// The two tables read whole, or the stop for the first missing, inaccessible or unreadable one.
std::variant<ObligationTables, framework::imports::ImportStop> readObligationTables(
    const std::filesystem::path& vuzIni);

// The totals line and one line per document (date and registration number) of the KPK; codes past the
// tenth go on further sheets of ten slots, each with the same lines.
std::vector<BookLine> obligationSheets(const framework::imports::DbfColumns& zobov,
                                       const framework::imports::DbfColumns& pos, std::int64_t kpk);

// Layouts knigaAsigH (sheet 1, _kTable1), knigaAsig (further sheets, _kTable2) and knigaAsigH1
// (obligations, _kTable1), with sel_kpk and sel_year.
print::PrintJob allocationPrintJob(const std::vector<BookLine>& lines, bool firstSheet, std::int64_t kpk,
                                   int year);
print::PrintJob obligationPrintJob(const std::vector<BookLine>& lines, std::int64_t kpk, int year);

}  // namespace pelt::reports::estimate
