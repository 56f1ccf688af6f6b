// The form prints on paper: the demo's row book with realistic amounts, printed to PDF and read back
// with pdftotext, and the pages the print's layout lays out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "app/tables/all_report_tables.h"
#include "framework/print/page_layout.h"
#include "framework/print/print_parts.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/qt_text_metrics.h"
#include "lotrix/engine/format/format_value.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/form_print_job.h"
#include "support/demo_state.h"
#include "support/pdf_text.h"

namespace pelt::reports::treasury::prints {
namespace {

constexpr std::int64_t kKpk = 2201160;

// Amounts of 9 to 12 digits (with the kopecks), the same on every run.
class Amounts {
public:
    // The unsigned state wraps at 64 bits, which is well defined, so the sequence is the same on
    // every platform. The leading digit is never zero: for 9 digits low is 100000000 and the
    // remainder is below 900000000, which gives 1000000.00 to 9999999.99.
    db::Decimal next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digits = 9 + static_cast<int>((state_ >> 33) % 4);
        std::int64_t low = 1;
        for (int i = 1; i < digits; ++i) low *= 10;
        const auto kopecks =
            low + static_cast<std::int64_t>((state_ >> 11) % static_cast<std::uint64_t>(9 * low));
        // Adding 100 and dropping the first character keeps the leading zero of the kopecks: 5
        // becomes 105 and then 05.
        return *db::Decimal::parse(std::to_string(kopecks / 100) + "." +
                                   std::to_string(100 + kopecks % 100).substr(1));
    }

private:
    std::uint64_t state_ = 20100331;
};

// The pointer refers to the layout's own string, so it is valid only while that layout lives
// unchanged.
const char* rowColumn(const TreasuryLayout& formDecl) { return formDecl.c_str_name.c_str(); }

class PrintPages : public ::testing::Test {
protected:
    // Runs once for the suite. argc, name and argv are static because QApplication keeps referring
    // to them for as long as it exists.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "treasury_print_pages_test";
        static char* argv[] = {name, nullptr};
        // An application that already exists is used as it is; app_ then stays null and the
        // teardown destroys nothing it does not own.
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
        app::registerAllReportTables();
        test::openDemoInstallation(demo_.path());
    }
    // Destroys the application while the test program is still running, rather than during static
    // destruction.
    static void TearDownTestSuite() { app_.reset(); }

    // The report rows the demo's row book gives the form, with amounts of 9 to 12 digits when asked.
    static std::vector<FormPrintRow> demoRows(const TreasuryLayout& formDecl, bool withAmounts) {
        db::Container reports(shell::reportDatabaseOf(shell::appState().DB_R_PATH), db::OpenMode::ReadOnly);
        // A new generator for each call, so two calls for the same form give the same amounts.
        Amounts amounts;
        std::vector<FormPrintRow> rows;
        for (const db::Record& r : db::Table::stored(reports, "zachto").fetch()) {
            // The form's own column in the row book holds its row number; rescaling to no decimals
            // makes the mantissa the integer itself.
            const auto nstr = r[rowColumn(formDecl)].decimal().rescaled(0).mantissa();
            // Only positive multiples of ten become rows: 10 and 120 stay, 0 and 15 are skipped.
            if (nstr <= 0 || nstr % 10 != 0) continue;
            FormPrintRow row{.cname = std::string(text::trimBlanks(r["cname"].text())),
                             .nstr = nstr,
                             .kpk = kKpk,
                             .kekv = r["kekv"].decimal().rescaled(0).mantissa(),
                             .ckpk = "Підготовка кадрів закладами вищої освіти",
                             .lbold = r["lbold"].logical()};
            // Amounts are drawn in the order of the stored records and the print fields, before
            // sorting, so each amount travels with its row.
            for (const std::string& f : formDecl.prints.fields)
                row.amounts[f] = withAmounts ? amounts.next() : db::Decimal();
            rows.push_back(std::move(row));
        }
        // The records come in table order, while the form needs its row numbers ascending. The
        // sort is not stable, so rows with equal numbers may come in either order.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.nstr < b.nstr; });
        return rows;
    }

    static framework::report::ReportIdentity identity() {
        return {.ddate = {2010, 3, 31}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1, .oderg = false};
    }

    static QString html(const TreasuryLayout& formDecl, const std::vector<FormPrintRow>& rows,
                        AmountStyle style) {
        print::PrintRequisites requisites{"Національний університет «Придніпровська академія»",
                                          "02070987",
                                          "перший квартал 2010 року",
                                          "Коваленко Олег Петрович",
                                          "Мельник Наталія Іванівна",
                                          "Ректор",
                                          "Головний бухгалтер"};
        // The layouts are read from the program's report folder, so the test prints with the same
        // files as the program.
        const auto result = print::renderPrint(formPrintJob(formDecl, rows, identity(), style, requisites),
                                               print::programRepFolder());
        // An EXPECT, because ASSERT cannot be used in a function that returns a value; after a
        // failure the HTML is still returned and later checks may fail too.
        EXPECT_TRUE(result.ok) << result.error;
        return QString::fromStdString(result.html);
    }

    // The file goes into the test's own temporary folder, so a name has to be unique only within
    // one test.
    std::vector<std::string> printedPages(const QString& printed, const char* name) {
        const QString pdf = dir_.filePath(QString::fromUtf8(name) + QStringLiteral(".pdf"));
        EXPECT_TRUE(print::saveHtmlAsPdf(printed, pdf));
        return test::pdfPages(pdf);
    }

    // The pages as the layout lays them out on a printer of 1200 dots per inch.
    static print::PageModel pageModel(const QString& printed) {
        // Only the resolution of this one-pixel image counts here: 47244 dots per metre times
        // 0.0254 is about 1200 dots per inch.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(47244);
        device.setDotsPerMeterY(47244);
        const print::QtTextMetrics metrics(device);
        return print::layOutPages(print::readPrintDocument(printed.toStdString()), metrics);
    }

    // Created anew for each test, while the application and the demo installation below are shared
    // by the whole suite.
    QTemporaryDir dir_;
    static inline std::unique_ptr<QApplication> app_;
    static inline test::TempDir demo_;
};

// Runs of blanks as one, so that an amount reads the same wherever the columns fall.
std::string squeezed(const std::string& text) {
    // Leading blanks are dropped and line breaks are kept, but one trailing blank can remain: "  1
    // 234 " becomes "1 234 ". Callers that need an exact end trim it themselves.
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    return out;
}

// Every caption of the print's bands broken only between its words.
void expectCaptionsWhole(const QString& printed, const print::PageModel& model) {
    // The model must be laid out from the same HTML, because its part numbers index this
    // document's parts, and its columns are matched to the document's by position.
    const print::PrintDocument document = print::readPrintDocument(printed.toStdString());
    for (const auto& [part, band] : model.bands) {
        const auto& columns = std::get<print::BandPart>(document.parts[part].content).columns;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string joined;
            // Lines are rejoined with one blank, so a break inside a word shows up as an extra
            // blank and the caption no longer matches.
            for (const std::string& line : band.columns[i].captionLines)
                joined += (joined.empty() ? "" : " ") + line;
            EXPECT_EQ(joined, columns[i].caption);
        }
    }
}

// A match counts only between blanks, line breaks or the ends of the text: 34.50 is not found
// inside 1234.50. After a rejected match the search goes on one character further, so a later
// whole occurrence still counts.
bool holdsWhole(const std::string& text, const std::string& amount) {
    for (auto at = text.find(amount); at != std::string::npos; at = text.find(amount, at + 1)) {
        const bool before = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
        const std::size_t end = at + amount.size();
        const bool after = end == text.size() || text[end] == ' ' || text[end] == '\n';
        if (before && after) return true;
    }
    return false;
}

TEST_F(PrintPages, EveryAmountOfARealisticReportPrintsWholeOnOneLine) {
    struct Case {
        const TreasuryLayout& formDecl;
        AmountStyle style;
        const char* layout;
    };
    for (const Case& c :
         {Case{form2Layout(), {false, 0}, "_2km_2010"}, Case{form2vLayout(), {true, 0}, "2kd_v"},
          Case{form41Layout(), {false, 0}, "_4_1km_2010"}}) {
        SCOPED_TRACE(c.layout);
        // Long amounts are asked for because short ones would fit the columns without testing
        // their width.
        const std::vector<FormPrintRow> rows = demoRows(c.formDecl, true);
        const QString printed = html(c.formDecl, rows, c.style);
        const std::vector<std::string> pages = printedPages(printed, c.layout);
        // Lays out the same HTML a second time, apart from the PDF, to look at the captions line
        // by line.
        expectCaptionsWhole(printed, pageModel(printed));
        ASSERT_FALSE(pages.empty());
        std::string text;
        // The line break keeps the last amount of a page from running into the first text of the
        // next.
        for (const std::string& page : pages) text += squeezed(page) + "\n";
        const TreasuryLayout& layout = c.formDecl;
        int missing = 0;
        for (const FormPrintRow& row : rows)
            for (const std::string& field : layout.amountFields) {
                const auto shown =
                    std::find_if(layout.columns.begin(), layout.columns.end(),
                                 [&](const TreasuryColumn& col) { return col.field == field; });
                // An amount field without a column in the form has no printed place to look for.
                if (shown == layout.columns.end()) continue;
                // The expected text goes through the format of the case's style and then the same
                // squeezing as the page text, so that only a broken, cut or wrong amount differs.
                const std::string amount = squeezed(
                    lotrix::FormatValue('F', row.amounts.at(field).toDouble(), amountFormat(c.style)));
                // The count rises only for an amount that was not found. The first five are
                // reported one by one, and the total is checked after the loop.
                if (!holdsWhole(text, std::string(text::trimBlanks(amount))) && ++missing <= 5)
                    ADD_FAILURE() << "row " << row.nstr << " " << field << " " << amount;
            }
        EXPECT_EQ(missing, 0);
    }
}

// Gives the first page that holds the text, or pages.size() when none does; callers compare with
// that size to tell a missing text.
std::size_t pageOf(const std::vector<std::string>& pages, const std::string& text) {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].find(text) != std::string::npos) return i;
    return pages.size();
}

TEST_F(PrintPages, DemoForm2PrintsDenseOnTwoOrThreePages) {
    const QString printed = html(form2Layout(), demoRows(form2Layout(), false), {});
    const std::vector<std::string> pages = printedPages(printed, "demo_form2");
    EXPECT_GE(pages.size(), 2u);
    EXPECT_LE(pages.size(), 3u);
    const print::PageModel model = pageModel(printed);
    // The layout's own page count must agree with the PDF, otherwise checks on the model would say
    // nothing about the paper.
    EXPECT_EQ(model.pages.size(), pages.size());
    std::size_t rows = 0;
    for (const auto& [part, band] : model.bands)
        for (const print::LaidRow& row : band.rows) {
            ++rows;
            // No cell may take more than two lines. The message reads the first line only on
            // failure, when the cell has at least three.
            for (const auto& cell : row.cells) EXPECT_LE(cell.size(), 2u) << cell.front();
        }
    EXPECT_EQ(rows, 66u);
}

TEST_F(PrintPages, RowsMarkedForTheSignaturePageStayWithTheSignatures) {
    // 120 rows: the demo's row book twice over, each row named after its number.
    const std::vector<FormPrintRow> book = demoRows(form2Layout(), true);
    std::vector<FormPrintRow> rows;
    // The book is reused from its start when it runs out, so it must not be empty: the remainder
    // would divide by zero.
    for (std::size_t i = 0; rows.size() < 120; ++i) {
        FormPrintRow row = book[i % book.size()];
        // Numbers run from 10 to 1200 without repeats, although the book's rows repeat.
        row.nstr = static_cast<std::int64_t>(rows.size() + 1) * 10;
        // The number in the name makes each row's text unique, so pageOf can find one particular
        // row.
        row.cname = "Рядок " + std::to_string(row.nstr) + " " + row.cname;
        rows.push_back(std::move(row));
    }
    // The last three rows, 1180 to 1200, are the ones expected beside the signatures.
    markSignatureRows(rows, 3);
    const QString printed = html(form2Layout(), rows, {});
    const std::vector<std::string> pages = printedPages(printed, "marked_rows");
    ASSERT_GE(pages.size(), 2u);
    const std::size_t signatures = pageOf(pages, "Мельник Наталія Іванівна");
    // Also fails when the name is not printed at all, since pageOf then gives pages.size().
    EXPECT_EQ(signatures, pages.size() - 1);
    for (const char* marked : {"Рядок 1180", "Рядок 1190", "Рядок 1200"})
        EXPECT_EQ(pageOf(pages, marked), signatures) << marked;
    // The last unmarked row has to be printed, but it may stand on any page.
    EXPECT_LT(pageOf(pages, "Рядок 1170"), pages.size());

    // On the layout's pages: every row once, whole within its page, and the heading over every page's rows.
    const print::PageModel model = pageModel(printed);
    std::size_t placed = 0;
    for (const print::PrintPage& page : model.pages) {
        // Reset for every page, so a row passes only if a heading came before it among the same
        // page's items.
        bool heading = false;
        for (const print::PageItem& item : page.items) {
            if (item.kind == print::PageItem::Kind::Header) heading = true;
            if (item.kind != print::PageItem::Kind::Row) continue;
            ++placed;
            EXPECT_TRUE(heading);
            // The row's bottom edge may touch the frame; the small tolerance absorbs
            // floating-point rounding.
            EXPECT_LE(item.y + item.height, model.frame.height + 1e-6);
        }
    }
    // Fails if a row is lost between pages or laid out twice.
    EXPECT_EQ(placed, rows.size());
}

TEST_F(PrintPages, EmptyReportPrintsItsTitleAndOneTableHeading) {
    const std::vector<std::string> pages = printedPages(html(form2Layout(), {}, {}), "empty");
    ASSERT_EQ(pages.size(), 1u);
    const std::string text = squeezed(pages.front());
    for (const char* line :
         {"Звіт про надходження і використання коштів загального фонду", "на 1 Квітня 2010 року",
          "КПК: 2201160", "Період: перший квартал 2010 року", "Коваленко Олег Петрович"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The first search proves that the table heading is printed even without rows; the second
    // starts one byte further on and must find no repeat.
    const auto heading = text.find("Показники");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_EQ(text.find("Показники", heading + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace pelt::reports::treasury::prints
