/*
 * Turns the payroll tables into in-memory sets of staff, pay codes, accruals, time sheets and
 * schedules that the reports compute from. The field readers at the top decode common values
 * directly from the record bytes and hand the rest to the table's own decoder. One reader per kind
 * of table builds on them, skipping deleted records and, where months matter, those outside the
 * scope. readPayrollSets runs these readers in a fixed order, because accruals need the pay codes
 * and the staff lists first. staffSelection then picks the employees of a period from the finished
 * sets.
 */
#include "reports/payroll/labour/payroll_sets.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "framework/imports/outside_table.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::imports::DbfColumns;
using framework::imports::trim;

// Folds both parts of the key into one number, so kdo 2 and tbn 5 hash from 2000011. Different
// pairs may share a value; the set still tells them apart by comparing keys.
struct EmployeeKeyHash {
    std::size_t operator()(const EmployeeKey& k) const {
        return std::hash<std::int64_t>{}(k.first * 1'000'003 + k.second);
    }
};
using EmployeeKeys = std::unordered_set<EmployeeKey, EmployeeKeyHash>;

bool allDigits(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The caller must have checked that the bytes are all digits, as dateOf does with allDigits; other
// characters would silently distort the value.
int digitsValue(std::string_view bytes) {
    int v = 0;
    for (char c : bytes) v = v * 10 + (c - '0');
    return v;
}

bool isBlank(char c) { return c == ' ' || c == '\0'; }

// Returns a view into the same bytes, valid as long as the record's data is.
std::string_view withoutBlanks(std::string_view bytes) {
    while (!bytes.empty() && isBlank(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.remove_suffix(1);
    return bytes;
}

// A numeric field's whole part read straight from its bytes when they are digits with at most the
// field's decimals after a point; anything else goes through the decoder.
std::int64_t wholeOf(const DbfColumns& t, const dbf::Record& record, std::size_t field) {
    const dbf::Field& f = t.fields()[field];
    const std::string_view v = withoutBlanks(record.bytes(field));
    // Fields of another type and blank ones have no digits to read here, so their meaning is left
    // to the decoder.
    if (f.type != dbf::FieldType::Numeric || v.empty()) return t.whole(record, field);
    const std::size_t start = v.front() == '-' ? 1 : 0;
    std::int64_t n = 0;
    std::size_t i = start;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = n * 10 + (v[i] - '0');
    const std::size_t digits = i - start;
    if (i < v.size() && v[i] == '.') {
        const std::size_t point = i++;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
        // More decimals than the field declares is not the expected form, so the shortcut is given
        // up.
        if (i - point - 1 > std::size_t(f.decimals)) return t.whole(record, field);
    }
    // A lone sign, a missing whole part or any stray character after the number also ends in the
    // decoder.
    if (digits == 0 || digits > 18 || i != v.size()) return t.whole(record, field);
    // The fraction has been passed over, not rounded: "-12.50" in a field of two decimals gives
    // -12.
    return start == 1 ? -n : n;
}

// A date field's eight digits read straight from its bytes; anything else goes through the decoder.
text::Date dateOf(const DbfColumns& t, const dbf::Record& record, std::size_t field) {
    if (t.fields()[field].type == dbf::FieldType::Date) {
        const std::string_view bytes = record.bytes(field);
        // The bytes run year, month, day: "20240305" is 5 March 2024. Digits that form no valid
        // date fall through to the decoder below, while an all-blank field is an empty date at
        // once.
        if (bytes.size() == 8 && allDigits(bytes)) {
            const text::Date d{digitsValue(bytes.substr(0, 4)), digitsValue(bytes.substr(4, 2)),
                               digitsValue(bytes.substr(6, 2))};
            if (d.isValid()) return d;
        } else if (withoutBlanks(bytes).empty()) {
            return {};
        }
    }
    // Where the decoder finds no date either, the result is an empty date and not an error, so
    // callers have to test isEmpty.
    const auto d = t.date(record, field);
    if (!d) return {};
    return {int(d->year()), int(unsigned(d->month())), int(unsigned(d->day()))};
}

// A character field as text(): up to a zero byte, trailing blanks cut; ASCII bytes taken as they are.
void textOf(const DbfColumns& t, const dbf::Record& record, std::size_t field, std::string& out) {
    const std::string_view bytes = record.bytes(field);
    std::size_t end = 0, kept = 0;
    for (; end < bytes.size() && bytes[end] != '\0'; ++end) {
        // Bytes from 0x80 up depend on the table's encoding, so a single one sends the whole field
        // through the decoder.
        if (static_cast<unsigned char>(bytes[end]) >= 0x80) {
            out = t.text(record, field);
            return;
        }
        // kept marks the end of the last non-blank byte. Inner and leading blanks therefore
        // survive: " 8  " becomes " 8".
        if (bytes[end] != ' ') kept = end + 1;
    }
    out.assign(bytes.substr(0, kept));
}

// Reads each live record of a table through `take`, which decodes the fields it asks for.
template <typename Take>
void eachRow(const DbfColumns& t, Take take) {
    for (const dbf::Record record : t.records())
        if (!record.deleted()) take(record);
}

// Field positions are looked up once, before the walk, so that each record is read by index. The
// archived flag is the one value not taken from the record; it remembers which of the two staff
// tables the employee came from.
std::vector<Employee> readStaff(const DbfColumns& t, bool archived) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), vidr = t.at("vidr"), ngraf = t.at("ngraf"),
                      stat = t.at("stat"), petna = t.at("petna"), kateg = t.at("kateg"),
                      procent = t.at("procent"), pfuf = t.at("pfuf"), datap = t.at("datap"),
                      datay = t.at("datay"), pol = t.at("pol"), fio = t.at("fio"), npr = t.at("npr"),
                      bso = t.at("bso");
    std::vector<Employee> out;
    eachRow(t, [&](const dbf::Record& r) {
        out.push_back({.kdo = wholeOf(t, r, kdo),
                       .tbn = wholeOf(t, r, tbn),
                       .vidr = int(wholeOf(t, r, vidr)),
                       .ngraf = wholeOf(t, r, ngraf),
                       .stat = wholeOf(t, r, stat),
                       .petna = wholeOf(t, r, petna),
                       .kateg = wholeOf(t, r, kateg),
                       .bso = wholeOf(t, r, bso),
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
    eachRow(t, [&](const dbf::Record& r) {
        // emplace keeps the first record of a repeated kdnu. strotru is stored twice, trimmed and
        // as read.
        out.emplace(wholeOf(t, r, kdnu), PayCode{trim(t.text(r, strotru)), trim(t.text(r, strotru2)),
                                                 trim(t.text(r, oznaka)), trim(t.text(r, nnu)),
                                                 t.text(r, strotru), wholeOf(t, r, upod), wholeOf(t, r, fo)});
    });
    return out;
}

void readAccruals(const DbfColumns& t, AccrualSource source, const std::map<std::int64_t, PayCode>& codes,
                  const ReadScope& scope, const EmployeeKeys& leftOut, std::vector<Accrual>& out) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), stat = t.at("stat"),
                      smp = t.at("smp"), datar = t.at("datar"), datvz = t.at("datvz"), datnu = t.at("datnu"),
                      datku = t.at("datku"), days = t.at("t");
    // Room for the worst case in which no record is filtered out.
    out.reserve(out.size() + t.records().size());
    eachRow(t, [&](const dbf::Record& r) {
        const auto code = codes.find(wholeOf(t, r, kdnu));
        // An accrual whose kdnu has no pay code is dropped, so code in the stored accruals is
        // never null.
        if (code == codes.end()) return;
        const text::Date calculated = dateOf(t, r, datar), booked = dateOf(t, r, datvz);
        // The later of the two dates decides: calculated for February and booked in March makes
        // the accrual effective in March.
        const text::Date effective = std::max(calculated, booked);
        // One date inside the scope is enough. An accrual calculated in December and booked in
        // January is thus kept for either year, and a caller that needs one month must filter
        // again by effective, as computeMonthly does.
        if (!scope.holds(calculated) && !scope.holds(effective)) return;
        const EmployeeKey employee{wholeOf(t, r, kdo), wholeOf(t, r, tbn)};
        if (leftOut.contains(employee)) return;
        // code points into the map of pay codes, whose entries do not move as it grows or is
        // itself moved. That map must outlive the accruals.
        Accrual& a = out.emplace_back(Accrual{.kdo = employee.first,
                                              .tbn = employee.second,
                                              .kdnu = code->first,
                                              .stat = wholeOf(t, r, stat),
                                              .datar = calculated,
                                              .datvz = booked,
                                              .effective = effective,
                                              .source = source,
                                              .code = &code->second});
        // Leaves just this record: without amounts in the scope, smp, datnu, datku and t keep
        // their defaults and are not decoded.
        if (!scope.amounts) return;
        a.smp = t.amount(r, smp);
        a.datnu = dateOf(t, r, datnu);
        a.datku = dateOf(t, r, datku);
        a.t = t.amount(r, days);
    });
}

DayEntries dayEntries(const DbfColumns& t, const dbf::Record& r, const std::vector<std::size_t>& days) {
    DayEntries out;
    // Index 0 is day 1, following the order in which dayFields collected daty1 to daty31. All 31
    // fields are read whatever the length of the month.
    for (std::size_t d = 0; d < 31; ++d) textOf(t, r, days[d], out[d]);
    return out;
}

std::vector<std::size_t> dayFields(const DbfColumns& t) {
    std::vector<std::size_t> days;
    for (int d = 1; d <= 31; ++d) days.push_back(t.at("daty" + std::to_string(d)));
    return days;
}

// The row stored last of each employee and month of the scope; with `lowest`, also the row of the lowest
// num_ka where that is another.
std::map<MonthKey, SheetMonth> readSheets(const DbfColumns& t, const ReadScope& scope,
                                          std::map<MonthKey, SheetMonth>* lowest = nullptr) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), datar = t.at("datar"), dejur = t.at("dejur"),
                      clockis = t.at("clockis"), cloz = t.at("cloz"), clor = t.at("clor"),
                      clock = t.at("clock"), ngraf = t.at("ngraf"), fakt = t.at("fakt_otr");
    // num_ka and otpusk are looked up and read just when the caller asks for the lowest sheets, so
    // a table read without that need not have them.
    const std::size_t numKa = lowest != nullptr ? t.at("num_ka") : 0,
                      otpusk = lowest != nullptr ? t.at("otpusk") : 0;
    const std::vector<std::size_t> days = dayFields(t);
    std::map<MonthKey, SheetMonth> out;
    eachRow(t, [&](const dbf::Record& r) {
        const text::Date month = dateOf(t, r, datar);
        if (!scope.holds(month)) return;
        SheetMonth s{.month = month,
                     .days = dayEntries(t, r, days),
                     .dejur = t.amount(r, dejur),
                     .clockis = t.amount(r, clockis),
                     .cloz = t.amount(r, cloz),
                     .clor = t.amount(r, clor),
                     .clock = t.amount(r, clock),
                     .faktOtr = t.amount(r, fakt),
                     .ngraf = wholeOf(t, r, ngraf)};
        const MonthKey key{wholeOf(t, r, kdo), wholeOf(t, r, tbn), s.month};
        if (lowest == nullptr) {
            // A later record of the same employee and month replaces the earlier one.
            out.insert_or_assign(key, std::move(s));
            return;
        }
        s.numKa = wholeOf(t, r, numKa);
        s.otpusk = t.amount(r, otpusk);
        // An entry is made even before its value is known; the assignment at the end of this block
        // fills it, for new and repeated keys alike.
        const auto [last, added] = out.try_emplace(key);
        if (!added) {
            // The lowest so far is the one held apart, else the row stored last; the first of equals stays.
            const auto held = lowest->find(key);
            // For num_ka 2, 1, 3 in stored order: 1 is below 2, so nothing is held apart and 1
            // becomes the last; 3 is not below 1, so 1 moves to lowest and 3 becomes the last.
            if (s.numKa < (held != lowest->end() ? held->second : last->second).numKa) {
                // The new record is both last and lowest, so a sheet held apart from before is out
                // of date.
                if (held != lowest->end()) lowest->erase(held);
            } else if (held == lowest->end()) {
                // The previous last sheet is the lowest and is about to be overwritten, so it is
                // moved aside first. When one is already held, the previous last sheet is simply
                // dropped.
                lowest->emplace(key, std::move(last->second));
            }
        }
        last->second = std::move(s);
    });
    return out;
}

std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> readSchedules(const DbfColumns& t,
                                                                           const ReadScope& scope) {
    const std::size_t ngraf = t.at("ngraf"), datar = t.at("datar"), clock = t.at("clock"),
                      fakt = t.at("fakt_otr");
    const std::vector<std::size_t> days = dayFields(t);
    std::map<std::pair<std::int64_t, text::Date>, ScheduleMonth> out;
    eachRow(t, [&](const dbf::Record& r) {
        const text::Date month = dateOf(t, r, datar);
        if (!scope.holds(month)) return;
        // As with the time sheets, the last stored record of a schedule and month wins.
        out.insert_or_assign(std::pair{wholeOf(t, r, ngraf), month},
                             ScheduleMonth{dayEntries(t, r, days), t.amount(r, clock), t.amount(r, fakt)});
    });
    return out;
}

// Takes no scope: every live record is returned with its own dates, and limiting them to a period
// is left to the user of the set.
std::vector<StandingAccrual> readStanding(const DbfColumns& t) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), procent = t.at("procent"),
                      datnu = t.at("datnu"), datku = t.at("datku");
    std::vector<StandingAccrual> out;
    eachRow(t, [&](const dbf::Record& r) {
        out.push_back({wholeOf(t, r, kdo), wholeOf(t, r, tbn), wholeOf(t, r, kdnu), t.amount(r, procent),
                       dateOf(t, r, datnu), dateOf(t, r, datku)});
    });
    return out;
}

// The employees with a record in stabn, or in backup alone, that is not police staff's.
EmployeeKeys recordedEmployees(const PayrollSets& sets) {
    std::set<EmployeeKey> onStaff;
    EmployeeKeys out;
    // stabn goes first because any record there, police staff's included, outweighs the one in
    // backup. An employee with petna 2 in stabn and another value in backup therefore stays out of
    // the result.
    for (const Employee& e : sets.stabn) {
        onStaff.insert(e.key());
        if (e.petna != 2) out.insert(e.key());
    }
    for (const Employee& e : sets.backup)
        if (e.petna != 2 && !onStaff.contains(e.key())) out.insert(e.key());
    return out;
}

}  // namespace

// pfuf takes precedence, procent stands in when it is zero, and with both zero the employee counts
// as a full rate. A percentage of 50 gives 0.5.
db::Decimal Employee::rateShare() const {
    const db::Decimal percent = pfuf.isZero() ? procent : pfuf;
    if (percent.isZero()) return 1;
    return db::Decimal::divide(percent, 100, 6);
}

// The result is always the first of a month, whatever day is passed: 15 December 2024 gives 1
// January 2025. That makes it usable as an exclusive upper bound.
text::Date nextMonth(text::Date month) {
    return month.month == 12 ? text::Date{month.year + 1, 1, 1} : text::Date{month.year, month.month + 1, 1};
}

// atabelLowest has an entry just where the lowest num_ka is not the sheet stored last, so a miss
// there means atabel already holds the right one. The pointer refers into these sets and is null
// when the month has no archived sheet.
const SheetMonth* PayrollSets::lowestArchived(const MonthKey& key) const {
    if (const auto held = atabelLowest.find(key); held != atabelLowest.end()) return &held->second;
    const auto last = atabel.find(key);
    return last == atabel.end() ? nullptr : &last->second;
}

PayrollSets readPayrollSets(const framework::imports::PayrollTables& tables, const ReadScope& scope) {
    PayrollSets sets;
    // A table that was not asked for leaves its set empty, so one function serves reports with
    // different lists of tables. Accruals need snu among them, since without pay codes none would
    // be kept.
    const auto has = [&](std::string_view alias) { return tables.contains(alias); };
    if (has("stabn")) sets.stabn = readStaff(tables["stabn"], false);
    if (has("backup")) sets.backup = readStaff(tables["backup"], true);
    if (has("snu")) sets.codes = readCodes(tables["snu"]);
    // Must follow the staff tables. Unless the scope wants recorded accruals, those of employees
    // with an ordinary staff record are skipped, which leaves people without a record and police
    // staff.
    const EmployeeKeys leftOut = scope.recordedAccruals ? EmployeeKeys() : recordedEmployees(sets);
    if (has("nak")) readAccruals(tables["nak"], AccrualSource::Current, sets.codes, scope, leftOut, sets.nak);
    if (has("promzar")) {
        const DbfColumns& promzar = tables["promzar"];
        readAccruals(promzar, AccrualSource::Current, sets.codes, scope, leftOut, sets.promzar);
        for (const dbf::Record r : promzar.records())
            if (!r.deleted()) {
                // The month comes from the first live record alone, whether or not its accrual
                // passed the filters above.
                sets.promzarMonth = dateOf(promzar, r, promzar.at("datvz"));
                break;
            }
    }
    if (has("bacnak"))
        readAccruals(tables["bacnak"], AccrualSource::Dismissed, sets.codes, scope, leftOut, sets.bacnak);
    if (has("sotd")) {
        const DbfColumns& sotd = tables["sotd"];
        const std::size_t kdo = sotd.at("kdo"), faki = sotd.at("faki"), no = sotd.at("no"),
                          fakiname = sotd.at("fakiname");
        eachRow(sotd, [&](const dbf::Record& r) {
            const std::int64_t code = wholeOf(sotd, r, kdo);
            // The first record of a kdo wins in all three maps, so number, group and names stay
            // from the same record.
            sets.departments.emplace(code, wholeOf(sotd, r, faki));
            sets.departmentNames.emplace(code, trim(sotd.text(r, no)));
            sets.groupNames.emplace(code, trim(sotd.text(r, fakiname)));
        });
    }
    if (has("tabel")) sets.tabel = readSheets(tables["tabel"], scope);
    // The archive alone also tracks the lowest num_ka, which lowestArchived relies on.
    if (has("atabel")) sets.atabel = readSheets(tables["atabel"], scope, &sets.atabelLowest);
    if (has("graf")) sets.graf = readSchedules(tables["graf"], scope);
    if (has("spnu")) sets.spnu = readStanding(tables["spnu"]);
    return sets;
}

std::variant<PayrollSets, framework::imports::ImportStop> readPayrollSets(
    std::span<const std::string_view> aliases, const std::filesystem::path& vuzIni, const ReadScope& scope,
    const std::function<void(const framework::imports::PayrollTables&)>& alsoRead) {
    auto read = framework::imports::readPayrollTables(aliases, vuzIni, true);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    const auto& tables = std::get<framework::imports::PayrollTables>(read);
    try {
        // The caller's extra reading happens while the tables are at hand and inside the try, so a
        // damaged table met there ends as a stop too.
        if (alsoRead) alsoRead(tables);
        return readPayrollSets(tables, scope);
    } catch (const dbf::DbfError& e) {
        // Table errors become an ordinary stop with the error's text; exceptions of other types
        // pass through to the caller.
        return framework::imports::ImportStop{"Импорт", e.what()};
    }
}

std::vector<Employee> staffSelection(const PayrollSets& sets, text::Date from, text::Date to, bool police) {
    std::set<EmployeeKey> onStaff;
    // Filled from the whole of stabn before any date test, so an employee rejected there for an
    // early dismissal cannot come back through an archive record.
    for (const Employee& e : sets.stabn) onStaff.insert(e.key());
    std::vector<Employee> out;
    // Dismissal on the day from itself still counts as within the period. For stabn the hiring
    // date is not tested, unlike for the archive below.
    for (const Employee& e : sets.stabn)
        if (e.datay.isEmpty() || e.datay >= from) out.push_back(e);
    for (const Employee& e : sets.backup)
        if ((e.datap.isEmpty() || e.datap <= to) && (e.datay.isEmpty() || e.datay >= from) &&
            !onStaff.contains(e.key()))
            out.push_back(e);
    if (!police) std::erase_if(out, [](const Employee& e) { return e.petna == 2; });
    // Stable, so several records of one employee keep their stored order and repeated runs give
    // the same sequence.
    std::stable_sort(out.begin(), out.end(),
                     [](const Employee& a, const Employee& b) { return a.key() < b.key(); });
    return out;
}

}  // namespace pelt::reports::payroll::labour
