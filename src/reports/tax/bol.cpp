#include "reports/tax/bol.h"

#include "framework/imports/outside_table.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"

namespace pelt::reports::tax {
namespace {

using namespace db::fields;

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

db::Query ofApplication(std::string_view key) {
    return {.where = "bol_main_id = :key", .params = {{"key", std::string(key), "bol_main_id"}}};
}

text::Date storedDate(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

db::Value dateValue(const text::Date& d) { return db::DateText{text::toStorageText(d)}; }

bool reserved(const db::Record& row) { return framework::imports::leadingNumber(row["nstr"].text()) == 9999; }

}  // namespace

db::TableDecl bolMainTable() {
    std::vector<db::FieldDecl> fields = {C("pkey", 10), D("dates"), D("datepo")};
    for (int n = 1; n <= 8; ++n) fields.push_back(C("c" + std::to_string(n), 254));
    return {.name = "bol_main",
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"dates"},
            .generatedKey = "pkey"};
}

db::TableDecl bolAdd1Table() {
    return {.name = "bol_add1",
            .fields = {C("bol_main_id", 10), C("nstr", 10), C("cname", 254), N("n1", 6, 0), N("n2", 15, 2)},
            .tags = {"bol_main_id"}};
}

db::TableDecl bolAdd2Table() {
    return {.name = "bol_add2",
            .fields = {C("pkey", 10), C("bol_main_id", 10), C("nstr", 10), C("cname", 100), C("n1", 20),
                       C("n2", 30), N("n3", 2, 0), C("n4", 30), N("n5", 15, 2), N("n6", 15, 2),
                       N("n7", 15, 2), N("n8", 15, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"bol_main_id"},
            .generatedKey = "pkey"};
}

void addBolTables(schema::ReportSchema& schema) {
    schema.add(bolMainTable());
    schema.add(bolAdd1Table());
    schema.add(bolAdd2Table());
}

std::int64_t createBenefit(const BenefitTables& t, const text::Date& from, const text::Date& to) {
    db::Transaction transaction(t.heads.container());
    const std::int64_t recno =
        t.heads.insert(db::FieldValues{{"dates", dateValue(from)}, {"datepo", dateValue(to)}});
    const std::string key(t.heads.get(recno)->operator[]("pkey").text());
    for (const db::Record& line : t.book.fetch())
        t.part1.insert(db::FieldValues{{"bol_main_id", key},
                                       {"nstr", std::string(line["nstr"].text())},
                                       {"cname", trimmed(line["cname"].text())}});
    transaction.commit();
    return recno;
}

void deleteBenefit(const BenefitTables& t, std::string_view key) {
    if (key.empty()) return;
    db::Transaction transaction(t.heads.container());
    t.part1.markDeleted(ofApplication(key));
    t.part2.markDeleted(ofApplication(key));
    t.heads.markDeleted(db::Query{.where = "pkey = :pkey", .params = {{"pkey", std::string(key)}}});
    transaction.commit();
}

std::vector<db::Record> benefitRows(const db::Table& part, std::string_view key) {
    return part.fetch(ofApplication(key));
}

void totalPart1(db::Table& part1, std::string_view key) {
    const std::vector<db::Record> rows = benefitRows(part1, key);
    db::Decimal total;
    for (const db::Record& r : rows)
        if (!trimmed(r["nstr"].text()).empty() && !r["n2"].decimal().isCross()) total += r["n2"].decimal();
    db::Transaction transaction(part1.container());
    for (const db::Record& r : rows)
        if (trimmed(r["nstr"].text()).empty())
            part1.update(r.recno(), {{"n1", db::Decimal(-1)}, {"n2", total.rounded(2)}});
    transaction.commit();
}

void dropReservedRows(db::Table& part2, std::string_view key) {
    db::Transaction transaction(part2.container());
    for (const db::Record& r : benefitRows(part2, key))
        if (reserved(r)) part2.markDeleted(r.recno());
    transaction.commit();
}

std::int64_t addPart2Row(db::Table& part2, std::string_view key) {
    return part2.insert(db::FieldValues{{"bol_main_id", std::string(key)}});
}

std::optional<std::string> deletePart2Row(db::Table& part2, std::int64_t recno) {
    const auto row = part2.get(recno);
    if (!row || row->deleted()) return std::nullopt;
    if (reserved(*row)) return std::string(kReservedRefused);
    part2.markDeleted(recno);
    return std::nullopt;
}

BenefitOrg benefitOrgIn(const std::filesystem::path& systemDatabase, std::string_view org,
                        BenefitOrg globals) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        for (const db::Record& row : db::Table(system, schema::org()).fetch()) {
            if (!text::equalsIgnoreCase(text::trimBlanks(row["pkey"].text()), text::trimBlanks(org)))
                continue;
            globals.telef = std::string(row["telef"].text());
            globals.rs = std::string(row["rs"].text());
            globals.rs.resize(std::max<std::size_t>(globals.rs.size(), 20), ' ');
            globals.bank = std::string(row["bank"].text());
            break;
        }
        const db::Table settings(system, schema::settings());
        globals.nomerFss = framework::report::orgSetting(settings, org, "NOMER_FSS");
        globals.nomerFss11 = framework::report::orgSetting(settings, org, "NOMER_FSS_11");
    } catch (const db::DbError&) {
    }
    return globals;
}

void takeBenefitHeader(db::Table& heads, std::int64_t recno, const BenefitOrg& org) {
    if (!heads.get(recno)) return;
    heads.update(recno, {{"c1", org.rName},
                         {"c2", org.address},
                         {"c3", org.nomerFss},
                         {"c4", org.nomerFss11},
                         {"c5", org.edrpou},
                         {"c6", trimmed(org.telef)},
                         {"c7", org.rs + " " + trimmed(org.bank)},
                         {"c8", org.mfo}});
}

std::variant<std::int64_t, std::string> addBenefitBookRow(db::Table& book, std::string_view code, int,
                                                          std::string_view name) {
    const std::string n = trimmed(name);
    if (n.empty()) return std::string(kBenefitBookNoName);
    return book.insert(db::FieldValues{{"nstr", trimmed(code)}, {"cname", n}});
}

std::string benefitListLine(const db::Record& head) {
    return text::toDayMonthYear(storedDate(head["dates"])) + " - " +
           text::toDayMonthYear(storedDate(head["datepo"]));
}

}  // namespace pelt::reports::tax
