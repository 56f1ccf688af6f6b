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

Book bookOf(db::Container& container, const std::string& schema, const std::string& book) {
    Book rows;
    const db::Table stored = db::Table::stored(container, book, schema);
    for (const db::Record& row : stored.fetch({.withDeleted = true, .fields = {"pkey", "nstr"}})) {
        const auto [at, added] = rows.try_emplace(std::string(text::trimBlanks(row["pkey"].text())),
                                                  BookRow{report::wholeOf(row["nstr"]), row.deleted()});
        // A key both deleted and live is live.
        if (!added && at->second.deleted && !row.deleted()) at->second = {report::wholeOf(row["nstr"]), false};
    }
    return rows;
}

// The book of the report a table's rows are placed into, read when a key of their own book is first
// missing.
class ReportBook {
public:
    ReportBook(const db::Table& into, std::string book)
        : container_(&into.container()), schema_(into.schema()), book_(std::move(book)) {}
    explicit ReportBook(std::shared_ptr<const Book> own) : container_(nullptr), read_(std::move(own)) {}

    const Book& rows() {
        if (!read_) read_ = std::make_shared<const Book>(bookOf(*container_, schema_, book_));
        return *read_;
    }

private:
    db::Container* container_;
    std::string schema_, book_;
    std::shared_ptr<const Book> read_;
};

}  // namespace

KeyHook liveBookRows(std::string book, std::string link, NumberOf by) {
    return [book = std::move(book), link = std::move(link), by](const db::Table& table,
                                                                const db::Table& into) -> RowKeyOf {
        auto own = std::make_shared<const Book>(bookOf(table.container(), table.schema(), book));
        // A source row whose key its own book lacks is matched through the book of the report it goes into.
        auto report =
            std::make_shared<ReportBook>(&table == &into ? ReportBook(own) : ReportBook(into, book));
        return [own, report, link, by](const db::Record& row) -> std::optional<std::string> {
            const std::string_view key = text::trimBlanks(row[link].text());
            const auto found = own->find(key);
            if (found != own->end()) {
                if (found->second.deleted) return std::nullopt;  // the book marks it: left out
                return std::to_string(by == NumberOf::Row ? report::wholeOf(row["nstr"]) : found->second.nstr);
            }
            if (by == NumberOf::Row) return std::to_string(report::wholeOf(row["nstr"]));
            const Book& placedInto = report->rows();
            const auto inReport = placedInto.find(key);
            if (inReport != placedInto.end() && !inReport->second.deleted)
                return std::to_string(inReport->second.nstr);
            // Matches no row: the adding names it among the rows not placed.
            return "book key " + std::string(key);
        };
    };
}

}  // namespace pelt::framework::consolidation
