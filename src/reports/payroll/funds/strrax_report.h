#pragma once
// The temporary-disability fund report (table strrax with its payment documents ppk15): the plus and minus
// totalling with the carry-over from the previous quarter's report, the organisation's UTOG setting and the
// print copy joined with the payment documents.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/record_set_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::payroll::funds {

const framework::record_set::RecordSetDecl& strraxDecl();

// The two layouts of part 1's withheld block: with the 0,25 % row in boxes named after their fields, and
// without it in the boxes Vqtextbox1 to Vqtextbox36 bound to the same fields.
inline constexpr const char* kThreeRates = "three_rates";
inline constexpr const char* kTwoRates = "two_rates";
struct WithheldLayouts {
    bool threeRates = true;
    bool twoRates = true;
};
// UTOG 1 shows the three-rate layout, 0 the two-rate one; any other value leaves both shown.
WithheldLayouts withheldLayouts(const db::Decimal& utog);

// Plus adds the previous quarter's section IV to the report once; minus takes that addition back.
enum class SectionFour { Add, TakeBack };

// The totals of one record: `previous` is the previous quarter's report or null, `payments` the sum of the
// report's ppk15 amounts. The section IV addition (the previous report's values and the three rows folded
// into their neighbours) is made by Add only while the record's mark is off and kept with the record;
// TakeBack, only while the mark is on, takes back what was kept. Otherwise both only total.
void strraxTotals(db::Record& record, const db::Record* previous, const db::Decimal& payments,
                  SectionFour op);

// The cells that take back what plus added (section IV, the mark and what was kept), before an import
// writes section IV; none when nothing was added.
db::FieldValues sectionFourTakenBack(const db::Record& record);

// dosum (Add) or dominus (TakeBack) on the record: carry-over, totals, written in one step.
void strraxSum(framework::record_set::RecordSet& strrax, std::int64_t recno, const db::Table& ppk15,
               SectionFour op);

// The organisation's UTOG: the leading number of the last unmarked settings row of `org` named UTOG; 0
// without one.
db::Decimal utogOf(const db::Table& settings, std::string_view org);

// The print's tables: tmp1, the record joined with each of its ppk15 rows (an empty row is added to ppk15
// first when it has none), with Monthi and UTOG; and rec, the record alone, for the parts printed once.
std::vector<print::PrintTable> strraxPrintTables(const db::Table& strrax, const db::Record& record,
                                                 db::Table& ppk15, const db::Decimal& utog);

}  // namespace pelt::reports::payroll::funds
