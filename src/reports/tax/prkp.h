#pragma once
// The communal-tax calculations of a report database (table prkp, one row per calculation): the payer's
// data put in from the organisation, the totals of rows 03 to 09, the base period, the staff count from the
// accounting product's staff file and the print copy.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

db::TableDecl prkpTable();
void addPrkpTables(schema::ReportSchema& schema);

// The organisation's values that every showing of the card puts into the calculation.
struct CommunalPayer {
    std::string edrpou;    // EDRPOU
    std::string kved;      // KVED
    std::string address;   // gadres
    std::string phone;     // gtelef, also the fax
    std::string town;      // gtown
    std::string postcode;  // gpostcode
    std::string koatuu;    // KOATUU
    std::string name;      // USTANOVA
};

// Writes the payer's fields of the calculation; row 02 becomes 17.00 only while it holds 0.
void fillPayer(db::Table& prkp, std::int64_t recno, const CommunalPayer& payer);

// Rows 03, 05, 07, 08 and 09 from the stored rows, two decimals each, written in one step.
void dosum(db::Table& prkp, std::int64_t recno);

enum class PeriodKind { None, Month, Quarter, Year };

// The kind the marks b5, b6, b7 give: the first one set.
PeriodKind periodKind(const db::Record& calculation);
// The entry mask of the period text of a kind, and the text it starts from ("00/0000", "0кв0000", "0000").
std::string periodMask(PeriodKind kind);
std::string periodZeros(PeriodKind kind);
// The fields a click on a kind's box writes: that mark set, the two others cleared, the text at zeros.
db::FieldValues choosePeriodKind(PeriodKind kind);

struct Period {
    text::Date from, to;
};
// The period the text gives for the kind, or the message that refuses it.
std::variant<Period, std::string> basePeriod(PeriodKind kind, std::string_view text);

// The staff employed in the period: stabn rows not marked deleted, of kind vidr 0 or 1, hired (datap) on or
// before its end and not dismissed (datay) before its start. Writes the count as row 01. Gives the
// refusal's title and text, nothing written, or an empty title when done.
struct ImportOutcome {
    std::string title;
    std::string text;
    bool done() const { return title.empty(); }
};
ImportOutcome importStaff(db::Table& prkp, std::int64_t recno, const std::filesystem::path& vuzIni);

// "Березень 2010": the month of the date, capitalised, and its year.
std::string monthAndYear(text::Date date);
inline constexpr std::string_view kQuarterWords[] = {"перший квартал", "перше півріччя", "9 місяців", "рік"};
// The print's one table tmp1: every field of the calculation, m1 to m7 ("X" for each mark b1 to b7 set),
// Monthi and aQuarter1 to aQuarter4.
print::PrintTable prkpPrintCopy(const db::Table& prkp, const db::Record& calculation);

}  // namespace pelt::reports::tax
