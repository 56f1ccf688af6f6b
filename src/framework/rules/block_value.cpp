/*
 * Turns a cell reference into an amount. BlockValues::value finds the table and field, has check
 * establish once per table that the fields and row book its family needs exist, then has rows read
 * the matching records once and index them by row number. Further references to the same table are
 * answered from these two caches. Both are keyed by the table's address, so the ReportTables that
 * owns the tables must outlive this object.
 */
#include "framework/rules/block_value.h"

#include <vector>

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "framework/rules/block_family.h"
#include "framework/rules/report_tables.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

namespace {

constexpr std::string_view kRowField = "nstr";
constexpr std::string_view kBookLineField = "p_bal_spr";

// A condition over fields named in code, with the names of the fields it needs.
struct Condition {
    std::vector<std::string> parts;
    // Views of literals or of the static family table, so check can keep one as missingField after
    // the Condition is gone.
    std::vector<std::string_view> fields;
    db::Query query;

    // A field the rows are told apart by after they are read.
    void need(std::string_view field) { fields.push_back(field); }
    void add(std::string_view field, std::string sql, std::vector<db::Param> params = {}) {
        fields.push_back(field);
        parts.push_back(std::move(sql));
        for (auto& p : params) query.params.push_back(std::move(p));
    }
    void equal(std::string_view field, db::Value value) {
        // Numbering by the parameters already held keeps the names apart: the first is p0, the
        // next p1.
        const auto name = fmt::format("p{}", query.params.size());
        add(field, fmt::format("{} = :{}", field, name), {{name, std::move(value), std::string(field)}});
    }
};

// Every test of the family but the row number's, which the rows read are indexed by.
Condition conditionFor(const BlockFamily& family, const ScanContext& context, std::int64_t effectiveType) {
    // Also called by check just for its field list. The type passed changes a bound value but not
    // which fields are named, so check can pass 0.
    Condition c;
    c.equal(family.dateField, db::DateText{text::toStorageText(context.date)});
    // Not part of the condition, but listed so that check reports a missing nstr before rows
    // relies on it.
    if (family.rowBook.empty()) c.need(kRowField);
    switch (family.type) {
        case TypeTest::Fixed:
            c.equal("p_adi_tp", family.fixedType);
            break;
        case TypeTest::Effective:
            c.equal("p_adi_tp", effectiveType);
            break;
        case TypeTest::None:
            break;
    }
    switch (family.kpk) {
        case KpkTest::Equal:
            c.equal("kpk", context.kpk);
            break;
        case KpkTest::AllOrZero:
            // Ignores the KPK of the run. The brackets matter, since the parts are joined with
            // AND, which binds tighter than OR.
            c.add("kpk", "(kpk = :all OR kpk = :none)", {{"all", -1, "kpk"}, {"none", 0, "kpk"}});
            break;
        case KpkTest::EqualOrZero:
            c.add("kpk", "(kpk = :k OR kpk = 0)", {{"k", context.kpk, "kpk"}});
            break;
        case KpkTest::None:
            break;
    }
    switch (family.budget) {
        case BudgetTest::PlusOne:
            // With gOrMBud 0 this selects d_m 1, with 1 it selects d_m 2.
            c.equal("d_m", context.gOrMBud + 1);
            break;
        case BudgetTest::Itself:
            c.equal("d_m", context.gOrMBud);
            break;
        case BudgetTest::None:
            break;
    }
    if (family.period) c.equal("m_k", context.periodKind);
    switch (family.extra) {
        case ExtraTest::TpByF4Mat:
            c.equal("tp", context.f4MatZero ? 1 : 3);
            break;
        case ExtraTest::NotRecipients:
            c.equal("oderg", false);
            break;
        case ExtraTest::None:
            break;
    }
    std::string where;
    // For form2 this gives datvz = :p0 AND p_adi_tp = :p1 AND kpk = :p2 AND d_m = :p3 AND m_k =
    // :p4.
    for (const auto& part : c.parts) where += (where.empty() ? "" : " AND ") + part;
    c.query.where = std::move(where);
    return c;
}

BlockValue failure(std::string error) { return {db::Decimal(), std::move(error)}; }

bool holdsAmount(const db::FieldDecl& field) {
    return field.isScaled() || field.type == db::FieldType::Integer || field.type == db::FieldType::Double;
}

// Keys are trimmed here and again at the look-up in rows, so padding does not matter. When two
// lines share a key, emplace keeps the first one fetched.
std::map<std::string, std::int64_t, std::less<>> bookRows(const db::Table& book) {
    std::map<std::string, std::int64_t, std::less<>> rows;
    for (const auto& line : book.fetch()) {
        rows.emplace(std::string(text::trimBlanks(line["pkey"].text())), report::wholeOf(line["nstr"]));
    }
    return rows;
}

}  // namespace

// The result is cached, failures included. Entries of a std::map stay in place when others are
// added, so the returned reference remains valid while rows uses it.
const BlockValues::TableCheck& BlockValues::check(const db::Table& table, std::string_view name) {
    if (const auto known = checks_.find(&table); known != checks_.end()) return known->second;
    TableCheck out;
    const BlockFamily& family = blockFamily(name);
    out.family = &family;
    std::vector<std::string_view> needed = conditionFor(family, context_, 0).fields;
    if (!family.rowBook.empty()) needed.push_back(kBookLineField);
    for (auto field : needed) {
        if (!table.decl().find(field)) {
            out.missingField = field;
            break;
        }
    }
    // The row book is looked up and read only when the table itself has every field needed.
    if (!out.missingField && !family.rowBook.empty()) {
        const db::Table* rowBook = tables_->find(family.rowBook);
        out.missingBook = !rowBook || !rowBook->decl().find("nstr") || !rowBook->decl().find("pkey");
        if (!out.missingBook) out.book = bookRows(*rowBook);
    }
    return checks_.emplace(&table, std::move(out)).first->second;
}

const BlockRows& BlockValues::rows(const db::Table& table, const TableCheck& check,
                                   std::int64_t effectiveType) {
    const BlockFamily& family = *check.family;
    // The type is part of the key only where the condition depends on it. References to balance
    // under types 1 and 2 share one block, while those to m_1 get one each.
    const std::pair key{&table, family.type == TypeTest::Effective ? effectiveType : 0};
    if (const auto known = blocks_.find(key); known != blocks_.end()) return known->second;

    BlockRows::KeyOf keyOf;
    if (family.rowBook.empty()) {
        // Dereferenced without a test because value returns on a missingField before it gets here.
        const db::FieldDecl& rowField = *table.decl().find(kRowField);
        keyOf = [&rowField, scope = table.scope()](const db::Record& row) {
            return storedRowKey(row[rowField.name], rowField, scope);
        };
    } else {
        // A row whose p_bal_spr is not in the book is kept under row number 0, unlike a row with a
        // NULL nstr, which is dropped. The captured references are used only while BlockRows is
        // being built.
        keyOf = [&check](const db::Record& row) -> std::optional<RowKey> {
            const auto line = check.book.find(text::trimBlanks(row[kBookLineField].text()));
            return line == check.book.end() ? 0 : line->second;
        };
    }
    const Condition condition = conditionFor(family, context_, effectiveType);
    return blocks_.emplace(key, BlockRows(table, condition.query, keyOf)).first->second;
}

// Each failed look-up returns 0 with an error text naming what is absent. No matching row is not
// an error and gives a plain 0.
BlockValue BlockValues::value(const BlockRef& ref, std::int64_t effectiveType) {
    const db::Table* table = tables_->find(ref.table);
    if (!table) return failure(fmt::format("немає таблиці «{}»", ref.table));
    const db::FieldDecl* cell = table->decl().find(ref.field);
    if (!cell) return failure(fmt::format("у таблиці «{}» немає поля «{}»", ref.table, ref.field));
    if (!holdsAmount(*cell))
        return failure(fmt::format("поле «{}» таблиці «{}» не числове", ref.field, ref.table));

    const TableCheck& known = check(*table, ref.table);
    if (known.missingField)
        return failure(fmt::format("у таблиці «{}» немає поля «{}»", ref.table, *known.missingField));
    if (known.missingBook) return failure(fmt::format("немає довідника рядків «{}»", known.family->rowBook));
    // Tested after the structure checks, so a missing table or field is reported even without a
    // valid date. The result is 0 with no error, and no report rows are read.
    if (!context_.date.isValid()) return {};

    // The row number is made what its field stores before the rows are read, as a bound condition would.
    const std::optional<RowKey> rowKey =
        known.family->rowBook.empty() ? storedRowKey(ref.row, *table->decl().find(kRowField), table->scope())
                                      : std::optional<RowKey>(ref.row);
    const BlockRows& block = rows(*table, known, effectiveType);
    db::Decimal total;
    // Empty when the number is stored as NULL; the total then stays 0.
    if (rowKey) {
        for (const auto& row : block.rows(*rowKey)) {
            total += report::summedAmountOf(row[cell->name]);
            // Families without sum stop after the first record in record-number order.
            if (!known.family->sum) break;
        }
    }
    // Rounded once, after the addition, not row by row.
    return {total.rounded(2), {}};
}

}  // namespace pelt::framework::rules
