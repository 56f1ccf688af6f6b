#include "framework/rules/block_value.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "framework/rules/block_family.h"
#include "framework/rules/report_tables.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

namespace {

// A condition over fields named in code, with the names of the fields it needs.
struct Condition {
    std::vector<std::string> parts;
    std::vector<std::string_view> fields;
    db::Query query;

    void add(std::string_view field, std::string sql, std::vector<db::Param> params = {}) {
        fields.push_back(field);
        parts.push_back(std::move(sql));
        for (auto& p : params) query.params.push_back(std::move(p));
    }
    void equal(std::string_view field, db::Value value) {
        const auto name = fmt::format("p{}", query.params.size());
        add(field, fmt::format("{} = :{}", field, name), {{name, std::move(value), std::string(field)}});
    }
};

Condition conditionFor(const BlockFamily& family, const BlockRef& ref, const ScanContext& context,
                       std::int64_t effectiveType) {
    Condition c;
    c.equal(family.dateField, db::DateText{text::toStorageText(context.date)});
    if (family.rowBook.empty()) c.equal("nstr", ref.row);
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
    for (const auto& part : c.parts) where += (where.empty() ? "" : " AND ") + part;
    c.query.where = std::move(where);
    return c;
}

BlockValue failure(std::string error) { return {db::Decimal(), std::move(error)}; }

bool holdsAmount(const db::FieldDecl& field) {
    return field.isScaled() || field.type == db::FieldType::Integer || field.type == db::FieldType::Double;
}

db::Decimal amountOf(const db::Value& value) {
    const auto* real = std::get_if<double>(&value.variant());
    const auto amount = real ? db::Decimal::fromDouble(*real, 6) : value.decimal();
    return amount.isCross() ? db::Decimal() : amount;
}

// Row number of each line of a row book, by the line's key.
std::map<std::string, std::int64_t, std::less<>> bookRows(const db::Table& book) {
    std::map<std::string, std::int64_t, std::less<>> rows;
    for (const auto& line : book.fetch()) {
        rows.emplace(std::string(text::trimBlanks(line["pkey"].text())),
                     line["nstr"].decimal().rescaled(0).mantissa());
    }
    return rows;
}

}  // namespace

BlockValue blockValue(ReportTables& tables, const BlockRef& ref, const ScanContext& context,
                      std::int64_t effectiveType) {
    const db::Table* table = tables.find(ref.table);
    if (!table) return failure(fmt::format("немає таблиці «{}»", ref.table));
    const db::FieldDecl* cell = table->decl().find(ref.field);
    if (!cell) return failure(fmt::format("у таблиці «{}» немає поля «{}»", ref.table, ref.field));
    if (!holdsAmount(*cell))
        return failure(fmt::format("поле «{}» таблиці «{}» не числове", ref.field, ref.table));

    const BlockFamily& family = blockFamily(ref.table);
    Condition condition = conditionFor(family, ref, context, effectiveType);
    std::vector<std::string_view> needed = condition.fields;
    if (!family.rowBook.empty()) needed.push_back("p_bal_spr");
    for (auto field : needed) {
        if (!table->decl().find(field)) {
            return failure(fmt::format("у таблиці «{}» немає поля «{}»", ref.table, field));
        }
    }
    std::map<std::string, std::int64_t, std::less<>> book;
    if (!family.rowBook.empty()) {
        const db::Table* rowBook = tables.find(family.rowBook);
        if (!rowBook || !rowBook->decl().find("nstr") || !rowBook->decl().find("pkey")) {
            return failure(fmt::format("немає довідника рядків «{}»", family.rowBook));
        }
        book = bookRows(*rowBook);
    }
    if (!context.date.isValid()) return {};

    db::Decimal total;
    auto rows = table->select(condition.query);
    while (rows.next()) {
        const auto& row = rows.record();
        if (!family.rowBook.empty()) {
            const auto line = book.find(text::trimBlanks(row["p_bal_spr"].text()));
            if ((line == book.end() ? 0 : line->second) != ref.row) continue;
        }
        total += amountOf(row[cell->name]);
        if (!family.sum) break;
    }
    return {total.rounded(2), {}};
}

}  // namespace pelt::framework::rules
