/*
 * Holds the fixed list of transferable reports and answers questions about it: which periods offer
 * a report, in which order a take handles it, which tables and file names it uses. Send and take
 * both go through tablesOf and transferFileName, which is how they agree on the files. Every
 * report pointer handed out leads into the one static list.
 */
#include "exchange/transfer/transfer_reports.h"

#include <algorithm>
#include <array>

namespace pelt::exchange::transfer {

namespace {

using enum TakeKind;

// The two captions are separate because they can differ: the box shows "Форма 41" where the take's
// messages say "Форма 4_1". The three flags are quarter, month and year, in that order; the last
// one marks the treasury form.
TransferReport treasury(std::string_view caption, std::string_view take, std::string_view table) {
    return {caption, take, {table}, true, true, true, Simple, true};
}
// Offered for every period like the treasury forms, but treasury stays false, so its rows are
// chosen by date without regard to m_k.
TransferReport any(std::string_view caption, std::string_view take, std::vector<std::string_view> tables) {
    return {caption, take, std::move(tables), true, true, true};
}
// One caption serves both the box and the messages, so it must be spelled the same in kTakeOrder.
TransferReport yearly(std::string_view caption, std::vector<std::string_view> tables,
                      TakeKind kind = Simple) {
    return {caption, caption, std::move(tables), false, false, true, kind};
}
// Offered for quarter and year, not for month.
TransferReport quarterly(std::string_view caption, std::vector<std::string_view> tables,
                         TakeKind kind = Simple) {
    return {caption, caption, std::move(tables), true, false, true, kind};
}

// Built on the first call and constant from then on, so pointers and spans into it stay valid
// while the program runs. A new report with a take caption also needs its caption in kTakeOrder,
// or takeOrder drops it. For HeaderLines the header table must come first, since the take reads
// the tables by position.
const std::vector<TransferReport>& reports() {
    static const std::vector<TransferReport> list = {
        treasury("Форма 2", "Форма 2", "form2"),
        treasury("Форма 41", "Форма 4_1", "form41"),
        treasury("Форма 42", "Форма 4_2", "form42"),
        treasury("Форма 43", "Форма 4_3", "form43"),
        treasury("Форма 431", "Форма 4_3_1", "form431"),
        treasury("Форма 45", "Форма 4_5", "form45"),
        treasury("Форма 7", "Форма 7", "form7kd"),
        treasury("Форма 71", "Форма 7_1", "form7km_1"),
        any("Форма1 - Баланс", "Форма 1 - Баланс", {"balance"}),
        any("Розшифровка", "Розшифровка", {"pbalance"}),
        {"Енергоносії", "Енергоносії", {}, true, true, true, Energy},
        yearly("Форма 5", {"form_dod14y_1", "form_dod14y_2"}),
        yearly("Форма 6", {"form_dod15y_1", "form_dod15y_2"}),
        yearly("Форма 9", {"form_dod22y"}),
        yearly("Форма 14", {"d_26y_n"}),
        yearly("Форма 15", {"form_dod2y"}),
        yearly("Додаток 3", {"dod_groshi_y"}),
        {"Додаток 13", "", {}},
        quarterly("Додаток 15", {"dod17_pre", "dod17"}, HeaderLines),
        quarterly("Додаток 19", {"form_dod32y"}),
        yearly("Додаток 20", {"d_dovidka_y", "d_dovidka_yg"}, HeaderLines),
        yearly("Додаток 21", {"d_dovidka_y5", "d_dovidka_yg5"}, HeaderLines),
        yearly("Додаток 22", {"form_dod3y"}),
        yearly("Додаток 23", {"form_dod4y"}),
        quarterly("Додаток 24", {"dod_16"}),
        quarterly("Додаток 25", {"dod_29"}),
        quarterly("Додаток 26", {"form_dod20"}),
        yearly("Додаток 27", {"dod_18"}),
        quarterly("Додаток 28", {"dovidka15_n"}),
        quarterly("Додаток 29", {"dod17_n"}),
        quarterly("Додаток 30", {"form_dod30"}),
        quarterly("Додаток 31", {"d_28y"}),
        quarterly("Додаток 32", {"d_29y_n"}),
        quarterly("Додаток 33", {"form_dod232y"}),
        quarterly("Додаток 34", {"d_16"}),
        quarterly("Додаток 35", {"dod_34"}),
        quarterly("Додаток 38", {"dod_38"}),
    };
    return list;
}

// Take captions in the take's order.
constexpr std::array kTakeOrder = {
    "Форма 1 - Баланс", "Форма 2",    "Форма 4_1",  "Форма 4_2",  "Форма 4_3",   "Форма 4_3_1",
    "Форма 5",          "Форма 6",    "Форма 7",    "Форма 7_1",  "Форма 9",     "Форма 14",
    "Форма 15",         "Форма 4_5",  "Додаток 3",  "Додаток 22", "Додаток 23",  "Додаток 24",
    "Додаток 25",       "Додаток 26", "Додаток 19", "Додаток 28", "Додаток 29",  "Додаток 27",
    "Додаток 30",       "Додаток 31", "Додаток 32", "Додаток 33", "Додаток 34",  "Додаток 35",
    "Додаток 38",       "Додаток 15", "Додаток 20", "Додаток 21", "Розшифровка", "Енергоносії"};

}  // namespace

std::span<const TransferReport> transferReports() { return reports(); }

const TransferReport* findReport(std::string_view caption) {
    const auto& list = reports();
    // Compares the box caption exactly: "Форма 41" is found, "Форма 4_1" is not.
    const auto found = std::ranges::find(list, caption, &TransferReport::caption);
    return found == list.end() ? nullptr : &*found;
}

std::vector<const TransferReport*> takeOrder(std::span<const TransferReport* const> chosen) {
    // The order comes from kTakeOrder and not from the selection: choosing "Розшифровка" and then
    // "Форма 2" gives "Форма 2" first. A report whose take caption is not in the array, such as
    // the empty one of "Додаток 13", is left out.
    std::vector<const TransferReport*> ordered;
    for (std::string_view caption : kTakeOrder)
        for (const TransferReport* report : chosen)
            if (report->takeCaption == caption) ordered.push_back(report);
    return ordered;
}

bool offeredFor(const TransferReport& report, PeriodKind kind) {
    // The empty take caption is tested before the period flags, so it rules a report out whatever
    // they say.
    if (report.takeCaption.empty()) return false;
    switch (kind) {
        case PeriodKind::Quarter:
            return report.quarter;
        case PeriodKind::Month:
            return report.month;
        case PeriodKind::Year:
            return report.year;
    }
    return false;
}

std::vector<ChoiceBox> transferChoiceBoxes() {
    std::vector<ChoiceBox> boxes;
    // The boxes include reports that no period offers; offeredFor has to be asked separately.
    for (const TransferReport& report : reports()) boxes.push_back({report.caption, &report});
    return boxes;
}

std::string energyTable(text::Date reportDate) {
    // Month and year must both be within their limits: October 2010 gives energo_zvit, November
    // 2010 energo_zvit_new.
    return reportDate.month <= 10 && reportDate.year <= 2010 ? "energo_zvit" : "energo_zvit_new";
}

std::vector<std::string> tablesOf(const TransferReport& report, text::Date reportDate) {
    // The energy report's own table list is empty, so its one table has to come from the date.
    if (report.kind == TakeKind::Energy) return {energyTable(reportDate)};
    return {report.tables.begin(), report.tables.end()};
}

std::string transferFileName(std::string_view table) {
    // The prefix matches both energy tables, so the file name does not depend on the date, though
    // the receiving table does. Other tables keep their name: "balance" gives "_balance.dbf".
    if (table.starts_with("energo_zvit")) return "_energo_zvit_new.dbf";
    return "_" + std::string(table) + ".dbf";
}

}  // namespace pelt::exchange::transfer
