#pragma once
// A report database with the execution report's table, the accounting product's tables beside it and
// the readings the execution tests compare.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/inf_kekv.h"
#include "reports/payroll/funds/fund_fixture.h"

namespace pelt::test {

// The accounting product's tables in a folder of their own, as the fund tests keep them.
struct InfFixture : FundFixture {
    db::Table inf = table(reports::payroll::execution::infKekvTable());
    reports::payroll::execution::InfPeriod q1{{2026, 1, 1}, {2026, 3, 31}};

    // A row of the period with the cells given (field, amount or text).
    std::int64_t row(const reports::payroll::execution::InfPeriod& p,
                     std::vector<std::pair<std::string, const char*>> cells) {
        const std::int64_t recno = reports::payroll::execution::addRow(inf, p);
        db::FieldValues values;
        for (const auto& [field, value] : cells)
            values.emplace_back(field, field == "cname" ? db::Value(value) : db::Value(amt(value)));
        if (!values.empty()) inf.update(recno, values);
        return recno;
    }
    db::Decimal cell(std::int64_t recno, const std::string& field) const {
        return (*inf.get(recno))[field].decimal();
    }
    void expect(std::int64_t recno, std::map<std::string, const char*> cells) const {
        for (const auto& [field, value] : cells) EXPECT_EQ(cell(recno, field), amt(value)) << field;
    }
};

}  // namespace pelt::test
