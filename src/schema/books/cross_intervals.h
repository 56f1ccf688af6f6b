#pragma once
// The cross-mark intervals editor's logic over corr_for_x and the report catalogue vuz_info: the list
// with each interval's report title and period text, and the record page that adds or changes one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::schema::books {

struct PeriodChoice {
    std::string_view caption;
    int period;
};

// The period box, in its order.
inline constexpr std::array<PeriodChoice, 4> kPeriodChoices = {
    {{"Все", -1}, {"Месяц", 2}, {"Квартал", 1}, {"Год", 3}}};
// The period a new interval gets when none was ever chosen: the column's stored default.
inline constexpr int kDefaultPeriod = -1;
inline constexpr std::string_view kDeleteQuestion = "Удалить запись?";
inline constexpr std::string_view kDeleteTitle = "Удаление записи";

// -1 "Все", 2 "Месяц", 1 "Квартал", any other value "Год".
std::string_view periodText(std::int64_t period);

struct IntervalLine {
    std::int64_t recno = 0;
    std::string report;  // the title of its report, "" when the key names none
    std::string column = {};
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::string_view period;
};

struct ReportChoice {
    std::string caption;  // first 100 characters of the title
    std::string key;
};

// What the record page shows and applies. Row numbers are the texts of their boxes.
struct IntervalDraft {
    std::string report = {};
    std::string column = {};
    std::string first = {};
    std::string last = {};
    // Index into kPeriodChoices; nullopt before any choice.
    std::optional<std::size_t> period;
};

class CrossIntervals {
public:
    // Both tables must outlive the editor; vuz_info is only read.
    CrossIntervals(db::Table& intervals, const db::Table& vuzInfo);

    // Unmarked intervals ordered by report key.
    std::vector<db::Record> rows() const;
    std::vector<IntervalLine> list() const;
    // Title of the catalogue report of that key (trimmed, any case); "" when none has it.
    std::string reportTitle(const db::Value& key) const;
    // Every report of the catalogue in its stored order.
    std::vector<ReportChoice> reports() const;

    bool adding() const { return ins_or_repl_; }
    // The record page for a new interval: empty boxes, the period box keeps its last choice.
    IntervalDraft startAdding();
    // The record page filled from an interval; nullopt when there is no such row.
    std::optional<IntervalDraft> startChanging(std::int64_t recno);
    // "Новая запись" or "Редактирование записи".
    std::string_view caption() const;

    // Stores the draft (a new row, or over the interval being changed) and returns to the list.
    // Gives the message that says why nothing was stored when a row number is not up to four digits.
    std::optional<std::string> apply(const IntervalDraft& draft);
    // Back to the list; nothing is stored.
    void cancel();
    // Marks the interval for deletion (after the user said yes).
    void remove(std::int64_t recno);

private:
    db::Table* intervals_;
    const db::Table* vuzInfo_;
    bool ins_or_repl_ = false;
    std::optional<std::int64_t> current_;
    std::optional<std::size_t> period_;
};

}  // namespace pelt::schema::books
