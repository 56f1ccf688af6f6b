#pragma once
// The annex 20 note ("dovidka"): its header in d_dovidka_y (p1 the institution, p3 the treasury body,
// p2 "Клієнт у") and its account lines in d_dovidka_yg (p4 the account, p5 the balance in figures, p6
// in words), in the order they were entered; and its print.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes {

class Annex20Note {
public:
    // Opening writes the organisation's name into p1. Throws db::DbError when a table is missing, and
    // std::invalid_argument when no header has that key and date.
    Annex20Note(db::Container& reports, std::string key, text::Date date, const std::string& orgName);

    const std::string& key() const { return key_; }
    text::Date date() const { return date_; }
    db::Record header() const;
    // A heading text: p1, p2 or p3.
    void setHeading(const std::string& field, const std::string& value);

    db::Table& linesTable() { return lines_; }
    std::vector<db::Record> accounts() const;
    std::int64_t addAccount();
    // A line of another note is never touched; false then.
    bool deleteAccount(std::int64_t recno);
    // Every line of the note; the header stays. Gives how many.
    std::int64_t deleteAll();

    // Layout "dovidka" over "rescur" (p4, p5, p6) and "val" with the heading (_p1 the first box p1,
    // _p2 the second box p3, _p3 the third box p2) and the date words.
    print::PrintJob print(print::PrintRequisites requisites) const;

private:
    db::Query ofNote() const;

    std::string key_;
    text::Date date_;
    db::Table header_, lines_;
    std::int64_t headerRecno_ = 0;
};

}  // namespace pelt::reports::annexes
