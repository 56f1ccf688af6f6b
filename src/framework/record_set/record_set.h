#pragma once
// The records of a dated-document table (one per report, keyed by `pkey`, dated by `ddate`, the first
// day of its quarter) as a window set works on them: the list, creating, finding, deleting, the
// carry-over lookup, the totalling, the rounding and the print copy. Records marked for deletion are
// invisible to all of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/print/print_service.h"
#include "framework/record_set/record_set_decl.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::framework::record_set {

struct ListLine {
    std::string key;
    std::string date;  // day/month/year, four-digit year
};

class RecordSet {
public:
    // The table must hold `pkey` and `ddate` and outlive the set.
    explicit RecordSet(db::Table& table);

    db::Table& table() const { return *table_; }

    // Every record, newest date first (records of one date in the order they were entered).
    std::vector<ListLine> list() const;
    // Inserts a record dated the first day of the quarter, every other field at its default; no check
    // for a report of the same quarter. Nullopt, nothing inserted, for a year below 1 or a quarter
    // outside 1 to 4.
    std::optional<std::int64_t> create(int year, int quarter);
    // Inserts a record dated `date` (empty: an undated record listed after every dated one), every other
    // field at its default.
    std::int64_t createOn(const text::Date& date);
    // The record of that key, or nullopt.
    std::optional<std::int64_t> find(std::string_view key) const;
    // Marks every record of that key; an empty key marks nothing.
    void remove(std::string_view key);
    // The same with the document's rows: the rows of each owned table whose field names the key, all in
    // one transaction.
    void remove(std::string_view key, const std::vector<std::pair<db::Table*, std::string>>& rows);

    db::Record record(std::int64_t recno) const;
    // The first record in stored order dated in the quarter before the record's, of the same year;
    // nullopt for a first-quarter record or when there is none.
    std::optional<db::Record> previousQuarter(const db::Record& current) const;

    // Copies the carried cells of the previous quarter's record into the record, computes its totals and
    // writes it in one step; gives the totals' check message, empty when there is none.
    std::string total(std::int64_t recno, const RecordSetDecl& decl);
    // Every numeric field of the record rounded to whole units, halves away from zero; nothing
    // recomputed.
    void round(std::int64_t recno);
    // The same on the fields named alone.
    void round(std::int64_t recno, const std::vector<std::string>& fields);
    // Writes one cell of the record, as a box does when it is left.
    void writeCell(std::int64_t recno, std::string_view field, const db::Value& value);

private:
    db::Table* table_;
};

// The date a "Создать" box holds ("dd/mm/yyyy"), or the message that refuses it: an empty box (blanks
// and the mask's slashes alone) and a text that is no date.
inline constexpr std::string_view kNoDate = "Введите пожалуйста дату!";
inline constexpr std::string_view kBadDate = "Неверно введена дата: ";
std::variant<text::Date, std::string> boxDate(std::string_view box);

// The record's date.
text::Date recordDate(const db::Record& record);

// A one-record table `name` of every field of the record: numbers as amounts, logical fields as logical,
// dates as day.month.year, the rest as text.
print::PrintTable fieldsCopy(const db::Table& table, const db::Record& record, std::string name);
// The one-record copy a print runs on: table `tmp1` with every field of the record (numbers as amounts,
// logical fields as logical, dates as day.month.year, the rest as text) and `Monthi`, the period words of its
// quarter.
print::PrintTable printCopy(const db::Table& table, const db::Record& record);

// Each layout filled with the record's print copy, in order.
std::vector<print::PrintResult> renderRecord(const db::Table& table, const db::Record& record,
                                             const std::vector<std::string>& layouts,
                                             const std::filesystem::path& repFolder);

}  // namespace pelt::framework::record_set
