/*
 * Works on one energy report, the rows of one date and KPK, each tied by energo_spr to the pkey of
 * a book row. Seeding, deleting and reading select through the same query, and the cursor and the
 * computation share one join that reads the report first and then passes over the book once. Rows
 * without a book row drop out of that join, so computing, dividing, rounding and zeroing leave
 * them alone, while deleting the report reaches them too. The cursor and the stores work on rows
 * already present, so a new report is seeded first. Parsed formulas outlive a call in a store per
 * layout table.
 */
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

// The field order here is repeated by workCursorDecl, so a field added or moved in one has to
// change in the other as well.
std::shared_ptr<const db::Layout> cursorLayout(const EnergyLayout& layout) {
    std::vector<std::string> fields = {"nstr", "kod", "cname"};
    for (const ValueColumn& c : layout.columns) fields.push_back(c.field);
    fields.insert(fields.end(), layout.formulaFields.begin(), layout.formulaFields.end());
    fields.insert(fields.end(), {"pkey", "is_sum"});
    return std::make_shared<const db::Layout>("work", std::move(fields));
}

// Keys are compared without their surrounding blanks, so a key padded to its field width equals
// the bare one.
std::string keyOf(const db::Record& r, std::string_view field = "pkey") {
    return std::string(text::trimBlanks(r[field].text()));
}

// Applies `change` to the layout's `fields` of every work cursor row, writing what differs.
void overCursor(const ReportTables& t, const ReportId& id, const std::vector<std::string>& fields,
                const std::function<db::Decimal(const db::Decimal&, const db::FieldDecl&)>& change) {
    // The joined rows are read in full before the transaction starts, so each new value comes from
    // the figures as they stood and not from a row already changed by this pass.
    const std::vector<db::Record> rows = workCursor(t, id);
    db::Transaction tx(t.report.container());
    for (const db::Record& row : rows) {
        db::FieldValues changed;
        for (const std::string& field : fields) {
            const db::Decimal before = row[field].decimal();
            const db::Decimal after = change(before, t.report.decl().field(field));
            if (!(after == before)) changed.emplace_back(field, after);
        }
        // A row whose fields all come out equal is not written: zeroing a report that is already
        // zero updates nothing.
        if (changed.empty()) continue;
        // The cursor row is found again by its pkey, and each row fetched under that key gets the
        // changes.
        for (const db::Record& target : t.report.fetch({.where = "pkey = :pkey",
                                        .params = {{.name = "pkey", .value = keyOf(row)}},
                                        .fields = {"pkey"}}))
            t.report.update(target.recno(), changed);
    }
    tx.commit();
}

}  // namespace

// Used for what is inserted as well as for what is searched, so a seeded row is found again by the
// same date text.
db::Value dateValue(const text::Date& date) { return db::DateText{text::toStorageText(date)}; }

// The order by pkey matters beyond display: joinedRows sorts stably by nstr, so rows sharing a
// number stay in key order.
db::Query reportQuery(const ReportId& id) {
    return {.where = "datvz = :datvz AND kpk_kod = :kpk",
            .params = {{.name = "datvz", .value = dateValue(id.date)},
                       {.name = "kpk", .value = db::Decimal(id.kpk), .field = "kpk_kod"}},
            .order = "pkey"};
}

// Rows already in the report are left as they are, so seeding again only fills gaps: with book
// keys A, B, C and a report holding B, it inserts A and C and gives 2; a second run gives 0.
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
        // Remembering the key just inserted keeps a second book row with the same key from seeding
        // a second report row.
        present.push_back(key);
        ++added;
    }
    tx.commit();
    return added;
}

namespace {

// The report's rows whose book row exists unmarked, ordered by nstr: records of `layout` holding the
// report's `reportFields` (energo_spr among them) with their record numbers, and for each the place of
// its book row among those `take` was given. `take` gets, in stored order, the first book row of each
// key a row needs: read into the cursor's record where `wholeRows`, else stepped to (its fields read one
// at a time).
struct Joined {
    std::vector<db::Record> rows;
    std::vector<std::size_t> bookRows;
};

// Reads the report's rows, files their positions under the book key, then scans the book once and
// hands each needed row to `take`. `layout` must hold nstr, which the final sort reads; energo_spr
// need not be in it, since a report field the layout lacks serves the join alone.
Joined joinedRows(const ReportTables& t, const ReportId& id, const std::shared_ptr<const db::Layout>& layout,
                  const std::vector<std::string>& reportFields, const db::Query& bookQuery, bool wholeRows,
                  const std::function<void(db::Cursor&)>& take) {
    db::Query reportRows = reportQuery(id);
    reportRows.fields = reportFields;
    std::vector<std::pair<std::size_t, std::size_t>> fromReport;
    for (const std::string& f : reportFields)
        if (const auto to = layout->find(f)) fromReport.emplace_back(t.report.layout()->at(f), *to);
    // The report's rows, each waiting by its trimmed book key.
    std::vector<db::Record> rows;
    text::TextMap<std::vector<std::size_t>> waiting;
    const std::size_t bookOf = t.report.layout()->at("energo_spr");
    for (db::Cursor cursor = t.report.select(reportRows); cursor.next();) {
        db::Record& stored = cursor.record();
        // The key is taken before the loop below moves fields out of the stored record. Several
        // report rows may wait under one key, hence a list of positions.
        waiting[std::string(text::trimBlanks(stored.at(bookOf).text()))].push_back(rows.size());
        db::Record& row = rows.emplace_back(layout);
        row.setPlace(stored.recno(), stored.deleted());
        for (const auto& [from, to] : fromReport) row.at(to) = std::move(stored.at(from));
    }
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Say the report rows have keys A, B, A and the book is stored as B, A: B becomes taken row 0
    // and A row 1, giving {1, 0, 1}. A row still at kNone after the scan has no book row and is
    // left out.
    std::vector<std::size_t> bookRowOf(rows.size(), kNone);
    std::size_t taken = 0;
    const std::size_t bookKey = t.book.layout()->at("pkey");
    // The scan stops as soon as no report row waits, so an empty report never steps through the
    // book.
    for (db::Cursor cursor = t.book.select(bookQuery);
         !waiting.empty() && (wholeRows ? cursor.next() : cursor.step());) {
        const auto found = waiting.find(text::trimBlanks(cursor.textAt(bookKey)));
        if (found == waiting.end()) continue;
        take(cursor);
        for (const std::size_t r : found->second) bookRowOf[r] = taken;
        ++taken;
        // Erasing the key makes the first book row win; a later one with the same key finds
        // nothing waiting and is passed over.
        waiting.erase(found);
    }
    std::vector<std::size_t> order;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (bookRowOf[r] != kNone) order.push_back(r);
    const std::size_t nstr = layout->at("nstr");
    // Sorting positions instead of records keeps `rows` and `bookRowOf` in step until both are
    // copied out in the final order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rows[a].at(nstr).decimal() < rows[b].at(nstr).decimal();
    });
    Joined joined;
    joined.rows.reserve(order.size());
    joined.bookRows.reserve(order.size());
    for (const std::size_t r : order) {
        joined.rows.push_back(std::move(rows[r]));
        joined.bookRows.push_back(bookRowOf[r]);
    }
    return joined;
}

}  // namespace

std::vector<db::Record> workCursor(const ReportTables& t, const ReportId& id) {
    const auto layout = cursorLayout(t.layout);
    std::vector<std::string> reportFields = {"energo_spr", "nstr", "pkey", "is_sum"};
    for (const ValueColumn& c : t.layout.columns) reportFields.push_back(c.field);
    db::Query bookQuery{.fields = {"pkey", "kod", "cname"}, .withPlace = false};
    bookQuery.fields.insert(bookQuery.fields.end(), t.layout.formulaFields.begin(),
                            t.layout.formulaFields.end());
    // The book's pkey is fetched for the join only. The pkey of the cursor is the report row's
    // own, so copying the book's over it would break every later lookup by pkey.
    std::vector<std::pair<std::size_t, std::size_t>> fromBook;
    for (const std::string& f : bookQuery.fields)
        if (const auto to = layout->find(f); to && f != "pkey")
            fromBook.emplace_back(t.book.layout()->at(f), *to);
    std::vector<db::Value> book;  // the book rows' fields, row after row
    Joined joined = joinedRows(t, id, layout, reportFields, bookQuery, true, [&](db::Cursor& cursor) {
        for (const auto& [from, to] : fromBook) book.push_back(std::move(cursor.record().at(from)));
    });
    // The last row of a book row takes its values, the others copies.
    std::vector<std::size_t> uses(book.size() / fromBook.size(), 0);
    for (const std::size_t b : joined.bookRows) ++uses[b];
    for (std::size_t i = 0; i < joined.rows.size(); ++i) {
        const std::size_t b = joined.bookRows[i];
        // With bookRows {1, 0, 1} the uses are {1, 2}: the first record copies from book row 1 and
        // the third, its last user, moves. Moving earlier would leave the later record without its
        // values.
        const bool last = --uses[b] == 0;
        for (std::size_t k = 0; k < fromBook.size(); ++k) {
            // Book values lie row after row: with 5 fields a row, field 1 of book row 2 is at 2 *
            // 5 + 1 = 11.
            db::Value& value = book[b * fromBook.size() + k];
            joined.rows[i].at(fromBook[k].second) = last ? std::move(value) : value;
        }
    }
    // A member of a local is not moved implicitly on return, so without the move the records would
    // be copied.
    return std::move(joined.rows);
}

db::TableDecl workCursorDecl(const ReportTables& t) {
    db::TableDecl decl{.name = "work"};
    // Of these three names only nstr starts with 'n' and is declared by the report table; kod and
    // cname come from the book.
    for (const char* f : {"nstr", "kod", "cname"})
        decl.fields.push_back(f[0] == 'n' ? t.report.decl().field(f) : t.book.decl().field(f));
    for (const ValueColumn& c : t.layout.columns) decl.fields.push_back(t.report.decl().field(c.field));
    for (const std::string& f : t.layout.formulaFields) decl.fields.push_back(t.book.decl().field(f));
    for (const char* f : {"pkey", "is_sum"}) decl.fields.push_back(t.report.decl().field(f));
    return decl;
}

// The formula of a field sits in the cursor under the same name with "f_" in front; a text of
// blanks alone counts as no formula.
bool typedCell(const db::Record& cursorRow, const std::string& field) {
    return text::trimBlanks(cursorRow["f_" + field].text()).empty();
}

std::vector<std::string> computedColumns(const EnergyLayout& layout, const std::vector<db::Record>& cursor) {
    std::vector<std::string> out;
    // Needed because none_of holds for an empty range: without it an empty cursor would report
    // each column as computed.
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
    // References into a std::map stay valid while other tables' entries are added, so the returned
    // store can be held. The key is the table name, so layouts naming the same table share a
    // store.
    static std::map<std::string, framework::formula::ParsedFormulas, std::less<>> kept;
    return kept[layout.table];
}

}  // namespace

framework::formula::RunResult computeReport(const ReportTables& t, const ReportId& id,
                                            framework::formula::ParsedFormulas* parsed) {
    framework::formula::RowPlan plan = t.layout.plan();
    plan.ownRows = true;
    // The plan's fields of the report's rows; the book's formula texts apart, each read without a copy of
    // its own.
    std::vector<std::string> reportFields = {"energo_spr", plan.rowField, plan.keyField};
    db::Query bookQuery{.fields = {"pkey"}, .withPlace = false};
    std::vector<std::size_t> formulaFields;
    for (const framework::formula::PlanColumn& c : plan.columns) {
        reportFields.push_back(c.field);
        if (c.formulaField.empty()) continue;
        bookQuery.fields.push_back(c.formulaField);
        formulaFields.push_back(t.book.layout()->at(c.formulaField));
    }
    const auto layout = std::make_shared<const db::Layout>(
        "work", std::vector<std::string>(reportFields.begin() + 1, reportFields.end()));
    std::string book;  // the book rows' texts one after another, at `spans`
    // Positions are kept instead of views because `book` may reallocate as it grows; views are
    // made only once the last text is in.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    Joined joined = joinedRows(t, id, layout, reportFields, bookQuery, false, [&](db::Cursor& cursor) {
        for (const std::size_t f : formulaFields) {
            const std::string_view text = cursor.textAt(f);
            spans.emplace_back(book.size(), text.size());
            book.append(text);
        }
    });
    std::vector<std::string_view> texts;
    texts.reserve(joined.rows.size() * formulaFields.size());
    for (const std::size_t b : joined.bookRows)
        for (std::size_t k = 0; k < formulaFields.size(); ++k) {
            // One view per row and formula column, in row order. Report rows sharing a book row
            // point at the same text: with 4 formula columns, formula 1 of book row 2 is span 9.
            // The views look into `book`, which must not change from here on.
            const auto [at, size] = spans[b * formulaFields.size() + k];
            texts.emplace_back(book.data() + at, size);
        }
    plan.texts = texts;
    return framework::formula::runPlan(plan, t.report, std::move(joined.rows),
                                       parsed != nullptr ? parsed : &keptFormulas(t.layout));
}

// Writes the first row found under the key, unlike the passes over the cursor, which update each
// match.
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
    // A text that does not parse returns before anything is written, so the cell keeps its old
    // value. A parsed number takes the field's decimals: 12.346 typed into a field with 2 decimals
    // is stored as 12.35.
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

// Selects by date and KPK without the join, so rows whose book row is gone are marked as well.
void deleteReport(db::Table& report, const ReportId& id) { report.markDeleted(reportQuery(id)); }

// The quotient is given the field's own decimals: 1234567 becomes 1234.567 in a field with 3.
void divideByThousand(const ReportTables& t, const ReportId& id) {
    overCursor(t, id, t.layout.divided, [](const db::Decimal& v, const db::FieldDecl& f) {
        return db::Decimal::divide(v, db::Decimal(1000), f.decimals);
    });
}

void roundReport(const ReportTables& t, const ReportId& id, int digits) {
    overCursor(t, id, t.layout.rounded, [digits](const db::Decimal& v, const db::FieldDecl& f) {
        // The first rescale rounds, the second restores the field's scale: with 1 digit and 3
        // decimals, 2.345 becomes 2.3 and then 2.300. The minimum keeps a field from being taken
        // to more decimals than it has.
        return v.rescaled(std::min(digits, f.decimals)).rescaled(f.decimals);
    });
}

// The old value is not looked at, so a -1 in a zeroed field becomes 0 too.
void zeroReport(const ReportTables& t, const ReportId& id) {
    overCursor(t, id, t.layout.zeroed, [](const db::Decimal&, const db::FieldDecl& f) {
        return db::Decimal(0).rescaled(f.decimals);
    });
}

}  // namespace pelt::reports::energy
