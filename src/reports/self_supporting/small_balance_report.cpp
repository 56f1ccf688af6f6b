#include "reports/self_supporting/small_balance_report.h"

#include "framework/rowbook/grouped_book.h"
#include "platform/text/trim.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

SmallBalanceReport::SmallBalanceReport(const report::ReportIdentity& id, report::ReportEnv env,
                                       report::ReportPlaces places)
    : host_(declaredTable(kSmallBalanceTable), std::move(places)) {
    db::Container& reports = host_.reports();
    book_.emplace(storedBook(reports, kSmallBalanceBook));
    if (reports.hasTable("bal_type")) groups_.emplace(db::Table::stored(reports, "bal_type"));
    form_ = std::make_unique<SmallBalanceForm>(host_.tables(), std::move(env), *book_);
    form_->open(id);
}

std::optional<db::Record> SmallBalanceReport::groupOf(std::string_view key) const {
    if (groups_)
        for (const db::Record& g :
             groups_->fetch({.where = "pkey = :key", .params = {{"key", std::string(key), "pkey"}}}))
            return g;
    return std::nullopt;
}

std::string SmallBalanceReport::rowLabel(const db::Record& row) const {
    const std::optional<db::Record> entry = form_->entryOf(row["p_bal_spr"].text());
    if (!entry) return {};
    std::string section = framework::rowbook::sideCaption(1), group;
    if (const std::optional<db::Record> g = groupOf((*entry)["p_bal_type"].text())) {
        section = framework::rowbook::sideCaption(static_cast<int>((*g)["a_p"].decimal().rescaled(0).mantissa()));
        group = std::string(text::trimBlanks((*g)["ctype"].text()));
    }
    return section + " :: " + group + " :: " + std::string(text::trimBlanks((*entry)["cname"].text()));
}

}  // namespace pelt::reports::self_supporting
