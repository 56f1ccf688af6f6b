#pragma once
// One cash-withdrawal request while its window is open: the working copies of its rows of vuz1 to
// vuz4, the boxes of its pages, the write-backs into the stored rows, its checks and expense lines.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/text/date.h"
#include "reports/estimate/request_books.h"
#include "reports/estimate/request_checks.h"

namespace pelt::reports::estimate {

// Box name to its text; a box is named by the field it is stored in.
using RequestBoxes = std::map<std::string, std::string>;

// The boxes of page 1 (the head), of page 2 (the month and year of section I) and of page 3.
const std::vector<std::string>& pageOneBoxes();
const std::vector<std::string>& pageTwoBoxes();
const std::vector<std::string>& pageThreeBoxes();
// The boxes that hold a four-digit year.
bool isYearBox(std::string_view box);

class CashRequest {
public:
    // A new request (`newrec`) first gets its fixed rows; then the working copies are read.
    CashRequest(RequestBooks& books, bool newrec, std::string key, text::Date date);

    const std::string& key() const { return key_; }
    text::Date date() const { return date_; }

    std::vector<db::Record>& sectionOne() { return sectionOne_; }
    std::vector<db::Record>& sectionTwo() { return sectionTwo_; }
    std::vector<db::Record>& sectionThree() { return sectionThree_; }
    std::vector<db::Record>& expenses() { return expenses_; }
    RequestBoxes& pageOne() { return pageOne_; }
    RequestBoxes& pageTwo() { return pageTwo_; }
    RequestBoxes& pageThree() { return pageThree_; }

    // The write-backs: the grid or page the user leaves, or "Применить" (pages 1, 2 and 3).
    void leaveSectionOneGrid();
    void leaveSectionTwoGrid();
    void leaveSectionThreeGrid();
    void leavePageOne();
    void leavePageTwo();
    void leavePageThree();
    void apply();

    // Writes section I back, fills and checks it, writes it back again; the warnings are shown and given.
    std::vector<CheckMessage> checkSectionOne();
    // Checks the working copy of section III; the warnings are shown and given.
    std::vector<CheckMessage> checkSectionThree();
    // Writes the expense lines back, appends a blank one and reads them again.
    void addExpenseLine();

    RequestBooks& books() const { return *books_; }

private:
    void insertFixedRows();
    std::vector<db::Record> read(const db::Table& table) const;
    void writeRows(db::Table& table, const std::vector<db::Record>& rows,
                   const std::vector<std::string>& fields);
    void writeFirst(db::Table& table, const db::FieldValues& values);

    RequestBooks* books_;
    std::string key_;
    text::Date date_;
    std::vector<db::Record> sectionOne_, sectionTwo_, sectionThree_, expenses_;
    RequestBoxes pageOne_, pageTwo_, pageThree_;
};

}  // namespace pelt::reports::estimate
