#include "reports/payroll/labour/payroll_sets.h"

#include <algorithm>
#include <set>

#include "framework/imports/outside_table.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::imports::DbfColumns;
using framework::imports::trim;

text::Date dateOf(const DbfColumns& t, const dbf::Row& row, std::size_t field) {
    const auto d = t.date(row, field);
    if (!d) return {};
    return {int(d->year()), int(unsigned(d->month())), int(unsigned(d->day()))};
}

// Reads each live row of a table through `take`, with the table's field positions.
template <typename Take>
void eachRow(const DbfColumns& t, Take take) {
    for (const dbf::Row& row : t.table().rows)
        if (!row.deleted) take(row);
}

std::vector<Employee> readStaff(const DbfColumns& t, bool archived) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), vidr = t.at("vidr"), ngraf = t.at("ngraf"),
                      stat = t.at("stat"), petna = t.at("petna"), kateg = t.at("kateg"),
                      procent = t.at("procent"), pfuf = t.at("pfuf"), datap = t.at("datap"),
                      datay = t.at("datay"), pol = t.at("pol"), fio = t.at("fio"), npr = t.at("npr"),
                      bso = t.at("bso");
    std::vector<Employee> out;
    eachRow(t, [&](const dbf::Row& r) {
        out.push_back({.kdo = t.whole(r, kdo),
                       .tbn = t.whole(r, tbn),
                       .vidr = int(t.whole(r, vidr)),
                       .ngraf = t.whole(r, ngraf),
                       .stat = t.whole(r, stat),
                       .petna = t.whole(r, petna),
                       .kateg = t.whole(r, kateg),
                       .bso = t.whole(r, bso),
                       .procent = t.amount(r, procent),
                       .pfuf = t.amount(r, pfuf),
                       .datap = dateOf(t, r, datap),
                       .datay = dateOf(t, r, datay),
                       .pol = trim(t.text(r, pol)),
                       .fio = trim(t.text(r, fio)),
                       .npr = trim(t.text(r, npr)),
                       .archived = archived});
    });
    return out;
}

std::map<std::int64_t, PayCode> readCodes(const DbfColumns& t) {
    const std::size_t kdnu = t.at("kdnu"), strotru = t.at("strotru"), strotru2 = t.at("strotru2"),
                      oznaka = t.at("oznaka"), upod = t.at("upod"), fo = t.at("fo"), nnu = t.at("nnu");
    std::map<std::int64_t, PayCode> out;
    eachRow(t, [&](const dbf::Row& r) {
        out.emplace(t.whole(r, kdnu),
                    PayCode{trim(t.text(r, strotru)), trim(t.text(r, strotru2)), trim(t.text(r, oznaka)),
                            trim(t.text(r, nnu)), t.text(r, strotru), t.whole(r, upod), t.whole(r, fo)});
    });
    return out;
}

void readAccruals(const DbfColumns& t, AccrualSource source, const std::map<std::int64_t, PayCode>& codes,
                  std::vector<Accrual>& out) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), stat = t.at("stat"),
                      smp = t.at("smp"), datar = t.at("datar"), datvz = t.at("datvz"), datnu = t.at("datnu"),
                      datku = t.at("datku"), days = t.at("t");
    out.reserve(out.size() + t.table().rows.size());
    eachRow(t, [&](const dbf::Row& r) {
        Accrual a{.kdo = t.whole(r, kdo),
                  .tbn = t.whole(r, tbn),
                  .kdnu = t.whole(r, kdnu),
                  .stat = t.whole(r, stat),
                  .smp = t.amount(r, smp),
                  .datar = dateOf(t, r, datar),
                  .datvz = dateOf(t, r, datvz),
                  .datnu = dateOf(t, r, datnu),
                  .datku = dateOf(t, r, datku),
                  .t = t.amount(r, days),
                  .source = source};
        const auto code = codes.find(a.kdnu);
        if (code == codes.end()) return;
        a.code = &code->second;
        a.effective = std::max(a.datar, a.datvz);
        out.push_back(a);
    });
}

DayEntries dayEntries(const DbfColumns& t, const dbf::Row& r, const std::vector<std::size_t>& days) {
    DayEntries out;
    for (std::size_t d = 0; d < 31; ++d) out[d] = t.text(r, days[d]);
    return out;
}

std::vector<std::size_t> dayFields(const DbfColumns& t) {
    std::vector<std::size_t> days;
    for (int d = 1; d <= 31; ++d) days.push_back(t.at("daty" + std::to_string(d)));
    return days;
}

// The row stored last of each employee and month; with `lowest`, also the row of the lowest num_ka.
std::map<MonthKey, SheetMonth> readSheets(const DbfColumns& t,
                                          std::map<MonthKey, SheetMonth>* lowest = nullptr) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), datar = t.at("datar"), dejur = t.at("dejur"),
                      clockis = t.at("clockis"), cloz = t.at("cloz"), clor = t.at("clor"),
                      clock = t.at("clock"), ngraf = t.at("ngraf"), fakt = t.at("fakt_otr");
    const std::size_t numKa = lowest != nullptr ? t.at("num_ka") : 0,
                      otpusk = lowest != nullptr ? t.at("otpusk") : 0;
    const std::vector<std::size_t> days = dayFields(t);
    std::map<MonthKey, SheetMonth> out;
    eachRow(t, [&](const dbf::Row& r) {
        SheetMonth s{.month = dateOf(t, r, datar),
                     .days = dayEntries(t, r, days),
                     .dejur = t.amount(r, dejur),
                     .clockis = t.amount(r, clockis),
                     .cloz = t.amount(r, cloz),
                     .clor = t.amount(r, clor),
                     .clock = t.amount(r, clock),
                     .faktOtr = t.amount(r, fakt),
                     .ngraf = t.whole(r, ngraf)};
        const MonthKey key{t.whole(r, kdo), t.whole(r, tbn), s.month};
        if (lowest != nullptr) {
            s.numKa = t.whole(r, numKa);
            s.otpusk = t.amount(r, otpusk);
            const auto held = lowest->find(key);
            if (held == lowest->end() || s.numKa < held->second.numKa) (*lowest)[key] = s;
        }
        out.insert_or_assign(key, std::move(s));
    });
    return out;
}

std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> readSchedules(const DbfColumns& t) {
    const std::size_t ngraf = t.at("ngraf"), datar = t.at("datar"), clock = t.at("clock"),
                      fakt = t.at("fakt_otr");
    const std::vector<std::size_t> days = dayFields(t);
    std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> out;
    eachRow(t, [&](const dbf::Row& r) {
        out.insert_or_assign(std::pair{t.whole(r, ngraf), dateOf(t, r, datar)},
                             ScheduleMonth{dayEntries(t, r, days), t.amount(r, clock), t.amount(r, fakt)});
    });
    return out;
}

std::vector<StandingAccrual> readStanding(const DbfColumns& t) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), procent = t.at("procent"),
                      datnu = t.at("datnu"), datku = t.at("datku");
    std::vector<StandingAccrual> out;
    eachRow(t, [&](const dbf::Row& r) {
        out.push_back({t.whole(r, kdo), t.whole(r, tbn), t.whole(r, kdnu), t.amount(r, procent),
                       dateOf(t, r, datnu), dateOf(t, r, datku)});
    });
    return out;
}

}  // namespace

db::Decimal Employee::rateShare() const {
    const db::Decimal percent = pfuf.isZero() ? procent : pfuf;
    if (percent.isZero()) return 1;
    return db::Decimal::divide(percent, 100, 6);
}

text::Date nextMonth(text::Date month) {
    return month.month == 12 ? text::Date{month.year + 1, 1, 1} : text::Date{month.year, month.month + 1, 1};
}

PayrollSets readPayrollSets(const framework::imports::PayrollTables& tables) {
    PayrollSets sets;
    const auto has = [&](std::string_view alias) { return tables.contains(alias); };
    if (has("stabn")) sets.stabn = readStaff(tables["stabn"], false);
    if (has("backup")) sets.backup = readStaff(tables["backup"], true);
    if (has("snu")) sets.codes = readCodes(tables["snu"]);
    if (has("nak")) readAccruals(tables["nak"], AccrualSource::Current, sets.codes, sets.nak);
    if (has("promzar")) {
        const DbfColumns& promzar = tables["promzar"];
        readAccruals(promzar, AccrualSource::Current, sets.codes, sets.promzar);
        for (const dbf::Row& r : promzar.table().rows)
            if (!r.deleted) {
                sets.promzarMonth = dateOf(promzar, r, promzar.at("datvz"));
                break;
            }
        sets.accruals.reserve(sets.nak.size() + sets.promzar.size());
        for (const Accrual& a : sets.nak)
            if (a.datvz != sets.promzarMonth) sets.accruals.push_back(a);
        sets.accruals.insert(sets.accruals.end(), sets.promzar.begin(), sets.promzar.end());
    }
    if (has("bacnak")) readAccruals(tables["bacnak"], AccrualSource::Dismissed, sets.codes, sets.accruals);
    if (has("sotd")) {
        const DbfColumns& sotd = tables["sotd"];
        const std::size_t kdo = sotd.at("kdo"), faki = sotd.at("faki"), no = sotd.at("no"),
                          fakiname = sotd.at("fakiname");
        eachRow(sotd, [&](const dbf::Row& r) {
            const std::int64_t code = sotd.whole(r, kdo);
            sets.departments.emplace(code, sotd.whole(r, faki));
            sets.departmentNames.emplace(code, trim(sotd.text(r, no)));
            sets.groupNames.emplace(code, trim(sotd.text(r, fakiname)));
        });
    }
    if (has("tabel")) sets.tabel = readSheets(tables["tabel"]);
    if (has("atabel")) sets.atabel = readSheets(tables["atabel"], &sets.atabelLowest);
    if (has("graf")) sets.graf = readSchedules(tables["graf"]);
    if (has("spnu")) sets.spnu = readStanding(tables["spnu"]);
    return sets;
}

std::vector<Employee> staffSelection(const PayrollSets& sets, text::Date from, text::Date to, bool police) {
    std::set<EmployeeKey> onStaff;
    for (const Employee& e : sets.stabn) onStaff.insert(e.key());
    std::vector<Employee> out;
    for (const Employee& e : sets.stabn)
        if (e.datay.isEmpty() || e.datay >= from) out.push_back(e);
    for (const Employee& e : sets.backup)
        if ((e.datap.isEmpty() || e.datap <= to) && (e.datay.isEmpty() || e.datay >= from) &&
            !onStaff.contains(e.key()))
            out.push_back(e);
    if (!police) std::erase_if(out, [](const Employee& e) { return e.petna == 2; });
    std::stable_sort(out.begin(), out.end(),
                     [](const Employee& a, const Employee& b) { return a.key() < b.key(); });
    return out;
}

}  // namespace pelt::reports::payroll::labour
