#include "reports/balance/balance_report.h"

#include <stdexcept>

#include "schema/report_schema.h"

namespace pelt::reports::balance {

namespace {

const db::TableDecl& declOf(std::string_view table) { return *schema::reportSchema().find(table); }

}  // namespace

BalanceReport::BalanceReport(const BalanceOpening& opening, framework::report::ReportEnv env,
                             framework::report::ReportPlaces places)
    : host_(declOf("balance"), std::move(places)) {
    if (!host_.reports().hasTable("bal_spr"))
        throw framework::report::ReportOpenError("У базі даних звітів немає довідника bal_spr.");
    rowBook_.emplace(host_.reports(), declOf("bal_spr"));
    if (host_.reports().hasTable("bal_type")) groups_.emplace(host_.reports(), declOf("bal_type"));
    const framework::report::ReportTables tables = host_.tables();
    try {
        form_ = std::make_unique<BalanceForm>(opening,
                                              BalanceTables{.balance = tables.report,
                                                            .rowBook = *rowBook_,
                                                            .groups = groups_ ? &*groups_ : nullptr,
                                                            .zachto = tables.zachto},
                                              std::move(env), host_.settingIsOne("BAL_KPK"));
    } catch (const std::invalid_argument& e) {
        throw framework::report::ReportOpenError(e.what());
    }
    form_->open();
}

}  // namespace pelt::reports::balance
