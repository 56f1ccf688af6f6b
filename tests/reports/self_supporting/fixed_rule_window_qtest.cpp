// The self-supporting forms reached as the menu reaches them: Forms 3, 4 and 4-n, annex 6, the headers of
// annual report No. 5 and the books of its part 5, from the registered form to its window listed, typed,
// totalled and closed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>
#include <tuple>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/self_supporting_forms.h"
#include "framework/params/ui/pre_dialog.h"
#include "reports/self_supporting/fixed_rules.h"
#include "reports/self_supporting/ui/fixed_rule_window.h"
#include "reports/self_supporting/ui/part_five_book_window.h"
#include "reports/self_supporting/ui/part_five_type_window.h"
#include "reports/self_supporting/ui/report_five_dialog.h"
#include "reports/self_supporting/ui/report_five_pages_window.h"
#include "reports/self_supporting/ui/report_five_part_window.h"
#include "reports/self_supporting/ui/research_window.h"
#include "schema/reference_books.h"
#include "shell/menu/toolbar_controller.h"
#include "statement_fixture.h"
#include "support/grid_typing.h"
#include "support/pre_dialog_typing.h"
#include "window_cells.h"

using namespace pelt;
namespace menu = pelt::shell::menu;
namespace self_supporting = pelt::reports::self_supporting;
using B = menu::ToolbarButton;

namespace {

// The organisation tree with helpers for filling it. A is the organisation whose windows are
// opened, A1 the subordinate whose rows the toolbar's summation adds, and R the parent. Tests
// declare it before Registered and the windows, so it is destroyed last and outlives everything
// that works on its databases.
struct FixedRuleTree : test::StatementTree {
    FixedRuleTree() { offeredByTheDialog(); }
    // Returns what insert() gives for the new record, which form3FromTheMenuToClosing passes on to
    // markDeleted(). The formula defaults to empty, meaning a row that is typed and not computed.
    std::int64_t bookEntry(const self_supporting::FixedRuleForm& form, std::int64_t nstr, const char* name,
                           const char* formula2 = "") {
        return tableOf("A", form.book)
            .insert(db::FieldValues{{"nstr", nstr}, {"cname", name}, {"formula2", formula2}});
    }
    // Explains a window that failed to open. The pointer refers into the stored message, so it
    // must be used before further messages are recorded.
    const char* lastMessage() { return messages->shown.empty() ? "" : messages->shown.back().text.c_str(); }
    void subordinateRow(const self_supporting::FixedRuleForm& form, std::int64_t nstr, const char* f1) {
        tableOf("A1", form.table)
            .insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(test::kStatement.ddate)}},
                                    {"kpk", test::kStatement.nkpk},
                                    {"p_adi_tp", test::kStatement.naditp},
                                    {"nstr", nstr},
                                    {"f1", *db::Decimal::parse(f1)}});
    }
};

// The registered forms over a main window, as the application sets them up.
struct Registered {
    app::MainWindow main;
    app::FormRegistry forms;
    Registered() { app::registerSelfSupportingForms(forms, main); }
    // The form opened with the values the parameter dialog hands over for the test's report.
    self_supporting::ui::FixedRuleWindow* open(const char* form) {
        // The cast gives null both when no window was opened and when another kind came back, so
        // callers check the result before using it. The caller owns the window, as no parent is
        // passed.
        return qobject_cast<self_supporting::ui::FixedRuleWindow*>(
            forms.open(form,
                       {menu::text("30/06/2011"), menu::number(test::kStatement.nkpk),
                        menu::number(test::kStatement.naditp), menu::number(1), menu::number(0),
                        menu::logical(false), menu::number(1)},
                       nullptr));
    }
};

using test::column;
using test::type;

}  // namespace

// Each private slot is a separate test that QTest finds through the meta-object and runs. Each
// builds its own tree and registry, so no data passes from one test to the next.
class FixedRuleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void form3FromTheMenuToClosing() {
        FixedRuleTree tree;
        const auto& f3 = self_supporting::form3();
        tree.bookEntry(f3, 10, "Надходження від реалізації", "s10");
        tree.bookEntry(f3, 20, "Інші надходження");
        // Row 30 is stored and then marked deleted, so its absence from the listed rows shows that
        // marked book entries are skipped.
        tree.tableOf("A", f3.book).markDeleted(tree.bookEntry(f3, 30, "Вилучений рядок"));
        tree.bookEntry(f3, 40, "Цільове фінансування");
        tree.bookEntry(f3, 70, "Чистий рух коштів", "s10+s20+s40");
        tree.bookEntry(f3, 420, "Зворотний рядок");
        // The subordinate's 5 on row 10 is what the toolbar's summation adds later. Both rows are
        // stored before the window opens.
        tree.subordinateRow(f3, 10, "5");
        tree.subordinateRow(f3, 999, "1000");  // a row the report lacks is dropped
        Registered app;

        QWidget* opened = nullptr;
        std::unique_ptr<QDialog> pre(framework::params::openPreForm(
            {menu::text("f3"), menu::text("Форма №3 - ЗВІТ ПРО РУХ ГРОШОВИХ КОШТІВ"), menu::number(0),
             menu::logical(false), menu::text("2"), menu::number(1)},
            [&](const framework::params::ReportOpening& o) {
                // Runs when the dialog is accepted, inside typeDateAndOk() below. Both captured
                // variables must therefore still be alive at that point, and `opened` stays null
                // if the dialog refuses its input.
                opened = app.forms.open(o.window, o.args, nullptr);
            },
            nullptr));
        QVERIFY(pre != nullptr);
        auto* kpk = pre->findChild<QComboBox*>("cboKpk");
        // The entries hold more than the bare number, so the programme is looked up by a partial
        // match.
        kpk->setCurrentIndex(kpk->findText(QString::number(test::kStatement.nkpk), Qt::MatchContains));
        pre->findChild<QComboBox*>("cboAdiTp")->setCurrentIndex(0);
        test::typeDateAndOk(*pre, QStringLiteral("30062011"));
        std::unique_ptr<self_supporting::ui::FixedRuleWindow> window(
            qobject_cast<self_supporting::ui::FixedRuleWindow*>(opened));
        QVERIFY2(window != nullptr,
                 tree.messages->shown.empty() ? "" : tree.messages->shown.front().text.c_str());
        QCOMPARE(window->windowTitle(), QStringLiteral("ЗВІТ ПРО РУХ ГРОШОВИХ КОШТІВ - ФОРМА №3"));
        QCOMPARE(window->form().identity().nkpk, test::kStatement.nkpk);
        window->show();
        // The toolbar acts on the activated window; the later clicks on cmdSumAll and cmdMinusAll
        // depend on this call.
        app.main.toolbars().activate(*window);
        QCOMPARE(window->cmdInsert->text(), QStringLiteral("Взять формулы"));
        QVERIFY(window->cmdGetRep->isEnabled());

        // Clicked twice to show that listing again adds no duplicates: five rows remain, in row
        // order.
        window->cmdAddList->click();
        window->cmdAddList->click();
        QCOMPARE(column(*window, 1), (QStringList{"10", "20", "40", "70", "420"}));

        // The book's formula changed after the list was taken is taken by "Взять формулы".
        db::Table& book = tree.tableOf("A", f3.book);
        // The first book record is row 10, whose formula was "s10" when the list was taken. The
        // stored report row must carry the new text after the button, not merely the book.
        book.update(book.fetch().front().recno(), {{"formula2", "s10+s20"}});
        window->cmdInsert->click();
        QCOMPARE(tree.messages->shown.back().text,
                 std::string("Формулы взяты и могут использоваться при вычислении!"));
        QCOMPARE(std::string(tree.tableOf("A", f3.table).fetch({.order = "nstr"}).front()["formula2"].text()),
                 std::string("s10+s20"));

        // Columns 2 and 3 are the current period's inflow and outflow and column 4 the previous
        // period's inflow. The typed 100 on row 10 survives the totalling even though its formula
        // now reads "s10+s20".
        type(*window, 0, 2, "100");
        type(*window, 1, 2, "20");
        type(*window, 2, 2, "7");
        type(*window, 2, 3, "30");
        type(*window, 2, 4, "11");  // the previous period is never computed
        window->cmdDoSum->click();
        // Row 70: inflows 10, 20, 40 less outflow 40 (127 - 30 = 97), its outflow the other way round
        // (30 - 127 = -97); row 420 takes row 40 crosswise.
        QCOMPARE(column(*window, 2), (QStringList{"100.00", "20.00", "7.00", "97.00", "30.00"}));
        QCOMPARE(column(*window, 3).mid(3), (QStringList{"-97.00", "7.00"}));
        QCOMPARE(column(*window, 4).mid(2, 1), (QStringList{"11.00"}));

        // The subordinate's 5 turns row 10 into 105, and row 70 is computed anew: 105 + 20 + 7 -
        // 30 = 102. Its 1000 on row 999 must not show up anywhere. The subtraction then restores
        // both rows.
        QVERIFY(app.main.toolbars().click(B::cmdSumAll));
        QCOMPARE(column(*window, 2), (QStringList{"105.00", "20.00", "7.00", "102.00", "30.00"}));
        QVERIFY(app.main.toolbars().click(B::cmdMinusAll));
        QCOMPARE(column(*window, 2), (QStringList{"100.00", "20.00", "7.00", "97.00", "30.00"}));

        QVERIFY(window->close());
        // No delete-all preceded this closing, so nothing may be carried up into the parent's
        // table.
        QVERIFY(tree.tableOf("R", f3.table).fetch().empty());
    }

    void form4TotalsEachRowAndKeepsRowsAbove300() {
        FixedRuleTree tree;
        const auto& f4 = self_supporting::form4();
        tree.bookEntry(f4, 10, "Залишок на початок року");
        tree.bookEntry(f4, 20, "Коригування");
        tree.bookEntry(f4, 50, "Скоригований залишок");
        tree.bookEntry(f4, 310, "Довідково");
        Registered app;
        std::unique_ptr<self_supporting::ui::FixedRuleWindow> window(app.open("f4"));
        QVERIFY2(window != nullptr, tree.lastMessage());
        QCOMPARE(window->windowTitle(), QStringLiteral("ЗВІТ ПРО ВЛАСНИЙ КАПІТАЛ - ФОРМА №4"));
        QCOMPARE(window->model().columnCount(), 11);
        window->show();
        window->cmdAddList->click();
        // Column 10 is each row's total. Row 10 gets 3 + 2 = 5, which replaces the 999 typed
        // there, and row 20 gets 4. Row 50 adds the two rows above it, 5 + 4 = 9, and 3 + 0 = 3 in
        // column 2. Row 310 lies above 300, so its typed 9 stays.
        type(*window, 0, 2, "3");
        type(*window, 0, 9, "2");  // withdrawn capital adds with its stored sign
        type(*window, 1, 3, "4");
        type(*window, 0, 10, "999");
        type(*window, 3, 10, "9");
        window->cmdDoSum->click();
        QCOMPARE(column(*window, 10), (QStringList{"5.00", "4.00", "9.00", "9.00"}));
        QCOMPARE(column(*window, 2).mid(2, 1), (QStringList{"3.00"}));
    }

    void annexSixFromTheSharedBookToItsTotals() {
        FixedRuleTree tree;
        // Annex 6 takes its book from the shared main database, here R's folder. The path has to
        // be set before the editor or the report is opened, since both look for the book there.
        shell::appState().PATH_MAIN_DB = tree.folders.at("R");
        db::Table& book = tree.tableOf("R", "d1s_spr");
        book.insert(db::FieldValues{{"nstr", 10}, {"cname", "Дохід"}, {"formula", "1"}});
        book.insert(db::FieldValues{{"nstr", 20}, {"cname", "Витрати"}, {"formula", "1"}});
        book.insert(
            db::FieldValues{{"nstr", 100}, {"cname", "Разом"}, {"formula", "1"}, {"formula2", "s10-s20"}});
        Registered app;
        // The editor stays open while the report is listed and totalled, so the shared book must
        // be usable from both windows at once.
        std::unique_ptr<QWidget> editor(app.forms.open("d1s_spr", {}, nullptr));
        QVERIFY2(editor != nullptr,
                 tree.messages->shown.empty() ? "" : tree.messages->shown.back().text.c_str());
        std::unique_ptr<self_supporting::ui::FixedRuleWindow> window(app.open("d1s"));
        QVERIFY2(window != nullptr, tree.lastMessage());
        QCOMPARE(window->windowTitle(), QStringLiteral("Додаток до річної фінансової звітності"));
        QCOMPARE(window->model().columnCount(), 18);
        window->show();
        window->cmdAddList->click();
        QCOMPARE(column(*window, 0), (QStringList{"Дохід", "Витрати", "Разом"}));
        // The total row follows "s10-s20" in each amount column: 50 - 20 = 30, then 8 with nothing
        // to subtract. In column 4 the difference would be -1, and the total row shows 0.00
        // instead.
        type(*window, 0, 2, "50");
        type(*window, 1, 2, "20");
        type(*window, 0, 3, "8");
        type(*window, 0, 4, "-1");
        window->cmdDoSum->click();
        QCOMPARE(column(*window, 2).mid(2), (QStringList{"30.00"}));
        QCOMPARE(column(*window, 3).mid(2), (QStringList{"8.00"}));
        QCOMPARE(column(*window, 4).mid(2), (QStringList{"0.00"}));
    }

    void form4nBothGridsFromTheMenu() {
        FixedRuleTree tree;
        Registered app;
        // Form 4-n has its own window class and takes three arguments, so Registered::open()
        // cannot be used here.
        std::unique_ptr<self_supporting::ui::ResearchWindow> window(
            qobject_cast<self_supporting::ui::ResearchWindow*>(app.forms.open(
                "d_4_n", {menu::text("30/06/2011"), menu::number(test::kStatement.nkpk), menu::number(1)},
                nullptr)));
        QVERIFY2(window != nullptr, tree.lastMessage());
        window->show();
        // The button that takes formulas from a book is disabled in this form.
        QVERIFY(!window->cmdInsert->isEnabled());
        window->cmdAddList->click();
        // One click lists both grids: ten rows of volumes and three of staff.
        QCOMPARE(window->model().rowCount(), 10);
        QCOMPARE(window->staffModel().rowCount(), 3);
        // The wrapped fund headings leave the volumes' rows in sight.
        QApplication::processEvents();
        QVERIFY(window->grid().rowHeight(0) > 0);
        QVERIFY(window->grid().viewport()->height() >= 3 * window->grid().rowHeight(0));
        // The two funds typed in columns 2 and 4 add up in column 6: 100 + 50 = 150.
        type(*window, 0, 2, "100");
        type(*window, 0, 4, "50");
        window->cmdDoSum->click();
        QCOMPARE(column(*window, 6).mid(0, 1), (QStringList{"150.00"}));
        QVERIFY(
            test::typeIntoCell(window->staffGrid(), window->staffModel().index(0, 2), QStringLiteral("12")));
        // The value is read back from the second table, which shows that typing in the staff grid
        // is stored there and not only held by the model.
        QCOMPARE(tree.tableOf("A", "form_d4n2")
                     .fetch({.order = "nstr"})
                     .front()["n1"]
                     .decimal()
                     .rescaled(0)
                     .toString(),
                 std::string("12"));
        // Answers the question asked before deleting with yes. The deletion must then empty both
        // grids, not just the one with the volumes.
        tree.messages->answers = {true};
        window->cmdDelAll->click();
        QCOMPARE(window->model().rowCount(), 0);
        QCOMPARE(window->staffModel().rowCount(), 0);
    }

    void reportFiveHeadersThroughTheirDialog() {
        FixedRuleTree tree;
        Registered app;
        std::unique_ptr<QWidget> opened(app.forms.open("g_pre", {menu::text("g_1")}, nullptr));
        auto* dialog = qobject_cast<self_supporting::ui::ReportFiveDialog*>(opened.get());
        QVERIFY2(dialog != nullptr, tree.lastMessage());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Отчет"));
        // Without its picture the delete button shows a caption.
        QCOMPARE(dialog->cmdDelete->text(), QStringLiteral("X"));
        // A date alone is not enough: creation is refused with a message until a programme is
        // chosen as well.
        dialog->txtDate->setText("31/12/2011");
        dialog->cmdCreate->click();
        QCOMPARE(std::string(tree.lastMessage()), std::string("Оберіть КПК!"));
        dialog->cboKpk->setCurrentIndex(dialog->cboKpk->findData(QString::number(test::kStatement.nkpk)));
        // The book's rows must exist before the part is listed, because cmdAddList copies them
        // into the report. Row 90 is the total row.
        tree.tableOf("A", "g_1_spr").insert(db::FieldValues{{"nstr", 10}, {"cname", "Ліцензії"}});
        tree.tableOf("A", "g_1_spr").insert(db::FieldValues{{"nstr", 90}, {"cname", "Разом"}});
        dialog->cmdCreate->click();
        QCOMPARE(dialog->lstHeaders->count(), 1);
        // The new header's part 1 opens in the main window.
        auto* part = app.main.findChild<self_supporting::ui::ReportFivePartWindow*>();
        QVERIFY2(part != nullptr, tree.lastMessage());
        QCOMPARE(part->windowTitle(), QStringLiteral("Звіт №5 частина 1"));
        part->cmdAddList->click();
        QCOMPARE(column(*part, 1), (QStringList{"10", "90"}));
        type(*part, 0, 2, "40");
        part->cmdDoSum->click();
        // Row 90 takes the sum of the rows above it, here the single 40.
        QCOMPARE(column(*part, 2), (QStringList{"40.00", "40.00"}));
        QCOMPARE(dialog->lstHeaders->item(0)->text(),
                 QStringLiteral("31/12/2011 ") + QString::number(test::kStatement.nkpk));

        std::vector<self_supporting::ReportFiveHeader> parts;
        // A second dialog over the same database, with a callback that only records the chosen
        // header. It lists the header created above, so choosing, opening and deleting can be
        // checked without opening another part window.
        self_supporting::ui::ReportFiveDialog own(
            std::make_shared<db::Container>(tree.reportDb("A")),
            [&](const self_supporting::ReportFiveHeader& header) { parts.push_back(header); });
        // With no line selected the button only shows a message and the callback is not called,
        // which is why exactly one header is recorded after the second click.
        own.cmdEdit->click();
        QCOMPARE(std::string(tree.lastMessage()),
                 std::string("Выберете пожалуйста на какую дату вы хотите просмотреть отчет!"));
        own.lstHeaders->setCurrentRow(0);
        own.cmdEdit->click();
        QCOMPARE(parts.size(), std::size_t{1});
        QCOMPARE(parts[0].kpk, test::kStatement.nkpk);
        // Deleting asks first; the queued yes lets it go ahead, and the list is refreshed to
        // empty.
        tree.messages->answers = {true};
        own.cmdDelete->click();
        QCOMPARE(own.lstHeaders->count(), 0);
    }

    void reportFivePartsThreeFourAndFive() {
        FixedRuleTree tree;
        // Stored in the book of the part's first page before the window is opened, so its list has
        // one ordinary row and the total row 90.
        for (const auto& [nstr, name] : {std::pair{10, "Капітальне будівництво"}, {90, "Разом"}})
            tree.tableOf("A", "g3_1_spr").insert(db::FieldValues{{"nstr", nstr}, {"cname", name}});
        Registered app;
        std::unique_ptr<self_supporting::ui::ReportFivePagesWindow> window(
            qobject_cast<self_supporting::ui::ReportFivePagesWindow*>(app.forms.open(
                "g_3", {menu::text("H"), menu::text("31/12/2011"), menu::number(test::kStatement.nkpk)},
                nullptr)));
        QVERIFY2(window != nullptr, tree.lastMessage());
        QCOMPARE(window->pgf->count(), 5);
        window->show();
        app.main.toolbars().activate(*window);
        // This part can be summed over subordinates, but the button for all programmes must stay
        // off. The switches reflect the window activated just before.
        QVERIFY(app.main.toolbars().switches().isEnabled(B::cmdSumAll));
        QVERIFY(!app.main.toolbars().switches().isEnabled(B::cmdSumForAllKpk));
        auto& page = window->page(0);
        page.cmdAddList->click();
        QCOMPARE(page.model->rowCount(), 2);
        // 12 left open in its editor when Ctrl+F3 totals the part: stored first, then the total row has it.
        QVERIFY(test::typeLeavingOpen(*page.grid, page.model->index(0, 2), "12"));
        QTest::keyClick(page.grid, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(page.model->data(page.model->index(1, 2)).toString(), QStringLiteral("12.00"));
        // The amount columns under the form's captions, each with its printed column number.
        const auto headers = [](self_supporting::ui::ReportFivePagesWindow& w, std::size_t p) {
            QStringList out;
            const auto& m = *w.page(p).model;
            // The header's lines, as the grid wraps them, read as one text.
            for (int c = 2; c < m.columnCount(); ++c)
                out << m.headerData(c, Qt::Horizontal)
                           .toString()
                           .replace(QLatin1Char('\n'), QLatin1Char(' '));
            return out;
        };
        QCOMPARE(headers(*window, 0), (QStringList{"За рік 3", "На кінець року 4"}));
        QCOMPARE(headers(*window, 1),
                 (QStringList{"За рік 3", "На кінец року довгостроко 4", "На кінец року поточні 5"}));

        std::unique_ptr<QWidget> fourth(app.forms.open(
            "g_4", {menu::text("H"), menu::text("31/12/2011"), menu::number(test::kStatement.nkpk)},
            nullptr));
        QVERIFY2(fourth != nullptr, tree.lastMessage());
        QCOMPARE(fourth->windowTitle(), QStringLiteral("Звіт №5 частина 4"));
        auto* four = qobject_cast<self_supporting::ui::ReportFivePagesWindow*>(fourth.get());
        QVERIFY(four != nullptr);
        QCOMPARE(headers(*four, 1), (QStringList{"Балансова вартість на кінець року 3",
                                                 "Переоцінка за рік збільшення чистої вартості реалізацій 4",
                                                 "Переоцінка за рік уцінка 5"}));

        // Part 5 has no pages and opens in the single-grid window class, with four columns in all.
        std::unique_ptr<self_supporting::ui::ReportFivePartWindow> fifth(
            qobject_cast<self_supporting::ui::ReportFivePartWindow*>(app.forms.open(
                "g5", {menu::text("H"), menu::text("31/12/2011"), menu::number(test::kStatement.nkpk)},
                nullptr)));
        QVERIFY2(fifth != nullptr, tree.lastMessage());
        QCOMPARE(fifth->windowTitle(), QStringLiteral("Звіт №5 частина 5"));
        QCOMPARE(fifth->model().columnCount(), 4);
    }

    // Types entered in their editor reach the book's list and grid, and the report copies them from it.
    void reportFivePartFiveTypesAndBookThroughTheirEditors() {
        FixedRuleTree tree;
        Registered app;
        std::unique_ptr<self_supporting::ui::PartFiveTypeWindow> types(
            qobject_cast<self_supporting::ui::PartFiveTypeWindow*>(app.forms.open("g5_tp", {}, nullptr)));
        QVERIFY2(types != nullptr, tree.lastMessage());
        QCOMPARE(types->windowTitle(), QStringLiteral("Типы формы 5 финансы, 5 части"));
        // Only a name is given, so the type is refused with a message about the code and no row is
        // added.
        types->nameBox().setText("Без коду");
        types->addType();
        QCOMPARE(tree.messages->shown.back().text, std::string("Вы не ввели код."));
        QCOMPARE(types->model().rowCount(), 0);
        // Entered out of code order and with spaces around one name. The types grid shows the
        // first one entered on top and its name trimmed, while the book's list further down must
        // be sorted by code.
        for (const auto& [code, name] :
             {std::pair{"20", "  Видатки "}, {"10", "Доходи"}, {"30", "Вилучений"}}) {
            types->codeBox().setText(code);
            types->nameBox().setText(name);
            types->addType();
        }
        QCOMPARE(types->model().rowCount(), 3);
        QCOMPARE(types->model().data(types->model().index(0, 0)).toString(), QStringLiteral("Видатки"));
        // The mark is toggled on the current row, so the third type, code 30, has to be made
        // current first.
        types->grid().setCurrentIndex(types->model().index(2, 0));
        types->toggleCurrentMark();
        QCOMPARE(types->model().rowCount(), 3);  // the marked type stays listed

        // Opened after the types were entered and one was marked, so its list is filled from that
        // final state: codes 10, 20 and 30 stand at indexes 0, 1 and 2.
        std::unique_ptr<self_supporting::ui::PartFiveBookWindow> book(
            qobject_cast<self_supporting::ui::PartFiveBookWindow*>(app.forms.open("g5_spr", {}, nullptr)));
        QVERIFY2(book != nullptr, tree.lastMessage());
        QCOMPARE(book->windowTitle(), QStringLiteral("Справочник пятой части отчета 5"));
        QCOMPARE(book->typeList().count(), 3);  // by code, the marked one included
        QCOMPARE(book->typeList().currentText(), QStringLiteral("Доходи"));
        QCOMPARE(book->typeList().itemText(2), QStringLiteral("Вилучений"));
        book->nameBox().setText("Без номера");
        book->addRow();
        QCOMPARE(tree.messages->shown.back().text, std::string("Вы не ввели номер строки."));
        QCOMPARE(book->model().rowCount(), 0);
        // Two rows of one code: the report takes the first; a marked type reaches it as none.
        for (const auto& [type, nstr, name] : {std::tuple{1, "20", " Оплата праці "},
                                               {0, "10", "Послуги"},
                                               {0, "20", "Повтор"},
                                               {2, "30", "Інше"}}) {
            book->typeList().setCurrentIndex(type);
            book->numberBox().setText(nstr);
            book->nameBox().setText(name);
            book->addRow();
        }
        QCOMPARE(book->model().rowCount(), 4);
        // The grid keeps the order of entry, and the name has lost its surrounding spaces. The
        // marked type is still shown by name on the fourth row.
        QCOMPARE(book->model().data(book->model().index(0, 0)).toString(), QStringLiteral("Видатки"));
        QCOMPARE(book->model().data(book->model().index(0, 2)).toString(), QStringLiteral("Оплата праці"));
        QCOMPARE(book->model().data(book->model().index(3, 0)).toString(), QStringLiteral("Вилучений"));

        std::unique_ptr<self_supporting::ui::ReportFivePartWindow> report(
            qobject_cast<self_supporting::ui::ReportFivePartWindow*>(app.forms.open(
                "g5", {menu::text("H"), menu::text("31/12/2011"), menu::number(test::kStatement.nkpk)},
                nullptr)));
        QVERIFY2(report != nullptr, tree.lastMessage());
        report->cmdAddList->click();
        // Four book rows become three report rows in number order: 10, then 20 as first entered,
        // then 30. "Повтор" is left out as the second row numbered 20.
        QCOMPARE(report->model().rowCount(), 3);
        const auto cell = [&](int row, int column) {
            return report->model().data(report->model().index(row, column)).toString();
        };
        QCOMPARE(cell(0, 0), QStringLiteral("Доходи"));
        QCOMPARE(cell(1, 0), QStringLiteral("Видатки"));
        QCOMPARE(cell(1, 1), QStringLiteral("Оплата праці"));
        // Row 30 arrives, but its type cell is empty because the type is marked deleted, unlike in
        // the book's own grid.
        QCOMPARE(cell(2, 0), QString());
    }

    // Forms 3 and 4 show their books' second formula alone; annex 6 each row's part and formula.
    void bookEditorsHeadTheirColumns() {
        FixedRuleTree tree;
        // Annex 6's book is looked up in the main database, so the path must point at a folder
        // that holds it before that editor is opened.
        shell::appState().PATH_MAIN_DB = tree.folders.at("R");
        Registered app;
        const QStringList statement = {"Код рядка", "Наименование", "Формула"};
        for (const auto& [name, headings] :
             {std::pair{"f3_spr", statement},
              {"f4_spr", statement},
              {"d1s_spr", QStringList{"Код рядка", "Наименование", "Частина", "Формула 2"}}}) {
            std::unique_ptr<QWidget> editor(app.forms.open(name, {}, nullptr));
            QVERIFY2(editor != nullptr, tree.lastMessage());
            // The editors are handled as plain widgets, so the grid is found by its object name
            // and read through its model. Comparing whole lists also catches an extra or a missing
            // column.
            const auto* grid = editor->findChild<QTableView*>(QStringLiteral("grid"));
            QVERIFY(grid != nullptr);
            QStringList shown;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                shown << grid->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(shown, headings);
        }
    }
};

// Supplies main() with an application object and runs the slots. The included file holds the
// meta-object code, which is needed here because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(FixedRuleWindowTest)
#include "fixed_rule_window_qtest.moc"
