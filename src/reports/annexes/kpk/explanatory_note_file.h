#pragma once
// The data table of annex 15 printed through the report generator: SAB\Rep.dbf, one record of the
// organisation's requisites, code page 1251, written anew at every print.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::reports::annexes::kpk {

// The settings the record is made of.
struct NoteRequisites {
    std::string zvitPeriod, edrpou, koatuu, kopfg, ustanova, territory, pravo, codeSetName;
    db::Decimal codeSet;
    int gOrMBud = 0;
    int year = 0;  // of CUR_DATE
};

// The nine values in the order of the table's fields (date, cokpo, ckoatuu, ckopfg, custanova, cter,
// cpravo, ckodderg, ckodmisz).
std::vector<std::string> explanatoryNoteValues(const NoteRequisites& r);

// Writes the table, replacing an earlier one only once written whole; throws dbf::DbfError naming the
// file when it cannot. Each value reaches the document as typed, the generator's own marker included.
void writeExplanatoryNoteTable(const std::filesystem::path& file, const NoteRequisites& r);

}  // namespace pelt::reports::annexes::kpk
