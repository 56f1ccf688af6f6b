#include "reports/energy/energy_report.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/db/transaction.h"
#include "platform/text/text_hash.h"
#include "platform/text/trim.h"

namespace pelt::reports::energy {
namespace {

std::shared_ptr<const db::Layout> cursorLayout(const EnergyLayout& layout) {
    std::vector<std::string> fields = {"nstr", "kod", "cname"};
    for (const ValueColumn& c : layout.columns) fields.push_back(c.field);
    fields.insert(fields.end(), layout.formulaFields.begin(), layout.formulaFields.end());
    fields.insert(fields.end(), {"pkey", "is_sum"});
    return std::make_shared<const db::Layout>("work", std::move(fields));
}

std::string keyOf(const db::Record& r, std::string_view field = "pkey") {
    return std::string(text::trimBlanks(r[field].text()));
}

// Applies `change` to the layout's `fields` of every work cursor row, writing what differs.
void overCursor(const ReportTables& t, const ReportId& id, const std::vector<std::string>& fields,
                const std::function<db::Decimal(const db::Decimal&, const db::FieldDecl&)>& change) {
    const std::vector<db::Record> rows = workCursor(t, id);
    db::Transaction tx(t.report.container());
    for (const db::Record& row : rows) {
        db::FieldValues changed;
        for (const std::string& field : fields) {
            const db::Decimal before = row[field].decimal();
            const db::Decimal after = change(before, t.report.decl().field(field));
            if (!(after == before)) changed.emplace_back(field, after);
        }
        if (changed.empty()) continue;
        for (const db::Record& target : t.report.fetch({.where = "pkey = :pkey",
                                        .params = {{.name = "pkey", .value = keyOf(row)}},
                                        .fields = {"pkey"}}))
            t.report.update(target.recno(), changed);
    }
    tx.commit();
}

}  // namespace

db::Value dateValue(const text::Date& date) { return db::DateText{text::toStorageText(date)}; }

db::Query reportQuery(const ReportId& id) {
    return {.where = "datvz = :datvz AND kpk_kod = :kpk",
            .params = {{.name = "datvz", .value = dateValue(id.date)},
                       {.name = "kpk", .value = db::Decimal(id.kpk), .field = "kpk_kod"}},
            .order = "pkey"};
}

int seedRows(const ReportTables& t, const ReportId& id) {
    std::vector<std::string> present;
    for (const db::Record& r : t.report.fetch(reportQuery(id))) present.push_back(keyOf(r, "energo_spr"));
    db::Transaction tx(t.report.container());
    int added = 0;
    for (const db::Record& b : t.book.fetch()) {
        const std::string key = keyOf(b);
        if (std::find(present.begin(), present.end(), key) != present.end()) continue;
        t.report.insert({{"energo_spr", key},
                         {"datvz", dateValue(id.date)},
                         {"nstr", b["nstr"]},
                         {"kpk_kod", db::Decimal(id.kpk)}});
        present.push_back(key);
        ++added;
    }
    tx.commit();
    return added;
}

std::vector<db::Record> workCursor(const ReportTables& t, const ReportId& id) {
    const auto layout = cursorLayout(t.layout);
    // Only the fields the cursor takes are read.
    db::Query reportRows = reportQuery(id);
    reportRows.fields = {"energo_spr", "nstr", "pkey", "is_sum"};
    for (const ValueColumn& c : t.layout.columns) reportRows.fields.push_back(c.field);
    db::Query bookQuery{.fields = {"pkey", "kod", "cname"}, .withPlace = false};
    bookQuery.fields.insert(bookQuery.fields.end(), t.layout.formulaFields.begin(),
                            t.layout.formulaFields.end());
    // Where each cursor field comes from, found once: the report's fields, then the book's.
    std::vector<std::pair<std::size_t, std::size_t>> fromReport, fromBook;
    for (const std::string& f : reportRows.fields)
        if (const auto to = layout->find(f)) fromReport.emplace_back(t.report.layout()->at(f), *to);
    for (const std::string& f : bookQuery.fields)
        if (const auto to = layout->find(f); to && f != "pkey")
            fromBook.emplace_back(t.book.layout()->at(f), *to);
    // The report's rows, each waiting by its trimmed book key for that row's fields.
    std::vector<db::Record> rows;
    text::TextMap<std::vector<std::size_t>> waiting;
    const std::size_t bookOf = t.report.layout()->at("energo_spr");
    for (db::Cursor cursor = t.report.select(reportRows); cursor.next();) {
        db::Record& stored = cursor.record();
        waiting[std::string(text::trimBlanks(stored.at(bookOf).text()))].push_back(rows.size());
        db::Record& row = rows.emplace_back(layout);
        row.setPlace(stored.recno(), stored.deleted());
        for (const auto& [from, to] : fromReport) row.at(to) = std::move(stored.at(from));
    }
    // The first book row of a key gives its fields to the rows waiting for it: the last of them takes
    // its values, the others copies.
    std::vector<bool> found(rows.size(), false);
    const std::size_t bookKey = t.book.layout()->at("pkey");
    for (db::Cursor cursor = t.book.select(bookQuery); !waiting.empty() && cursor.next();) {
        const auto to = waiting.find(text::trimBlanks(cursor.record().at(bookKey).text()));
        if (to == waiting.end()) continue;
        db::Record& bookRow = cursor.record();
        for (const std::size_t r : to->second) {
            found[r] = true;
            const bool last = r == to->second.back();
            for (const auto& [from, field] : fromBook)
                rows[r].at(field) = last ? std::move(bookRow.at(from)) : bookRow.at(from);
        }
        waiting.erase(to);
    }
    // The rows whose book row exists, by nstr.
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (found[r] && kept++ != r) rows[kept - 1] = std::move(rows[r]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
    const std::size_t nstr = layout->at("nstr");
    std::stable_sort(rows.begin(), rows.end(), [nstr](const db::Record& a, const db::Record& b) {
        return a.at(nstr).decimal() < b.at(nstr).decimal();
    });
    return rows;
}

db::TableDecl workCursorDecl(const ReportTables& t) {
    db::TableDecl decl{.name = "work"};
    for (const char* f : {"nstr", "kod", "cname"})
        decl.fields.push_back(f[0] == 'n' ? t.report.decl().field(f) : t.book.decl().field(f));
    for (const ValueColumn& c : t.layout.columns) decl.fields.push_back(t.report.decl().field(c.field));
    for (const std::string& f : t.layout.formulaFields) decl.fields.push_back(t.book.decl().field(f));
    for (const char* f : {"pkey", "is_sum"}) decl.fields.push_back(t.report.decl().field(f));
    return decl;
}

bool typedCell(const db::Record& cursorRow, const std::string& field) {
    return text::trimBlanks(cursorRow["f_" + field].text()).empty();
}

std::vector<std::string> computedColumns(const EnergyLayout& layout, const std::vector<db::Record>& cursor) {
    std::vector<std::string> out;
    if (cursor.empty()) return out;
    for (const ValueColumn& c : layout.columns)
        if (std::none_of(cursor.begin(), cursor.end(),
                         [&](const db::Record& r) { return typedCell(r, c.field); }))
            out.push_back(c.field);
    return out;
}

namespace {

// Per layout, the formulas its last computation parsed and bound, which the next one over the same
// book's texts takes as they are.
framework::formula::ParsedFormulas& keptFormulas(const EnergyLayout& layout) {
    static std::map<std::string, framework::formula::ParsedFormulas, std::less<>> kept;
    return kept[layout.table];
}

}  // namespace

framework::formula::RunResult computeReport(const ReportTables& t, const ReportId& id,
                                            framework::formula::ParsedFormulas* parsed) {
    framework::formula::RowPlan plan = t.layout.plan();
    plan.ownRows = true;
    return framework::formula::runPlan(plan, t.report, workCursor(t, id),
                                       parsed != nullptr ? parsed : &keptFormulas(t.layout));
}

bool storeValue(const ReportTables& t, const std::string& pkey, const std::string& field,
                const db::Value& value) {
    const auto rows = t.report.fetch(
        {.where = "pkey = :pkey", .params = {{.name = "pkey", .value = pkey}}, .fields = {"pkey"}});
    if (rows.empty()) return false;
    t.report.update(rows.front().recno(), {{field, value}});
    return true;
}

bool storeCell(const ReportTables& t, const std::string& pkey, const std::string& field,
               const std::string& text) {
    const db::FieldDecl& decl = t.report.decl().field(field);
    db::Value value = text;
    if (decl.isScaled() || decl.type == db::FieldType::Numeric) {
        const std::string_view trimmed = text::trimBlanks(text);
        const auto number = trimmed.empty() ? std::optional(db::Decimal(0)) : db::Decimal::parse(trimmed);
        if (!number) return false;
        value = number->rescaled(decl.decimals);
    }
    return storeValue(t, pkey, field, value);
}

void deleteRow(db::Table& report, const std::string& pkey) {
    report.markDeleted({.where = "pkey = :pkey", .params = {{.name = "pkey", .value = pkey}}});
}

void deleteReport(db::Table& report, const ReportId& id) { report.markDeleted(reportQuery(id)); }

void divideByThousand(const ReportTables& t, const ReportId& id) {
    overCursor(t, id, t.layout.divided, [](const db::Decimal& v, const db::FieldDecl& f) {
        return db::Decimal::divide(v, db::Decimal(1000), f.decimals);
    });
}

void roundReport(const ReportTables& t, const ReportId& id, int digits) {
    overCursor(t, id, t.layout.rounded, [digits](const db::Decimal& v, const db::FieldDecl& f) {
        return v.rescaled(std::min(digits, f.decimals)).rescaled(f.decimals);
    });
}

void zeroReport(const ReportTables& t, const ReportId& id) {
    overCursor(t, id, t.layout.zeroed, [](const db::Decimal&, const db::FieldDecl& f) {
        return db::Decimal(0).rescaled(f.decimals);
    });
}

}  // namespace pelt::reports::energy
