/*
 * Declares the rule tables and the two books, and maps a check's period argument to a table name
 * and a period kind. One list of declarations feeds both the creation of tables in a database and
 * the report schema, so a table added to that list reaches both.
 */
#include "framework/rules/rule_tables.h"

#include <string>
#include <vector>

#include "platform/db/schema_sync.h"
#include "schema/report_schema.h"

namespace pelt::framework::rules {

using namespace db::fields;

std::string_view ruleTableName(int isPer) { return isPer == kQuarterPeriod ? kQuarterRules : kYearRules; }

// The two numberings differ: argument 1 gives kind 1, while argument 2 gives kind 3.
int periodKindOf(int isPer) { return isPer == kQuarterPeriod ? 1 : 3; }

db::TableDecl ruleTable(std::string_view name) {
    return {.name = std::string(name),
            .fields = {C("pkey", 10), M("expr1"), M("expr2"), C("desc", 254), N("p_adi_tp", 10, 0)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

db::TableDecl formBook() {
    return {.name = std::string(kFormBook),
            .fields = {C("pkey", 10), C("cname", 50), C("desc", 254)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

db::TableDecl columnBook() {
    return {.name = std::string(kColumnBook),
            .fields = {C("pkey", 10), C("col", 50), C("desc", 50)},
            .tags = {"pkey"}};
}

std::vector<db::TableDecl> ruleTables() {
    return {ruleTable(kQuarterRules), ruleTable(kYearRules), ruleTable(kWorkingRules), formBook(), columnBook()};
}

void ensureRuleTables(db::Container& reports) {
    for (const auto& decl : ruleTables()) db::ensureTable(reports, decl);
}

void addRuleTables(schema::ReportSchema& schema) {
    for (auto& decl : ruleTables()) schema.add(std::move(decl));
}

}  // namespace pelt::framework::rules
