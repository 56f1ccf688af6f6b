#include "framework/consolidation/live_book_rows.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

KeyHook liveBookRows(std::string book, std::string link, NumberOf by) {
    return [book = std::move(book), link = std::move(link), by](const db::Table& table) -> RowKeyOf {
        std::map<std::string, std::int64_t, std::less<>> live;  // pkey -> the book row's nstr
        const db::Table rows = db::Table::stored(table.container(), book, table.schema());
        for (const db::Record& row : rows.fetch({.fields = {"pkey", "nstr"}}))
            live.emplace(text::trimBlanks(row["pkey"].text()), report::wholeOf(row["nstr"]));
        return [live = std::move(live), link, by](const db::Record& row) -> std::optional<std::string> {
            const auto found = live.find(text::trimBlanks(row[link].text()));
            if (found == live.end()) return std::nullopt;
            return std::to_string(by == NumberOf::Row ? report::wholeOf(row["nstr"]) : found->second);
        };
    };
}

}  // namespace pelt::framework::consolidation
