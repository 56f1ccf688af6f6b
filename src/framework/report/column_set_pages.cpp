/*
 * Joins report rows with book rows in memory and lays them out as records, one layout per page.
 * The constructor derives each page's declaration and layout from sourcesOf, and snapshot fills
 * its records by position from the same list, so all of them depend on one field order. Snapshot
 * rows are copies: an edit reaches the report through writeBack and shows in the next snapshot
 * taken. Both tables are held by reference and must outlive the object.
 */
#include "framework/report/column_set_pages.h"

#include <algorithm>
#include <map>

#include "platform/db/transaction.h"

namespace pelt::framework::report {

namespace {

struct Source {
    std::string field;
    bool fromBook;
};

std::vector<Source> sourcesOf(const ColumnSetDecl& decl, const ColumnSetPage& page) {
    std::vector<Source> sources;
    for (const auto& f : decl.leading) sources.push_back({f.field, true});
    for (const auto& f : page.fields) sources.push_back({f.field, false});
    for (const auto& f : decl.reportTail) sources.push_back({f, false});
    for (const auto& f : decl.bookTail) sources.push_back({f, true});
    return sources;
}

}  // namespace

ColumnSetPages::ColumnSetPages(db::Table& report, db::Table& book, ColumnSetDecl decl, db::Query rows)
    : report_(report), book_(book), decl_(std::move(decl)), rows_(std::move(rows)) {
    // Reads the member decl_, because the parameter has already been moved from.
    for (const auto& page : decl_.pages) {
        db::TableDecl snapshot{.name = report_.decl().name};
        std::vector<std::string> names;
        for (const auto& source : sourcesOf(decl_, page)) {
            snapshot.fields.push_back((source.fromBook ? book_ : report_).decl().field(source.field));
            names.push_back(source.field);
        }
        decls_.push_back(std::move(snapshot));
        layouts_.push_back(std::make_shared<const db::Layout>(report_.decl().name, std::move(names)));
    }
}

// `page` counts from 0 and must be below pages().
std::vector<db::Record> ColumnSetPages::snapshot(int page) const {
    const auto index = static_cast<std::size_t>(page);
    std::map<std::string, db::Record, std::less<>> book;
    // Keys are compared as text. When two book rows share a key, the first one fetched is kept.
    for (auto& row : book_.fetch()) book.emplace(std::string(row[decl_.bookKey].text()), std::move(row));
    struct Joined {
        const db::Record* book;
        db::Record report;
    };
    std::vector<Joined> joined;
    // The joined rows point into the map, so `book` must stay unchanged until the result is built.
    for (auto& row : report_.fetch(rows_))
        if (const auto found = book.find(row[decl_.link].text()); found != book.end())
            joined.push_back({&found->second, std::move(row)});
    // Order values compare as numbers, so 9 comes before 10; with no order field the rows stay as
    // fetched.
    if (!decl_.order.empty())
        std::stable_sort(joined.begin(), joined.end(), [this](const Joined& a, const Joined& b) {
            return (*a.book)[decl_.order].decimal() < (*b.book)[decl_.order].decimal();
        });
    const auto sources = sourcesOf(decl_, decl_.pages[index]);
    std::vector<db::Record> rows;
    rows.reserve(joined.size());
    for (const auto& j : joined) {
        db::Record row(layouts_[index]);
        for (std::size_t f = 0; f < sources.size(); ++f)
            row.at(f) = (sources[f].fromBook ? *j.book : j.report)[sources[f].field];
        rows.push_back(std::move(row));
    }
    return rows;
}

bool ColumnSetPages::writeBack(std::string_view key, std::string_view field, const db::Value& value) {
    // Leading and tail fields are refused unless some page lists the same name.
    const bool shown = std::any_of(decl_.pages.begin(), decl_.pages.end(), [&](const ColumnSetPage& page) {
        return std::any_of(page.fields.begin(), page.fields.end(),
                           [&](const PageField& f) { return f.field == field; });
    });
    if (!shown) return false;
    db::Query query = rows_;
    // The parentheses keep an OR in the form's own condition from widening the match: key AND (a
    // OR b), not (key AND a) OR b.
    query.where =
        decl_.key + " = :column_set_key" + (query.where.empty() ? "" : " AND (" + query.where + ")");
    query.params.push_back({"column_set_key", db::Value(key), decl_.key});
    query.fields = {decl_.key};
    const auto rows = report_.fetch(query);
    if (rows.empty()) return false;
    db::Transaction transaction(report_.container());
    // If several of the form's rows hold the key, each of them gets the value.
    for (const auto& row : rows) report_.update(row.recno(), {{std::string(field), value}});
    transaction.commit();
    return true;
}

}  // namespace pelt::framework::report
