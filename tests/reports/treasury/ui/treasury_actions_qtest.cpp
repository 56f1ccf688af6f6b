// The window's buttons through the treasury actions, with the user's answers given by the test: the
// transfer file, the form print, the consolidated sheet and an import stopped by a missing file.
#include <sqlite3.h>

#include <QTest>
#include <fstream>
#include <sstream>

#include "app/tables/all_report_tables.h"
#include "platform/dbf/reader.h"
#include "platform/fs/archiver.h"
#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/outside_tables.h"
#include "reports/treasury/transfer/cash_file.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/ui/treasury_actions.h"
#include "support/grid_typing.h"
#include "treasury_tree_fixture.h"

using namespace pelt;
using reports::treasury::ui::TreasuryWindow;
using test::kKpk;
using test::TreeScope;

namespace {

// Answers of the user and what the sequences handed to the desktop.
struct Desk {
    std::string folder;
    std::vector<std::string> cashAnswers;  // the cash file's path box, one answer a question
    std::string html;
    std::filesystem::path opened;
    // False plays the user who cancels the question about the balance source.
    bool confirmSource = true;

    // The callbacks keep a pointer to this Desk and read its fields when a button asks, not when
    // they are made. A test may therefore set an answer after the window is open, but the Desk
    // must outlive whatever holds the actions. The tests declare it before the TreeScope, so the
    // scope is destroyed first.
    reports::treasury::ui::TreasuryActions actions() {
        return reports::treasury::ui::treasuryActions(
            {.sendFolder = [this](bool&) { return folder; },
             .cashFilePath =
                 [this] {
                     // With no answer left the box returns empty text, so a surplus question gets
                     // an empty path instead of reading the front of an empty vector.
                     if (cashAnswers.empty()) return std::string();
                     std::string answer = cashAnswers.front();
                     // Answers are used up in order, which lets a test check that the vector is
                     // empty and so prove that every prepared question was really asked.
                     cashAnswers.erase(cashAnswers.begin());
                     return answer;
                 },
             .signatureRows = [] { return 0; },
             .kpkGroup = [](const std::vector<std::string>&) { return std::string(); },
             .vorlenAccounts = [](exchange::form_dialogs::VorlenAccounts&) { return true; },
             .vorlenSource =
                 [this](int& source) {
                     // The source number leaves through the reference and the return value tells
                     // whether the user confirmed, so source is set to 0 even on a cancel.
                     source = 0;
                     return confirmSource;
                 },
             .fund = [](const auto&, const auto&) { return std::string(); },
             .preview = [this](const std::string& h) { html = h; },
             .openFile = [this](const std::filesystem::path& file) { opened = file; },
             .runRep = [](const std::filesystem::path&) {}});
    }
};

// One row of the window's report (30/09/2026, kKpk, type 1, state budget, quarter) in `org`.
void addRow(const std::filesystem::path& reportDb, std::int64_t nstr, std::int64_t kekv, const char* name,
            db::FieldValues amounts) {
    db::Container reports(reportDb);
    db::Table form2(reports, reports::treasury::form2());
    // The key fields come from the fixture so that the row belongs to the report the window opens.
    // The caller's amounts go in last, and a column missing from them is simply not named in the
    // insert.
    db::FieldValues row = test::openedReportKey();
    row.insert(row.end(), {{"nstr", nstr}, {"kekv", kekv}, {"cname", name}});
    row.insert(row.end(), amounts.begin(), amounts.end());
    form2.insert(row);
}

void addKpk(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    db::Table::stored(reports, "kpk").insert({{"kpk", kKpk}, {"ckpk", "Загальна середня освіта"}});
}

// The accounting product's balances of the window's date in `folder`, named in vuz.ini: receivables of
// KEKV 2111 at 1 January and at 1 October.
void writeBalances(const std::filesystem::path& folder, const std::filesystem::path& vuzIni) {
    namespace imports = reports::treasury::imports;
    using namespace imports::outside;
    // Each date has its own debit and credit, 10 and 1 at 1 January, 20 and 2 at 1 October, so a
    // mixed-up date or side would show. The import is expected to give 10.00 as the opening debt
    // and 20.00 as the closing one. The closing balance is dated the day after the report's 30
    // September.
    imports::writeOutsideTable(folder / "ostatok.dbf",
                               {C("bs", 3), C("ss", 2), N("stat", 3), N("nreg", 10), D("datareg"),
                                N("summedeb", 15, 2), N("summekre", 15, 2)},
                               {{"364", " 1", num("1"), num("2111"), day(2026, 1, 1), num("10"), num("1")},
                                {"364", " 1", num("1"), num("2111"), day(2026, 10, 1), num("20"), num("2")}});
    // The small files repeat values of ostatok.dbf: kist has the 1 of stat, ssb.dbf the same bs
    // and ss pair, zachto.dbf the 2111 of nreg. Change such a value in all the files together.
    imports::writeOutsideTable(folder / "ist.dbf", {N("kist", 3), N("kfk", 10), N("fond", 1)},
                               {{num("1"), num(std::to_string(kKpk)), num("0")}});
    imports::writeOutsideTable(folder / "ssb.dbf", {C("bs", 3), C("ss", 2), N("semerka", 1)},
                               {{"364", " 1", num("1")}});
    imports::writeOutsideTable(folder / "zachto.dbf", {N("spz", 10), N("op", 3)}, {{num("2111"), num("0")}});
    // Appending keeps whatever vuz.ini already holds. The stream is closed on return, so the paths
    // are on disk before the test opens its window.
    std::ofstream ini(vuzIni, std::ios::app);
    for (const char* t : {"ostatok", "ist", "ssb", "zachto"}) {
        std::string key(t);
        // toupper is defined for unsigned char values and EOF, hence the inner cast. For ostatok
        // the key becomes VORLEN_PATH_TO_OSTATOK, while the file name in the value stays in lower
        // case.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ini << "VORLEN_PATH_TO_" << key << "=" << (folder / (std::string(t) + ".dbf")).string() << "\n";
    }
}

// The older windows' rows in the row book of `reportDb`: row 10 without a code and the KEKV 2111 row.
void addOlderRows(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    db::Table zachto = db::Table::stored(reports, "zachto");
    zachto.insert({{"kekv", 0}, {"cname", "Усього"}, {"rad7km1", 10}, {"rad7km", 10}, {"lbold", true}});
    // The two windows number their rows by different columns: KEKV 2111 is row 20 by rad7km1 and
    // row 60 by rad7km. The import test looks for row 20 in 7_kd_1 and row 60 in 7_km, so a window
    // reading the other's column would fail it.
    zachto.insert({{"kekv", 2111}, {"cname", "Заробітна плата"}, {"rad7km1", 20}, {"rad7km", 60}});
}

// The cells of the window's rows by row number, "f1/f2r" style.
std::map<std::int64_t, std::string> cellsOf(TreasuryWindow& window, const char* opening,
                                            const char* closing) {
    // Fetches from the form's table with the form's own condition, not from the grid, so the
    // result is what was stored for the open report. Both amounts are written with two decimals: a
    // row 60 holding 10 and 20 gives the key 60 and the text "10.00/20.00". An empty report gives
    // an empty map.
    std::map<std::int64_t, std::string> out;
    auto& f = window.form();
    for (const db::Record& r : f.table().fetch(f.condition().toQuery(f.table().decl())))
        out[r["nstr"].decimal().rescaled(0).mantissa()] =
            r[opening].decimal().toString(2) + "/" + r[closing].decimal().toString(2);
    return out;
}

// Gives null when nothing was opened or the widget is of another class, which is why the tests
// check the result before using it. The unique_ptr keeps ownership, so the pointer is good only as
// long as the opened widget lives.
TreasuryWindow* windowOf(const std::unique_ptr<QWidget>& opened) {
    return qobject_cast<TreasuryWindow*>(opened.get());
}

// A file that cannot be opened reads as empty text, so the searches in it fail the test instead of
// crashing it. Binary mode keeps the bytes unchanged.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

// Each test builds its own Desk and TreeScope, fills the databases, opens a window by its form
// name and then presses its buttons. A failed QVERIFY or QCOMPARE returns from the test at once,
// so the steps after it, closing the window included, do not run. The settings put into
// shell::appState() belong to a shared state, not to the Desk.
class TreasuryActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the tables are registered before any test
    // touches a database.
    void initTestCase() { app::registerAllReportTables(); }

    // Sends three stored rows and reads the written file back. CODE_SET supplies the 310 in the
    // name F310263.dbf.
    void transferFileIntoChosenFolder() {
        Desk desk;
        TreeScope scope(desk.actions());
        shell::appState().setSetting("CODE_SET", db::Decimal(310));
        addRow(scope.tree.reportDb("A1"), 50, 2112, "Грошове забезпечення", {{"sum_kas", db::Decimal(1250)}});
        // A cross is stored as -1. The same value appears as X in the print, as
        // reportButtonRendersTheFormPrint checks, but the transfer file must not carry it as a
        // negative amount.
        addRow(scope.tree.reportDb("A1"), 60, 2120, "Нарахування на оплату праці",
               {{"sum_kas", db::Decimal(-1)}});
        addRow(scope.tree.reportDb("A1"), 40, 2111, "Заробітна плата штатних", {{"sum_kas", db::Decimal(9)}});
        const auto opened = scope.open("2_kd");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        // Set after opening, because the folder callback reads the field when the send asks for
        // it.
        desk.folder = (scope.tree.dir / "out").string();
        window->do_send_to_k();
        const auto file = scope.tree.dir / "out" / "F310263.dbf";
        QVERIFY(std::filesystem::exists(file));
        const auto columns = reports::treasury::imports::readColumns(file);
        // Keyed by KEKV so that the check does not depend on the order of rows in the file. Had
        // row 40 been exported, its code 2111 would make a third key.
        std::map<std::int64_t, std::string> kasByKekv;
        for (const dbf::Row& r : columns.table().rows)
            kasByKekv[columns.whole(r, columns.at("kekv"))] =
                columns.amount(r, columns.at("sum_kas")).toString();
        QCOMPARE(kasByKekv.size(), std::size_t{2});  // row 40 is not exported
        QCOMPARE(kasByKekv.at(2112), std::string("1250.00"));
        QCOMPARE(kasByKekv.at(2120), std::string("0.00"));  // a crossed cell is written as 0
        window->close();
    }

    // Form 7 asks the fund: Yes writes the general fund's F7 file, No the special fund's P7 file.
    void form7FileOfTheAskedFund() {
        Desk desk;
        TreeScope scope(desk.actions());
        shell::appState().setSetting("CODE_SET", db::Decimal(310));
        {
            // The inner block closes this container before the window opens the same database.
            db::Container reports(scope.tree.reportDb("A1"));
            db::Table form7(reports, reports::treasury::form7kd());
            // The amount follows the type, 100 for type 1 and 200 for type 2, so the sum in a file
            // tells which type it was made from.
            for (std::int64_t type : {1, 2})
                form7.insert({{"datvz", db::DateText{"2026-09-30"}},
                              {"kpk", kKpk},
                              {"p_adi_tp", type},
                              {"d_m", 1},
                              {"m_k", 1},
                              {"nstr", 20},
                              {"kekv", 0},
                              {"f1", db::Decimal(type * 100)}});
        }
        const auto opened = scope.open("7_kd");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        desk.folder = (scope.tree.dir / "out").string();
        // One answer for each send: the first is Yes, the second No.
        scope.messages->answers = {true, false};
        window->do_send_to_k();
        window->do_send_to_k();
        // Two sends leave four messages: the questions stand at 0 and 2, the closing notes at 1
        // and 3.
        QCOMPARE(scope.messages->shown.at(0).title, std::string("Какой фонд?"));
        // Each send ends naming the file it wrote and its folder.
        const std::string out = (scope.tree.dir / "out").string();
        QCOMPARE(scope.messages->shown.size(), std::size_t{4});
        QCOMPARE(scope.messages->shown.at(1).text, "Файл F7310263.dbf записано в теку " + out + ".");
        QCOMPARE(scope.messages->shown.at(3).text, "Файл P7310263.dbf записано в теку " + out + ".");
        // One row in each file shows that the funds were not mixed. The f1 of the stored row comes
        // out in the column dzalr.
        for (const auto& [name, amount] : {std::pair{"F7310263.dbf", "100.00"}, {"P7310263.dbf", "200.00"}}) {
            const auto columns = reports::treasury::imports::readColumns(scope.tree.dir / "out" / name);
            QCOMPARE(columns.table().rows.size(), std::size_t{1});
            QCOMPARE(columns.amount(columns.table().rows[0], columns.at("dzalr")).toString(),
                     std::string(amount));
        }
        window->close();
    }

    // Form 4-3 with EXP_KAS 1 asks the cash file's path again when given a folder, and says how it ended.
    void cashFileAsksAgainForAFolderAndSaysHowItEnded() {
        // The same answers are given in A, which has subordinates, and in A1, which has none. Both
        // must get through the path question, but A alone ends with a file.
        for (const char* current : {"A", "A1"}) {
            Desk desk;
            TreeScope scope(desk.actions(), current);
            scope.tree.setting(current, "EXP_KAS", "1");
            const std::filesystem::path file = scope.tree.dir / "kas" / "KAS.DBF";
            // The first answer is an existing folder, which brings the file name message and a
            // second question. The second answer is a full file path and is accepted.
            desk.cashAnswers = {scope.tree.dir.path().string(), file.string()};
            const auto opened = scope.open("4_3_kd");
            TreasuryWindow* window = windowOf(opened);
            QVERIFY(window != nullptr);
            // Clears anything shown while the window was opening, so that the positions below
            // count from the send.
            scope.messages->shown.clear();
            window->do_send_to_k();
            // An empty list proves that the path was asked twice.
            QVERIFY(desk.cashAnswers.empty());
            QCOMPARE(scope.messages->shown.size(), std::size_t{2});
            QCOMPARE(scope.messages->shown.at(0).text,
                     std::string(reports::treasury::transfer::kCashFileNameMessage));
            const bool parent = std::string(current) == "A";
            QCOMPARE(scope.messages->shown.at(1).text,
                     parent ? "Експорт вдало завершен. Файл " + file.string() + " !"
                            : std::string(reports::treasury::transfer::kCashFileNoSubordinatesMessage));
            // For A1 the send stops with the message about subordinates and must leave no file
            // behind.
            QCOMPARE(std::filesystem::exists(file), parent);
            window->close();
        }
    }

    // AS works in A's folder: its report is A's own, so the cash file holds A1's 7.00 under A1's code and
    // never A's own 1000.00 under AS's, whichever place AS has among A's children.
    void cashFileLeavesOutAChildInTheCurrentFolder() {
        // Runs with AS after A1 and then with the children reversed, so a result that depended on
        // the order of the children would fail in one of the passes.
        for (const bool sharingFirst : {false, true}) {
            Desk desk;
            TreeScope scope(desk.actions(), "A");
            scope.tree.addSharingOrg("AS", "A");
            if (sharingFirst) scope.tree.reverseChildren("A");
            scope.tree.setting("A", "EXP_KAS", "1");
            {
                // The two codes differ so that a line in the file can be traced to its
                // organisation. front() relies on the fixture having a row in org for both names.
                db::Table org = db::Table::stored(*scope.tree.system, "org");
                for (const auto& [name, code] : {std::pair{"A1", "11111111"}, {"AS", "55555555"}})
                    org.update(org.fetch({.where = "pkey = :k", .params = {{"k", scope.tree.keys.at(name)}}})
                                   .front()
                                   .recno(),
                               {{"codtown", std::string(code)}});
            }
            // Nothing is stored for AS separately, since its report database is A's. The 1000 is
            // therefore what would turn up under 55555555 if AS were read as an ordinary
            // subordinate.
            for (const auto& [org, spent] : {std::pair{"A", "1000"}, {"A1", "7"}}) {
                db::Container reports(scope.tree.reportDb(org));
                db::Table form43(reports, reports::treasury::form43());
                db::FieldValues row = test::openedReportKey();
                row.insert(row.end(), {{"nstr", 70}, {"kekv", 2120}, {"rasx", *db::Decimal::parse(spent)}});
                form43.insert(row);
            }
            const std::filesystem::path file = scope.tree.dir / "KAS.DBF";
            desk.cashAnswers = {file.string()};
            const auto opened = scope.open("4_3_kd");
            TreasuryWindow* window = windowOf(opened);
            QVERIFY(window != nullptr);
            window->do_send_to_k();
            const dbf::Table sent = dbf::readAll(file);
            std::vector<std::string> lines;
            // Joins the two interesting fields of a row in file order: the text with a bar after
            // it, then the amount, as in 11111111|7.00. The variant's type decides which branch
            // adds to the line, and a value of another type adds nothing.
            for (const dbf::Row& row : sent.rows) {
                std::string line;
                for (std::size_t i = 0; i < sent.fields.size(); ++i) {
                    if (sent.fields[i].name != "OKPO" && sent.fields[i].name != "SUM") continue;
                    if (const auto* text = std::get_if<std::string>(&row.values[i])) line += *text + "|";
                    if (const auto* amount = std::get_if<db::Decimal>(&row.values[i])) line += amount->toString();
                }
                lines.push_back(line);
            }
            // Comparing the whole list also fails on a surplus line, such as 55555555|1000.00.
            QCOMPARE(lines, std::vector<std::string>{"11111111|7.00"});
            window->close();
        }
    }

    // Checks the text of the print for the institution's name from the settings, the period, a
    // plain amount and a crossed one.
    void reportButtonRendersTheFormPrint() {
        Desk desk;
        TreeScope scope(desk.actions());
        scope.tree.setting("A1", "USTANOVA", "Ліцей № 7");
        addKpk(scope.tree.reportDb("A1"));
        // One amount is ordinary and one is the stored cross -1, so the same line must show both
        // 150.25 and X.
        addRow(scope.tree.reportDb("A1"), 40, 2111, "Заробітна плата штатних",
               {{"sum_fin", db::Decimal::parse("150.25").value()}, {"sum_zat", db::Decimal(-1)}});
        const auto opened = scope.open("2_kd");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        window->cmdGetRep->click();
        // The preview callback has stored the page by the time click() returns. The first check
        // below prints the whole page when it fails.
        const QString html = QString::fromStdString(desk.html);
        QVERIFY2(html.contains(QStringLiteral("Ліцей № 7")), desk.html.c_str());
        // The heading's period is the report's, not the window's caption.
        QVERIFY(html.contains(QStringLiteral("Період: <b>9 місяців 2026 року</b>")));
        QVERIFY(!html.contains(QStringLiteral("Форма № 2Д (квартальна)")));
        QVERIFY(html.contains(QStringLiteral("150.25")));
        QVERIFY(html.contains(QStringLiteral(">X<")));
        window->close();
    }

    // Opens the form in A while the amount lies in A1's database, so 777 can reach the sheet only
    // by way of the subordinate's report.
    void consolidatedSheetWrittenAndReadBack() {
        Desk desk;
        TreeScope scope(desk.actions(), "A");
        addRow(scope.tree.reportDb("A1"), 10, 2000, "Поточні видатки", {{"sum_fin", db::Decimal(777)}});
        const auto opened = scope.open("2_kd");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        window->cmdSvExcel->click();
        QVERIFY(std::filesystem::exists(desk.opened));
        // An xlsx file is a zip archive, so it is unpacked and its XML parts are searched as text.
        const auto unpacked = scope.tree.dir / "xlsx";
        fs::Archiver::extract(desk.opened, unpacked);
        // Removed before the checks that follow, because a failed check returns early and would
        // leave the file behind.
        std::filesystem::remove(desk.opened);
        // The name is looked for among the shared strings, because in the sheet itself A1 may also
        // be a cell address.
        QVERIFY(fileText(unpacked / "xl" / "sharedStrings.xml").find("A1") != std::string::npos);
        // The angle brackets make the match cover a whole element value, so 1777 or 7770 would not
        // pass.
        QVERIFY(fileText(unpacked / "xl" / "worksheets" / "sheet1.xml").find(">777<") != std::string::npos);
        window->close();
    }

    // A subordinate that rebuilt its report and did not total it: the print totals what it shows, so
    // the total lines add up the lines above them, and its stored report stays as it was.
    void subordinatesPrintTotalsTheirReports() {
        Desk desk;
        TreeScope scope(desk.actions(), "A");
        for (auto [nstr, kekv] : {std::pair{10, 2000}, {20, 2100}, {30, 2110}, {40, 2111}})
            addRow(scope.tree.reportDb("A1"), nstr, kekv, "рядок", {{"sum_fin", db::Decimal(5500)}});
        for (auto [nstr, kekv] : {std::pair{10, 2000}, {20, 2100}, {30, 2110}})
            addRow(scope.tree.reportDb("A2"), nstr, kekv, "рядок", {});
        addRow(scope.tree.reportDb("A2"), 40, 2111, "рядок", {{"sum_fin", db::Decimal(1000)}});
        const auto opened = scope.open("2_kd");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        scope.messages->answers = {true};  // print the empty lines too
        window->cmdSvTotalStr->click();
        const QString html = QString::fromStdString(desk.html);
        QVERIFY2(html.contains(QStringLiteral("Разом")), desk.html.c_str());
        // Once A2 is totalled, each of the four lines adds up to 5500 + 1000 = 6500. With two
        // columns showing the figure that makes 8 places, and A2's own 1000.00 likewise appears 4
        // x 2 = 8 times.
        QCOMPARE(html.count(QStringLiteral("6500.00")), 8);  // received and closing balance
        QCOMPARE(html.count(QStringLiteral("1000.00")), 8);
        db::Container a2(scope.tree.reportDb("A2"), db::OpenMode::ReadOnly);
        QCOMPARE(db::Table(a2, reports::treasury::form2()).sum("sum_fin"), db::Decimal(1000));
        window->close();
    }

    // The older Form 7.1 and the named-column Form 7, opened by their names: the import lists the rows
    // and fills the debts; the totals keep them; a missing file and a locked database change nothing.
    void olderWindowsImportTheirDebts() {
        // Each entry gives the form name, the fields of the opening and closing debt, and the
        // number of the KEKV 2111 row in that form.
        for (const auto& [name, opening, closing, kekvRow] :
             {std::tuple{"7_kd_1", "f1", "f2r", 20}, {"7_km", "begin_d", "now_d", 60}}) {
            Desk desk;
            TreeScope scope(desk.actions());
            addOlderRows(scope.tree.reportDb("A1"));
            // The balance paths are written to vuz.ini before the window is opened.
            writeBalances(scope.tree.dir.path(), shell::appState().lcfileini);
            const auto opened = scope.open(name);
            TreasuryWindow* window = windowOf(opened);
            QVERIFY2(window != nullptr, name);
            // The older Form 7.1 offers "КПК+" in the report of one programme too.
            QCOMPARE(window->form().l_sum_for_all_kpk, std::string_view(name) == "7_kd_1");

            desk.confirmSource = false;
            window->cmdImport->click();
            QCOMPARE(window->model().rowCount(), 0);  // cancelled: nothing listed
            desk.confirmSource = true;
            {
                db::Container other(scope.tree.reportDb("A1"));
                // BEGIN IMMEDIATE takes SQLite's write lock at once, so the import cannot write
                // through its own connection while this transaction stands. The rollback after the
                // click frees the database and changes nothing.
                QCOMPARE(sqlite3_exec(other.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                         SQLITE_OK);
                scope.messages->shown.clear();
                window->cmdImport->click();
                sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            }
            QCOMPARE(scope.messages->shown.size(), std::size_t{1});  // the locked database's message
            // Not even the row list is there: an import that cannot write leaves no half-filled
            // report.
            QCOMPARE(cellsOf(*window, opening, closing).size(), std::size_t{0});

            // The third press, with the user's consent and no lock, is the first to succeed. It
            // lists both book rows and fills the KEKV 2111 row with 10.00 and 20.00.
            window->cmdImport->click();
            QCOMPARE(window->model().rowCount(), 2);
            auto cells = cellsOf(*window, opening, closing);
            QCOMPARE(cells.at(kekvRow), std::string("10.00/20.00"));
            // Recalculates the form. The imported debts must come through the totals unchanged.
            window->is_changed();
            QCOMPARE(cellsOf(*window, opening, closing).at(kekvRow), std::string("10.00/20.00"));

            // With one of the four files gone the import must name it in a single message and keep
            // the debts of the earlier import.
            std::filesystem::remove(scope.tree.dir / "ist.dbf");
            scope.messages->shown.clear();
            window->cmdImport->click();
            QCOMPARE(scope.messages->shown.size(), std::size_t{1});
            QVERIFY(
                scope.messages->shown.front().text.starts_with("Невозможно найти файл ist.dbf\rПроверьте"));
            QCOMPARE(cellsOf(*window, opening, closing).at(kekvRow), std::string("10.00/20.00"));
            window->close();
        }
    }

    // The named-column Form 7 tests columns 4 to 8 on the value a cell had on entry, so a cross typed
    // there is stored; columns 9 to 14 on the value typed, so a cross typed there is refused.
    void namedColumnFormStoresATypedCrossOnlyInTheOpeningColumns() {
        Desk desk;
        TreeScope scope(desk.actions());
        addOlderRows(scope.tree.reportDb("A1"));
        const auto opened = scope.open("7_km");
        TreasuryWindow* window = windowOf(opened);
        QVERIFY(window != nullptr);
        window->cmdAddList->click();
        QCOMPARE(window->model().rowCount(), 2);
        const auto& columns = window->form().layout().columns;
        // Finds a column by its field name, so the test does not depend on the column order. An
        // unknown field gives -1, which makes an invalid model index.
        const auto column = [&](const char* field) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].field == field) return static_cast<int>(c);
            return -1;
        };
        // Types the cross into both fields of the second listed row, which is row 60.
        for (const char* field : {"begin_d", "total2_k"})
            test::typeIntoCell(window->grid(), window->model().index(1, column(field)), "-1");
        // Finishes the edit still open in the grid before the database is read.
        window->commitEdit();
        // begin_d took the cross as -1.00, while total2_k refused it and stays at 0.00.
        QCOMPARE(cellsOf(*window, "begin_d", "total2_k").at(60), std::string("-1.00/0.00"));
        window->close();
    }

    void importStopsOnAMissingFile() {
        Desk desk;
        TreeScope scope(desk.actions());
        // Neither import adds the row list before every file has been found and read.
        using Button = QPushButton* (*)(TreasuryWindow&);
        // Pairs each import button with the file it is expected to miss first. The button is given
        // as a function because a new window, with buttons of its own, is opened on each pass.
        for (const auto& [button, first] :
             {std::pair{Button([](TreasuryWindow& w) { return w.cmdImport; }), "balance.dbf"},
              {Button([](TreasuryWindow& w) { return w.cmdKazna; }), "vipiska.dbf"}}) {
            const auto opened = scope.open("2_kd");
            TreasuryWindow* window = windowOf(opened);
            QVERIFY(window != nullptr);
            scope.messages->shown.clear();
            button(*window)->click();
            QCOMPARE(scope.messages->shown.size(), std::size_t{1});
            QCOMPARE(scope.messages->shown.front().title, std::string("Импорт"));
            QVERIFY(scope.messages->shown.front().text.starts_with(std::string("Невозможно найти файл ") +
                                                                   first));
            // Still empty, so the failed import did not list the book rows either.
            QCOMPARE(window->model().rowCount(), 0);
            window->close();
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TreasuryActionsTest)
#include "treasury_actions_qtest.moc"
