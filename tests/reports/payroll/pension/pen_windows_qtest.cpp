// The pension-fund report's windows driven like a user: a type added in the type book (its refusals
// first), a head created in the chooser opened with "pen_dod", part I typed, annex rows added and
// deleted, printed through the layout of its date, and the head deleted with its annex.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <tuple>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/pension/pen_report.h"
#include "reports/payroll/pension/pen_tables.h"
#include "reports/payroll/pension/ui/pen_book_windows.h"
#include "reports/payroll/pension/ui/pen_windows.h"
#include "schema/report_schema.h"
#include "support/box_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
namespace pension = pelt::reports::payroll::pension;

namespace {

// A report database with the annex's tables and one head, of 01/01/2007.
struct OneHead {
    // Declared first so that it is destroyed last, after the container in it. Tests unpack the
    // members by position, so adding or moving one changes their bindings.
    test::TempDir dir;
    std::shared_ptr<db::Container> reports =
        std::make_shared<db::Container>(dir / "kazna.db", db::OpenMode::OpenOrCreate);
    // Creates both tables before a window opens on them. It uses reports, which therefore has to
    // be declared above it.
    db::Table heads = [this] {
        for (const db::TableDecl& t : {pension::penTable(), pension::penDodTable()})
            db::ensureTable(*reports, t);
        return db::Table(*reports, pension::penTable());
    }();
    std::string key = pension::createHead(heads, {2007, 1, 1});
};

}  // namespace

class PenWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs on one database from start to end: a type, a book row that takes it, two heads on
    // either side of the layout change, their annexes, prints and deletions. Later counts depend
    // on the earlier steps.
    void aHeadIsCreatedFilledPrintedByItsDateAndDeleted() {
        test::TempDir dir;
        auto reports = std::make_shared<db::Container>(dir / "kazna.db", db::OpenMode::OpenOrCreate);
        for (const db::TableDecl& t :
             {pension::penTable(), pension::penDodTable(), *schema::reportSchema().find("pen_tp"),
              *schema::reportSchema().find("pen_spr")})
            db::ensureTable(*reports, t);
        test::ScopedMessages messages;

        pension::ui::PenTypeWindow types(reports);
        // Both boxes are still empty, so two refusals come at once, the one about the number
        // second.
        types.addRow();
        QCOMPARE(messages->shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages->shown[1].text),
                 QStringLiteral("Вы не ввели номер группы."));
        types.txtName->setText(QStringLiteral("Звіт"));
        types.txtNumber->setText(QStringLiteral("1"));
        types.addRow();
        QCOMPARE(types.model().rowCount(), 1);
        // Opened after the type was added, so its combo box has that one entry, and the new row
        // takes it without a choice being made.
        pension::ui::PenSprWindow rows(reports);
        QCOMPARE(rows.cmbType->count(), 1);
        rows.txtNumber->setText(QStringLiteral("010"));
        rows.addRow();
        QCOMPARE(rows.model().rowCount(), 1);
        QCOMPARE(rows.model().data(rows.model().index(0, 0)).toString(), QStringLiteral("Звіт"));

        // Both vectors are declared before the chooser, whose callback refers to them, so they
        // outlive it.
        std::vector<std::unique_ptr<pension::ui::PenDodWindow>> annexes;
        std::vector<std::pair<std::string, std::string>> printed;  // layout, html
        // For each head opened, the callback builds an annex window, whose own callback renders
        // the real layout. A click on cmdRep is thus checked up to the finished html.
        pension::ui::PenPreForm chooser(
            reports, "pen_dod", [&](const std::string& frm, const std::string& key, text::Date) {
                QCOMPARE(QString::fromStdString(frm), QStringLiteral("pen_dod"));
                annexes.push_back(std::make_unique<pension::ui::PenDodWindow>(
                    reports, key,
                    [&](const std::string& layout, const std::vector<print::PrintTable>& tables) {
                        const auto page = print::renderPrint({.layout = layout, .tables = tables},
                                                             print::programRepFolder());
                        QVERIFY2(page.ok, page.error.c_str());
                        printed.emplace_back(layout, page.html);
                    }));
            });
        // No picture is installed for the delete button: it reads its text.
        QCOMPARE(chooser.cmdDel->text(), QStringLiteral("Удалить"));
        // Nothing is selected in the list yet, so the click only asks for a date.
        chooser.cmdEdit->click();
        QCOMPARE(QString::fromStdString(messages->shown.back().text),
                 QStringLiteral("Выберите, пожалуйста, на какую дату вы хотите просмотреть отчет!"));
        // cmdCreate both stores a head and opens its annex. The annexes are therefore in order of
        // creation, while the list puts the later date first: annexes[0] belongs to list item 1.
        for (const char* date : {"31/12/2006", "01/01/2007"}) {
            chooser.txtDate->setText(QString::fromLatin1(date));
            chooser.cmdCreate->click();
        }
        QCOMPARE(annexes.size(), std::size_t{2});
        QCOMPARE(chooser.lstHeads->count(), 2);
        QCOMPARE(chooser.lstHeads->item(0)->text(), QStringLiteral("01/01/2007"));

        for (auto& annex : annexes) {
            test::typeIntoBox(annex->boxes.at("zoborgst"), "1500");
            annex->cmdAdd->click();
            annex->cmdAdd->click();
            annex->cmdAdd->click();
            QCOMPARE(annex->model().rowCount(), 3);
            annex->grid().setCurrentIndex(annex->model().index(0, 0));
            // Supplies the yes for the question cmdDel asks; one of the three rows then goes.
            messages->answers = {true};
            annex->cmdDel->click();
            QCOMPARE(annex->model().rowCount(), 2);
            annex->cmdRep->click();
        }
        QCOMPARE(printed.size(), std::size_t{2});
        // The two dates are neighbouring days, yet they print through different layouts.
        QCOMPARE(QString::fromStdString(printed[0].first), QStringLiteral("dod23a"));
        QCOMPARE(QString::fromStdString(printed[1].first), QStringLiteral("dod23a2007"));
        QVERIFY(printed[0].second.find("Грудень") != std::string::npos);
        QVERIFY(printed[1].second.find("Січень") != std::string::npos);
        QVERIFY(printed[1].second.find("1500.00") != std::string::npos);
        QVERIFY(!annexes[0]->cmdSum->isEnabled());

        // Delete-all empties this head's annex only; deleting a head takes its annex with it.
        messages->answers = {true};
        annexes[0]->cmdDelAll->click();
        QCOMPARE(annexes[0]->model().rowCount(), 0);
        db::Table annex(*reports, pension::penDodTable());
        // Two rows were left under each head; those of 2006 are gone and those of 2007 stay.
        QCOMPARE(annex.count(), std::int64_t{2});
        // Row 0 is the 2007 head, the owner of the two rows still stored, so the annex count has
        // to drop to zero.
        chooser.lstHeads->setCurrentRow(0);
        messages->answers = {true};
        chooser.cmdDel->click();
        QCOMPARE(chooser.lstHeads->count(), 1);
        QCOMPARE(annex.count(), std::int64_t{0});
    }

    // A part I box left cleared or with a text that is no number says why, once the box is left, and
    // shows the stored value again.
    void aRefusedPartOneValueSaysWhyAndShowsTheStoredOne() {
        OneHead head;
        auto& [dir, reports, heads, key] = head;
        // The print callback is left empty, as this test never prints.
        pension::ui::PenDodWindow annex(reports, key, {});
        QLineEdit* box = annex.boxes.at("zoborgst");
        test::ScopedMessages messages;
        test::typeIntoBox(box, "1500");
        for (const char* typed : {"", "abc"}) {
            // Cleared in each round, so the count of 1 below is one message per refused value.
            messages->shown.clear();
            test::typeIntoBox(box, typed);
            QCOMPARE(box->text(), QStringLiteral("1500.00"));
            // The message may arrive only after the event loop has run, when the box already shows
            // 1500.00 again, hence the retrying compare.
            QTRY_COMPARE(messages->shown.size(), std::size_t{1});
            QCOMPARE(
                QString::fromStdString(messages->shown[0].text),
                QStringLiteral("Невірне значення «%1» у колонці «Сума заборгованості з виплати заработної "
                               "плати на початок звітного періоду»: введіть число")
                    .arg(QString::fromUtf8(typed)));
        }
        // Neither refused text replaced the stored amount.
        QCOMPARE(heads.fetch().at(0)["zoborgst"].decimal(), *db::Decimal::parse("1500"));
    }

    // A part I amount typed but not yet left is stored before Ctrl+F2 prints; a refused one stops the
    // print with its reason and the stored amount back.
    void ctrlF2PrintsWhatIsStillBeingTyped() {
        OneHead head;
        auto& [dir, reports, heads, key] = head;
        // Counts over all rounds, so the expected 0, 1, 2 are running totals: abc stops the print,
        // and the two valid amounts add one each.
        int prints = 0;
        pension::ui::PenDodWindow annex(
            reports, key, [&](const std::string&, const std::vector<print::PrintTable>&) { ++prints; });
        annex.show();
        // The key presses below need a window that is on screen and can take the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&annex));
        test::ScopedMessages messages;
        QLineEdit* box = annex.boxes.at("zoborgst");
        for (const auto& [typed, printed, stored] :
             {std::tuple{"abc", 0, "0"}, {"2500", 1, "2500"}, {"2500,5", 2, "2500.5"}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, typed);
            // Nothing moves the focus out of the box first, so the key itself has to see to it
            // that the typed amount is in the table before the print.
            QTest::keyClick(box, Qt::Key_F2, Qt::ControlModifier);
            QCOMPARE(prints, printed);
            // After abc the new head still has its 0; 2500,5 with a comma is stored as 2500.5.
            QCOMPARE(heads.fetch().at(0)["zoborgst"].decimal(), *db::Decimal::parse(stored));
            // The messages are not cleared between rounds, so a count that stays at 1 also shows
            // that the valid amounts add none.
            QTRY_COMPARE(messages->shown.size(), std::size_t{1});  // the refusal, said once
        }
        QVERIFY(messages->shown[0].text.starts_with("Невірне значення «abc»"));
        // Closed while the message recorder still exists: messages is declared after annex and so
        // is destroyed before it.
        annex.close();
    }
};

// Supplies main and the QApplication the windows need.
QTEST_MAIN(PenWindowsTest)
#include "pen_windows_qtest.moc"
