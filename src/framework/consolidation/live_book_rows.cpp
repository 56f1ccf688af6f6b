#include "framework/consolidation/live_book_rows.h"

#include <map>
#include <memory>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

// A book's rows by pkey: the nstr of each and whether it is marked deleted.
struct BookRow {
    std::int64_t nstr = 0;
    bool deleted = false;
};
using Book = std::map<std::string, BookRow, std::less<>>;

Book bookOf(const db::Table& table, const std::string& book) {
    Book rows;
    const db::Table stored = db::Table::stored(table.container(), book, table.schema());
    for (const db::Record& row : stored.fetch({.withDeleted = true, .fields = {"pkey", "nstr"}})) {
        const auto [at, added] = rows.try_emplace(std::string(text::trimBlanks(row["pkey"].text())),
                                                  BookRow{report::wholeOf(row["nstr"]), row.deleted()});
        // A key both deleted and live is live.
        if (!added && at->second.deleted && !row.deleted()) at->second = {report::wholeOf(row["nstr"]), false};
    }
    return rows;
}

}  // namespace

KeyHook liveBookRows(std::string book, std::string link, NumberOf by) {
    // The first table keyed is the report placed into: a source row whose key its own book lacks is
    // matched through the report's book.
    auto reportBook = std::make_shared<std::optional<Book>>();
    return [book = std::move(book), link = std::move(link), by, reportBook](const db::Table& table) -> RowKeyOf {
        auto own = std::make_shared<Book>(bookOf(table, book));
        if (!*reportBook) *reportBook = *own;
        return [own, reportBook, link, by](const db::Record& row) -> std::optional<std::string> {
            const std::string_view key = text::trimBlanks(row[link].text());
            const auto found = own->find(key);
            if (found != own->end()) {
                if (found->second.deleted) return std::nullopt;  // the book marks it: left out
                return std::to_string(by == NumberOf::Row ? report::wholeOf(row["nstr"]) : found->second.nstr);
            }
            if (by == NumberOf::Row) return std::to_string(report::wholeOf(row["nstr"]));
            const auto inReport = (*reportBook)->find(key);
            if (inReport != (*reportBook)->end() && !inReport->second.deleted)
                return std::to_string(inReport->second.nstr);
            // Matches no row: the adding names it among the rows not placed.
            return "book key " + std::string(key);
        };
    };
}

}  // namespace pelt::framework::consolidation
