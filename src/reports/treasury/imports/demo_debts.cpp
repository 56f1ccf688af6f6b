/*
 * Adds the fields the debt imports need to three existing accounting tables, rewriting each file
 * in place. addDemoDebtFields resolves the paths and gives addField a function that values the new
 * field from each row. The tables must already exist, and a second run changes nothing because a
 * field found by name, in any case of letters, ends the work on that table.
 */
#include "reports/treasury/imports/demo_debts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/outside_tables.h"

namespace pelt::reports::treasury::imports {
namespace {

struct DebtAccount {
    const char *bs, *ss;
    std::int64_t kekv;
};
// Sub-accounts stand here without blanks because accountKekv trims the stored ones before
// comparing, so " 2" finds "2".
constexpr std::array<DebtAccount, 3> kDebtAccounts = {
    {{"661", "", 2111}, {"675", "", 2210}, {"364", "2", 25010100}}};

// The KEKV of the account's balances; 0 for an account that holds no debts.
std::int64_t kekvOf(const std::string& bs, const std::string& ss) {
    for (const DebtAccount& a : kDebtAccounts)
        if (bs == a.bs && ss == a.ss) return a.kekv;
    return 0;
}

// Rewrites the table with one more numeric field, valued row by row; a table that has it is left.
void addField(const std::filesystem::path& file, const char* name, int width,
              const std::function<std::int64_t(const DbfColumns&, const dbf::Row&)>& value) {
    // The whole table is held in memory first, since the same file is written over at the end.
    const DbfColumns table = readColumns(file);
    for (const dbf::Field& f : table.table().fields)
        if (f.name.size() == std::string_view(name).size() &&
            std::equal(f.name.begin(), f.name.end(), name,
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return;
    std::vector<dbf::Field> fields = table.table().fields;
    // The new field goes last, and so does its value in each row below; the two orders must agree.
    fields.push_back(outside::N(name, width));
    std::vector<std::vector<dbf::Value>> rows;
    for (const dbf::Row& r : table.table().rows) {
        std::vector<dbf::Value> values = r.values;
        values.emplace_back(db::Decimal(value(table, r)));
        rows.push_back(std::move(values));
    }
    writeOutsideTable(file, std::move(fields), rows, text::CodePage::Cp1251);
}

std::int64_t accountKekv(const DbfColumns& t, const dbf::Row& r) {
    return kekvOf(trim(t.text(r, t.at("bs"))), trim(t.text(r, t.at("ss"))));
}

}  // namespace

void addDemoDebtFields(const std::filesystem::path& vuzIni) {
    addField(configuredPath(vuzIni, "VORLEN_PATH_TO_OSTATOK"), "NREG", 10, accountKekv);
    addField(configuredPath(vuzIni, "VORLEN_PATH_TO_IST"), "FOND", 1,
             [](const DbfColumns&, const dbf::Row&) { return 0; });
    // The mark follows from the same account list as NREG: 661 gets 1, while 321, which is not in
    // the list, gets 0.
    addField(configuredPath(vuzIni, "VORLEN_PATH_TO_SSB"), "SEMERKA", 1,
             [](const DbfColumns& t, const dbf::Row& r) { return accountKekv(t, r) != 0 ? 1 : 0; });
}

}  // namespace pelt::reports::treasury::imports
