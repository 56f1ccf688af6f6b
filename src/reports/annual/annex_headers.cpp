#include "reports/annual/annex_headers.h"

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annual {
namespace {

AnnexHeader headerOf(const db::Record& row) {
    const auto date = text::parseStorageDate(row["datvz"].date());
    return {std::string(row["pkey"].text()), date.value_or(text::Date{})};
}

db::Query byKey(std::string_view pkey) {
    return {.where = "pkey = :k", .params = {{"k", std::string(pkey), "pkey"}}};
}

}  // namespace

std::string_view headerTableOf(std::string_view annexForm) {
    return annexForm == kOverdueNoteForm ? "dovidka15_pre" : "dod15_pre";
}

std::vector<AnnexHeader> AnnexHeaders::list() const {
    std::vector<AnnexHeader> headers;
    for (const db::Record& row : headers_.fetch()) headers.push_back(headerOf(row));
    std::ranges::stable_sort(headers, std::ranges::greater{}, &AnnexHeader::datvz);
    return headers;
}

std::optional<AnnexHeader> AnnexHeaders::create(std::string_view typed) {
    const std::optional<text::Date> date = text::parseDayMonthYear(typed);
    if (!date || date->isEmpty()) return std::nullopt;
    const std::int64_t recno =
        headers_.insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(*date)}}});
    return headerOf(*headers_.get(recno));
}

std::optional<AnnexHeader> AnnexHeaders::find(std::string_view pkey) const {
    const std::vector<db::Record> rows = headers_.fetch(byKey(pkey));
    if (rows.empty()) return std::nullopt;
    return headerOf(rows.front());
}

bool AnnexHeaders::remove(std::string_view pkey) {
    db::Transaction tx(headers_.container());
    if (headers_.markDeleted(byKey(pkey)) == 0) return false;
    const bool note = headers_.decl().name == "dovidka15_pre";
    const std::string rows = note ? "dovidka15_n" : "dod15";
    if (headers_.container().hasTable(rows)) {
        const std::string field = note ? "vuz_head" : "pkey";
        db::Table::stored(headers_.container(), rows)
            .markDeleted(db::Query{.where = field + " = :k", .params = {{"k", std::string(pkey), field}}});
    }
    tx.commit();
    return true;
}

}  // namespace pelt::reports::annual
