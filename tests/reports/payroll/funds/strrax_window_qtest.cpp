// The temporary-disability window set on screen: the empty report header shown beside the list, part 1's
// button that leads to it, and the withheld block's two layouts chosen by UTOG, both bound to the same
// fields, with the input limits of their boxes.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "framework/record_set/ui/part_window.h"
#include "framework/record_set/ui/record_set_windows.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/funds/fund_tables.h"
#include "reports/payroll/funds/ui/strrax_windows.h"
#include "support/box_typing.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using framework::record_set::PartWindow;
using framework::record_set::RecordSetWindows;

namespace {

constexpr auto type = test::typeIntoBox;

// Keys typed one by one, as the box's limits let them through, and Enter.
void keyIn(QLineEdit* box, const char* keys) { test::typeIntoBox(box, keys); }

struct Reports {
    test::TempDir dir;
    std::shared_ptr<db::Container> reports =
        std::make_shared<db::Container>(dir / "kazna.db", db::OpenMode::OpenOrCreate);
    Reports() {
        db::ensureTable(*reports, reports::payroll::funds::strraxTable());
        db::ensureTable(*reports, reports::payroll::funds::ppk15Table());
    }
    test::ScopedMessages messages;
    RecordSetWindows* set = nullptr;
    std::unique_ptr<QWidget> list;

    // The set opened with the organisation's UTOG.
    explicit Reports(int utog) : Reports() {
        framework::record_set::RecordSetHooks hooks;
        hooks.year = 2026;
        list.reset(reports::payroll::funds::ui::openStrrax(reports, hooks, db::Decimal(utog)));
        set = RecordSetWindows::of(list.get());
    }
    // A report of the first quarter, shown on part 1.
    PartWindow* created() {
        set->cmdCreate->click();
        return set->part(0);
    }
};

bool shown(PartWindow* part, const char* name) {
    const QLineEdit* box = part->box(name);
    return box != nullptr && box->isVisibleTo(part);
}

}  // namespace

class StrraxWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theHeaderWindowIsShownBesideTheListAndReachedFromPartOne() {
        Reports r(0);
        RecordSetWindows* set = r.set;
        r.list->show();
        QPointer<framework::vqform> header = set->form(QStringLiteral("Vqform23"));
        QVERIFY(header != nullptr);
        QVERIFY(header->isVisible());
        QVERIFY(header->windowTitle().isEmpty());
        QVERIFY(header->findChildren<QWidget*>().isEmpty());  // no fields and no buttons

        set->cmdCreate->click();
        PartWindow* one = set->part(0);
        QVERIFY(one->isVisible());
        for (const char* notice : {"Vqlabel32", "Vqlabel33"}) {
            const auto* label = one->findChild<QLabel*>(QString::fromLatin1(notice));
            QVERIFY(label != nullptr && label->isVisible());
        }
        QCOMPARE(one->findChild<QLabel*>(QStringLiteral("Vqlabel33"))->text(),
                 QStringLiteral("Сверьте и при желании раздел II и III-А откорректируйте руками!"));
        auto* button = one->findChild<QPushButton*>(QStringLiteral("Vqcommandbutton5"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Шапка отчета"));
        button->click();
        QVERIFY(!one->isVisible());
        QVERIFY(header->isVisible());

        header->close();  // gone for the rest of the set's life
        QTRY_VERIFY(header.isNull());
        set->lstRepList->setCurrentRow(0);
        set->cmdEdit->click();
        QVERIFY(one->isVisible());
        button->click();  // nothing left to show: part 1 stays
        QVERIFY(one->isVisible());
    }

    void aPaymentRowAddedByItsButtonIsMarkedAsTypedByHand() {
        Reports r(0);
        r.created();
        auto* add = r.set->part(1)->findChild<QPushButton*>(QStringLiteral("Vqcommandbutton3"));
        QVERIFY(add != nullptr);
        add->click();
        const auto rows = db::Table(*r.reports, reports::payroll::funds::ppk15Table()).fetch();
        QCOMPARE(rows.size(), std::size_t{1});
        QVERIFY(rows.front()["typed"].logical());  // the import keeps it
    }

    // Section IV through the buttons: Q1 holds 100 in iv_41 and 10 days in iv_31, Q2 250 and 5. "+" adds
    // Q1 once (350, 15); Q1 corrected to 40, "-" takes back the 100 that "+" added (250, 5, not 310);
    // "+" then adds the corrected 40 (290, 15).
    void plusAddsTheFirstQuarterOnceAndMinusTakesBackWhatItAdded() {
        Reports r(0);
        RecordSetWindows* set = r.set;
        r.list->show();
        PartWindow* four = set->part(2);  // "Третья часть отчета": section IV
        QVERIFY(four->box("iv_41") != nullptr);
        const auto report = [&](int quarter, const char* sum, const char* days) {
            set->txtDate->setText(QStringLiteral("2026"));
            set->szpCV->setValue(quarter);
            set->cmdCreate->click();
            type(four->box("iv_41"), sum);
            type(four->box("iv_31"), days);
        };
        // The report of the record chosen in the list.
        const auto choose = [&](std::int64_t recno) {
            for (int row = 0; row < set->lstRepList->count(); ++row) {
                set->lstRepList->setCurrentRow(row);
                set->cmdEdit->click();
                if (set->current() == recno) return;
            }
            QFAIL("no such report in the list");
        };
        const auto expect = [&](const char* sum, const char* days) {
            QCOMPARE(four->box("iv_41")->text(), QString::fromLatin1(sum));
            QCOMPARE(four->box("iv_31")->text(), QString::fromLatin1(days));
        };
        report(1, "100", "10");
        const std::int64_t q1 = *set->current();
        report(2, "250", "5");
        const std::int64_t q2 = *set->current();
        for (int press = 0; press < 2; ++press) {
            four->cmdSum->click();
            expect("350.00", "15.00");
        }
        choose(q1);
        type(four->box("iv_41"), "40");
        choose(q2);
        QVERIFY(four->cmdMinus != nullptr);
        four->cmdMinus->click();
        expect("250.00", "5.00");
        four->cmdSum->click();
        expect("290.00", "15.00");
    }

    void withUtogZeroTheTwoRateBoxesShowTheWithheldFieldsAndThePlusStillCountsTheHiddenRow() {
        Reports r(0);
        RecordSetWindows* set = r.set;
        PartWindow* one = r.created();
        // A 0,25 % value stored before the layout hid its row.
        set->records().writeCell(*set->current(), "n1vn25", db::Decimal(2));
        set->redisplay();
        for (const char* hidden : {"svn25", "n1vn25", "rvn25", "n1vn2", "vn", "r1vn5", "rvn"})
            QVERIFY2(!shown(one, hidden), hidden);
        for (int i = 1; i <= 36; ++i) {
            const std::string name = "Vqtextbox" + std::to_string(i);
            QVERIFY2(shown(one, name.c_str()), name.c_str());
        }
        QVERIFY(one->box("Vqtextbox37") == nullptr);
        // Month 1 is the third column: Vqtextbox7 to 9 in section II, 25 to 27 in section III.A.
        type(one->box("Vqtextbox7"), "30");
        type(one->box("Vqtextbox8"), "20");
        type(one->box("Vqtextbox25"), "0.3");
        type(one->box("Vqtextbox26"), "0.1");
        one->cmdSum->click();
        // n1vn = 30 + 20 + the hidden 2 = 52; the quarter and the year to date likewise (no start);
        // r1vn = 0.3 + 0.1 = 0.4.
        for (auto [box, value] : {std::pair{"Vqtextbox9", "52.00"},
                                  {"Vqtextbox4", "30.00"},   // kvavn2
                                  {"Vqtextbox6", "52.00"},   // kvavn
                                  {"Vqtextbox16", "30.00"},  // vn2
                                  {"Vqtextbox18", "52.00"},  // vn
                                  {"Vqtextbox27", "0.40"},   // r1vn
                                  {"Vqtextbox36", "0.40"}})  // rvn
            QCOMPARE(one->box(box)->text(), QString::fromLatin1(value));
        QCOMPARE(one->box("kvavn25")->text(), QStringLiteral("2.00"));
        // Every cell of the two-rate layout takes eight digits before the point and two after it.
        keyIn(one->box("Vqtextbox25"), "123456789.555");
        QCOMPARE(one->box("Vqtextbox25")->text(), QStringLiteral("12345678.55"));
        QCOMPARE(one->box("r1vn2")->text(), QStringLiteral("12345678.55"));
    }

    void withUtogOneTheNamedBoxesShowAndThirdAValueBoxesAreNarrower() {
        Reports r(1);
        RecordSetWindows* set = r.set;
        PartWindow* one = r.created();
        for (const char* name : {"svn25", "n1vn25", "rvn25", "n1vn2", "vn", "r1vn5", "rvn"})
            QVERIFY2(shown(one, name), name);
        QVERIFY(!shown(one, "Vqtextbox1"));
        QVERIFY(!shown(one, "Vqtextbox36"));
        // Seven digits fit a section II cell, not a section III.A rate cell; its total takes eight.
        keyIn(one->box("n1vn2"), "1234567.5");
        QCOMPARE(one->box("n1vn2")->text(), QStringLiteral("1234567.50"));
        keyIn(one->box("r1vn2"), "1234567.5");
        QCOMPARE(one->box("r1vn2")->text(), QStringLiteral("123456.50"));
        keyIn(one->box("r1vn"), "1234567.5");
        QCOMPARE(one->box("r1vn")->text(), QStringLiteral("1234567.50"));
        keyIn(one->box("sfot5"), "12345678901");  // ten characters at most
        QCOMPARE(set->records().record(*set->current())["sfot5"].decimal(), db::Decimal(1234567890));
    }

    void withAnyOtherUtogBothLayoutsShowAndEitherBoxWritesTheOneField() {
        Reports r(2);
        RecordSetWindows* set = r.set;
        PartWindow* one = r.created();
        QVERIFY(shown(one, "n1vn25"));
        QVERIFY(shown(one, "Vqtextbox7"));
        type(one->box("Vqtextbox7"), "40");
        QCOMPARE(one->box("n1vn2")->text(), QStringLiteral("40.00"));
        type(one->box("n1vn2"), "41");
        QCOMPARE(one->box("Vqtextbox7")->text(), QStringLiteral("41.00"));
        QCOMPARE(set->records().record(*set->current())["n1vn2"].decimal(), db::Decimal(41));
    }
};

QTEST_MAIN(StrraxWindowTest)
#include "strrax_window_qtest.moc"
