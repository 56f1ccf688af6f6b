#pragma once
// The prints of the energy report through the report generator: the data tables written into the SAB
// folder (each deleted first), then the templates run.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/dbf/field.h"
#include "platform/dbf/value.h"
#include "reports/energy/energy_report.h"

namespace pelt::reports::energy {

struct PrintPlace {
    std::filesystem::path sab;  // the SAB folder of the working folder
    std::string ustanova;       // USTANOVA of the current organisation
    bool kpkSum = false;        // KPKSUM is 1
    // RunRep with the flags 1 over a template of the SAB folder.
    std::function<void(const std::filesystem::path&)> runRep;
};

// A data table as written: its fields and rows.
struct PrintTable {
    std::vector<dbf::Field> fields;
    std::vector<std::vector<dbf::Value>> rows;
};

// Deletes `file` and its memo file, then writes the table there.
void writePrintTable(const std::filesystem::path& file, const PrintTable& table);

// energo.dbf of the current layout's report print, one row per work cursor row.
PrintTable reportPrintTable(const ReportTables& t, const ReportId& id, const PrintPlace& place);
// energo.dbf of the old layout's report print.
PrintTable reportPrintTable2010(const ReportTables& t, const ReportId& id, const PrintPlace& place);
// energo.dbf of the group print: the rows of the date with a KPK other than -1 that `group` takes
// (empty: the report's own KPK; -1: all; else by its last two or four digits zeroed), summed by row
// number, the tariff averaged.
PrintTable groupPrintTable(const ReportTables& t, const ReportId& id, const std::string& group,
                           const PrintPlace& place);
// energo37.dbf from a print table holding kod and n35: the reasons that are not empty, by kod.
PrintTable reasonsTable(const PrintTable& from);

// The report print: energo1_new.sab, then energo2_new.sab (old layout: energo1.sab, then energo2.sab
// with subordinates or energo2_tarif.sab without).
void printReport(const ReportTables& t, const ReportId& id, const PrintPlace& place, bool hasSubordinates);
// The group print: energo_new.sbx with reasons, energo_ne.sbx without.
void printGroup(const ReportTables& t, const ReportId& id, const std::string& group, const PrintPlace& place);

// The carrier suffixes of picked rows in the order of their codes: the code, then code_1, code_2 for
// the repeats; a first code 0 already takes 0_0.
std::vector<std::string> carrierSuffixes(const std::vector<std::int64_t>& sortedCodes);

}  // namespace pelt::reports::energy
