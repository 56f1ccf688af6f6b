/*
 * Turns a form name, a call kind and the dialog's choices into a window name, its arguments and a
 * period flag. An ordered table of rules drives this: matches tests one rule, reportOpening takes
 * the first hit, and argValue fills the argument list in the rule's order. reportWindowOf reads
 * the same table but heeds just the rules that hold for any call kind.
 */
#include "framework/params/report_opening.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace pelt::framework::params {
namespace {

enum class Arg { D, K, T, DM, P, O, Mt, Two, False };
enum class Check { No, Yes, TreasuryOnly };

struct OpeningRule {
    std::optional<int> callKind;          // nullopt: any call kind
    std::vector<std::string_view> forms;  // empty: any form
    std::string_view window;              // empty: the named form
    std::vector<Arg> args;
    Check check;
};

using enum Arg;

// Read top to bottom; the first matching rule applies.
const std::vector<OpeningRule>& openingRules() {
    // The order decides: "dod_34" with call kind 2 must meet its own rule before the general one
    // for kind 2, and the last rule, with neither kind nor forms, must stay last to catch the
    // rest.
    static const std::vector<OpeningRule> rules = {
        {std::nullopt, {"7_kd_1"}, "7_km_1", {D, K, T, DM, P, O, Mt}, Check::Yes},
        {2, {"dod_34"}, {}, {D, K, T, P, DM, P}, Check::No},
        {2, {}, {}, {D, K, T, Two, DM, P}, Check::No},
        {1, {"dod_29", "d_20", "d_32y"}, {}, {D, K, T, DM, P}, Check::No},
        {1, {}, {}, {D, K, T, False, P}, Check::No},
        {std::nullopt, {}, {}, {D, K, T, DM, P, O, Mt}, Check::TreasuryOnly},
    };
    return rules;
}

constexpr std::array<std::string_view, 11> kPeriodCheckedForms = {
    "2_kd", "2_kd_v", "4_1_kd", "4_2_kd", "4_3_kd", "4_3_kd_1", "4_4_kd", "7_kd", "7_km", "7_kd_1", "7_km_1"};

bool matches(const OpeningRule& rule, std::string_view frmName, int callKind) {
    if (rule.callKind && *rule.callKind != callKind) return false;
    return rule.forms.empty() || std::ranges::find(rule.forms, frmName) != rule.forms.end();
}

shell::menu::MenuValue argValue(Arg arg, const ReportChoice& c) {
    switch (arg) {
        case D:
            return c.date;
        case K:
            return c.kpk;
        case T:
            return c.type;
        case DM:
            return c.budgetKind;
        case P:
            return static_cast<int>(c.period);
        case O:
            return c.recipients;
        case Mt:
            return c.material;
        case Two:
            return 2;
        case False:
            return false;
    }
    return false;
}

}  // namespace

bool isPeriodCheckedForm(std::string_view frmName) {
    return std::ranges::find(kPeriodCheckedForms, frmName) != kPeriodCheckedForms.end();
}

ReportOpening reportOpening(std::string_view frmName, int callKind, const ReportChoice& choice) {
    const auto& rules = openingRules();
    // The iterator is used without an end test because the last rule matches whatever comes.
    const auto rule =
        std::ranges::find_if(rules, [&](const auto& r) { return matches(r, frmName, callKind); });
    ReportOpening opening{.window = std::string(rule->window.empty() ? frmName : rule->window)};
    // An argument may repeat: "dod_34" with call kind 2 gets the period both fourth and sixth.
    for (const Arg arg : rule->args) opening.args.push_back(argValue(arg, choice));
    opening.periodCheck =
        rule->check == Check::Yes || (rule->check == Check::TreasuryOnly && isPeriodCheckedForm(frmName));
    return opening;
}

std::string_view reportWindowOf(std::string_view frmName) {
    // The result views either a literal of the table or the caller's own text, so it must not
    // outlive the text behind frmName.
    for (const OpeningRule& rule : openingRules())
        if (!rule.callKind && !rule.window.empty() &&
            std::ranges::find(rule.forms, frmName) != rule.forms.end())
            return rule.window;
    return frmName;
}

}  // namespace pelt::framework::params
