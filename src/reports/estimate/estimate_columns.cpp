/*
 * Builds the grid's column list once and hands out the same list afterwards. Eleven fixed columns
 * come first, then three annual sums, then three amounts for each of twelve months: 11 + 3 + 36 =
 * 50. The field names are put together by the same rule as in koshto, a base name followed by the
 * month number.
 */
#include "reports/estimate/estimate_columns.h"

namespace pelt::reports::estimate {

namespace {

constexpr const char* kMonths[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                   "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
constexpr const char* kHyphens = " ----------------------- ";

std::vector<EstimateColumn> buildColumns() {
    std::vector<EstimateColumn> columns = {
        {"num", "№ для свода"},
        {"uid_adi_tp", "Тип отчета"},
        {"myear", "Год"},
        {"kpk", "КПК"},
        {"kekv", "КЕКВ"},
        {"zminflag", "Изме- нение к смете", true},
        {"kode_set", "Ден. \\ Мат. средства", true},
        {"cnum", "Номер изменения"},
        {"dataiz", "Дата изменения"},
        {"pidstava", "Підстава"},
        {"summe13", "Остаток на начало года"},
    };
    // The order here sets the order within the annual group and within each month: estimate,
    // limits, plan.
    const std::pair<const char*, const char*> kinds[] = {
        {"summe", "по смете"}, {"summel", "лимиты"}, {"summep", "план"}};
    for (const auto& [field, word] : kinds)
        columns.push_back({field, std::string("Сумма на год") + kHyphens + word});
    // Months form the outer loop, so the three amounts of a month stand side by side: summe1,
    // summel1, summep1, then summe2.
    for (int month = 1; month <= 12; ++month)
        for (const auto& [field, word] : kinds)
            columns.push_back(
                {field + std::to_string(month), std::string(kMonths[month - 1]) + kHyphens + word});
    return columns;
}

}  // namespace

const std::vector<EstimateColumn>& estimateColumns() {
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid.
    static const std::vector<EstimateColumn> columns = buildColumns();
    return columns;
}

}  // namespace pelt::reports::estimate
