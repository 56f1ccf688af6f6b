// "Друк звітів" on the demo installation: the reports of an organisation printed one after another
// through their layouts, the question about the signatures page asked once per press of OK.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sstream>

#include "app/tables/all_report_tables.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "output/ui/vuz_print_window.h"
#include "platform/db/table.h"
#include "reports/annual/annual_declarations.h"
#include "reports/treasury/treasury_form.h"
#include "support/box_typing.h"
#include "support/demo_state.h"
#include "support/pdf_text.h"
#include "support/recording_messages.h"

using namespace pelt;

namespace {

// The window gets this lookup as its way from a table name to a layout. Treasury layouts are tried
// first, and the annual declarations answer for the tables not found there.
const framework::report::FormDeclaration* printedDeclaration(std::string_view table) {
    for (const auto* layout : reports::treasury::treasuryLayouts())
        if (layout->table == table) return layout;
    return reports::annual::annualDeclarationOf(table);
}

// The PDF's lines that hold one of `marks` as a word, blanks squeezed.
std::vector<std::string> linesWith(const QString& pdf, const std::vector<std::string>& marks) {
    std::string text;
    for (const std::string& page : test::pdfPages(pdf)) text += page;
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> all;
        for (std::string word; words >> word;) all.push_back(word);
        // Marks are compared with whole words, so the mark 52 finds a row code 52 but not an
        // amount such as 1.52.
        if (std::ranges::none_of(
                all, [&](const std::string& w) { return std::ranges::find(marks, w) != marks.end(); }))
            continue;
        std::string squeezed;
        // Joining the words with single blanks keeps the expected rows free of the column gaps in
        // the PDF's text.
        for (const std::string& w : all) squeezed += (squeezed.empty() ? "" : " ") + w;
        rows.push_back(squeezed);
    }
    return rows;
}

// A quarterly Form 2 row of the general fund, KEKV 2111 on row 10 and 2120 on row 20, holding `amount`.
void putForm2Row(db::Table& form2, const char* date, int kpk, int nstr, const char* amount) {
    // Starting from a blank record means that just the fields a test depends on are set here.
    db::Record row = form2.blank();
    row["datvz"] = db::DateText{date};
    row["kpk"] = kpk;
    row["nstr"] = nstr;
    // Row 10 is the salary line; another row number gives the payroll charge line, so callers pass
    // 10 or 20.
    row["kekv"] = nstr == 10 ? 2111 : 2120;
    row["cname"] = nstr == 10 ? "Заробітна плата" : "Нарахування на оплату праці";
    row["p_adi_tp"] = 1;
    row["d_m"] = 1;
    row["m_k"] = 1;
    // The amount goes into the first amount column of the layout, whatever its name. The parse
    // result is dereferenced unchecked, so `amount` must be a valid decimal literal.
    row[reports::treasury::form2Layout().amountFields.front()] = *db::Decimal::parse(amount);
    form2.insert(row);
}

}  // namespace

// Drives the print window as a user would, by typing, clicking and pressing OK, and judges it by
// three recordings: how often the question was asked, the titles reported as status, and the HTML
// of each preview. The tests share one demo installation and its rows, so a row added for one test
// shows in others that print the same date.
class VuzPrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test, while init and cleanup run around each one.
    // The rows stored here are therefore the fixed data behind the expectations below.
    void initTestCase() {
        app::registerAllReportTables();
        test::openDemoInstallation(dir_.path());
        // Form 2 of two programmes at the end of the first quarter, in the faculty of economics, with the
        // all-programme rows its window stores (the installed programme book holds -1).
        db::Container report(shell::reportDatabaseOf(econ()));
        db::Table form2 = db::Table::stored(report, "form2");
        // The stored all-programme rows equal the sums of the programmes' rows: 1500.00 + 250.00 =
        // 1750.00 on row 10, and 700.00 on row 20. Adding them in again would print 3500.00, which
        // is how the test tells double counting. The first element spells out std::tuple so that
        // the type of the braced list can be deduced.
        for (const auto& [kpk, nstr, amount] : {std::tuple{2201160, 10, "1500.00"},
                                                {2201160, 20, "700.00"},
                                                {2201040, 10, "250.00"},
                                                {-1, 10, "1750.00"},
                                                {-1, 20, "700.00"}}) {
            putForm2Row(form2, "2026-03-31", kpk, nstr, amount);
        }
        // Form 2 of the second quarter kept only for all programmes.
        for (const auto& [nstr, amount] : {std::pair{10, "333.33"}, {20, "1.00"}}) {
            // No programme has a row at this date, so these two rows are the sole source of the
            // second quarter's amounts.
            putForm2Row(form2, "2026-06-30", -1, nstr, amount);
        }
        // Form 9 of last year: a row 52.
        db::Table form9 = db::Table::stored(report, "form_dod22y");
        db::Record nine = form9.blank();
        nine["datvz"] = db::DateText{"2025-12-31"};
        nine["kpk"] = -1;
        nine["nstr"] = 52;
        nine["cname"] = "Витрати";
        nine["p_adi_tp"] = 1;
        // 1.5 and 1000 are stored without two decimals, so the printed 1.50 and 1000.00 show the
        // layout's formatting.
        nine["pred_y"] = *db::Decimal::parse("1.5");
        nine["now_y"] = db::Decimal(1000);
        form9.insert(nine);
        db::Table form41 = db::Table::stored(report, "form41");
        // This row shares the date of the first-quarter Form 2 rows, which gives the
        // whole-catalogue test a second report to print. Its p_adi_tp of 2 is what prints as the
        // special fund.
        db::Record row = form41.blank();
        row["datvz"] = db::DateText{"2026-03-31"};
        row["kpk"] = 2201160;
        row["nstr"] = 10;
        row["p_adi_tp"] = 2;
        row["d_m"] = 1;
        row["m_k"] = 1;
        form41.insert(row);
    }

    // A new recorder for each test makes the message counts start from zero.
    void init() { messages_ = std::make_unique<test::ScopedMessages>(); }
    void cleanup() { messages_.reset(); }

    void form2AtAQuarterEndPreviewsAndSavesAPdf() {
        auto window = open();
        selectReport(*window, "Форма № 2");
        printOn(*window, "31032026");
        QCOMPARE(asked_, 1);
        QCOMPARE(previews_.size(), std::size_t{1});
        QCOMPARE(statuses_, (std::vector<std::string>{"Форма № 2"}));
        const QString pdf = QString::fromStdString((dir_ / "form2.pdf").string());
        // The HTML goes through the PDF writer and is read back as text, so the checks cover what
        // lands on paper and not just the markup.
        QVERIFY(print::saveHtmlAsPdf(framework::qText(previews_[0]), pdf));
        std::string text;
        for (const std::string& page : test::pdfPages(pdf)) text += page;
        // The lines of the rows, codes as codes: the all-programme rows once, summed from the programmes'
        // rows alone (the stored all-programme rows are not added in again), then the programmes' rows.
        QCOMPARE(
            linesWith(pdf, {"2111", "2120"}),
            (std::vector<std::string>{"По всем КПК Загальний Заробітна плата 2111 10 1750.00",
                                      "По всем КПК Загальний Нарахування на оплату праці 2120 20 700.00",
                                      "Дослідження, Загальний Заробітна плата 2111 10 250.00",
                                      "Підготовка Загальний Заробітна плата 2111 10 1500.00",
                                      "Підготовка Загальний Нарахування на оплату праці 2120 20 700.00"}));
        QVERIFY2(text.find("По всем КПК") != std::string::npos, text.c_str());
        QVERIFY2(text.find("Дослідження") != std::string::npos, text.c_str());
        // The amount is accepted with or without a blank between the thousands.
        QVERIFY(text.find("1750.00") != std::string::npos || text.find("1 750.00") != std::string::npos);
        // The date words, then the period words apart from them.
        const auto date = text.find("на 1 Квітня 2026 року");
        // The typed 31.03.2026 prints as the day after it, 1 April.
        QVERIFY2(date != std::string::npos, text.c_str());
        // The search starts at the date's position, so the period words must come after it.
        QVERIFY2(text.find("перше півріччя", date) != std::string::npos, text.c_str());
    }

    void form2KeptOnlyForAllProgrammesPrintsItsRowsOnce() {
        auto window = open();
        // Without programme rows there is nothing to sum, so the stored all-programme rows must
        // print themselves, once each, and not vanish.
        selectReport(*window, "Форма № 2");
        printOn(*window, "30062026");
        QCOMPARE(previews_.size(), std::size_t{1});
        const QString pdf = QString::fromStdString((dir_ / "form2_q2.pdf").string());
        QVERIFY(print::saveHtmlAsPdf(framework::qText(previews_[0]), pdf));
        QCOMPARE(
            linesWith(pdf, {"2111", "2120"}),
            (std::vector<std::string>{"По всем КПК Загальний Заробітна плата 2111 10 333.33",
                                      "По всем КПК Загальний Нарахування на оплату праці 2120 20 1.00"}));
    }

    void form9IsHeadedByItsCaptionsAndPrintsItsRowNumberAsACode() {
        auto window = open();
        selectReport(*window, "Форма №9");
        // The last argument is the id of the period button clicked before OK.
        printOn(*window, "31122025", 3);
        QCOMPARE(previews_.size(), std::size_t{1});
        // The angle brackets tie each match to a cell's whole text, so a caption inside a longer
        // phrase would not count.
        for (const char* caption : {">Показники<", ">Код рядка<", ">За попередній рік<", ">За звітний рік<"})
            QVERIFY2(previews_[0].find(caption) != std::string::npos, caption);
        // A column headed by its field name would mean that the caption was not applied.
        QVERIFY(previews_[0].find(">pred_y<") == std::string::npos);
        const QString pdf = QString::fromStdString((dir_ / "form9.pdf").string());
        QVERIFY(print::saveHtmlAsPdf(framework::qText(previews_[0]), pdf));
        // 52 keeps its bare form while the two amounts beside it gain decimals, which proves that
        // the row number is not formatted as an amount.
        QCOMPARE(linesWith(pdf, {"52"}),
                 (std::vector<std::string>{"По всем КПК Загальний фонд Витрати 52 1.50 1000.00"}));
    }

    void theWholeCataloguePreviewsEachReportWithRowsInTurn() {
        auto window = open();
        // No report is selected first, so this prints what the window offers on opening: the whole
        // catalogue.
        printOn(*window, "31032026");
        QCOMPARE(asked_, 1);
        // Catalogue order: Form 2 before Form 4-1; no other report has rows of that date.
        QCOMPARE(statuses_, (std::vector<std::string>{"Форма № 2", "Форма №4-1"}));
        QCOMPARE(previews_.size(), std::size_t{2});
        // The second preview is Form 4-1, recognised by the fund of its one stored row.
        QVERIFY(previews_[1].find("Спеціальний фонд") != std::string::npos);
        // The dialog stays open for another date.
        printOn(*window, "31122026");
        // The counters run on from the first press. The question is asked again, making 2, but the
        // year-end date has no rows, so the previews stay at 2.
        QCOMPARE(asked_, 2);
        QCOMPARE(previews_.size(), std::size_t{2});
    }

    void aDateWithoutRowsAsksOnceShowsNothingAndSaysSo() {
        auto window = open();
        printOn(*window, "31012025", 2);
        // The question comes before the rows are looked up, so it is asked even when nothing turns
        // out to be printable.
        QCOMPARE(asked_, 1);
        QVERIFY(previews_.empty());
        QCOMPARE((*messages_)->shown.size(), std::size_t{1});
        QCOMPARE((*messages_)->shown[0].text,
                 std::string("На 31.01.2025 немає звітів з рядками: нічого не надруковано."));
    }

    void anInvalidDateIsToldAndPrintsNothing() {
        auto window = open();
        printOn(*window, "31022026");
        // 31 February can be typed, but it is refused before the question is put, hence zero and
        // not one.
        QCOMPARE(asked_, 0);
        QVERIFY(previews_.empty());
        QCOMPARE((*messages_)->shown.size(), std::size_t{1});
        QCOMPARE((*messages_)->shown[0].text, std::string("Ви ввели некоректну дату!"));
    }

    void aDamagedReportDatabaseIsNamedAndNothingPrints() {
        // The file exists but is plain text, so the failure comes from its content and not from a
        // missing path.
        test::writeBytes(dir_ / "broken.db", "not a database");
        auto window = open(dir_ / "broken.db");
        printOn(*window, "31032026");
        QVERIFY(previews_.empty());
        QCOMPARE((*messages_)->shown.size(), std::size_t{1});
        // Just the file name is looked for, which leaves the wording of the message free to
        // change.
        QVERIFY((*messages_)->shown[0].text.find("broken.db") != std::string::npos);
    }

private:
    // The path is read from the application state at each call, so it is valid only after the demo
    // installation has been opened.
    std::filesystem::path econ() const { return shell::appState().MAIN_DB_PATH / "econ"; }

    // Clears the recordings, then shows a window wired to them. Call it first in a test, since it
    // wipes what an earlier window recorded. An empty `reportDb` stands for the economics
    // faculty's own report database.
    std::unique_ptr<output::ui::VuzPrintWindow> open(std::filesystem::path reportDb = {}) {
        asked_ = 0;
        previews_.clear();
        statuses_.clear();
        const auto& state = shell::appState();
        output::ui::VuzPrintSetup setup{
            std::make_unique<db::Container>(state.DB_SYS_PATH / shell::kSystemDatabase,
                                            db::OpenMode::ReadOnly),
            reportDb.empty() ? shell::reportDatabaseOf(econ()) : reportDb,
            &schema::reportSchema(),
            printedDeclaration,
            {},
            {.organisation = "Економічний факультет"},
            text::Date{2026, 3, 31},
            [this](QWidget*) {
                // Stands in for the signatures question: it counts the call and answers 0 at once,
                // so no modal dialog blocks the test.
                ++asked_;
                return 0;
            },
            [this](const std::string& title) { statuses_.push_back(title); }};
        // The callbacks capture this test object, so the window must not outlive it; each test
        // holds the window in a local unique_ptr and so destroys it on return.
        auto window = std::make_unique<output::ui::VuzPrintWindow>(
            std::move(setup), [this](const print::PrintJob& job) {
                // The job is rendered at once and its HTML kept, in place of a preview window.
                const auto result = print::renderPrint(job, print::programRepFolder());
                // A failed check returns from this callback alone: the test is marked failed, and
                // no HTML is added for that report.
                QVERIFY2(result.ok, result.error.c_str());
                previews_.push_back(result.html);
            });
        window->show();
        return window;
    }

    // The date's digits typed into its box, the period kind `kind` clicked unless -1, then OK pressed.
    static void printOn(output::ui::VuzPrintWindow& window, const char* digits, int kind = -1) {
        test::typeOver(window.dateBox(), QString::fromLatin1(digits));
        // The box shows the date with slashes, so they are removed before the comparison:
        // 31/03/2026 must give 31032026. If it does not, the helper returns before OK is pressed.
        QCOMPARE(window.dateBox()->text().remove(QLatin1Char('/')), QString::fromLatin1(digits));
        if (kind >= 0) QTest::mouseClick(window.kindGroup()->button(kind), Qt::LeftButton);
        QTest::mouseClick(window.okButton(), Qt::LeftButton);
    }

    static void selectReport(output::ui::VuzPrintWindow& window, const char* title) {
        // findText gives -1 for an unknown title. The check then leaves this helper but not the
        // calling test, which goes on with the selection it had.
        const int index = window.reportBox()->findText(QString::fromUtf8(title));
        QVERIFY(index >= 0);
        window.reportBox()->setCurrentIndex(index);
    }

    // Holds the demo installation, the damaged database and the saved PDFs, and so must live as
    // long as the whole run.
    test::TempDir dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
    int asked_ = 0;
    // HTML of the rendered reports, in print order.
    std::vector<std::string> previews_;
    std::vector<std::string> statuses_;
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
QTEST_MAIN(VuzPrintWindowTest)
#include "vuz_print_window_qtest.moc"
