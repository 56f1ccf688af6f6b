/*
 * Gives the treasury transfer tests a fresh database, a compact form for report rows and two ways
 * to read a written file. A test makes a ReportDb in a temporary folder, fills a table through
 * add, runs an export and looks at the result. DebtFileBytes reads fixed byte positions, while
 * column goes through the DBF reader and returns comparable texts. The defaults of ReportRow and
 * septemberReport agree, so a row that names only number, code and cells belongs to the September
 * report.
 */
#pragma once
// Treasury report tables in a fresh database and a short way to lay out report rows.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "framework/report/report_form_decl.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline constexpr std::int64_t kKpk = 1011010;
// Date of the written file headers.
inline constexpr std::chrono::year_month_day kStamp{std::chrono::year(2010), std::chrono::month(10),
                                                    std::chrono::day(5)};

// Tests fill this by position, so the order of the members is part of its use: row number first,
// then code. In `cells`, -1 stands for a crossed cell, and a kpk of -1 for the rows over all KPKs.
struct ReportRow {
    std::int64_t nstr;
    std::int64_t kekv;
    std::map<std::string, std::string> cells = {};
    std::int64_t kpk = kKpk;
    std::string datvz = "2010-09-30";
    std::int64_t type = 1;
    std::int64_t mk = 1;
    std::int64_t tp = 1;
};

struct ReportDb {
    explicit ReportDb(const std::filesystem::path& file) : db(file, db::OpenMode::Create) {
        // Only these three tables are made here; a test of another form calls ensureTable itself.
        for (const db::TableDecl& d :
             {reports::treasury::form2(), reports::treasury::form2_v(), reports::treasury::form41()})
            db::ensureTable(db, d);
    }

    // The handle works on this database, so the ReportDb must outlive it.
    db::Table table(const db::TableDecl& decl) { return db::Table(db, decl); }

    static void add(db::Table& t, const std::vector<ReportRow>& rows) {
        for (const ReportRow& r : rows) {
            db::FieldValues values = {{"datvz", db::DateText{r.datvz}},
                                      {"kpk", r.kpk},
                                      {"kekv", r.kekv},
                                      {"nstr", r.nstr},
                                      {"p_adi_tp", r.type},
                                      {"d_m", 1},
                                      {"m_k", r.mk}};
            // Not every form's table has this column, so it is set only where the declaration
            // knows it.
            if (t.decl().find("tp") != nullptr) values.emplace_back("tp", r.tp);
            // A cell text has to be a valid decimal number, because the parse result is used
            // unchecked.
            for (const auto& [field, text] : r.cells) values.emplace_back(field, *db::Decimal::parse(text));
            t.insert(values);
        }
    }

    db::Container db;
};

inline framework::report::ReportIdentity septemberReport(std::int64_t mk = 1) {
    return {.ddate = {2010, 9, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = mk};
}

// A debt file's bytes: its numeric fields are `names` (KPK 7 digits, KEKV 4, then amounts of 16 with
// 2 decimals); record n and its amount `field` as written.
struct DebtFileBytes {
    DebtFileBytes(std::string data, std::size_t header, std::size_t record)
        : bytes(std::move(data)), headerSize(header), recordSize(record) {}

    void expectFields(const std::vector<std::string>& names) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string_view d = std::string_view(bytes).substr(32 + i * 32, 32);
            EXPECT_EQ(std::string(d.substr(0, d.find('\0'))), names[i]);
            EXPECT_EQ(d[11], 'N');
            EXPECT_EQ(d[16], i == 0 ? 7 : i == 1 ? 4 : 16);
            EXPECT_EQ(d[17], i < 2 ? 0 : 2);
        }
    }
    std::string_view record(std::size_t n) const {
        return std::string_view(bytes).substr(headerSize + n * recordSize, recordSize);
    }
    // KPK and KEKV of the record, blanks dropped.
    std::string key(std::size_t n) const {
        // Skips the deletion mark and takes 7 + 4 characters; KPK 1011010 with code 1 becomes
        // "10110101".
        std::string k(record(n).substr(1, 11));
        std::erase(k, ' ');
        return k;
    }
    std::string amount(std::size_t n, std::size_t field) const {
        // `field` counts amounts only, so 0 is the third field of the file; 12 is the mark plus
        // KPK and KEKV.
        return std::string(record(n).substr(12 + field * 16, 16));
    }

    std::string bytes;
    std::size_t headerSize, recordSize;
};

// The field of every record of a written table, as "kpk/kekv=value" texts.
inline std::vector<std::string> column(const std::filesystem::path& file, std::string_view field) {
    dbf::Reader reader(file);
    // The field has to exist. Its case does not matter: tests ask for "dzalr" where the header
    // says DZALR.
    const std::size_t f = *reader.fieldIndex(field);
    std::vector<std::string> out;
    dbf::Row row;
    while (reader.next(row)) {
        auto number = [](const dbf::Value& v) -> std::string {
            if (const auto* d = std::get_if<db::Decimal>(&v)) return d->toString();
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
            return "?";
        };
        // Takes the first two fields as KPK and KEKV, whatever their names.
        out.push_back(number(row.values[0]) + "/" + number(row.values[1]) + "=" + number(row.values[f]));
    }
    return out;
}

}  // namespace pelt::test
