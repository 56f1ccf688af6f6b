#pragma once
// The lookups of the income-tax import, built once per import, and its two passes over the employees'
// accrual rows.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/imports/payroll_tables.h"
#include "reports/tax/ndsf_import.h"

namespace pelt::reports::tax {

using CodeSet = std::unordered_set<std::int64_t>;
CodeSet codeSet(const std::vector<std::int64_t>& codes);

struct IncomeTaxLookups {
    IncomeTaxLookups() = default;
    IncomeTaxLookups(const framework::imports::PayrollTables& tables, const IncomeTaxImportInput& input);

    struct Code {
        bool hasKind = false;
        std::int64_t kind = 0;   // 0 when the code has none or one below 101
        bool taxable = false;    // upod 1
        bool allowance = false;  // korka 1
    };
    struct Staff {
        std::int64_t vidr = 0;
        std::optional<std::int64_t> base;  // bso
    };
    using StaffKey = std::pair<std::int64_t, std::int64_t>;  // kdo, tbn
    struct StaffKeyHash {
        std::size_t operator()(const StaffKey& k) const noexcept {
            return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(k.first) * 1'000'003U +
                                              static_cast<std::uint64_t>(k.second));
        }
    };
    using StaffMap = std::unordered_map<StaffKey, Staff, StaffKeyHash>;

    std::unordered_map<std::int64_t, Code> codes;  // first snu row of each code
    std::array<db::Decimal, 181> percents{};       // proc_pod of each income kind 101 to 180
    StaffMap current, dismissed;                   // first staff row of each employee
    CodeSet taxCodes, sickCodes, sources;
    std::optional<std::unordered_set<std::int64_t>> group;  // none: every department belongs

    bool inGroup(std::int64_t kdo) const { return !group || group->contains(kdo); }
};

enum class IncomeTaxPass { Paid, Accrued };

// An accrual row of nak.dbf or bacnak.dbf as the passes read it; rows marked deleted are not kept.
struct AccrualRow {
    std::int64_t kdo = 0, tbn = 0, kdnu = 0, stat = 0;
    std::optional<std::chrono::year_month_day> datvz;
    db::Decimal smp, sfonda;
};
// Collects the rows of an accrual table handed over one at a time.
class AccrualRows {
public:
    void add(const framework::imports::DbfColumns& table, const dbf::Record& record);
    std::vector<AccrualRow> rows;

private:
    std::vector<std::size_t> fields_;
};
struct IncomeTaxAccruals {
    AccrualRows current, dismissed;  // nak, bacnak
};

// One pass over the current employees' accruals and then the dismissed ones'.
IncomeTaxPassTotals runIncomeTaxPass(IncomeTaxPass pass, const IncomeTaxAccruals& accruals,
                                     const IncomeTaxLookups& lookups,
                                     const IncomeTaxImportSettings& settings);

// The accruals of one employee run, and the totals they add.
struct AccrualLine {
    std::int64_t code = 0;
    db::Decimal amount;  // a: smp, or its share in the paid pass
    db::Decimal smp, sfonda;
};
// The kinds an employee run counts: every other kind with income, then the main kind, which carries the
// tax withheld less the others' tax.
struct KindTax {
    std::int64_t kind = 0;
    db::Decimal income, tax;
};
struct EmployeeTaxes {
    std::int64_t main = 0;
    std::vector<KindTax> kinds;
    IncomeTaxPassTotals totals() const;
};
EmployeeTaxes employeeRun(IncomeTaxPass pass, const IncomeTaxLookups& lookups,
                          const IncomeTaxLookups::Staff& staff, const std::vector<AccrualLine>& lines);

std::optional<std::chrono::year_month_day> ymdOf(const text::Date& d);

}  // namespace pelt::reports::tax
