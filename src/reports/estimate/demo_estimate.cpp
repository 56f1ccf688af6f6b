/*
 * Fills koshto of each organisation in the tree first, then writes the source files whose paths
 * come from vuz.ini. Small tables of monthly amounts are scaled by the organisation's depth and
 * spread over full rows, with the annual fields matching their months. The whole tree shares one
 * pair of report links and one year, so a subordinate's rows answer the same estimate condition as
 * the root's. The paths are looked up only after the koshto rows are committed: an empty one ends
 * the work with a runtime_error and leaves those rows in place.
 */
#include "reports/estimate/demo_estimate.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "framework/imports/source_files.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/estimate/obligation_files.h"
#include "reports/estimate/treasury_estimate_files.h"
#include "schema/demo_installation.h"
#include "schema/maintenance/estimate_correction.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::estimate {

namespace {

constexpr std::int64_t kTeaching = schema::kDemoProgramme;  // the treasury demo's account A1 (fund F1)

// A code's amount for each month of the year, in hryvnias.
struct DemoCode {
    std::int64_t kekv;
    // Whole hryvnias at a share of 100; estimateRow scales it down for an organisation with a
    // smaller share.
    std::int64_t monthly;
};
constexpr DemoCode kGeneralFund[] = {
    {2111, 120000}, {2120, 26400}, {2210, 9000}, {2240, 6000}, {2273, 14000}};
constexpr DemoCode kSpecialFund[] = {{2210, 21000}, {2240, 9000}};

// The mantissa counts hundredths: 9000 becomes 900000 at scale 2, which is 9000.00.
db::Decimal hryvnias(std::int64_t amount) { return db::Decimal::fromMantissa(amount * 100, 2); }

// An approved row: zminflag is 0 and the change's number, date and reason are not set, which keeps
// it apart from the rows of changeRow.
db::FieldValues estimateRow(std::int64_t type, const std::string& report, int year, const DemoCode& code,
                            std::int64_t share) {
    // `share` is a percentage and the division drops any fraction of a hryvnia: 26400 at a share
    // of 50 gives 13200. The year is built from this rounded month, so it equals the sum of the
    // twelve stored months.
    const std::int64_t monthly = code.monthly * share / 100;
    db::FieldValues row{{"myear", year},     {"uid_adi_tp", db::Decimal(type)},
                        {"vuz_", report},    {"kpk", kTeaching},
                        {"kekv", code.kekv}, {"zminflag", 0},
                        {"kode_set", 0},     {"num", 0}};
    for (const char* annual : {"summe", "summel", "summep"}) {
        row.emplace_back(annual, hryvnias(monthly * 12));
        // Stops at 12 because summe13 is no month: it holds the balance at the start of the year.
        for (int m = 1; m <= 12; ++m) row.emplace_back(annual + std::to_string(m), hryvnias(monthly));
    }
    return row;
}

// A change row carries only the difference, not the new total, and may be negative. The amount
// stands in the annual fields and in the one month changed: -2000 for month 6 gives summe and
// summe6 of -2000.00, dated 10 June.
db::FieldValues changeRow(const std::string& report, int year, std::int64_t kekv, int month,
                          std::int64_t amount, const char* number, const char* basis) {
    db::FieldValues row{{"myear", year},
                        {"uid_adi_tp", db::Decimal(1)},
                        {"vuz_", report},
                        {"kpk", kTeaching},
                        {"kekv", kekv},
                        {"zminflag", 1},
                        {"cnum", number},
                        {"dataiz", db::DateText{text::toStorageText({year, month, 10})}},
                        {"pidstava", basis},
                        {"summe", hryvnias(amount)},
                        {"summel", hryvnias(amount)},
                        {"summep", hryvnias(amount)}};
    for (const char* field : {"summe", "summel", "summep"})
        row.emplace_back(field + std::to_string(month), hryvnias(amount));
    return row;
}

// The account "A1" is what ties the row to a KPK when it is imported. The arrays count months from
// 0, and the three kinds get the same amount.
TreasuryEstimateRow treasuryRow(int year, std::int64_t kekv, std::int64_t monthly) {
    TreasuryEstimateRow row{.accid = "A1", .kekv = kekv, .year = year};
    for (int m = 0; m < 12; ++m) row.ssum[m] = row.lsum[m] = row.psum[m] = hryvnias(monthly);
    return row;
}

}  // namespace

void writeDemoEstimate(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year) {
    db::Container system(shell::systemDatabaseOf(dataRoot));
    // Read once from the root's system database and used as vuz_ at every depth; consolidation
    // selects by type, report and year, so links that differed between organisations would not
    // meet.
    const schema::maintenance::EstimateLinks links = schema::maintenance::estimateLinks(system);
    for (const framework::consolidation::TreeMember& member :
         framework::consolidation::wholeTree(system, dataRoot)) {
        const std::filesystem::path& folder = member.link.folder;
        const std::int64_t share = framework::consolidation::demoShare(member.depth);
        db::Container reports(shell::reportDatabaseOf(folder));
        db::Table koshto(reports, *schema::reportSchema().find("koshto"));
        // One transaction per organisation: a failure further down the tree leaves the estimates
        // already committed.
        db::Transaction tx(reports);
        for (const DemoCode& code : kGeneralFund)
            koshto.insert(estimateRow(1, links.form2, year, code, share));
        for (const DemoCode& code : kSpecialFund)
            koshto.insert(estimateRow(2, links.form41, year, code, share));
        // Depth 0 is the root, the one organisation that gets change rows: an increase in March
        // and a cut in June.
        if (member.depth == 0) {
            koshto.insert(
                changeRow(links.form2, year, 2111, 3, 12000, "1", "Довідка про зміни до кошторису №1"));
            koshto.insert(
                changeRow(links.form2, year, 2240, 6, -2000, "2", "Довідка про зміни до кошторису №2"));
        }
        tx.commit();
    }

    // The treasury client holds the approved rows of two codes and one change the editor does not hold yet.
    TreasuryEstimateRow change = treasuryRow(year, 2282, 0);
    // Index 8 is September, in step with the change date below. The other months stay 0 from
    // treasuryRow, so an import that sums the months arrives at 5000.00 for the year.
    change.ssum[8] = change.lsum[8] = change.psum[8] = hryvnias(5000);
    change.change = true;
    change.dateChange = text::Date{year, 9, 1};
    change.reason = "Довідка про зміни до кошторису №3";
    change.number = 3;
    // 2111 is also a code of the general fund rows above, while 2282 is not; an import can thus
    // meet a code koshto has as well as one it lacks.
    const std::vector<TreasuryEstimateRow> treasury = {treasuryRow(year, 2111, 120000),
                                                       treasuryRow(year, 2282, 3000), change};
    const std::filesystem::path estimate =
        framework::imports::configuredPath(vuzIni, treasuryEstimateFiles().front().key);
    if (estimate.empty())
        throw std::runtime_error("У " + vuzIni.string() + " немає шляху до кошторису Казначейства");
    // The estimate's path comes first, as in treasuryEstimateFiles(); the four empty paths stand
    // for the tables that are not supplied here.
    writeTreasuryEstimate({.estimate = treasury},
                          std::vector<std::filesystem::path>{estimate, {}, {}, {}, {}});

    const auto zobov = framework::imports::configuredPath(vuzIni, "VORLEN_PATH_TO_ZOBOV");
    const auto pos = framework::imports::configuredPath(vuzIni, "VORLEN_PATH_TO_POS");
    // Both paths are needed, since the obligations and the list their kpos refers to are written
    // together.
    if (zobov.empty() || pos.empty())
        throw std::runtime_error("У " + vuzIni.string() + " немає шляхів до зобов'язань");
    const auto part = [](std::int64_t kekv, std::int64_t amount, const char* text) {
        return ObligationPart{kekv, hryvnias(amount), text};
    };
    // Each kpos must be a key of the last list: 101 and 103 share "1", and 102 has "2". An
    // obligation may be split over several codes, as 101 is into 18000 and 4000.
    writeObligationTables(
        zobov, pos,
        {{.kpk = kTeaching,
          .data = {year, 1, 12},
          .nreg = 101,
          .kpos = "1",
          .parts = {part(2240, 18000, "Прибирання приміщень"), part(2210, 4000, "Миючі засоби")}},
         {.kpk = kTeaching,
          .data = {year, 2, 3},
          .nreg = 102,
          .kpos = "2",
          .parts = {part(2273, 42000, "Електрична енергія")}},
         {.kpk = kTeaching,
          .data = {year, 3, 20},
          .nreg = 103,
          .kpos = "1",
          .parts = {part(2210, 7500, "Канцелярське приладдя")}}},
        {{"1", "ТОВ «Дніпро-Сервіс»"}, {"2", "ПрАТ «ДТЕК Дніпровські електромережі»"}});
}

}  // namespace pelt::reports::estimate
