/*
 * Builds a complete installation from a fixed table of organisations. The first pass creates each
 * organisation's folder with its system, report and branch databases; the second fills the root's
 * system database with the organisations, their hierarchy and their settings. Both passes walk the
 * table in the same order and look a parent up by index, so a parent has to stand before its
 * children. The configuration files come last, after the database transaction is committed, and
 * vuz.ini is also the mark by which a later call recognises an existing installation and refuses
 * to run.
 */
#include "schema/demo_installation.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"
#include "schema/installation_template.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/org_tree.h"

namespace pelt::schema {
namespace {

namespace stdfs = std::filesystem;

// One row gives an organisation its folder, its place in the hierarchy and its own settings. The
// row's position matters too: it yields the order number, COMP_N and the signatories' tax numbers.
struct DemoOrg {
    const char* napos;
    const char* naposk;
    // A single path step below the parent's folder, not a path from the data root: "workshops"
    // with parent 4 ends up in data/college/workshops.
    const char* folder;  // U_ORG_DIR; empty for the root
    // Must be smaller than the row's own index, because the parent's folder and key are read from
    // vectors filled in table order.
    int parent;          // index of the parent, -1 for the root
    // Kept as text so that the leading zero survives. It also begins identif and ends codnalog:
    // 02070987 gives 020709870401 and 10002070987.
    const char* edrpou;
    const char* boss;
    const char* buh;
};

// A university with its faculties, a college and a library, so that totals have levels to add up.
constexpr DemoOrg kDemoTree[] = {
    {"Національний університет «Придніпровська академія»", "НУ «Придніпровська академія»", "", -1, "02070987",
     "Коваленко Олег Петрович", "Мельник Наталія Іванівна"},
    {"Факультет економіки та управління", "ФЕУ", "econ", 0, "02070988", "Бондар Ігор Васильович",
     "Ткаченко Оксана Миколаївна"},
    {"Кафедра фінансів і обліку", "Кафедра фінансів", "fin", 1, "02070989", "Шевчук Андрій Олегович",
     "Кравець Ірина Петрівна"},
    {"Кафедра менеджменту", "Кафедра менеджменту", "mng", 1, "02070990", "Лисенко Віктор Іванович",
     "Олійник Галина Степанівна"},
    {"Технічний коледж університету", "Технічний коледж", "college", 0, "02070991",
     "Гриценко Юрій Миколайович", "Савчук Людмила Олександрівна"},
    {"Навчально-виробничі майстерні коледжу", "Майстерні", "workshops", 4, "02070992",
     "Поліщук Тарас Іванович", "Руденко Марія Василівна"},
    {"Наукова бібліотека університету", "Бібліотека", "library", 0, "02070993", "Кузьменко Ольга Петрівна",
     "Марченко Світлана Ігорівна"},
};

// Paths of the accounting product's and the treasury client's tables, pointed inside the installation.
constexpr const char* kAccountingTables[] = {
    "STABN",  "OPER",    "SNU",  "SOTD",    "NAK",     "PROMZAR", "KPK", "ZACHTO", "BALANS", "SSB",
    "KOSHTO", "OSTATOK", "IST",  "ZOBOV",   "RASHOD1", "OLDBAL",  "POS", "FOND23", "ATABEL", "BACNAK",
    "BACKUP", "TABEL",   "GRAF", "HOLIDAY", "OZNAKA",  "UCHET",   "SVP", "ORGI",   "SPNU",   "REQUISIT"};
// Each name serves twice, as the end of an ini key and, in lower case, as a file name. KPK and
// ZACHTO stand in both lists and stay apart through the section, the key prefix and the subfolder.
constexpr const char* kTreasuryFiles[] = {"ESTIMATE", "KPK",  "ACC",      "FOND",  "BUDGET",
                                          "VIPISKA",  "DOCS", "KEKV_ACC", "ZACHTO"};

// The folder text as configuration files hold it: ending with a separator.
std::string folderText(const stdfs::path& folder) { return (folder / "").string(); }

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char may hold. It works byte by byte, which is enough for the ASCII table names given to it.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Writes vuz.ini in two stages: the bare path lines through a stream, then the sections through
// IniFile, which loads that same file and saves it again.
void writeConfiguration(const stdfs::path& folder, const stdfs::path& dataRoot,
                        const stdfs::path& programFolder, const std::string& stamp) {
    const auto file = folder / "vuz.ini";
    {
        // The two path lines are read by line lookup and may stand outside any section.
        std::ofstream out(file, std::ios::binary);
        // The stream is binary, so the line ends are spelled out and come out as CR LF on every
        // platform.
        out << text::toCp1251("DB_R_PATH=" + folderText(dataRoot)) << "\r\n"
            << text::toCp1251("PROJ_PATH=" + folderText(programFolder)) << "\r\n";
    }
    // The block above has closed the stream by now, so both path lines are on disk when the file
    // is read back. Loading before the inner scope ends could miss buffered text.
    text::IniFile ini = text::IniFile::load(file);
    const std::pair<const char*, const char*> conf[] = {
        {"DCS_NOT", "0"},   {"ORG_LIST_SORT", "0"}, {"IS_ERR", "0"},   {"IS_PATH", "0"},
        {"protError", "0"}, {"FormUv", "1"},        {"is_update", "0"}};
    for (auto [key, value] : conf) ini.setValue("CONF", key, value);
    // The same stamp goes into dataexe.ini in the data root; the caller computes it once so that
    // the two files agree.
    ini.setValue("CONF", "dataexe", stamp);
    for (const char* key : {"En", "Osn", "order"}) ini.setValue("Call", key, "0");
    // The payroll and tax pads (the tax-invoice registers, the communal and income taxes) and the branch reports.
    for (const char* key : {"Zar", "Nal", "Otr"}) ini.setValue("Call", key, "1");
    ini.setValue("savedod", "impPen", "1");
    // Absolute, as the program reads them from its own start folder.
    const auto outside = stdfs::absolute(folder) / "outside";
    // STABN, for example, becomes the key VORLEN_PATH_TO_STABN with the value
    // <folder>/outside/accounting/stabn.dbf. Only the paths are set here; no folder or table is
    // created under outside.
    for (const char* table : kAccountingTables)
        ini.setValue("VORLEN_PATH", std::string("VORLEN_PATH_TO_") + table,
                     (outside / "accounting" / (lower(table) + ".dbf")).string());
    for (const char* name : kTreasuryFiles)
        ini.setValue("KAZNA_PATH", std::string("KAZNA_PATH_TO_") + name,
                     (outside / "treasury" / (lower(name) + ".dbf")).string());
    ini.setValue("OTHER", "SUPPORT_TEL", "(044) 000-00-00");
    ini.save(file);
}

// Copies every row of the tables of `source` that `target` also holds (of `only` when given).
void copyRows(const stdfs::path& source, const stdfs::path& target,
              std::initializer_list<std::string_view> only = {}) {
    db::Container from(source, db::OpenMode::ReadOnly);
    db::Container to(target);
    db::Transaction transaction(to);
    // The source decides which tables are visited. One that the target lacks is passed over, and
    // an empty `only` means no filter, not an empty selection.
    for (const auto& name : from.tables()) {
        if (!to.hasTable(name)) continue;
        if (only.size() != 0 && std::find(only.begin(), only.end(), name) == only.end()) continue;
        auto in = db::Table::stored(from, name);
        auto out = db::Table::stored(to, name);
        // Rows are added to what the target already holds, since nothing is cleared first; the
        // function is meant for freshly built databases, and a second run would insert the same
        // rows again.
        for (const auto& row : in.fetch()) out.insert(row);
    }
    // One commit after the last table, so the target takes the rows of all the tables together.
    transaction.commit();
}

// The databases of one organisation folder, built by the schema builders and given the template's
// reference books and report catalogue.
void buildOrganisationFolder(const stdfs::path& orgFolder, const stdfs::path& templateFolder) {
    // Each builder has to run before the copy into its database, because copyRows skips tables
    // that the target does not have yet.
    db_regeneration_sys(orgFolder / shell::kSystemFolder);
    // Limited to two books: the template's settings rows must not land in every folder. The root
    // alone receives the blank ones, later in makeDemoInstallation.
    copyRows(templateFolder / shell::kSystemFolder / shell::kSystemDatabase,
             shell::systemDatabaseOf(orgFolder), {"vuz_info", "corr_for_x"});
    db_regeneration(orgFolder / shell::kReportFolder);
    copyRows(templateFolder / shell::kReportFolder / shell::kReportDatabase,
             shell::reportDatabaseOf(orgFolder));
    // The branch database stays as its builder leaves it; no template rows are copied into it
    // here.
    db_regeneration_otr(orgFolder / shell::kBranchFolder);
}

// Sets one setting of one organisation, updating the row if there is one and inserting it
// otherwise, so callers need not know which settings exist already.
void setSetting(db::Table& settings, const std::string& org, std::string_view name,
                const std::string& value) {
    auto rows = settings.fetch({.where = "p_child = :o AND c_name = :n",
                                .params = {{"o", org, "p_child"}, {"n", std::string(name), "c_name"}}});
    // Only a new row gets the type "C"; an existing row keeps its own type, as the update below
    // touches c_val alone.
    if (rows.empty()) {
        settings.insert(db::FieldValues{
            {"p_child", org}, {"c_name", std::string(name)}, {"c_val", value}, {"c_type", "C"}});
        return;
    }
    settings.update(rows.front().recno(), db::FieldValues{{"c_val", value}});
}

}  // namespace

void makeDemoInstallation(const stdfs::path& folder, const stdfs::path& programFolder,
                          const stdfs::path& styleFile) {
    // Tested before anything is created, so a refused call leaves the folder as it was.
    if (stdfs::exists(folder / "vuz.ini"))
        throw std::runtime_error(fmt::format("У каталозі {} уже є інсталяція (vuz.ini)", folder.string()));
    const auto templateFolder = programFolder / kTemplateFolder;
    // Made absolute because this path is stored in vuz.ini and in each DB_R_PATH, where a relative
    // one would depend on the folder the program is started from.
    const auto dataRoot = stdfs::absolute(folder) / "data";
    // Creates `folder` itself as well when it is missing, which the configuration files written at
    // the end rely on.
    stdfs::create_directories(dataRoot);

    // The tree lives in the root's system database; every folder gets all three databases.
    std::vector<stdfs::path> folders(std::size(kDemoTree));
    for (std::size_t i = 0; i < std::size(kDemoTree); ++i) {
        const auto& org = kDemoTree[i];
        // For index 5 the parent is 4, whose entry is already data/college, so the result is
        // data/college/workshops. The root takes the data folder itself.
        folders[i] = org.parent < 0 ? dataRoot : folders[static_cast<std::size_t>(org.parent)] / org.folder;
        buildOrganisationFolder(folders[i], templateFolder);
    }

    // Opened only now, since the first pass above creates this database.
    db::Container system(shell::systemDatabaseOf(dataRoot));
    {
        // Template settings rows (blank organisation) come from the program's system template.
        db::Container templ(templateFolder / shell::kSystemFolder / shell::kSystemDatabase,
                            db::OpenMode::ReadOnly);
        db::Table out(system, settings());
        db::Transaction transaction(system);
        for (auto row : db::Table::stored(templ, "settings").fetch({.where = "p_child = ''"})) {
            // The template's key is blanked so that the copy does not carry it into this database.
            row["pkey"] = db::Value();
            out.insert(row);
        }
        // The block ends this transaction and closes the template before the next transaction
        // starts on the same container.
        transaction.commit();
    }
    // Covers the organisations, hierarchy and settings of the whole tree, so they are committed
    // together after the loop.
    db::Transaction transaction(system);
    db::Table org(system, schema::org());
    db::Table hierarchy(system, schema::hierarchy());
    db::Table settingsTable(system, settings());
    // keys[i] belongs to kDemoTree[i]: each pass adds exactly one key, which lets a child find its
    // parent's key by index.
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < std::size(kDemoTree); ++i) {
        const auto& demo = kDemoTree[i];
        const auto recno = org.insert(db::FieldValues{{"napos", demo.napos},
                                                      {"naposk", demo.naposk},
                                                      {"codtown", demo.edrpou},
                                                      {"gorpredp", "Дніпро"},
                                                      {"adres", "49005, м. Дніпро, просп. Гагаріна, 4"},
                                                      {"telef", "(056) 746-00-00"},
                                                      {"iord", static_cast<std::int64_t>(i + 1)}});
        // The key is not among the inserted values, so the row is read back to learn it.
        keys.emplace_back(org.get(recno)->operator[]("pkey").text());
        // The root is entered in the hierarchy too, under an empty parent key.
        const std::string parent = demo.parent < 0 ? "" : keys[static_cast<std::size_t>(demo.parent)];
        hierarchy.insert(db::FieldValues{{"p_parent", parent}, {"p_child", keys.back()}});
        // Comes before the values below, so that setSetting overwrites whatever rows it makes and
        // adds those still missing.
        shell::create_setting(system, keys.back());
        const std::pair<const char*, std::string> values[] = {
            {"DB_R_PATH", folderText(folders[i])},
            {"PROJ_PATH", folderText(programFolder)},
            {"U_ORG_DIR", demo.folder},
            {"R_NAME", demo.napos},
            {"USTANOVA", demo.napos},
            {"EDRPOU", demo.edrpou},
            {"CODE_SET", "220"},
            {"CODE_SET_NAME", "Міністерство освіти і науки України"},
            {"BOSS", demo.boss},
            {"BUH", demo.buh},
            {"TERRITORY", "м. Дніпро"},
            {"KOATUU", "1210100000"},
            {"KOD_OBL", "4"},
            {"KVED", "85.42"},
            {"DPI", "ДПІ у Соборному районі м. Дніпра"},
            {"KOD_GR", "1"},
            {"NOMER_FSS", "0401000001"},
            {"NOMER_FSS_11", "0401000101"},
            {"FOND_NAME", "Дніпровське міське відділення ФСС з ТВП"},
            {"FOND_DIR", "Директору відділення"},
            {"DATE_REG", "12/01/2001"},
            {"COMP_N", std::to_string(i + 1)},
            {"ZVIT_PERIOD", "за"},
            {"F4_MAT", "1"}};  // Form 4-1 offers funds, materials and their total
        for (const auto& [name, value] : values) setSetting(settingsTable, keys.back(), name, value);
        // The VAT payer's numbers, its tax office and the signatories' tax numbers of the tax reports.
        org.update(recno, db::FieldValues{{"identif", std::string(demo.edrpou) + "0401"},
                                          {"codnalog", "100" + std::string(demo.edrpou)}});
        // "30" or "31" followed by the row number padded to eight digits: the first organisation
        // gets 3000000001 and 3100000001, always ten digits and different for each person.
        const std::pair<const char*, std::string> tax[] = {{"KOD_DPI", "0401"},
                                                           {"BOSS_IDKOD", fmt::format("30{:08}", i + 1)},
                                                           {"BUH_IDKOD", fmt::format("31{:08}", i + 1)}};
        for (const auto& [name, value] : tax) setSetting(settingsTable, keys.back(), name, value);
    }
    transaction.commit();

    const auto exe = programFolder / "pelt";
    // Yields nothing when the time cannot be had; the stamp is then an empty string in both files.
    const auto changed = shell::lastChangeTime(exe);
    const std::string stamp = changed ? shell::stampText(*changed) : std::string();
    writeConfiguration(folder, dataRoot, programFolder, stamp);
    text::IniFile dataexe;
    dataexe.setValue("CONF", "dataexe", stamp);
    dataexe.save(dataRoot / "dataexe.ini");

    std::ifstream style(styleFile, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(style), std::istreambuf_iterator<char>()};
    std::string crlf;
    // Puts a CR before each LF, so "a\nb" becomes "a\r\nb". The style file is expected to have
    // bare LF line ends.
    for (char c : content) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // Binary mode keeps the line ends exactly as built above.
    std::ofstream(folder / "vqlib.conf", std::ios::binary) << text::toCp1251(crlf);
}

}  // namespace pelt::schema
