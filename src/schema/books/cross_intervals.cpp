#include "schema/books/cross_intervals.h"

#include <algorithm>

#include "platform/db/names.h"
#include "platform/text/trim.h"
#include "schema/books/book_rows.h"

namespace pelt::schema::books {

namespace {

std::string keyOf(const db::Value& value) {
    std::string key = trimmedText(value);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    });
    return key;
}

// A row-number box: up to four digits, empty for 0.
std::optional<std::int64_t> rowNumber(std::string_view text) {
    text = text::trimBlanks(text);
    if (text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return parseEntered(text)->number;
}

}  // namespace

std::string_view periodText(std::int64_t period) {
    switch (period) {
        case -1:
            return "Все";
        case 2:
            return "Месяц";
        case 1:
            return "Квартал";
        default:
            return "Год";
    }
}

CrossIntervals::CrossIntervals(db::Table& intervals, const db::Table& vuzInfo)
    : intervals_(&intervals), vuzInfo_(&vuzInfo) {}

std::vector<db::Record> CrossIntervals::rows() const {
    std::vector<db::Record> rows = intervals_->fetch();
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["p_vuz_info"].text() < b["p_vuz_info"].text();
    });
    return rows;
}

std::string CrossIntervals::reportTitle(const db::Value& key) const {
    const std::string wanted = keyOf(key);
    for (const auto& report : vuzInfo_->fetch())
        if (keyOf(report["pkey"]) == wanted) return trimmedText(report["c_name"]);
    return {};
}

std::vector<IntervalLine> CrossIntervals::list() const {
    std::vector<IntervalLine> lines;
    for (const auto& row : rows())
        lines.push_back({row.recno(), reportTitle(row["p_vuz_info"]), trimmedText(row["c_col_n"]),
                         wholeNumber(row["n_str_beg"]), wholeNumber(row["n_str_end"]),
                         periodText(row["period"].integer())});
    return lines;
}

std::vector<ReportChoice> CrossIntervals::reports() const {
    std::vector<ReportChoice> choices;
    for (const auto& report : vuzInfo_->fetch())
        choices.push_back(
            {std::string(firstChars(report["c_name"].text(), 100)), trimmedText(report["pkey"])});
    return choices;
}

IntervalDraft CrossIntervals::startAdding() {
    ins_or_repl_ = true;
    current_.reset();
    return {.period = period_};
}

std::optional<IntervalDraft> CrossIntervals::startChanging(std::int64_t recno) {
    const auto row = intervals_->get(recno);
    if (!row) return std::nullopt;
    ins_or_repl_ = false;
    current_ = recno;
    const std::int64_t period = (*row)["period"].integer();
    const auto chosen = std::find_if(kPeriodChoices.begin(), kPeriodChoices.end(),
                                     [&](const PeriodChoice& choice) { return choice.period == period; });
    if (chosen != kPeriodChoices.end()) period_ = static_cast<std::size_t>(chosen - kPeriodChoices.begin());
    return IntervalDraft{trimmedText((*row)["p_vuz_info"]), trimmedText((*row)["c_col_n"]),
                         std::to_string(wholeNumber((*row)["n_str_beg"])),
                         std::to_string(wholeNumber((*row)["n_str_end"])), period_};
}

std::string_view CrossIntervals::caption() const {
    return ins_or_repl_ ? "Новая запись" : "Редактирование записи";
}

std::optional<std::string> CrossIntervals::apply(const IntervalDraft& draft) {
    const auto first = rowNumber(draft.first);
    const auto last = rowNumber(draft.last);
    if (!first || !last) return std::string("Номер рядка має бути цілим числом до чотирьох цифр.");
    if (draft.period && *draft.period < kPeriodChoices.size()) period_ = draft.period;
    const int period = period_ ? kPeriodChoices[*period_].period : kDefaultPeriod;
    const db::FieldValues values = {{"p_vuz_info", draft.report},
                                    {"c_col_n", std::string(text::trimBlanks(draft.column))},
                                    {"n_str_beg", *first},
                                    {"n_str_end", *last},
                                    {"period", period}};
    if (ins_or_repl_)
        intervals_->insert(values);
    else if (current_)
        intervals_->update(*current_, values);
    cancel();
    return std::nullopt;
}

void CrossIntervals::cancel() {
    ins_or_repl_ = false;
    current_.reset();
}

void CrossIntervals::remove(std::int64_t recno) {
    if (intervals_->get(recno)) intervals_->markDeleted(recno);
}

}  // namespace pelt::schema::books
