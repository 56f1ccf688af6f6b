/*
 * Takes prints through Qt to their end: job lines are rendered to HTML by an installed layout,
 * painted into a PDF, and the text of its pages is read back and searched. One test stops at the
 * page layout and checks captions with real font metrics instead of a PDF. The rest check the file
 * name and folder proposed for a saved print. The proposals depend on the user's settings, so the
 * fixture points the settings folder into a temporary one before each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "framework/print/check_prints.h"
#include "framework/print/page_layout.h"
#include "framework/print/pdf_name.h"
#include "framework/print/print_parts.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/qt_text_metrics.h"
#include "support/pdf_text.h"

namespace pelt::print {
namespace {

using test::pdfPages;

// The application is shared by the whole suite, while dir_ belongs to one test, because a new
// fixture object is made for each.
class PrintPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps references to argc and argv for as long as it lives, so they are
        // static and outlive this function.
        static int argc = 1;
        static char name[] = "framework_print_ui_test";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object at a time. If one exists already, app_ stays empty and
        // the teardown does nothing.
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }
    // Each test as a user of its own, whose settings nothing has written yet.
    void SetUp() override { useSettingsOf("user"); }
    // Qt looks for user settings under XDG_CONFIG_HOME on Linux, so another folder acts as another
    // user, and going back to a name finds that user's settings again.
    void useSettingsOf(const QString& user) { qputenv("XDG_CONFIG_HOME", dir_.filePath(user).toUtf8()); }

    // Renders the lines with the installed error layout. A failure is recorded with EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    static QString errHtml(const std::vector<std::string>& lines) {
        const PrintResult result =
            renderPrint(errPrintJob(lines, {"Ліцей «Світанок»", "87654321", "2026 рік", "", "", "", ""}),
                        programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return QString::fromStdString(result.html);
    }

    QTemporaryDir dir_;
    static inline std::unique_ptr<QApplication> app_;
};

TEST_F(PrintPdf, PreviewOfErrRendersCyrillicLines) {
    const QString html = errHtml({"Были найдены следующие ошибки:", "", "Ф.2 рядок 010 (1234.50 <> 1200.00)",
                                  "Баланс: актив = пасив (-5.00 <> 0.00)"});
    const QString pdf = dir_.filePath(QStringLiteral("err.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    const auto preview = createPreview(printer, html, nullptr);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Emitting the signal by hand paints the preview without showing the dialog. The printer must
    // already be set to PDF and to a file name, since the painting goes wherever it points at that
    // moment.
    emit preview->paintRequested(&printer);

    const std::vector<std::string> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& text = pages.front();
    for (const char* line : {"Были найдены следующие ошибки:", "Ф.2 рядок 010", "1234.50", "1200.00", "34.50",
                             "Ліцей «Світанок»", "87654321", "Сторінка 1 з 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(PrintPdf, LongTableRepeatsHeadingOnEveryPage) {
    std::vector<std::string> lines;
    // 150 failed rules are enough to need at least three pages.
    for (int i = 1; i <= 150; ++i)
        lines.push_back("Увязка номер " + std::to_string(i) + " (" + std::to_string(i) + ".00 <> 0.00)");
    const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(saveHtmlAsPdf(errHtml(lines), pdf));

    const std::vector<std::string> pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string& text = pages[page];
        // "Різниця" is a column caption, so finding it on a page shows that the table heading was
        // repeated there.
        EXPECT_NE(text.find("Різниця"), std::string::npos) << "page " << page + 1;
        // Page numbers count from 1 while the index counts from 0, and the total has to be the
        // final number of pages.
        EXPECT_NE(text.find("Сторінка " + std::to_string(page + 1) + " з " + std::to_string(pages.size())),
                  std::string::npos)
            << "page " << page + 1;
    }
    EXPECT_NE(pages.back().find("Увязка номер 150"), std::string::npos);
}

TEST_F(PrintPdf, CaptionsBreakOnlyBetweenWords) {
    // Narrow code columns are as wide as their caption's widest word.
    const PrintResult rs =
        renderPrint(rsPrintJob({{"[a.b.1]", "[a.b.2]", "Рядок", 2}}, {}), programRepFolder());
    ASSERT_TRUE(rs.ok) << rs.error;
    const PrintDocument document = readPrintDocument(rs.html);
    // Fonts are measured against a paint device; one pixel is enough, as nothing is drawn and the
    // resolution is what counts. 47244 dots a metre is about 1200 dots an inch (47244 × 0.0254).
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(47244);
    device.setDotsPerMeterY(47244);
    const PageModel model = layOutPages(document, QtTextMetrics(device));
    ASSERT_EQ(model.bands.size(), 1u);
    // Bands are keyed by the index of their part, which leads back to the column definitions the
    // laid captions are compared with.
    const auto& [part, band] = *model.bands.begin();
    const auto& columns = std::get<BandPart>(document.parts[part].content).columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string joined;
        for (const std::string& line : band.columns[i].captionLines)
            joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, columns[i].caption);
    }
}

// The folders on the path do not exist; saving must return false and not make them.
TEST_F(PrintPdf, UnwritablePdfIsReported) {
    EXPECT_FALSE(
        saveHtmlAsPdf(QStringLiteral("<p>x</p>"), dir_.filePath(QStringLiteral("no/such/dir/x.pdf"))));
}

// Words are joined by underscores, and "№", ":", "/" and a dash standing alone are dropped, but
// the hyphen inside "4-2" stays. The date is written year first with zeros, so 5 January 2026 ends
// the name as "2026-01-05". Without a date the name ends after the caption, and an empty caption
// gives "print.pdf".
TEST(PdfName, NamesTheFormAndItsDate) {
    struct Case {
        const char* caption;
        std::optional<text::Date> date;
        const char* name;
    };
    for (const Case& c : {Case{"Форма № 2", text::Date{2026, 9, 30}, "Форма_2_2026-09-30.pdf"},
                          Case{"Форма № 4-2", text::Date{2026, 1, 5}, "Форма_4-2_2026-01-05.pdf"},
                          Case{"Додаток 5: штат/розпис", std::nullopt, "Додаток_5_штат_розпис.pdf"},
                          Case{"про результати - Форма №9", text::Date{2026, 12, 31},
                               "про_результати_Форма_9_2026-12-31.pdf"},
                          Case{"", std::nullopt, "print.pdf"}})
        EXPECT_EQ(pdfFileName(c.caption, c.date), c.name) << c.caption;
}

TEST_F(PrintPdf, ProposesTheReportWindowsNameAndDateInTheHomeFolder) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Форма № 2 (квартальна)"));
    window.setProperty(kPrintDateProperty, QDate(2026, 9, 30));
    // The grid has no title or date of its own, so both must come from its window. It is declared
    // after the window and destroyed first, so the window does not try to delete an object on the
    // stack.
    QWidget grid(&window);
    EXPECT_EQ(proposedPdfPath(&grid), QDir::home().filePath(QStringLiteral("Форма_2_2026-09-30.pdf")));
    // A preview owned by the main window names the report window active in its area.
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    // The sub-window takes over the report and the main window owns the area, so neither is
    // deleted here.
    auto* report = new QWidget;
    report->setWindowTitle(QStringLiteral("Форма № 9 (річна)"));
    report->setProperty(kPrintDateProperty, QDate(2026, 12, 31));
    area->addSubWindow(report)->show();
    main.show();
    // The active window is set explicitly, as the proposal for the main window depends on it.
    area->setActiveSubWindow(area->subWindowList().front());
    EXPECT_EQ(proposedPdfPath(&main), QDir::home().filePath(QStringLiteral("Форма_9_2026-12-31.pdf")));
    // A window without the date property gets a name without a date.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Перевірка"));
    EXPECT_EQ(proposedPdfPath(&other), QDir::home().filePath(QStringLiteral("Перевірка.pdf")));
}

// A print saved as PDF: the next proposal, in this run or a later one, is of the folder it was saved in,
// a setting of that user's own; another user, or the folder gone, proposes the home folder.
TEST_F(PrintPdf, ProposesTheFolderTheUserSavedAPrintInLast) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Форма № 2 (квартальна)"));
    window.setProperty(kPrintDateProperty, QDate(2026, 9, 30));
    const QString saved = dir_.filePath(QStringLiteral("prints"));
    ASSERT_TRUE(QDir().mkpath(saved));
    // The preview blocks until it is closed, so the timer is set before it opens and fires inside
    // its event loop. There it does what a user would do: choose PDF and a file, print, and close.
    QTimer::singleShot(0, [saved] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // With no preview open nothing is written, and the check for first.pdf below fails.
        if (preview == nullptr) return;
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(saved + QStringLiteral("/first.pdf"));
        emit preview->paintRequested(preview->printer());
        preview->accept();
    });
    previewHtml(errHtml({"Рядок"}), &window);
    ASSERT_TRUE(QFileInfo::exists(saved + QStringLiteral("/first.pdf")));
    const QString proposed = QDir(saved).filePath(QStringLiteral("Форма_2_2026-09-30.pdf"));
    EXPECT_EQ(proposedPdfPath(&window), proposed);
    // Another user has no saved folder, so home is proposed; switching back must bring the folder
    // back. This shows that it is kept in the settings and not just in memory.
    useSettingsOf(QStringLiteral("other"));
    EXPECT_EQ(proposedPdfPath(&window), QDir::home().filePath(QStringLiteral("Форма_2_2026-09-30.pdf")));
    useSettingsOf(QStringLiteral("user"));
    EXPECT_EQ(proposedPdfPath(&window), proposed);
    // Once the folder is gone it must not be proposed, although it was the last one used.
    ASSERT_TRUE(QDir(saved).removeRecursively());
    EXPECT_EQ(proposedPdfPath(&window), QDir::home().filePath(QStringLiteral("Форма_2_2026-09-30.pdf")));
}

}  // namespace
}  // namespace pelt::print
