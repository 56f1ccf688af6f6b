#pragma once
// The print jobs of an annex: the form print of the open report and the print with one line per row
// and subordinate, over the declaration's grid columns.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_lines.h"
#include "framework/consolidation/org_links.h"
#include "framework/print/print_job.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"

namespace pelt::reports::annexes {

// Layout `formPrint.layout` over "rescur", the report's rows in row-number order with the programme's
// code and name (kpk_j, ckpk), the date words of the declared variant and gr; "val", the values _kpk,
// _date, _d_m, _m_k; and the band "lines" of the grid columns. With an inner join the rows whose KPK
// `kpkNames` lacks are left out.
// `printDate`, where given, takes the report date's place in the date words; `formPrint.orderBy`, where
// it names a field, orders the rows before the row number does.
print::PrintJob formPrintJob(const framework::annex::AnnexDeclaration& annex, std::vector<db::Record> rows,
                             const framework::report::ReportIdentity& id,
                             const std::map<std::int64_t, std::string>& kpkNames,
                             print::PrintRequisites requisites, std::optional<text::Date> printDate = {});

// The lines of the print by subordinate: every direct subordinate's rows of `condition` in its copy
// of the report table; a subordinate that cannot be read stops it with db::DbError.
std::vector<framework::annex::AnnexLine> subordinateAnnexLines(
    const framework::consolidation::OrgTree& tree, const framework::annex::AnnexDeclaration& annex,
    const db::TableDecl& decl, const framework::report::ReportCondition& condition);

// Layout `print.layout` (the print by subordinate or by programme) over "rescur": nstr, cname (the
// subordinate, or the programme), rad (the row's name), kpk, the amounts and texts of the print; "val"
// with _kpk, _date, _dm ("M" for budget kind 2, else "Д"), _mk and the date words of the prints by line,
// and _adi_tp, the name of the report's type.
print::PrintJob linesPrintJob(const framework::annex::AnnexDeclaration& annex,
                              const framework::annex::LinePrint& print,
                              const std::vector<framework::annex::AnnexLine>& lines,
                              const framework::report::ReportIdentity& id, print::PrintRequisites requisites,
                              const std::string& typeName = {});

}  // namespace pelt::reports::annexes
