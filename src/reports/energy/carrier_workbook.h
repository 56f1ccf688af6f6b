#pragma once
// The old layout's consolidated workbooks by carrier: per picked book row, one line per subordinate
// and programme with programme totals (and, for the all-KPK report with KPKSUM 1, group subtotals and
// "Разом"), laid out as "Дані про стан розрахунків" in SAB/zvit + name + .xlsx.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/office/workbook.h"
#include "reports/energy/carrier_print.h"

namespace pelt::reports::energy {

struct SheetLine {
    std::int64_t number = 0;  // column A: the subordinate's iord, 9999 on a total
    std::int64_t code = 0;    // the programme or group code
    std::int64_t sortKey = 0;
    std::string name;
    std::vector<db::Decimal> values;  // z_d .. zf_k, fakt
    bool total() const { return number == 9999; }
};

struct CarrierEntry {
    std::string name;  // the carrier code, then code_1, code_2 for repeats
    std::int64_t kod = 0;
    std::vector<SheetLine> lines;  // in sheet order
};

// Reads the subordinates (ascending iord) and builds the entries in ascending kod; `keepEmpty` is
// asked once after the reading. ConsolidationError for a subordinate that cannot be read.
std::vector<CarrierEntry> carrierEntries(const ReportId& id, const std::string& picked,
                                         std::vector<Subordinate> subordinates,
                                         const std::function<bool()>& keepEmpty, bool kpkSum);

office::Workbook carrierWorkbook(const CarrierEntry& entry, const std::filesystem::path& file,
                                 const text::Date& date, const std::string& ustanova);

}  // namespace pelt::reports::energy
