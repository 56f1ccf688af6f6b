/*
 * Writes small payroll tables, reads them back with readPayrollSets and checks what the sets in
 * memory hold. The first test covers sheets archived several times for one month, the second the
 * choice of rows by a ReadScope, the third a damaged amount. A test writes its tables before it
 * reads them. Reading gives either PayrollSets or an ImportStop, so the helper read() unwraps the
 * successful case and the damage test looks at the variant itself.
 */
#include "reports/payroll/labour/payroll_sets.h"

#include <fstream>

#include "labour_fixture.h"
#include "support/dbf_bytes.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::date;
using test::PayrollRow;

constexpr std::string_view kSheetTables[] = {"atabel"};
constexpr std::string_view kAccrualTables[] = {"snu", "nak", "tabel"};

struct PayrollSetsTest : test::LabourFixture {
    PayrollSets read(std::span<const std::string_view> aliases, const ReadScope& scope = {}) {
        auto sets = readPayrollSets(aliases, ini, scope);
        EXPECT_TRUE(std::holds_alternative<PayrollSets>(sets));
        // An ImportStop has already failed the expectation above; empty sets let the test go on to
        // its own checks instead of std::get throwing.
        return std::holds_alternative<PayrollSets>(sets) ? std::get<PayrollSets>(std::move(sets))
                                                         : PayrollSets{};
    }
};

// An archived sheet of employee 1/1 for February 2026 told apart by its hours.
PayrollRow archived(int numKa, int clock) {
    return {{"kdo", db::Decimal(1)},
            {"tbn", db::Decimal(1)},
            {"datar", date(2026, 2, 1)},
            {"num_ka", db::Decimal(numKa)},
            {"clock", db::Decimal(clock)}};
}

TEST_F(PayrollSetsTest, TheArchiveGivesTheRowStoredLastAndTheRowOfTheLowestCopyInAnyOrder) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // num_ka, clock in stored order
        int last, lowest;                       // their clocks
    };
    const Case cases[] = {
        {{{2, 10}, {1, 20}}, 20, 20},
        {{{1, 10}, {2, 20}}, 20, 10},
        {{{2, 10}, {1, 20}, {3, 30}}, 30, 20},
        {{{1, 10}, {1, 20}, {2, 30}}, 30, 10},  // the first of equal copies
        {{{3, 10}, {2, 20}, {1, 30}}, 30, 30},
        {{{5, 10}}, 10, 10},
    };
    // archived() writes employee 1/1 and February throughout, so the copies of a case share this
    // one key and atabel keeps one entry for them.
    const MonthKey key{1, 1, text::Date{2026, 2, 1}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        std::vector<test::PayrollRecord> rows;
        for (const auto& [numKa, clock] : c.rows) rows.push_back({archived(numKa, clock)});
        write("atabel", rows);
        const PayrollSets sets = read(kSheetTables);
        ASSERT_EQ(sets.atabel.size(), 1u);
        // For {2, 10}, {1, 20}, {3, 30} the sheet under the key is 30, the one stored last, while
        // the lowest num_ka is 1 and gives 20.
        EXPECT_EQ(sets.atabel.at(key).clock, db::Decimal(c.last));
        ASSERT_NE(sets.lowestArchived(key), nullptr);
        EXPECT_EQ(sets.lowestArchived(key)->clock, db::Decimal(c.lowest));
    }
    // Employee 1/2 has no archived sheet: the answer is a null pointer, which a caller has to test
    // before use.
    EXPECT_EQ(read(kSheetTables).lowestArchived({1, 2, text::Date{2026, 2, 1}}), nullptr);
}

TEST_F(PayrollSetsTest, AScopeKeepsTheAccrualsAndSheetsOfItsMonths) {
    write("snu", {{test::code(6100, "01", "1020", 1)}});
    // Amounts in hundreds tell the rows apart: calculated in December, booked in January (its effective
    // month is inside); calculated in March, booked in April; calculated and booked in April; code 7000
    // has no snu row.
    write("nak", {{accrual(1, 1, 6100, "100", date(2025, 12, 1), date(2026, 1, 1))},
                  {accrual(1, 1, 6100, "200", date(2026, 3, 1), date(2026, 4, 1))},
                  {accrual(1, 1, 6100, "300", date(2026, 4, 1), date(2026, 4, 1))},
                  {accrual(1, 1, 7000, "400", date(2026, 2, 1), date(2026, 2, 1))}});
    write("tabel", {{{{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(1)}, {"datar", date(2025, 12, 1)}}},
                    {{{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(1)}, {"datar", date(2026, 3, 1)}}},
                    {{{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(1)}, {"datar", date(2026, 4, 1)}}}});
    auto amounts = [](const PayrollSets& sets) {
        std::vector<std::string> out;
        for (const Accrual& a : sets.nak) out.push_back(a.smp.toString());
        return out;
    };
    const ReadScope quarter{{2026, 1, 1}, {2026, 3, 31}};
    EXPECT_EQ(amounts(read(kAccrualTables)), (std::vector<std::string>{"100.00", "200.00", "300.00"}));
    const PayrollSets inQuarter = read(kAccrualTables, quarter);
    // One month inside the scope is enough: 100 stays by its booking in January, 200 by its
    // calculation in March, and 300, with both months in April, drops out.
    EXPECT_EQ(amounts(inQuarter), (std::vector<std::string>{"100.00", "200.00"}));
    ASSERT_EQ(inQuarter.tabel.size(), 1u);
    EXPECT_EQ(std::get<2>(inQuarter.tabel.begin()->first), (text::Date{2026, 3, 1}));
    // Without amounts the rows stay, with whom and when.
    const PayrollSets bare = read(kAccrualTables, {quarter.from, quarter.to, false});
    // Amounts read from the table print like 100.00; the plain 0 shows that smp was left unread.
    EXPECT_EQ(amounts(bare), (std::vector<std::string>{"0", "0"}));
    ASSERT_EQ(bare.nak.size(), 2u);
    EXPECT_EQ(bare.nak[0].effective, (text::Date{2026, 1, 1}));
    EXPECT_EQ(bare.nak[1].datar, (text::Date{2026, 3, 1}));
}

TEST_F(PayrollSetsTest, AValueThatCannotBeReadStopsTheReadingNamingItsTable) {
    write("snu", {{test::code(6100, "01", "1020", 1)}});
    write("nak", {{accrual(1, 1, 6100, "100", date(2026, 1, 1), date(2026, 1, 1))}});
    emptyTables({"tabel"});
    const auto file = framework::imports::payrollFile(vorlen, "nak");
    const test::DbfBytes bytes(file);
    const auto [offset, width] =
        bytes.fields.contains("SMP") ? bytes.fields.at("SMP") : bytes.fields.at("smp");
    std::string damaged = bytes.bytes;
    // The amount in the first record is overwritten at its full width, width - 3 blanks plus the
    // three characters 1x2, so the record length and the offsets behind it still hold. The field
    // must be at least three wide, or the blank count would wrap around.
    damaged.replace(bytes.header + offset, width, std::string(width - 3, ' ') + "1x2");
    // The temporary stream closes at the end of this statement, so the damaged file is complete
    // before the next read.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

    auto sets = readPayrollSets(kAccrualTables, ini);
    ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(sets));
    EXPECT_NE(std::get<framework::imports::ImportStop>(sets).text.find(file.filename().string()),
              std::string::npos);
    // A computation that does not read the amounts reads the table.
    EXPECT_TRUE(std::holds_alternative<PayrollSets>(
        readPayrollSets(kAccrualTables, ini, {{2026, 1, 1}, {2026, 1, 31}, false})));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
