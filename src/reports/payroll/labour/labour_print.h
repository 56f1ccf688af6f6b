#pragma once
// The print of the labour report window: which kind of report the rows of trud are, the named values the
// layouts receive, and the jobs in their order (No. 67: trud1_mes, trud2_mes; No. 62: trud1 to trud4).
#include <filesystem>
#include <string>
#include <vector>

#include "framework/print/print_job.h"

namespace pelt::db {
class Table;
}

namespace pelt::reports::payroll::labour {

// The named values of the layouts, from the window's boxes, the organisation's settings and its org row.
struct LabourPrintValues {
    std::string kopfg, kodu;
    std::string kved, edrpou, rName, kfv;
    std::string boss, bossName, buh, buhName;
    std::string adres, telef, codpred, gorpredp, fadres;  // empty without an org row
};

// 62 when trud holds a row of section 4, 67 when it holds other rows; for an empty table the stored kind
// (62 when the key is missing).
int printKind(const db::Table& trud, const std::filesystem::path& vuzIni);

// The date text after the period of `monthi`: for No. 67 the genitive of the next month and the rest
// ("січня" and the year plus 1 after December), for No. 62 the genitive of its own month and the rest;
// empty when the first word names no month. The Latin and the Ukrainian i are the same letter here.
std::string monthiiOf(int kind, const std::string& monthi);

// The position cut or filled with "_" to exactly 35 characters, then the name.
std::string signatureLine(const std::string& position, const std::string& name);

// The jobs of the kind in print order, each over its rows of trud; none for a kind other than 67 and 62.
// `nn` is the number of the structural subdivision.
std::vector<print::PrintJob> labourPrintJobs(const db::Table& trud, int kind, const LabourPrintValues& values,
                                             const std::string& nn);

}  // namespace pelt::reports::payroll::labour
