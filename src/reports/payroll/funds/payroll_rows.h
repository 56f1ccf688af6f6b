#pragma once
// The rows of the accounting product's tables that the fund imports read, taken out of the files once
// (records marked for deletion left out), with the department, list and operation rules the imports
// share.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/imports/outside_table.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::funds {

using Day = std::chrono::sys_days;

struct Posting {
    std::int64_t ndoc = 0;
    std::optional<Day> data;     // posting date
    std::optional<Day> datareg;  // first day of the registration month
    db::Decimal kol, cena, summe;
    std::string bsdeb, ssdeb, bskre, sskre;  // trimmed
    std::int64_t kdodeb = 0, kdokre = 0, grupend = 0, grupenk = 0;
    std::int64_t spz = 0;  // expenditure code
    std::string what;      // purpose text
};

struct BalanceRow {
    std::string bs, ss;  // trimmed
    std::int64_t kdo = 0;
    std::optional<Day> datareg;
    db::Decimal summedeb, summekre;
};

struct Operation {
    std::int64_t op = 0;
    std::string bsdeb, bskre, ssdeb, sskre;  // trimmed
};

// A staff card (stabn) or the card of one who left (backup, with datay).
struct Card {
    std::int64_t kdo = 0, tbn = 0, nadosoc = 0, petna = 0, vidr = 0;
    std::string ktsz;  // trimmed
    std::optional<Day> datasoce, datap, datay;
};

// A payroll row of nak, bacnak or promzar.
struct PayRow {
    std::int64_t kdo = 0, tbn = 0, kdnu = 0;
    db::Decimal smp;
    std::optional<Day> datvz;  // payroll month
    std::optional<Day> datar;  // month the amount belongs to
};

// A payroll code of snu.
struct PayCode {
    std::int64_t kdnu = 0, prum = 0, soc = 0;
    db::Decimal p12;
};

std::vector<Card> readCards(const framework::imports::DbfColumns& cards);
std::vector<PayRow> readPayRows(const framework::imports::DbfColumns& rows);
std::vector<PayCode> readPayCodes(const framework::imports::DbfColumns& snu);

std::vector<Posting> readPostings(const framework::imports::DbfColumns& balans);
std::vector<BalanceRow> readBalances(const framework::imports::DbfColumns& ostatok);
std::vector<Operation> readOperations(const framework::imports::DbfColumns& oper);
// Department code -> group (the first row of a code counts).
std::map<std::int64_t, std::int64_t> readGroups(const framework::imports::DbfColumns& sotd);

// The quarter that starts on the report's date: S to the day before the same day three months later.
struct Quarter {
    Day first;
    Day last;
    explicit Quarter(const text::Date& start);
    bool holds(const std::optional<Day>& day) const { return day && *day >= first && *day <= last; }
};

Day dayOf(const text::Date& date);
// 1 to 12.
int monthOf(Day day);
// The month's place in its quarter: 1, 2 or 3.
int positionOf(Day day);

bool listed(std::span<const std::int64_t> list, std::int64_t code);

// Whether the posting's accounts are those of one of the operations whose code is listed; `subaccounts`
// compares the subaccounts too.
bool fitsOperation(const Posting& p, std::span<const Operation> operations,
                   std::span<const std::int64_t> codes, bool subaccounts);

// The department group setting: without a group everything counts.
class DepartmentRule {
public:
    DepartmentRule(std::optional<std::int64_t> group, std::map<std::int64_t, std::int64_t> groups);
    // Debit and credit department are one department of the group.
    bool posting(const Posting& p) const;
    // The balance row's department is of the group.
    bool balance(const BalanceRow& b) const;
    // The group codes of both sides name one department of the group.
    bool groupCodes(const Posting& p) const;
    // The group codes of both sides are the group itself.
    bool sameGroup(const Posting& p) const;
    // The card's department is of the group.
    bool card(std::int64_t kdo) const;

private:
    bool ofGroup(std::int64_t department) const;

    std::optional<std::int64_t> group_;
    std::map<std::int64_t, std::int64_t> groups_;
};

// The settlement with a fund at the start of the year: the rows of account `tBS` (agreeing over the
// shorter length) and subaccount `tSS` ("00": any) dated 1 January of `year`, under the department rule.
// Credit ahead of debit gives `owed` (the first cell) the difference, otherwise `due` gets it; the other
// is 0. An empty account makes both 0.
struct OpeningBalance {
    db::Decimal owed, due;
};
OpeningBalance openingBalance(const std::vector<BalanceRow>& rows, const std::string& tBS,
                              const std::string& tSS, const DepartmentRule& department, int year);

}  // namespace pelt::reports::payroll::funds
