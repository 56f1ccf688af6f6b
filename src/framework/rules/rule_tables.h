#pragma once
// The consistency rules of an organisation's report database and the rule editor's books of forms
// (s1) and of their columns (s2).
#include <string_view>
#include <vector>

#include "platform/db/table_decl.h"

namespace pelt::db {
class Container;
}
namespace pelt::schema {
class ReportSchema;
}

namespace pelt::framework::rules {

inline constexpr std::string_view kQuarterRules = "is_err_month";
inline constexpr std::string_view kYearRules = "is_err_year";
// The working copy the template import fills with the annual or the quarterly rules by the working date.
inline constexpr std::string_view kWorkingRules = "is_err";
inline constexpr std::string_view kFormBook = "s1";
inline constexpr std::string_view kColumnBook = "s2";

// Period argument of a check: 1 for the quarter, anything else for the year.
inline constexpr int kQuarterPeriod = 1;
inline constexpr int kYearPeriod = 2;

// The rule table a check of `isPer` reads, and the period kind (m_k) of the report rows it reads.
std::string_view ruleTableName(int isPer);
int periodKindOf(int isPer);

db::TableDecl ruleTable(std::string_view name);
db::TableDecl formBook();
db::TableDecl columnBook();
// The rule tables and both books.
std::vector<db::TableDecl> ruleTables();

// Creates the tables of the rules and books that the database lacks, or repairs their structure.
void ensureRuleTables(db::Container& reports);

// Adds the two rule tables and the two books to the report schema.
void addRuleTables(schema::ReportSchema& schema);

}  // namespace pelt::framework::rules
