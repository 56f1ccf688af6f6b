/*
 * Keeps the catalogue of payroll tables and reads the tables an import asks for. The catalogue is
 * one vector shared by the whole process, built on first use and open to later additions. A read
 * takes declarations from it, has all the source files checked, then opens the tables in turn,
 * compares their fields with the declaration and stores the columns by alias. Problems met while
 * opening or reading a table come back as an ImportStop, whereas asking for an undeclared or
 * unopened alias throws.
 */
#include "framework/imports/payroll_tables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/imports/payroll_fields.h"
#include "framework/imports/payroll_labour_tables.h"
#include "framework/imports/payroll_tax_tables.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::framework::imports {
namespace {

dbf::Field C(const char* name, int width) { return payrollC(name, width); }
dbf::Field N(const char* name, int width, int decimals = 0) { return payrollN(name, width, decimals); }
dbf::Field D(const char* name) { return payrollD(name); }

PayrollTableDecl decl(const char* alias, const char* key, const char* file, std::vector<dbf::Field> fields) {
    return {alias, SourceFile{key, file, file, false}, std::move(fields)};
}

bool holdsNumbers(dbf::FieldType type) {
    using enum dbf::FieldType;
    return type == Numeric || type == Float || type == Integer || type == Double || type == Currency;
}

// The form used in messages: type letter with width in brackets, or a bare D for a date, whose
// width is not compared.
std::string shapeOf(const dbf::Field& field) {
    return field.type == dbf::FieldType::Date ? "D"
                                              : fmt::format("{}({})", dbf::letter(field.type), field.width);
}

// Each field of the catalogue is in the table in a type it is read as: a number as a number or as a text
// (whose values must then hold numbers), a text as a text at least as wide, a date as a date.
void requireShapes(const DbfColumns& columns, std::span<const dbf::Field> fields) {
    for (const dbf::Field& want : fields) {
        // The stored field is found by name, so its position in the file may differ from the
        // declaration and further fields in the file do no harm.
        const dbf::Field& held = columns.fields()[columns.at(want.name)];
        // Width counts for texts alone. A wanted text of width 3 is refused when stored with 2 and
        // accepted with 10, while a number passes with any width and decimals.
        const bool fits =
            holdsNumbers(want.type) ? holdsNumbers(held.type) || held.type == dbf::FieldType::Character
            : want.type == dbf::FieldType::Character ? held.type == want.type && held.width >= want.width
                                                     : held.type == want.type;
        if (!fits)
            throw dbf::DbfError(columns.file(), fmt::format("поле {} має тип {}, а імпорт читає його як {}",
                                                            held.name, shapeOf(held), shapeOf(want)));
    }
}

std::vector<dbf::Field> cardFields() {
    return {N("kdo", 6),  N("tbn", 6),   N("nadosoc", 6), N("petna", 6),
            N("vidr", 6), C("ktsz", 10), D("datasoce"),   D("datap")};
}

std::vector<dbf::Field> payFields() {
    return {N("kdo", 6), N("tbn", 6),  N("kdnu", 6), N("smp", 15, 2),
            N("t", 6),   N("stat", 6), D("datar"),   D("datvz")};
}

// A static inside the function is built at the first call, so other static initialisers may use
// the catalogue whatever order they run in. The returned reference is to the shared vector itself,
// so changes made through it are seen by later lookups.
std::vector<PayrollTableDecl>& catalogue() {
    static std::vector<PayrollTableDecl> all = [] {
        // backup has the fields of stabn and the date datay as well.
        std::vector<dbf::Field> backup = cardFields();
        backup.push_back(D("datay"));
        std::vector<PayrollTableDecl> tables{
            decl("balans", "VORLEN_PATH_TO_BALANS", "balans.dbf",
                 {N("ndoc", 10), D("data"), D("datareg"), N("kol", 15, 2), N("cena", 12, 4),
                  N("summe", 15, 2), C("bsdeb", 6), C("ssdeb", 2), C("bskre", 6), C("sskre", 2),
                  N("kdodeb", 6), N("kdokre", 6), N("grupend", 6), N("grupenk", 6), N("spz", 6),
                  C("what", 60), N("kdnu", 6), N("kfk", 8), N("stat", 6)}),
            decl("ostatok", "VORLEN_PATH_TO_OSTATOK", "ostatok.dbf",
                 {C("bs", 6), C("ss", 2), N("kdo", 6), D("datareg"), N("summedeb", 15, 2),
                  N("summekre", 15, 2), N("nreg", 6), N("stat", 6)}),
            decl("oper", "VORLEN_PATH_TO_OPER", "oper.dbf",
                 {N("op", 6), C("bsdeb", 6), C("bskre", 6), C("ssdeb", 2), C("sskre", 2)}),
            decl("sotd", "VORLEN_PATH_TO_SOTD", "sotd.dbf", {N("kdo", 6), N("faki", 6), C("no", 60)}),
            decl("ist", "VORLEN_PATH_TO_IST", "ist.dbf", {N("kist", 6), N("fond", 1), N("kfk", 8)}),
            decl("snu", "VORLEN_PATH_TO_SNU", "SNU.dbf",
                 {N("kdnu", 6), N("prum", 6), N("p12", 8, 4), N("soc", 6)}),
            decl("stabn", "VORLEN_PATH_TO_STABN", "stabn.dbf", cardFields()),
            decl("backup", "VORLEN_PATH_TO_BACKUP", "backup.dbf", backup),
            decl("nak", "VORLEN_PATH_TO_NAK", "nak.dbf", payFields()),
            decl("bacnak", "VORLEN_PATH_TO_BACNAK", "bacnak.dbf", payFields()),
            decl("promzar", "VORLEN_PATH_TO_PROMZAR", "promzar.dbf", payFields()),
        };
        // This order matters. The labour step adds oznaka to snu with width 2 and the income-tax
        // step widens it to 3; the other way round the field would not exist yet and would stay at
        // 2. Both steps also need the tables above to be in place, since they add fields to them.
        addLabourTables(tables);
        addIncomeTaxTables(tables);
        return tables;
    }();
    return all;
}

}  // namespace

// Takes the first declaration whose alias matches exactly, including case. The reference points
// into the catalogue's vector, so it must not be held across addPayrollTable, which can move the
// elements or overwrite this one.
const PayrollTableDecl& payrollTable(std::string_view alias) {
    for (const PayrollTableDecl& t : catalogue())
        if (t.alias == alias) return t;
    throw std::out_of_range("Таблицю " + std::string(alias) + " не оголошено");
}

std::vector<std::string> payrollAliases() {
    std::vector<std::string> aliases;
    for (const PayrollTableDecl& t : catalogue()) aliases.push_back(t.alias);
    return aliases;
}

// A declaration under a known alias is replaced whole and keeps its place in the order. Fields are
// not merged, so the new one must list all that the readers of the table need.
void addPayrollTable(PayrollTableDecl decl) {
    for (PayrollTableDecl& t : catalogue())
        if (t.alias == decl.alias) {
            t = std::move(decl);
            return;
        }
    catalogue().push_back(std::move(decl));
}

const DbfColumns& PayrollTables::operator[](std::string_view alias) const {
    const auto found = tables_.find(alias);
    // Distinct from the error for an undeclared alias: the table may well be in the catalogue but
    // was not among those of this import.
    if (found == tables_.end()) throw std::out_of_range("Таблицю " + std::string(alias) + " не відкрито");
    return found->second;
}

std::variant<PayrollTables, ImportStop> readPayrollTables(std::span<const std::string_view> aliases,
                                                          const std::filesystem::path& vuzIni,
                                                          bool onDemand) {
    std::vector<PayrollRead> tables;
    // The list of fields stays empty, which asks for all of them.
    for (std::string_view alias : aliases) tables.push_back({.alias = alias, .onDemand = onDemand});
    return readPayrollTables(tables, vuzIni);
}

std::variant<PayrollTables, ImportStop> readPayrollTables(std::span<const PayrollRead> reads,
                                                          const std::filesystem::path& vuzIni) {
    std::vector<SourceFile> files;
    // files, paths and reads run in parallel, so index i means the same table in all three. This
    // lookup is outside the try below, so an undeclared alias throws to the caller and does not
    // become an ImportStop.
    for (const PayrollRead& read : reads) files.push_back(payrollTable(read.alias).file);
    // All files are checked before the first is read, so a missing one stops the import before any
    // callback has received a record.
    auto checked = checkSourceFiles(files, vuzIni);
    if (auto* stop = std::get_if<ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    PayrollTables tables;
    for (std::size_t i = 0; i < reads.size(); ++i) {
        try {
            const PayrollTableDecl& table = payrollTable(reads[i].alias);
            // With standardName only the folder of the configured path counts: a key for tabel
            // that names old.dbf leads to tabel.dbf in the same folder.
            const std::filesystem::path file =
                table.standardName ? withStoredCase(paths[i].parent_path() / table.file.presenceName)
                                   : paths[i];
            // Three ways of reading follow. eachRecord is used only together with onDemand;
            // failing that, each is used if set; otherwise the table is loaded into columns.
            if (reads[i].onDemand && reads[i].eachRecord) {
                OutsideRows rows(file);
                // The shape is checked on the header before the first record, so a callback is
                // never given a record from a table with a missing or unsuitable field.
                requireShapes(rows.header(), table.fields);
                if (reads[i].beforeRecords) reads[i].beforeRecords(rows.stored());
                for (dbf::Record record; rows.next(record);) reads[i].eachRecord(rows.header(), record);
                // The records went to the callback, so just the field list and code page are kept,
                // enough for contains and lookup by alias. emplace does not overwrite: for an
                // alias read twice, the first entry stays.
                tables.tables_.emplace(std::string(reads[i].alias),
                                       DbfColumns(file, rows.header().fields(), rows.header().codePage()));
                continue;
            }
            if (reads[i].each) {
                OutsideRows rows(file, reads[i].fields);
                // The check covers every declared field, including those not named in this read.
                requireShapes(rows.header(), table.fields);
                for (dbf::Row row; rows.next(row);) reads[i].each(rows.header(), row);
                tables.tables_.emplace(std::string(reads[i].alias),
                                       DbfColumns(file, rows.header().fields(), rows.header().codePage()));
                continue;
            }
            DbfColumns columns =
                reads[i].onDemand ? readColumnsOnDemand(file) : readColumns(file, reads[i].fields);
            requireShapes(columns, table.fields);
            if (reads[i].onDemand) columns.check(reads[i].fields);
            tables.tables_.emplace(std::string(reads[i].alias), std::move(columns));
        } catch (const dbf::DbfError& e) {
            // A DbfError is given back with its own message, whereas other exceptions get the file
            // name put in front. Callbacks run inside the same try, so what they throw also ends
            // up as a stop, and the tables read so far are dropped.
            return ImportStop{"Импорт", e.what()};
        } catch (const std::exception& e) {
            return ImportStop{"Импорт",
                              "Не вдалося прочитати файл " + files[i].presenceName + ": " + e.what()};
        }
    }
    return tables;
}

}  // namespace pelt::framework::imports
