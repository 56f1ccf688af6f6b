#pragma once
// The registers of Form 7 and Form 7.1 reports: one line per report of a date, from the report's total
// rows, and the print cursor of a register's lines joined with their report types.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/register/register_decl.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes {

// The Form 7 register table; its lines record the window that built them (built_by).
db::TableDecl r_form7();
// The Form 7.1 register table of r_f_7_1.
db::TableDecl r_form7_1();

struct RegisterRun {
    text::Date date;
    std::string builtBy = {};  // the window's form name where its table keeps several windows' lines
};

// How a register's lines come from its report table.
struct ReportLines {
    std::vector<framework::reg::FieldMap> fields;
    std::function<bool(std::int64_t type)> listsType;
    // Form 7: the rows 10 and 20 of one report summed into its line, a cross mark counting as 0, lines by
    // type, KPK and recipients flag. Otherwise each row 10 copied as stored, by ascending KPK.
    bool summedTotals = false;
};

// The lines of the run's register (its date and, with builtBy, its window).
db::Query registerLines(const db::Table& reg, const RegisterRun& run);

// Appends one line per report of the date, numbered from 1, in one transaction; gives their number.
// Throws framework::reg::RegisterError and changes nothing when the run's register already has lines.
int buildReportRegister(db::Table& reg, const db::Table& source, const ReportLines& lines,
                        const RegisterRun& run);

// r_f_7 over form7kd and r_f_7_1 over form7km_1.
ReportLines form7Lines();
ReportLines form71Lines();
framework::reg::RegisterDecl form7Register();
framework::reg::RegisterDecl form71Register();

// A register line as printed: its type's name and uid ("untyped" lines have none), tp_id and gr.
struct PrintedLine {
    db::Record row;
    std::optional<std::string> typeName;
    std::int64_t tpId = 0;
    std::int64_t gr = 0;
};

// The run's lines, each with its type by uid, in stored order.
std::vector<PrintedLine> typedLines(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run);

// The print of a register's lines: "tmp" with every field of the register plus tp_name, tp_id, the date
// words MyDay, MyYear, MyQuarter, MyMonth and gr; "val" with the date words; one band of the grid's
// columns. `words` are the register's date words.
print::PrintJob registerLinesPrint(const framework::reg::RegisterDecl& decl, const db::TableDecl& table,
                                   const std::vector<PrintedLine>& lines,
                                   const std::vector<std::string>& words, std::string layout,
                                   print::PrintRequisites requisites);

// The prints of r_f_7 (layout r_f_7_new1, by type, recipients flag and KPK) and r_f_7_1 (layout
// r_f_7_new, recipients first, then type, KPK and number).
print::PrintJob form7RegisterPrint(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run,
                                   print::PrintRequisites requisites);
print::PrintJob form71RegisterPrint(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run,
                                    print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes
