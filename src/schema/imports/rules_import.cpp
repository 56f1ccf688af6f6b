// The consistency rules: the working rule table from the annual or the quarterly rules by the month of
// the working date, the rule editor's books, then both rule sets.
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"

namespace pelt::schema::imports {

namespace {

struct RuleStep {
    const char* target;
    const char* source;  // nullptr: the template of the working date
    bool fromSecond;
    bool success;
};

constexpr RuleStep kRuleSteps[] = {
    {"is_err", nullptr, true, false},
    {"s1", "s1", false, false},
    {"s2", "s2", false, true},
    {"is_err_year", "is_err_year", false, true},
    {"is_err_month", "is_err_month", false, true},
};

}  // namespace

bool do_make_iserr(const MemberDecl& member, const ImportContext& ctx) {
    if (!confirmDanger(ctx)) {
        return false;
    }
    const auto target = targetFolder(member.place, ctx);
    const auto source = templateFolder(member.place, ctx);
    const char* working = ctx.CUR_DATE.month == 12 ? "is_err_year" : "is_err_month";
    for (const auto& step : kRuleSteps) {
        auto pairs = prepareFiles(
            ctx, member.title,
            {{tableFile(target, step.target), tableFile(source, step.source ? step.source : working),
              step.fromSecond, bookKey(member, step.target)}});
        if (!pairs || !copyAll(*pairs)) {
            return false;
        }
        if (step.success) {
            reportSuccess(ctx);
        }
    }
    return true;
}

}  // namespace pelt::schema::imports
