// The accident-insurance report reached through the registry as the pad's bar reaches it: created,
// typed, imported from the accounting product's tables, totalled, closed and opened again with its values.
#include <sqlite3.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <sstream>

#include "app/form_registry.h"
#include "app/fund_forms.h"
#include "app/main_window.h"
#include "app/tables/all_report_tables.h"
#include "framework/imports/payroll_files.h"
#include "framework/print/ui/print_document.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/record_set/ui/record_set_windows.h"
#include "framework/record_set/ui/settings_window.h"
#include "platform/db/container.h"
#include "platform/text/ini_file.h"
#include "shell/core/data_folders.h"
#include "support/box_typing.h"
#include "support/demo_state.h"
#include "support/pdf_text.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::record_set::RecordSetWindows;

namespace {

dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

constexpr auto type = test::typeIntoBox;

dbf::Value num(const char* t) { return *db::Decimal::parse(t); }

// A box's place in the part window's scrolled page.
QRect placeOf(const QWidget& box, const QWidget& page) {
    return {box.mapTo(&page, QPoint(0, 0)), box.size()};
}

// The nearest label reading `text` above `box` on the page.
const QLabel* headingAbove(const QWidget& box, const QWidget& page, const QString& text) {
    const QLabel* nearest = nullptr;
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == text && placeOf(*label, page).bottom() < placeOf(box, page).top() &&
            (nearest == nullptr || placeOf(*label, page).top() > placeOf(*nearest, page).top()))
            nearest = label;
    return nearest;
}

// Presses `button`; the print preview it opens is saved as `pdf` and closed. The text of the PDF's pages.
std::vector<std::string> printedPages(QAbstractButton& button, const QString& pdf) {
    QTimer::singleShot(0, [pdf] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) return;
        QPrinter& printer = *preview->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit preview->paintRequested(&printer);
        preview->reject();
    });
    button.click();
    return test::pdfPages(pdf);
}

// The `count` lines of `pages` from the one that begins with `start`, blanks squeezed; fewer when the
// pages end first, none when no line begins so.
std::vector<std::string> printedLines(const std::vector<std::string>& pages, const std::string& start,
                                      std::size_t count = 1) {
    std::vector<std::string> found;
    for (const std::string& page : pages) {
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line) && found.size() < count;) {
            std::istringstream words(line);
            std::string squeezed;
            for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
            if (!found.empty() || squeezed.starts_with(start)) found.push_back(squeezed);
        }
    }
    return found;
}

struct BoxLine {
    std::vector<const char*> boxes;     // left to right on one line
    std::vector<const char*> headings;  // the column heading above each
};

// A demo installation whose vuz.ini names the payroll tables of `vorlen`, and the fund forms registered
// over a shown main window.
struct Registered {
    test::TempDir dir;
    std::filesystem::path vorlen = dir / "vorlen";
    std::unique_ptr<app::MainWindow> main;
    app::FormRegistry forms;

    Registered() {
        // A print saved as PDF remembers its folder in settings of this test's own.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        std::filesystem::create_directories(vorlen);
        framework::imports::writePayrollPaths(shell::appState().lcfileini, vorlen);
        main = std::make_unique<app::MainWindow>();
        main->show();
        app::registerFundForms(forms, *main);
    }
    // The window sets a test opened are closed with it, as a user closes them: each set goes with its
    // last window.
    ~Registered() {
        const test::ScopedMessages closing;  // a question on closing is answered no
        QList<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main.get()) opened.append(w);
        for (const QPointer<QWidget>& w : opened)
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
    }
    void write(const char* alias, const std::vector<framework::imports::PayrollRecord>& rows) const {
        framework::imports::writePayrollTable(framework::imports::payrollFile(vorlen, alias), alias, rows);
    }
    RecordSetWindows* open(const char* form) { return RecordSetWindows::of(forms.open(form, {}, nullptr)); }
    // The first part of a report of the first quarter of 2026, created in the window set of `form`.
    framework::record_set::PartWindow* created(const char* form) {
        RecordSetWindows* set = open(form);
        if (set == nullptr) return nullptr;
        set->txtDate->setText("2026");
        set->cmdCreate->click();
        return set->part(0);
    }
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<BoxLine>)

class FundFormsTest : public QObject {
    Q_OBJECT

private slots:
    void straxFromTheRegistryToReopening() {
        Registered r;
        r.write("balans", {{{{"ndoc", num("99993")},
                             {"data", day(2026, 2, 3)},
                             {"datareg", day(2026, 2, 1)},
                             {"kol", num("4000")},
                             {"summe", num("40")}}}});
        r.write("snu", {{{{"p12", num("0.8")}}}});
        for (const char* alias : {"ostatok", "oper", "sotd", "nak"}) r.write(alias, {});
        test::ScopedMessages messages;
        auto& forms = r.forms;
        QVERIFY(forms.isRegistered("strax"));
        RecordSetWindows* set = r.open("strax");
        QVERIFY(set != nullptr);
        QCOMPARE(set->szpCV->value(), 1);
        QCOMPARE(set->lstRepList->count(), 0);

        set->txtDate->setText("2026");
        set->cmdCreate->click();
        QCOMPARE(set->lstRepList->count(), 1);
        QCOMPARE(set->lstRepList->item(0)->text(), QString("01/01/2026"));
        auto* part1 = set->part(0);
        QVERIFY(part1->isVisible());
        // Saved as PDF, a print of the part is named with the report's date.
        QVERIFY2(print::proposedPdfPath(part1).endsWith(QStringLiteral("_2026-01-01.pdf")),
                 qPrintable(print::proposedPdfPath(part1)));
        type(part1->box("sum1"), "1000");
        type(part1->box("codnalog"), "77-15");
        type(part1->box("rad3_1"), "abc");  // refused with a message, nothing written
        QCOMPARE(messages->shown.back().text, std::string("Невірне значення: abc"));
        QCOMPARE(part1->box("rad3_1")->text(), QString("0.00"));

        part1->cmdImport->click();
        auto* settings = set->settingsWindow();
        QVERIFY(settings->isVisible());
        QTest::keyClick(settings->box("tBs"), Qt::Key_Escape);  // Esc only hides the window
        QVERIFY(!settings->isVisible());
        QCOMPARE(part1->box("sum2")->text(), QString("0.00"));
        part1->cmdImport->click();
        QVERIFY(settings->isVisible());
        settings->box("ndoc2")->setText("7,y");
        settings->cmdClose->click();  // a bad list item: the window stays, nothing imported
        QVERIFY(settings->isVisible());
        QCOMPARE(part1->box("sum2")->text(), QString("0.00"));
        settings->box("ndoc2")->setText("7");
        settings->cmdClose->click();
        QVERIFY(!settings->isVisible());
        QCOMPARE(part1->box("sum2")->text(), QString("4000.00"));
        QCOMPARE(part1->box("p12")->text(), QString("0.80"));
        // February's 4000 paid, its 40 accrued and the rate: three cells, as the import ends by saying.
        QCOMPARE(messages->shown.back().text, std::string("Імпорт завершено: заповнено клітинок: 3."));
        // The part comes back in front after the import, not the list window.
        QVERIFY(r.main->mdiArea()->activeSubWindow() != nullptr);
        QCOMPARE(r.main->mdiArea()->activeSubWindow()->widget(), static_cast<QWidget*>(part1));
        QCOMPARE(text::ReadFileIni(shell::appState().lcfileini, "strax", "ndoc2"),
                 std::optional<std::string>("7"));

        part1->cmdSum->click();
        QCOMPARE(part1->box("sum_all_1")->text(), QString("5000.00"));
        QCOMPARE(part1->box("rad3")->text(), QString("40.00"));
        QCOMPARE(part1->box("rad29")->text(), QString("40.00"));

        QPointer<RecordSetWindows> ended = set;
        set->listWindow()->close();
        QTRY_VERIFY(ended.isNull());

        set = r.open("strax");
        QCOMPARE(set->lstRepList->count(), 1);
        set->lstRepList->setCurrentRow(0);
        set->cmdEdit->click();
        part1 = set->part(0);
        QCOMPARE(part1->box("sum1")->text(), QString("1000.00"));
        QCOMPARE(part1->box("codnalog")->text(), QString("77-15"));
        QCOMPARE(part1->box("vsum_all_1")->text(), QString("5000.00"));
        QCOMPARE(set->settingsWindow()->box("ndoc2")->text(), QString("7"));
        set->listWindow()->close();
    }

    // Part 1 of a fund report lays its boxes out in the rows and columns its captions name, each box
    // under the heading of its column, and every box within the window's width at the opening size.
    void partOneLaysItsBoxesOutInRowsAndColumns_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<std::vector<BoxLine>>("lines");
        QTest::newRow("straxx")
            << QStringLiteral("straxx")
            << std::vector<BoxLine>{
                   {{"rsum1", "rsum13", "ssum1"}, {"1,6%", "2,2%", "для застрахованих осіб"}},
                   {{"rsum12", "rsum24", "ssum12"}, {"1,6%", "2,2%", "для застрахованих осіб"}},
                   {{"tsum9", "tsum19", "tsum10"}, {"1,6%", "2,2%", "для застрахованих осіб"}},
                   {{"rtd4", "rtd5", "rtd6", "srtd2"}, {"рядок 1", "рядок 2", "рядок 3", "рядок 4"}},
                   {{"rn2", "sn2", "mon2"}, {"Роботодавці", "Застраховані особи", "місяць"}},
                   {{"tsum13", "tsum14"}, {"Роботодавці", "Застраховані особи"}}};
        QTest::newRow("strax") << QStringLiteral("strax")
                               << std::vector<BoxLine>{{{"sum4", "sum5", "sum6", "sum_all_2"},
                                                        {"1-й місяць", "2-й місяць", "3-й місяць", "Разом"}},
                                                       {{"vsum1", "vsum2", "vsum3", "vsum_all_1"},
                                                        {"1-й місяць", "2-й місяць", "3-й місяць", "Разом"}}};
    }
    void partOneLaysItsBoxesOutInRowsAndColumns() {
        QFETCH(QString, form);
        QFETCH(std::vector<BoxLine>, lines);
        Registered r;
        test::ScopedMessages messages;
        auto* part = r.created(form.toUtf8().constData());
        QVERIFY(part != nullptr && part->isVisible());
        const QWidget& page = *part->findChild<QScrollArea*>()->widget();
        const QWidget& shown = *part->findChild<QScrollArea*>()->viewport();
        for (const BoxLine& line : lines) {
            for (std::size_t i = 0; i < line.boxes.size(); ++i) {
                const QWidget* box = part->box(line.boxes[i]);
                QVERIFY2(box != nullptr, line.boxes[i]);
                const QRect at = placeOf(*box, page);
                if (i > 0) {
                    const QRect before = placeOf(*part->box(line.boxes[i - 1]), page);
                    QVERIFY2(at.top() == before.top() && at.left() > before.right(), line.boxes[i]);
                }
                const QLabel* heading = headingAbove(*box, page, QString::fromUtf8(line.headings[i]));
                QVERIFY2(heading != nullptr, line.headings[i]);
                const int middle = placeOf(*heading, page).center().x();
                QVERIFY2(middle >= at.left() && middle <= at.right(), line.boxes[i]);
            }
        }
        for (const QLineEdit* box : part->findChildren<QLineEdit*>()) {
            const QRect at(box->mapTo(&shown, QPoint(0, 0)), box->size());
            QVERIFY2(at.left() >= 0 && at.right() < shown.width(), qPrintable(box->objectName()));
        }
    }

    // The print keeps every amount of the quarter columns on one line, however narrow the columns, and
    // the columns' captions in whole words.
    void straxxPrintKeepsItsAmountsAndCaptionsWhole() {
        Registered r;
        test::ScopedMessages messages;
        auto* part = r.created("straxx");
        QVERIFY(part != nullptr);
        for (auto [box, typed] : {std::pair{"rsum1", "120000"}, {"rsum13", "2000"}, {"ssum1", "1500"}})
            type(part->box(box), typed);
        // Wide amounts in the other quarters narrow the rate columns: "2,2%" still stays whole.
        for (const char* box :
             {"rsum4", "rsum16", "ssum4", "rsum7", "rsum19", "ssum7", "rsum10", "rsum22", "ssum10"})
            type(part->box(box), "123456.78");
        const auto pages =
            printedPages(*part->cmdRep, QString::fromStdString((r.dir / "straxx.pdf").string()));
        const std::string insured = "застрахованих ";
        const std::string persons = "осіб ";
        QCOMPARE(
            printedLines(pages, "1. Загальна сума", 6),
            (std::vector<std::string>{
                "1. Загальна сума виплат, на які нараховуються страхові внески (грн.)",
                "І квартал (за місяцями) ІI квартал (за місяцями) ІII квартал (за місяцями) ІV квартал (за "
                "місяцями) Всього з початку року",
                "1,6% 2,2% для 1,6% 2,2% для 1,6% 2,2% для 1,6% 2,2% для 1,6% 2,2% для",
                insured + insured + insured + insured + "застрахованих",
                persons + persons + persons + persons + "осіб",
                "1-й місяць 120000.00 2000.00 1500.00 123456.78 123456.78 123456.78 123456.78 123456.78 "
                "123456.78 123456.78 123456.78 123456.78 0.00 0.00 0.00",
            }));
        QCOMPARE(
            printedLines(pages, "Показники"),
            std::vector<std::string>{"Показники № рядка Сума всього Роботодавці Застраховані особи Місяць"});
    }

    void straxxTellsTheRowTwentyOneMismatchAndStoresTheTotals() {
        Registered r;
        test::ScopedMessages messages;
        RecordSetWindows* set = r.open("straxx");
        QVERIFY(set != nullptr);
        set->txtDate->setText("2026");
        set->szpCV->setValue(3);
        set->cmdCreate->click();
        QCOMPARE(set->lstRepList->item(0)->text(), QString("01/07/2026"));
        auto* part2 = set->part(1);
        set->part(0)->cmdNext->click();
        QVERIFY(part2->isVisible());
        QTest::keyClick(part2->box("rad3"), Qt::Key_Escape);  // Esc acts as "Закрыть"
        QVERIFY(!part2->isVisible());
        set->part(0)->cmdNext->click();
        QVERIFY(!set->part(0)->isVisible());
        type(set->part(0)->box("rad1"), "70");
        type(part2->box("rad13_1"), "30");
        part2->cmdSum->click();
        QCOMPARE(messages->shown.back().text,
                 std::string("Строка 21 и сумма строк 22+23+24+25+26 - не равны"));
        QCOMPARE(part2->box("rad13")->text(), QString("100.00"));
        {
            // A locked report database refuses the typed cell: told once, the text stays to be written later.
            db::Container other(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
            QCOMPARE(sqlite3_exec(other.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            type(part2->box("rad19"), "5");
            QVERIFY(messages->shown.back().text.starts_with("Звіт не записано"));
            QCOMPARE(part2->box("rad19")->text(), QString("5"));
            sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        part2->box("rad19")->setFocus();
        QTest::keyClick(part2->box("rad19"), Qt::Key_Return);
        part2->cmdSum->click();
        QCOMPARE(part2->box("rad19")->text(), QString("5.00"));
        QCOMPARE(part2->box("rad20")->text(), QString("-5.00"));
        QVERIFY(!r.forms.isRegistered("strrax_new"));
        set->listWindow()->close();
    }

    void strraxThroughTheRegistryImportsAndAddsThePreviousQuarterOnce() {
        Registered r;
        namespace imports = framework::imports;
        const auto paid = [&](dbf::Value data, const char* ndoc, const char* summe) {
            return imports::PayrollRecord{{{"ndoc", num(ndoc)},
                                           {"data", data},
                                           {"datareg", data},
                                           {"bsdeb", std::string("651")},
                                           {"ssdeb", std::string("01")},
                                           {"bskre", std::string("311")},
                                           {"sskre", std::string("01")},
                                           {"summe", num(summe)}}};
        };
        r.write("balans", {paid(day(2026, 4, 3), "12", "100"), paid(day(2026, 4, 9), "15", "50"),
                           paid(day(2026, 5, 4), "20", "70")});
        r.write("oper", {{{{"op", num("7")}, {"bsdeb", std::string("651")}, {"bskre", std::string("311")}}}});
        for (const char* alias : {"snu", "promzar", "stabn", "sotd", "nak", "bacnak", "backup", "ostatok"})
            r.write(alias, {});
        test::ScopedMessages messages;
        RecordSetWindows* set = r.open("strrax");
        QVERIFY(set != nullptr);
        QVERIFY(r.forms.open("strrax", {}, nullptr) == nullptr);  // the payment table is held by the open set
        set->txtDate->setText("2026");
        set->cmdCreate->click();
        auto* part3 = set->part(2);
        set->part(0)->pages.at(2)->click();
        QVERIFY(part3->isVisible());
        QVERIFY(!part3->pages.at(2)->isEnabled());
        type(part3->box("iv_41"), "10");
        set->szpCV->setValue(2);
        set->cmdCreate->click();
        type(set->part(0)->box("n1fot5"), "100");
        set->part(0)->cmdImport->click();
        auto* settings = set->settingsWindow();
        QVERIFY(settings->box("n4")->isVisible());
        QVERIFY(!settings->box("n5")->isVisible());  // n5 to n8 keep their entries unseen
        settings->box("tBs")->setText("651");
        settings->box("tSs")->setText("01");
        settings->box("ndoc2")->setText("7");
        settings->cmdClose->click();
        QVERIFY(!settings->isVisible());
        auto* grid = set->part(1)->findChild<QTableView*>("Vqgrid2");
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QString("Квітень№12№15"));
        QCOMPARE(set->part(1)->box("a15")->text(), QString("220.00"));
        type(part3->box("iv_41"), "3");
        for (int press = 0; press < 2; ++press) {
            set->part(0)->cmdSum->click();
            QCOMPARE(part3->box("iv_41")->text(), QString("13.00"));  // the first quarter's 10 added once
        }
        QCOMPARE(set->part(0)->box("kvafot5")->text(), QString("100.00"));
        set->part(0)->cmdMinus->click();
        QCOMPARE(part3->box("iv_41")->text(), QString("3.00"));
        QCOMPARE(set->part(1)->box("a15")->text(), QString("220.00"));
        QVERIFY(!set->part(0)->box("n1vn25")->isVisible());  // UTOG 0: the 0,25 % row is not shown
        set->listWindow()->close();
    }
};

QTEST_MAIN(FundFormsTest)
#include "fund_forms_qtest.moc"
