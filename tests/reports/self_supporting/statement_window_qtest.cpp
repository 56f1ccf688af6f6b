// Form 2 driven like a user over an organisation tree on disk: opened from the parameter dialog, its
// lines taken from the row book, amounts typed, totalled with its profit and loss pair, imported from
// the accounting product's postings, the subordinates' reports added, closed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>

#include "../balance/accounting_fixture.h"
#include "framework/params/ui/pre_dialog.h"
#include "reports/payroll/pay_report.h"
#include "reports/self_supporting/row_types.h"
#include "reports/self_supporting/ui/row_type_window.h"
#include "reports/self_supporting/ui/small_balance_window.h"
#include "reports/self_supporting/ui/statement_window.h"
#include "schema/reference_books.h"
#include "shell/menu/toolbar_controller.h"
#include "statement_fixture.h"
#include "support/grid_typing.h"
#include "window_cells.h"

using namespace pelt;
namespace menu = pelt::shell::menu;
namespace self_supporting = pelt::reports::self_supporting;
using B = menu::ToolbarButton;

namespace {

// Model columns of form 2's two amounts: the reporting period and the same period a year before.
// Column 2 holds the row code.
constexpr int kNow = 3;
constexpr int kPrevious = 4;

// Organisation A with a four-line row book, a subordinate A1 holding one amount, and two sets of
// accounting postings named in an ini file. Both AccountingFiles are built from dir, which belongs
// to the base class and therefore exists before them.
struct Form2Tree : test::StatementTree {
    Form2Tree() : files(dir), previous(dir) {
        offeredByTheDialog();
        book("A", self_supporting::form2(), 10, "(701/01:361/01)", "Дохід");
        book("A", self_supporting::form2(), 40, "", "Собівартість");
        book("A", self_supporting::form2(), 50, "s10-s40", "Валовий прибуток");
        book("A", self_supporting::form2(), 55, "s50", "Валовий збиток");
        row("A1", self_supporting::form2(), 40, "5", "0");
        // Both sets use the file name balans.dbf, so the older one needs its own folder, set and
        // created before its postings are written.
        previous.folder = dir / "old";
        std::filesystem::create_directories(previous.folder);
        files.postings({{test::day(2011, 5, 1), "701", "01", "361", "01", "30"}});
        previous.postings({{test::day(2010, 5, 1), "701", "01", "361", "01", "90"}});
        // The stream is a temporary, so the ini file is closed and complete when this statement
        // ends, before a window can read it.
        shell::appState().lcfileini = dir / "vuz.ini";
        std::ofstream(shell::appState().lcfileini)
            << "[VORLEN]\nVORLEN_PATH_TO_BALANS=" << (files.folder / "balans.dbf").string()
            << "\nVORLEN_PATH_TO_OLDBAL=" << (previous.folder / "balans.dbf").string() << "\n";
    }
    test::AccountingFiles files, previous;
};

template <class T>
T* child(QWidget& parent, const char* name) {
    // A missing child ends the run with its name, where a null pointer would crash at the first
    // use without saying which widget was absent.
    auto* found = parent.findChild<T*>(name);
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

using test::column;
using test::type;

}  // namespace

class StatementWindowTest : public QObject {
    Q_OBJECT

private slots:
    void form2FromTheDialogToClosing() {
        Form2Tree tree;
        menu::ToolbarController bars;
        // Declared before the dialog because the dialog's callback fills it by reference.
        // Destruction runs backwards: the dialog goes first, then the window, then the toolbars it
        // was given, and the tree last.
        std::unique_ptr<self_supporting::ui::StatementWindow> window;
        std::unique_ptr<QDialog> dialog(framework::params::openPreForm(
            {menu::text("2_f"), menu::text("Форма №2 - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ"), menu::number(0),
             menu::logical(false), menu::text("2"), menu::number(1)},
            [&](const framework::params::ReportOpening& o) {
                const auto id = reports::payroll::payIdentity(o.args);
                // QVERIFY returns from the lambda only, not from the test, so a failure here
                // leaves window null and the check after the click on cmdOk has to stop the test.
                QVERIFY(id.has_value());
                window = std::make_unique<self_supporting::ui::StatementWindow>(
                    std::make_unique<self_supporting::StatementReport>(
                        self_supporting::form2(), *id, framework::report::currentEnv(shell::appState()),
                        framework::report::currentPlaces(shell::appState())),
                    self_supporting::ui::StatementPrint{});
                window->setToolbars(&bars);
                window->show();
                bars.activate(*window);
            },
            nullptr));
        QVERIFY(dialog != nullptr);
        auto* kpk = child<QComboBox>(*dialog, "cboKpk");
        // The payer is looked up by its number anywhere in the item's text, so the test does not
        // depend on how the rest of the item is worded.
        kpk->setCurrentIndex(kpk->findText(QString::number(test::kStatement.nkpk), Qt::MatchContains));
        child<QComboBox>(*dialog, "cboAdiTp")->setCurrentIndex(0);
        child<QLineEdit>(*dialog, "txtDate")->setText("30/06/2011");
        child<QPushButton>(*dialog, "cmdOk")->click();
        // When no window opened, the failure shows the first message the program gave, if there
        // was one.
        QVERIFY2(window != nullptr,
                 tree.messages->shown.empty() ? "" : tree.messages->shown.front().text.c_str());
        QCOMPARE(window->form().identity().naditp, test::kStatement.naditp);

        window->cmdAddList->click();
        QCOMPARE(column(*window, 2), (QStringList{"10", "40", "50", "55"}));
        QVERIFY(window->cmdImport->isVisible());
        window->cmdImport->click();
        // The posting of 1 May 2011 gives 30 for the reporting period and that of 1 May 2010 gives
        // 90 for the previous one. Only the first line is compared, as it alone has an account
        // pair.
        QCOMPARE(column(*window, kNow).mid(0, 1), (QStringList{"30.00"}));
        QCOMPARE(column(*window, kPrevious).mid(0, 1), (QStringList{"90.00"}));
        type(*window, 1, kNow, "100");
        type(*window, 1, kPrevious, "40");
        window->cmdDoSum->click();
        QCOMPARE(column(*window, kNow), (QStringList{"30.00", "100.00", "0.00", "70.00"}));
        QCOMPARE(column(*window, kPrevious), (QStringList{"90.00", "40.00", "50.00", "0.00"}));

        QVERIFY(bars.click(B::cmdSumAll));
        QCOMPARE(column(*window, kNow).mid(0, 2), (QStringList{"30.00", "105.00"}));
        QVERIFY(bars.switches().isEnabled(B::cmdMinusAll));

        // Closing carries nothing up.
        QVERIFY(window->close());
        QVERIFY(tree.amounts("R", self_supporting::form2()).empty());
        QVERIFY(tree.messages->shown.empty());
    }

    // Takes form 1-m from an empty window to the file it sends. The book mixes a heading, an entry
    // whose formula names no row, a plain entry and a total, so that listing, typing, totalling
    // and sending each meet the kind of row they treat differently.
    void form1mListedTotalledAndSent() {
        test::StatementTree tree;
        db::Table groups = db::Table::stored(tree.tableOf("A", "m_1").container(), "bal_type");
        groups.insert(db::FieldValues{{"pkey", "_GROUPA"}, {"a_p", 0}, {"ctype", "Необоротні активи"}});
        db::Table& book = tree.tableOf("A", "m_1_spr");
        const auto entry = [&](std::int64_t nstr, const char* name, const char* formula, bool heading) {
            book.insert(db::FieldValues{{"p_bal_type", "_GROUPA"},
                                        {"nstr", nstr},
                                        {"cname", name},
                                        {"is_group", heading},
                                        {"p_adi_tp", test::kStatement.naditp},
                                        {"formula", formula}});
        };
        entry(5, "Розділ I", "", true);
        entry(10, "Основні засоби", "+DEB", false);
        entry(20, "Запаси", "", false);
        entry(30, "Усього", "s10+s20", false);
        menu::ToolbarController bars;
        // Declared before the window, whose sendFolder callback refers to it.
        const test::TempDir sent;
        self_supporting::ui::SmallBalanceWindow window(
            std::make_unique<self_supporting::SmallBalanceReport>(
                test::kStatement, framework::report::currentEnv(shell::appState()),
                framework::report::currentPlaces(shell::appState())),
            {.sendFolder = [&] { return sent.path().string() + "/"; }, .codeSet = 77});
        window.setToolbars(&bars);
        window.show();
        bars.activate(window);

        // The answers are used in turn. The first click is refused and leaves the grid empty, the
        // second is accepted and brings in all four book entries, the heading included.
        tree.messages->answers = {false, true};
        window.cmdAddList->click();
        QCOMPARE(window.model().rowCount(), 0);
        window.cmdAddList->click();
        QCOMPARE(window.model().rowCount(), 4);
        QCOMPARE(tree.messages->shown.back().text, std::string("Вставить данные из справочника?"));
        // Each row shows its entry's side, group and name before the row code and both amounts.
        QStringList shown;
        for (int c = 0; c < 4; ++c) shown << window.model().data(window.model().index(1, c)).toString();
        QCOMPARE(shown, (QStringList{"Актив", "Необоротні активи", "Основні засоби", "10"}));
        // One column further right than in form 2, because side, group and name stand before the
        // row code.
        constexpr int kBeg = 4, kEnd = 5;
        QVERIFY(!test::typeIntoCell(window.grid(), window.model().index(0, kBeg), "9"));  // a heading
        // The two amounts go into different rows and different columns, so the total 100.00 and
        // 7.00 shows that s10+s20 is worked out for each column by itself.
        QVERIFY(test::typeIntoCell(window.grid(), window.model().index(1, kBeg), "100"));
        QVERIFY(test::typeIntoCell(window.grid(), window.model().index(2, kEnd), "7"));
        window.cmdDoSum->click();
        QCOMPARE(window.model().data(window.model().index(3, kBeg)).toString(), QString("100.00"));
        QCOMPARE(window.model().data(window.model().index(3, kEnd)).toString(), QString("7.00"));

        QVERIFY(bars.click(B::cmdSendToK));
        const std::filesystem::path file = sent / "F111277.dbf";
        QVERIFY(std::filesystem::exists(file));
        std::ifstream in(file, std::ios::binary);
        // A DBF header keeps its record count in bytes 4 to 7, lowest byte first, so byte 4 alone
        // is enough for a count this small. Four rows in the grid give three records.
        std::string header(8, '\0');
        in.read(header.data(), 8);
        QCOMPARE(static_cast<int>(header[4]), 3);  // the heading is left out
    }

    void rowTypesAddedTrimmedAndMarked() {
        test::StatementTree tree;
        // The window works on A's report database, the one the checks below read through the tree,
        // so they see what was stored and not just what the grid shows.
        self_supporting::ui::RowTypeWindow window(std::make_shared<db::Container>(tree.reportDb("A")));
        window.show();
        // A name of blanks is empty once trimmed, so it is refused with a message and no row is
        // added.
        window.txtName->setText("   ");
        window.cmdAdd->click();
        QCOMPARE(window.model().rowCount(), 0);
        QCOMPARE(tree.messages->shown.back().text, std::string(self_supporting::kNoTypeName));
        window.txtName->setText("  Доходи ");
        window.cmdAdd->click();
        QCOMPARE(window.model().rowCount(), 1);
        QCOMPARE(window.model().data(window.model().index(0, 0)).toString(), QString("Доходи"));
        // Deleting works on the grid's current row, so one has to be chosen first.
        window.grid->setCurrentIndex(window.model().index(0, 0));
        // The button switches the deletion mark. After the first click the grid still lists the
        // row but fetch passes over it, and after the second fetch returns it again.
        window.cmdDel->click();
        QCOMPARE(window.model().rowCount(), 1);  // marked, still listed
        QVERIFY(tree.tableOf("A", "f_2_tp").fetch().empty());
        window.cmdDel->click();
        QCOMPARE(tree.tableOf("A", "f_2_tp").fetch().size(), std::size_t{1});
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StatementWindowTest)
#include "statement_window_qtest.moc"
