/*
 * Writes Form 7 test data straight into the report database file and reads it back from there, so
 * that a report under test meets it as stored data. Construction lays down the row book, row()
 * then adds amounts, and rows() shows what the database holds before, while or after a report is
 * open. The methods share nothing but the path: each opens its own container and releases it on
 * return.
 */
#pragma once
// Form 7 rows in a report database: a row book of three rows (10 and 20 without a code, 2111 at 60),
// the report types 1 to 3 when the database has none, report rows written and read back.
#include <filesystem>
#include <map>
#include <string>

#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {

inline constexpr std::int64_t kKpk1 = 1011010, kKpk2 = 1011020;

struct Form7Rows {
    explicit Form7Rows(std::filesystem::path db) : reportDb(std::move(db)) {
        db::Container reports(reportDb);
        db::Table zachto = db::Table::stored(reports, "zachto");
        zachto.insert({{"kekv", 0}, {"rad7k", 10}, {"cname", "Доходи"}});
        zachto.insert({{"kekv", 0}, {"rad7k", 20}, {"cname", "Видатки"}});
        zachto.insert({{"kekv", 2111}, {"rad7k", 60}, {"cname", "Заробітна плата"}});
        // Types already stored stay as they are. The row book above has no such guard, so a second
        // construction on the same database would insert its rows again.
        db::Table types = db::Table::stored(reports, "adi_tp");
        if (types.count() == 0)
            for (int uid : {1, 2, 3}) types.insert({{"uid", uid}, {"cname", "тип"}, {"tp", uid}});
    }

    // ff2 must be valid decimal text, because the parse result is dereferenced without a check.
    void row(std::int64_t kpk, std::int64_t type, std::int64_t nstr, const char* ff2) {
        db::Container reports(reportDb);
        db::Table(reports, form7kd())
            .insert({{"datvz", db::DateText{"2026-09-30"}},
                     {"kpk", kpk},
                     {"kekv", nstr == 60 ? 2111 : 0},
                     {"nstr", nstr},
                     {"p_adi_tp", type},
                     {"d_m", 1},
                     {"m_k", 1},
                     {"oderg", false},
                     {"ff2", *db::Decimal::parse(ff2)}});
    }

    // nstr -> ff2 of the rows of `kpk` and `type`.
    std::map<std::int64_t, std::string> rows(std::int64_t kpk, std::int64_t type) {
        db::Container reports(reportDb);
        const db::Table t(reports, form7kd());
        std::map<std::int64_t, std::string> out;
        // The date is not part of the condition, and rows sharing a row number collapse into the
        // one fetched last.
        for (const db::Record& r : t.fetch(framework::report::ReportCondition()
                                               .add("kpk", kpk)
                                               .add("p_adi_tp", type)
                                               .toQuery(t.decl())))
            out[r["nstr"].decimal().rescaled(0).mantissa()] = r["ff2"].decimal().toString();
        return out;
    }

    std::filesystem::path reportDb;
};

}  // namespace pelt::reports::treasury
