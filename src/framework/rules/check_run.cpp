/*
 * Runs one check from the dialog's choices to the lines shown. runCheck turns the choices into
 * scan arguments, finds the rule table, builds the all-programme rows if asked, and passes the
 * result of DoScanErr to checkListLines. Reasons for not running come back in the same form as
 * errors found.
 */
#include "framework/rules/check_run.h"

#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "framework/report/all_kpk_rows.h"
#include "framework/rules/rule_tables.h"
#include "platform/db/container.h"
#include "platform/db/table.h"

namespace pelt::framework::rules {

std::vector<std::string> checkListLines(bool ok, std::string_view lcListErr) {
    if (ok) return {std::string(kNoErrors)};
    std::vector<std::string> lines = {std::string(kErrorsFound), ""};
    // "a\rb\rc" yields the lines a and b; c has no closing return and is dropped.
    for (auto cut = lcListErr.find('\r'); cut != std::string_view::npos; cut = lcListErr.find('\r')) {
        lines.emplace_back(lcListErr.substr(0, cut));
        lcListErr.remove_prefix(cut + 1);
    }
    return lines;
}

namespace {

// The return is appended because checkListLines would otherwise drop the reason.
std::vector<std::string> notRun(const std::string& reason) { return checkListLines(false, reason + "\r"); }

}  // namespace

std::vector<std::string> runCheck(db::Container& reports, const std::filesystem::path& ruleDb,
                                  const CheckRun& run, const BudgetSettings& settings,
                                  const ScanProgress& progress) {
    const ScanArgs args{.date = text::parseDayMonthYear(run.dateText).value_or(text::Date{}),
                        .kpk = run.kpk.value_or(0),
                        .adiTp = run.adiTp.value_or(0),
                        .isPer = run.year ? kYearPeriod : kQuarterPeriod};
    const std::string_view ruleName = ruleTableName(args.isPer);

    // Declared before the rule table that is read through it, so it is destroyed after that table.
    std::unique_ptr<db::Container> own;
    db::Container* ruleContainer = &reports;
    std::error_code same;
    // When the rules lie in the report database itself, the container already open is used. With
    // an error code, equivalent gives false for a missing file instead of throwing, and the next
    // test reports it.
    if (!std::filesystem::equivalent(ruleDb, reports.path(), same)) {
        if (!std::filesystem::exists(ruleDb)) return notRun("Немає бази ув'язок " + ruleDb.string());
        own = std::make_unique<db::Container>(ruleDb, db::OpenMode::ReadOnly);
        ruleContainer = own.get();
    }
    if (!ruleContainer->hasTable(ruleName)) {
        return notRun(fmt::format("Немає таблиці ув'язок {} у {}", ruleName, ruleDb.string()));
    }
    const db::Table rules = db::Table::stored(*ruleContainer, ruleName);

    // Decided after the early returns, so a run that cannot start leaves the reports unchanged. An
    // unset programme has become 0 and builds nothing.
    const bool allKpk = run.buildAllKpk && args.kpk == -1;
    if (allKpk) {
        // Clears these rows before building them, so that any left from an earlier run are not
        // there twice.
        framework::report::del_kpk_1(reports);
        framework::report::do_kpk_1(reports, settings.gOrMBud);
    }
    std::string lcListErr;
    bool ok = false;
    try {
        ok = DoScanErr(lcListErr, rules, reports, args, settings, progress);
    } catch (...) {
        // The temporary rows must go on failure too; the exception then continues to the caller.
        if (allKpk) framework::report::del_kpk_1(reports);
        throw;
    }
    if (allKpk) framework::report::del_kpk_1(reports);
    return checkListLines(ok, lcListErr);
}

}  // namespace pelt::framework::rules
