#pragma once
// The registers of Form 7 and Form 7.1 reports by KPK (r_f_7k over r_form7, r_f_7_1k over r_form7_1k):
// reports of types 1 and 2 only, each printed as two documents.
#include <vector>

#include "framework/print/print_job.h"
#include "reports/annexes/registers_form7.h"

namespace pelt::reports::annexes::kpk {

db::TableDecl r_form7_1k();

ReportLines form7KpkLines();
ReportLines form71KpkLines();
framework::reg::RegisterDecl form7KpkRegister();
framework::reg::RegisterDecl form71KpkRegister();

// The two documents of each print; `separated` is MY_SEPARAT 1. The first marks gr 1 on the special
// fund's subvention lines (type 2, a subvention KPK), which Form 7.1 also prints with tp_id 5.
std::vector<print::PrintJob> form7KpkPrints(const db::Table& reg, const db::Table& adiTp,
                                            const RegisterRun& run, bool separated,
                                            const print::PrintRequisites& requisites);
std::vector<print::PrintJob> form71KpkPrints(const db::Table& reg, const db::Table& adiTp,
                                             const RegisterRun& run, bool separated,
                                             const print::PrintRequisites& requisites);

}  // namespace pelt::reports::annexes::kpk
