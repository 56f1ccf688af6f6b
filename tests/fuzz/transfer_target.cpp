#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/decimal.h"
#include "platform/dbf/dbf_error.h"
#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/income_groups_import.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::fuzz {
namespace {

namespace imports = reports::treasury::imports;

void readEveryCell(const imports::DbfColumns& t) {
    for (const dbf::Row& row : t.table().rows) {
        for (std::size_t i = 0; i < t.table().fields.size(); ++i) {
            t.text(row, i);
            t.date(row, i);
            t.flag(row, i);
            imports::leadingNumber(t.text(row, i));
            try {
                t.whole(row, i);
                t.amount(row, i);
            } catch (const db::DecimalError&) {
                // a number beyond the range of amounts
            } catch (const dbf::DbfError&) {
                // a field that holds no number
            }
        }
    }
}

// The report's KPK and date taken from the first posting, so the year window holds something.
std::pair<std::int64_t, text::Date> windowOf(const imports::DbfColumns& t) {
    const std::size_t kfk = t.at("kfk"), data = t.at("data");
    for (const dbf::Row& row : t.table().rows)
        if (const auto date = t.date(row, data))
            return {t.whole(row, kfk), {static_cast<int>(date->year()), 12, 31}};
    return {0, {2024, 12, 31}};
}

}  // namespace

bool readTransferTable(std::string_view input) {
    try {
        const imports::DbfColumns t = imports::readColumns(scratchFile("balans.dbf", input));
        readEveryCell(t);
        const auto [nkpk, ddate] = windowOf(t);
        const imports::VorlenValues values{.cBs = "", .cSs = "", .cBsZat = "801/  ,802/ 1"};
        for (const auto* form : {&reports::treasury::form2Layout(), &reports::treasury::form2vLayout()})
            imports::vorlenCodeTotals(form->vorlen, t, t, nkpk, ddate, values);
        imports::incomeGroupsImport(reports::treasury::form41Layout().vorlen, t, t, t, nkpk, ddate, values);
        return true;
    } catch (const dbf::DbfError&) {
        return false;  // not a table, or one without the fields the imports read
    } catch (const db::DecimalError&) {
        return false;  // sums beyond the range of amounts
    }
}

}  // namespace pelt::fuzz
