#pragma once
// The reports that travel as transfer tables: their captions, tables, the period kinds that offer them and
// how a take treats them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.h"

namespace pelt::exchange::transfer {

// Values of the rows' m_k.
enum class PeriodKind { Quarter = 1, Month = 2, Year = 3 };

enum class TakeKind {
    Simple,       // each file an independent table
    HeaderLines,  // the lines' pkey holds their header's key
    Energy,       // the receiving table depends on the date
};

struct TransferReport {
    std::string_view caption;              // of the selection box
    std::string_view takeCaption;          // in the take's messages; empty: never offered
    std::vector<std::string_view> tables;  // headers before lines; empty for the energy report
    bool quarter = false, month = false, year = false;
    TakeKind kind = TakeKind::Simple;
    bool treasury = false;  // one of the eight treasury forms: rows of one period kind, KEKV replacement
};

// In the order of the selection window.
std::span<const TransferReport> transferReports();
const TransferReport* findReport(std::string_view caption);
// The chosen reports in the order a take examines and imports them.
std::vector<const TransferReport*> takeOrder(std::span<const TransferReport* const> chosen);

bool offeredFor(const TransferReport& report, PeriodKind kind);

// A box of a report choice dialog: its caption and the report it chooses.
struct ChoiceBox {
    std::string_view caption;
    const TransferReport* report;
};
// The report transfer's boxes: every report under its own caption, in the order of the selection window.
std::vector<ChoiceBox> transferChoiceBoxes();

// energo_zvit for January to October of a year up to 2010, energo_zvit_new otherwise.
std::string energyTable(text::Date reportDate);
// The tables a report reads and writes on that date.
std::vector<std::string> tablesOf(const TransferReport& report, text::Date reportDate);
// "_" + table + ".dbf"; the energy tables are both written as "_energo_zvit_new.dbf".
std::string transferFileName(std::string_view table);

}  // namespace pelt::exchange::transfer
