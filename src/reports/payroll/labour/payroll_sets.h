#pragma once
// The payroll tables of a labour computation read once into working sets: employees, accrual rows with
// their codes, time sheets and work schedules by month. Rows marked deleted are not seen.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/imports/payroll_tables.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/sheet_month.h"

namespace pelt::reports::payroll::labour {

using EmployeeKey = std::pair<std::int64_t, std::int64_t>;  // kdo, tbn

struct Employee {
    std::int64_t kdo = 0, tbn = 0;
    int vidr = 0;
    std::int64_t ngraf = 0, stat = 0, petna = 0, kateg = 0, bso = 0;
    db::Decimal procent, pfuf;
    text::Date datap, datay;
    std::string pol, fio, npr;
    bool archived = false;  // from backup
    EmployeeKey key() const { return {kdo, tbn}; }
    // pfuf / 100 when it is not 0, else procent / 100; 1 in place of 0.
    db::Decimal rateShare() const;
};

struct PayCode {
    std::string strotru, strotru2, oznaka, nnu;  // trimmed
    std::string strotruStored;                   // strotru as stored: its row codes by position
    std::int64_t upod = 0, fo = 0;
};

enum class AccrualSource { Current = 1, Dismissed = 2 };  // nak and promzar, bacnak

struct Accrual {
    std::int64_t kdo = 0, tbn = 0, kdnu = 0, stat = 0;
    db::Decimal smp;
    text::Date datar, datvz, effective;  // effective: the later of datar and datvz
    text::Date datnu, datku;             // the period paid for
    db::Decimal t;                       // its days
    AccrualSource source = AccrualSource::Current;
    const PayCode* code = nullptr;
};

// A standing accrual of spnu.
struct StandingAccrual {
    std::int64_t kdo = 0, tbn = 0, kdnu = 0;
    db::Decimal procent;
    text::Date datnu, datku;
};

using MonthKey = std::tuple<std::int64_t, std::int64_t, text::Date>;  // kdo, tbn, month

struct PayrollSets {
    std::vector<Employee> stabn, backup;
    std::map<std::int64_t, PayCode> codes;
    std::vector<Accrual> accruals;      // nak (less the month promzar holds), promzar, bacnak with a code
    std::vector<Accrual> nak, promzar;  // every row with a code, as stored
    std::map<std::int64_t, std::int64_t> departments;     // kdo -> faki, ascending kdo
    std::map<std::int64_t, std::string> departmentNames;  // kdo -> no
    std::map<std::int64_t, std::string> groupNames;       // kdo -> fakiname
    std::map<MonthKey, SheetMonth> tabel, atabel;         // the row stored last of a month counts
    std::map<MonthKey, SheetMonth> atabelLowest;          // the archive's row of the lowest num_ka
    std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> graf;
    std::vector<StandingAccrual> spnu;
    text::Date promzarMonth;  // the accounting month of promzar's first row, empty when it has none
};

// Reads the tables that `tables` holds of stabn, backup, snu, nak, promzar, bacnak, sotd, tabel, atabel,
// graf and spnu; a table it does not hold leaves its set empty.
PayrollSets readPayrollSets(const framework::imports::PayrollTables& tables);

// The staff of a period: stabn employees not dismissed before `from`; backup employees hired by `to`, not
// dismissed before `from` and not in stabn; police staff (petna 2) only with `police`. By kdo, then tbn.
std::vector<Employee> staffSelection(const PayrollSets& sets, text::Date from, text::Date to, bool police);

// The first day of the month after `month`.
text::Date nextMonth(text::Date month);

}  // namespace pelt::reports::payroll::labour
