/*
 * Gives register tests a temporary database, a way to put in report rows and compact text forms to
 * compare results with. A derived fixture passes its table declarations; the base adds the type
 * book, creates and opens each table and fills the book with four types. Tests then add rows, run
 * a build on the tables and read the outcome as one string. The two print helpers do the same for
 * print jobs and need no database.
 */
#pragma once
// A report database holding the treasury Form 7 and 7.1 tables, the registers over them and the report
// types, with helpers to add report rows and to read a register's lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes::regtest {

// An unknown name throws, so a misspelt table stops the test at setup. The declaration is returned
// as a copy.
inline db::TableDecl ownedTable(const std::string& name) {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == name) return decl;
    throw std::logic_error(name);
}

class RegisterFixture : public ::testing::Test {
protected:
    // The list is taken by value because the type book is appended to it. A table has to exist
    // before it is opened, hence the order within the loop.
    explicit RegisterFixture(std::vector<db::TableDecl> tables) : db(dir / "kazna.db", db::OpenMode::Create) {
        tables.push_back(schema::adi_tp());
        for (const db::TableDecl& decl : tables) {
            db::ensureTable(db, decl);
            open_[decl.name] = std::make_unique<db::Table>(db, decl);
        }
        // Type numbers run from 1 to 4, so a test can use 9 for a type that the book lacks.
        for (const auto& [uid, name, tp] : {std::tuple{1, "Бюджет", 1}, std::tuple{2, "Спецфонд", 2},
                                            std::tuple{3, "Разом", 3}, std::tuple{4, "Бюджет+Одержувачі", 4}})
            table("adi_tp").insert(db::FieldValues{{"uid", uid}, {"cname", name}, {"tp", tp}});
    }
    // The reference stays valid for the whole test, as the map owns each table through a pointer.
    // A name not passed to the constructor throws.
    db::Table& table(const std::string& name) { return *open_.at(name); }

    struct Report {
        std::int64_t kpk, type, nstr;
        // Field names with amounts as decimal text; only the named cells are written.
        std::vector<std::pair<std::string, const char*>> cells;
        // The last three members have defaults, so a short initialiser means an organisation's own
        // report, m_k 1, of 30 September 2026.
        bool recipients = false;
        std::int64_t mk = 1;
        std::string date = "2026-09-30";
    };
    void add(const std::string& form, const Report& r) {
        db::FieldValues values = {
            {"datvz", db::DateText{r.date}}, {"kpk", r.kpk}, {"p_adi_tp", r.type}, {"nstr", r.nstr},
            {"oderg", r.recipients},         {"m_k", r.mk}};
        for (const auto& [field, amount] : r.cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table(form).insert(values);
    }
    // "nstr:kpk:type:oderg:field..." of the lines in number order, amounts without decimals.
    std::string lines(const std::string& reg, const std::vector<std::string>& fields,
                      const std::string& builtBy = "") {
        using framework::report::codeOf;
        std::string out;
        for (const db::Record& r : table(reg).fetch({.order = "nstr"})) {
            // An empty builtBy takes every line; otherwise only lines stamped with that window's
            // name.
            if (!builtBy.empty() && r["built_by"].text() != builtBy) continue;
            // A line reads like "1:200:1:O:150:7 ", with R for recipients and O for own, and a
            // blank after each line, the last included.
            out += codeOf(r["nstr"]) + ":" + codeOf(r["kpk"]) + ":" + codeOf(r["p_adi_tp"]) + ":" +
                   (r["oderg"].logical() ? "R" : "O");
            for (const std::string& f : fields) out += ":" + framework::report::amountOf(r[f]).toString(0);
            out += " ";
        }
        return out;
    }

    pelt::test::TempDir dir;
    db::Container db;

private:
    // Declared after the container, so the open tables are destroyed before it.
    std::map<std::string, std::unique_ptr<db::Table>> open_;
};

// A field of a print table's row as text ("?" when the table has no such field).
inline std::string printed(const print::PrintTable& table, std::size_t row, std::string_view field) {
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        if (table.fields[i].name != field) continue;
        const lotrix::MemoryValue& v = table.rows.at(row)[i];
        // Tries each kind of value in turn. Decimals lose their fraction and logicals become T or
        // F; a value of another kind gives an empty text, which differs from the "?" for a missing
        // field.
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* n = std::get_if<std::int32_t>(&v)) return std::to_string(*n);
        if (const auto* d = std::get_if<db::Decimal>(&v)) return d->toString(0);
        if (const auto* b = std::get_if<bool>(&v)) return *b ? "T" : "F";
        return "";
    }
    return "?";
}

// The column `field` of every row of the table, joined by blanks.
inline std::string printedColumn(const print::PrintTable& table, std::string_view field) {
    std::string out;
    // The blank comes before each row but the first, so an empty value still shows: three names
    // and an empty one end in a blank.
    for (std::size_t row = 0; row < table.rows.size(); ++row)
        out += (row ? " " : "") + printed(table, row, field);
    return out;
}

}  // namespace pelt::reports::annexes::regtest
