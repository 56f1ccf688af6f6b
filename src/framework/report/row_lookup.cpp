/*
 * Answers whether a matching row exists by counting the rows that a condition selects; the
 * caller's condition is copied, so adding the row number leaves it unchanged.
 */
#include "framework/report/row_lookup.h"

namespace pelt::framework::report {

bool IsKekvInVuz(std::int64_t code, const db::Table& table, std::int64_t kpk) {
    ReportCondition c;
    c.add("kpk", kpk).add("kekv", code);
    return table.count(c.toQuery(table.decl())) > 0;
}

bool IsStrInVuz(std::int64_t nstr, const db::Table& table, const ReportCondition& condition) {
    ReportCondition c = condition;
    c.add("nstr", nstr);
    return table.count(c.toQuery(table.decl())) > 0;
}

}  // namespace pelt::framework::report
