#pragma once
// A transfer file declared as data: the rows of a report summed per group key into one record each,
// cross marks counted as 0, written as a free table marked with its code page. The report is only read.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/dbf/field.h"
#include "platform/dbf/value.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"

namespace pelt::framework::transfer {

// One amount field of the file and the report cell summed into it.
struct TransferAmount {
    std::string field;
    std::string source;  // empty: always 0
    // Whether a row's cell counts; none: every admitted row's does.
    std::function<bool(const db::Record&, const report::ReportIdentity&)> takes = {};
    bool blank = false;    // the field stays blank rather than holding a zero
    bool lastRow = false;  // the group's last row in storage order gives the cell, not the sum
};

using GroupKey = std::vector<std::int64_t>;  // the whole numbers of `groupKey`, in order
using Groups = std::map<GroupKey, std::vector<db::Decimal>>;

struct TransferDecl {
    std::string prefix = {};  // name rule: prefix + code + two-digit year + quarter + suffix
    std::string suffix = {};
    std::vector<std::string> groupKey = {};  // whole-number report fields, ascending order of the file
    // A row's group key; none: the whole numbers of `groupKey`.
    std::function<GroupKey(const db::Record&)> keyOf = {};
    std::vector<dbf::Field> keyFields = {};  // the file fields the key is written into
    // The key as the file holds it; none: each key number as it stands.
    std::function<std::vector<dbf::Value>(const GroupKey&)> keyValues = {};
    std::vector<TransferAmount> amounts = {};  // written N(16,amountDecimals) after the key fields
    int amountDecimals = 2;
    std::function<bool(const db::Record&)> admit = {};  // row filter; none: every row of the condition
    bool thousands = false;                             // every cell divided by 1000 before it is summed
    bool skipZeroFirst = false;                         // a group whose first sum is 0 is not written
    text::CodePage codePage = text::CodePage::Cp1251;
};

// "F310103.dbf": prefix, code, two-digit year and quarter of `date`, suffix.
std::string quarterFileName(const TransferDecl& decl, std::int64_t code, text::Date date);

// Sums, per group, the declared cells of the rows of `condition` that the declaration admits.
Groups sumGroups(const db::Table& report, const report::ReportCondition& condition, const TransferDecl& decl,
                 const report::ReportIdentity& id);

// Writes the file (its folder made when missing, a file of that name replaced), the groups of one or
// more reports appended in turn. Throws dbf::DbfError when the file cannot be written.
class TransferWriter {
public:
    TransferWriter(const std::filesystem::path& file, const TransferDecl& decl,
                   std::optional<std::chrono::year_month_day> stamp);
    void append(const Groups& groups);
    void finish() { writer_.finish(); }

private:
    const TransferDecl& decl_;
    dbf::Writer writer_;
};

}  // namespace pelt::framework::transfer
