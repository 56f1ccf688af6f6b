#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "framework/print/check_prints.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"

namespace pelt::print {
namespace {

class PrintPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "framework_print_ui_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }

    static QString errHtml(const std::vector<std::string>& lines) {
        const PrintResult result =
            renderPrint(errPrintJob(lines, {"Ліцей «Світанок»", "87654321", "2026 рік", "", "", "", ""}),
                        programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return QString::fromStdString(result.html);
    }

    // The text of each page, as pdftotext gives it (pages end with a form feed).
    static std::vector<std::string> pdfPages(const QString& pdf) {
        const QString command = QStringLiteral("pdftotext -layout '%1' -").arg(pdf);
        std::string text;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.toLocal8Bit().constData(), "r"), pclose);
        if (!pipe) return {};
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
            text.append(buffer, n);
        std::vector<std::string> pages;
        for (std::size_t at = 0, end; (end = text.find('\f', at)) != std::string::npos; at = end + 1)
            pages.push_back(text.substr(at, end - at));
        return pages;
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
    for (int i = 1; i <= 150; ++i)
        lines.push_back("Увязка номер " + std::to_string(i) + " (" + std::to_string(i) + ".00 <> 0.00)");
    const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(saveHtmlAsPdf(errHtml(lines), pdf));

    const std::vector<std::string> pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string& text = pages[page];
        EXPECT_NE(text.find("Різниця"), std::string::npos) << "page " << page + 1;
        EXPECT_NE(text.find("Сторінка " + std::to_string(page + 1) + " з " + std::to_string(pages.size())),
                  std::string::npos)
            << "page " << page + 1;
    }
    EXPECT_NE(pages.back().find("Увязка номер 150"), std::string::npos);
}

TEST_F(PrintPdf, UnwritablePdfIsReported) {
    EXPECT_FALSE(
        saveHtmlAsPdf(QStringLiteral("<p>x</p>"), dir_.filePath(QStringLiteral("no/such/dir/x.pdf"))));
}

}  // namespace
}  // namespace pelt::print
