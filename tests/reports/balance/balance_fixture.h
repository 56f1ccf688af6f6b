/*
 * Sets up a temporary report database with the four balance tables and opens forms over them.
 * Tests add book rows first, pass the returned keys to report rows, call form() and then read
 * single cells by record number. The form works on the same tables, so a test can also change a
 * row behind its back.
 */
#pragma once
// The balance's tables in one report database: row book, groups and reports, with helpers that add
// book rows and report rows.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/balance/balance_form.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::test {

// For literals that are known to parse; the result is dereferenced without a check.
inline db::Decimal money(const char* text) { return *db::Decimal::parse(text); }

struct BalanceTablesAt {
    explicit BalanceTablesAt(db::Container& c)
        : balance(table(c, "balance")),
          book(table(c, "bal_spr")),
          groups(table(c, "bal_type")),
          zachto(table(c, "zachto")) {}

    // The name must be in the report schema. ensureTable() runs first so that the table exists
    // when the handle is opened on it.
    static db::Table table(db::Container& c, std::string_view name) {
        const db::TableDecl& decl = *schema::reportSchema().find(name);
        db::ensureTable(c, decl);
        return db::Table(c, decl);
    }

    // Returns the stored pkey and not the record number, because book rows refer to their group by
    // key.
    std::string group(int kind, const std::string& name) {
        const auto recno = groups.insert({{"a_p", kind}, {"ctype", name}});
        return std::string(groups.get(recno)->operator[]("pkey").text());
    }

    // A book row; gives its key.
    std::string bookRow(std::int64_t nstr, const std::string& formula = {}, std::int64_t kind = 1,
                        bool isGroup = false, const std::string& groupKey = {}) {
        const auto recno = book.insert({{"nstr", nstr},
                                        {"cname", "Рядок " + std::to_string(nstr)},
                                        {"formula", formula},
                                        {"p_adi_tp", kind},
                                        {"is_group", isGroup},
                                        {"p_bal_type", groupKey}});
        return std::string(book.get(recno)->operator[]("pkey").text());
    }

    // Translates a key from bookRow() into the record number that update() and markDeleted() take.
    // The key must exist in the book.
    std::int64_t bookRecno(const std::string& key) const {
        return book.fetch({.where = "pkey = :pkey", .params = {{"pkey", key}}}).at(0).recno();
    }

    // The book key is not checked, so a test can pass one that no book row has. The default KPK -1
    // is what form() arrives at for its own defaults, a blank KPK and kind 1.
    std::int64_t reportRow(const std::string& bookKey, std::int64_t nord, const char* beg, const char* endr,
                           std::int64_t kpk = -1, const char* date = "2026-12-31", std::int64_t kind = 1) {
        // end and endr start out equal; a test that needs them to differ updates one afterwards.
        return balance.insert({{"p_bal_spr", bookKey},
                               {"p_adi_tp", kind},
                               {"kpk", kpk},
                               {"datvz", db::DateText{date}},
                               {"beg", money(beg)},
                               {"endr", money(endr)},
                               {"end", money(endr)},
                               {"nord", nord}});
    }

    db::Decimal cell(std::int64_t recno, const char* field) const {
        return balance.get(recno)->operator[](field).decimal();
    }

    // groups is handed over as a pointer into this object, so the object must outlive the form.
    reports::balance::BalanceTables tables() {
        return {.balance = balance, .rowBook = book, .groups = &groups, .zachto = zachto};
    }

    db::Table balance, book, groups, zachto;
};

// A report database of its own in a temporary folder.
struct BalanceStorage {
    // Declared before the container: the folder exists when the file is created in it and is
    // removed only after the container is closed.
    TempDir dir;
    db::Container reports{dir / "kazna.db", db::OpenMode::Create};
};

// The storage base comes first because the tables are opened on its container.
struct BalanceDb : BalanceStorage, BalanceTablesAt {
    BalanceDb() : BalanceTablesAt(reports) {}

    // The form of the date (31 December 2026 unless given), kind and KPK, the books read as they stand.
    std::unique_ptr<reports::balance::BalanceForm> form(const char* kpk = "", std::int64_t kind = 1,
                                                        text::Date date = {2026, 12, 31},
                                                        bool balKpk = false) {
        // The KPK goes in as text, as in BalanceOpening; blank text becomes -1 for kind 1 and -9
        // for kind 2.
        auto f =
            std::make_unique<reports::balance::BalanceForm>(reports::balance::BalanceOpening{date, kpk, kind},
                                                            tables(), framework::report::ReportEnv{}, balKpk);
        f->open();
        return f;
    }
};

}  // namespace pelt::test
