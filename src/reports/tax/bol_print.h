#pragma once
// The prints of a benefit application: the data sets of the fixed layouts bol1 and bol2, and the report
// generator's tables SAB/boln1.dbf (part 1 with the header) and SAB/boln.dbf (part 2) with their number
// texts by the setting NL.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::tax {

// The settings the prints take from the organisation and the globals.
struct BenefitPrintSettings {
    std::string bossIdkod, buhIdkod, fondName, fondDir;
    std::string dateReg;                       // DATE_REG, day.month.year; empty without one
    std::string bossName, boss, buhName, buh;  // BOSS_NAME, BOSS, BUH_NAME, BUH
    int nl = 0;                                // NL: how an empty amount prints
    std::string valuta;                        // VALUTA
};

// The globals given, with the settings BOSS_IDKOD, BUH_IDKOD, FOND_NAME, FOND_DIR and DATE_REG of the
// organisation, from the system database.
BenefitPrintSettings benefitPrintSettingsIn(const std::filesystem::path& systemDatabase, std::string_view org,
                                            BenefitPrintSettings globals);

// The rouble edition: VALUTA, trimmed, begins with "руб" (the prints); contains it (the bank-code label).
bool roubleEdition(const std::string& valuta);
bool roubleLabel(const std::string& valuta);

// bol1's data set lcRep: a line per part-1 row, every field of the head (dates day.month.year) with nstr,
// cname, n1 and n2 as numberText() gives them, trimmed; val with the settings; hdr, the head's fields alone.
std::vector<print::PrintTable> bol1Print(const db::Table& heads, const db::Record& head,
                                         const std::vector<db::Record>& part1, const BenefitPrintSettings& s);
// bol2's data set: a line per part-2 row with every field and gr, 1 on the last `signatureRows` lines,
// which go into lcSign and print on the signature page, the others into lcRep; and val with the settings.
std::vector<print::PrintTable> bol2Print(const db::Table& part2, const std::vector<db::Record>& rows,
                                         int signatureRows, const BenefitPrintSettings& s);

enum class NumberColumn { Days, Sum, Part2 };
// A number as boln1.dbf and boln.dbf hold it (the cross -1 "X" in part 1; a zero by NL: "0" or "0.00"
// for 1, empty for 0, "---" otherwise), padded with blanks to 20 characters.
std::string numberText(const db::Decimal& value, NumberColumn column, int nl);
// n4 split at its first "-": before and after it, trimmed (no "-": empty and the whole text).
std::pair<std::string, std::string> splitPeriod(const std::string& period);

// Writes SAB/boln1.dbf (deleted first) from the part-1 rows and the head.
void writeBoln1(const std::filesystem::path& file, const db::Record& head,
                const std::vector<db::Record>& part1, const BenefitPrintSettings& s);
// Writes SAB/boln.dbf (deleted first) from the part-2 rows.
void writeBoln(const std::filesystem::path& file, const std::vector<db::Record>& part2,
               const BenefitPrintSettings& s);

// The templates of "Word" (main, then part 1) and "Excel" (main alone) for the edition.
struct BenefitTemplates {
    std::string main, part1;
};
BenefitTemplates wordTemplates(const std::string& valuta);
BenefitTemplates excelTemplates(const std::string& valuta);

}  // namespace pelt::reports::tax
