#pragma once
// The payroll tables of a labour computation read once into working sets: employees, accrual rows with
// their codes, time sheets and work schedules by month. Rows marked deleted are not seen.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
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

// What a reading of the accruals takes besides nak and promzar.
struct AccrualReading {
    bool dismissed = true;  // bacnak's rows
    text::Date bookedOut;   // nak's rows booked on it are left out (CUR_DATE where a report says so)
    bool dismissedBookedOut = false;  // and bacnak's too
};

using MonthKey = std::tuple<std::int64_t, std::int64_t, text::Date>;  // kdo, tbn, month

struct PayrollSets {
    std::vector<Employee> stabn, backup;
    std::map<std::int64_t, PayCode> codes;
    std::vector<Accrual> nak, promzar, bacnak;            // every row with a code, as stored
    std::map<std::int64_t, std::int64_t> departments;     // kdo -> faki, ascending kdo
    std::map<std::int64_t, std::string> departmentNames;  // kdo -> no
    std::map<std::int64_t, std::string> groupNames;       // kdo -> fakiname
    std::map<MonthKey, SheetMonth> tabel, atabel;         // the row stored last of a month counts
    // The archive's row of the lowest num_ka where it is not the one stored last.
    std::map<MonthKey, SheetMonth> atabelLowest;
    std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> graf;
    std::vector<StandingAccrual> spnu;
    text::Date promzarMonth;  // the accounting month of promzar's first row, empty when it has none

    // The accruals of the run in this order: nak less the month promzar holds (promzar carries that month),
    // promzar, then bacnak unless `reading` leaves it out; rows booked on `reading.bookedOut` are left out as
    // it says. Every row counts, two equal ones twice.
    template <typename Take>
    void eachAccrual(Take take, const AccrualReading& reading = {}) const {
        const auto booked = [&](const Accrual& a) {
            return reading.bookedOut.isEmpty() || a.datvz != reading.bookedOut;
        };
        for (const Accrual& a : nak)
            if ((promzarMonth.isEmpty() || a.datvz != promzarMonth) && booked(a)) take(a);
        for (const Accrual& a : promzar) take(a);
        if (!reading.dismissed) return;
        for (const Accrual& a : bacnak)
            if (!reading.dismissedBookedOut || booked(a)) take(a);
    }
    // The archive's row of the month with the lowest num_ka; null when the archive has none.
    const SheetMonth* lowestArchived(const MonthKey& key) const;
};

// What a computation reads of the accruals, time sheets and schedules; what it leaves is not decoded.
struct ReadScope {
    // When set, the sheets and schedules of months from `from` to `to` only, and the accruals whose
    // calculation or effective date falls within them.
    text::Date from, to;
    // Without amounts an accrual holds whom, when, under which code and source it was booked: its smp, t,
    // datnu and datku stay empty.
    bool amounts = true;
    // Without the accruals of recorded employees those of an employee with a record in stabn, or in
    // backup alone, that is not police staff's (petna 2) are left out: what is read is what a warning
    // about a missing staff record can be about.
    bool recordedAccruals = true;

    bool holds(text::Date d) const { return from.isEmpty() || (d >= from && d <= to); }
};

// Reads the tables that `tables` holds of stabn, backup, snu, nak, promzar, bacnak, sotd, tabel, atabel,
// graf and spnu, only the fields the sets keep; a table it does not hold leaves its set empty. A value
// that cannot be read throws dbf::DbfError.
PayrollSets readPayrollSets(const framework::imports::PayrollTables& tables, const ReadScope& scope = {});

// Finds and reads the tables through vuz.ini, each field decoded only when the sets read it, then hands
// them to `alsoRead` (when given) and reads the sets. The first missing, locked or damaged table, or a
// value that cannot be read, is the stop given back.
std::variant<PayrollSets, framework::imports::ImportStop> readPayrollSets(
    std::span<const std::string_view> aliases, const std::filesystem::path& vuzIni,
    const ReadScope& scope = {},
    const std::function<void(const framework::imports::PayrollTables&)>& alsoRead = {});

// The staff of a period: stabn employees not dismissed before `from`; backup employees hired by `to`, not
// dismissed before `from` and not in stabn; police staff (petna 2) only with `police`. By kdo, then tbn.
std::vector<Employee> staffSelection(const PayrollSets& sets, text::Date from, text::Date to, bool police);

// The first day of the month after `month`.
text::Date nextMonth(text::Date month);

}  // namespace pelt::reports::payroll::labour
