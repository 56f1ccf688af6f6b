// The VAT declarations and annex 5 reached through the registry as the pad's bars reach them: a bad date
// refused, a declaration created from the row book, its kinds ticked, a section typed and totalled, its
// "XML" refused with no annex 5 open; an annex created, filled from the issued register, then deleted.
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/tables/all_report_tables.h"
#include "app/vat_forms.h"
#include "framework/record_set/ui/dated_list_window.h"
#include "platform/db/container.h"
#include "platform/text/ini_file.h"
#include "reports/tax/ui/annex5_windows.h"
#include "reports/tax/ui/vat_declaration_windows.h"
#include "shell/core/data_folders.h"
#include "support/balans_postings.h"
#include "support/demo_state.h"
#include "support/grid_typing.h"
#include "support/open_windows.h"
#include "support/recording_messages.h"

using namespace pelt;
using framework::record_set::DatedListWindow;
namespace tax = reports::tax::ui;

namespace {

// One demo installation with its main window and the VAT forms, built anew by each slot. The
// folder is declared first and so is destroyed last, after the window and the registry that work
// on it.
struct Registered {
    test::TempDir dir;
    std::unique_ptr<app::MainWindow> main;
    app::FormRegistry forms;

    Registered() {
        app::registerAllReportTables();
        test::openDemoInstallation(dir.path());
        main = std::make_unique<app::MainWindow>();
        // A fixed size, since the declaration test measures whether the boxes of a page fit at the
        // size it opens with.
        main->resize(1366, 768);
        main->show();
        app::registerVatForms(forms, *main);
    }
    // The body runs before the members are destroyed, so the main window still exists while the
    // other windows are closed.
    ~Registered() { test::closeWindowsBut(main.get()); }
    DatedListWindow* open(const char* form) {
        return qobject_cast<DatedListWindow*>(forms.open(form, {}, nullptr));
    }
    // Gives a new container on each call. Callers that go on to press buttons keep it in a block
    // of its own, so it is gone before the forms work on the same database.
    db::Container reports() const {
        return db::Container(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
    }
    // Issued invoices of 10 April 2009 to the buyers, then an annex 5 of April created in its list.
    tax::Annex5Windows* aprilAnnex(std::initializer_list<const char*> buyers) {
        {
            db::Container db = reports();
            db::Table invoices = db::Table::stored(db, "nal2_1");
            for (const char* buyer : buyers)
                invoices.insert(db::FieldValues{{"f1", db::DateText{"2009-04-10"}},
                                                {"f8", buyer},
                                                {"f9", "111"},
                                                {"f17", *db::Decimal::parse("100")},
                                                {"f28", *db::Decimal::parse("20")},
                                                {"auto", "u"}});
        }
        list = open("nal5");
        if (list == nullptr || list->txtDate2 == nullptr) return nullptr;
        // The boxes take bare digits, day then month then year: 01042009 is 1 April 2009. With
        // 30042009 below, the period covers the invoices of 10 April.
        test::typeOver(list->txtDate, "01042009");
        test::typeOver(list->txtDate2, "30042009");
        list->cmdCreate->click();
        return tax::Annex5Windows::open();
    }
    // Null until aprilAnnex() has run; kept so that a slot can go on to refresh the list and
    // delete from it.
    DatedListWindow* list = nullptr;
    template <class Page>
    Page* page(const QString& title) const {
        // The search goes through all descendants and finds hidden pages too, so callers check
        // isVisible() separately. The title must match to the character, double spaces included;
        // null when none does.
        for (Page* p : main->findChildren<Page*>())
            if (p->windowTitle() == title) return p;
        return nullptr;
    }
};

// Clicks each button with this caption and says nothing when there is none, so the check after the
// call has to prove that something happened.
void press(QWidget* page, const char* caption) {
    for (auto* button : page->findChildren<framework::vqcommandbutton*>())
        if (button->text() == QString::fromUtf8(caption)) button->click();
}

// Looks for a part of the text in all messages recorded so far, not just the last, so use it for a
// text that no earlier step of the slot could have shown.
bool shown(const test::RecordingMessages* messages, const std::string& text) {
    for (const auto& m : messages->shown)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// Each slot declares its Registered before its message recorder, so at the end the recorder goes
// first and the windows are closed after it.
class VatFormsTest : public QObject {
    Q_OBJECT
private slots:
    void declarationFromTheRegistry() {
        Registered r;
        test::ScopedMessages messages;
        DatedListWindow* list = r.open("nds");
        QVERIFY(list != nullptr);
        // Day 32 of month 13: the digits fill the box but make no date.
        test::typeOver(list->txtDate, "32132009");
        list->cmdCreate->click();
        QVERIFY(shown(messages.operator->(), "Неверно введена дата"));
        {
            db::Container reports = r.reports();
            // The refusal must come before anything is stored, so not even an empty declaration is
            // left behind.
            QCOMPARE(db::Table::stored(reports, "nds_main").count(), std::int64_t(0));
        }

        test::typeOver(list->txtDate, "31032009");
        list->cmdCreate->click();
        {
            db::Container reports = r.reports();
            QCOMPARE(db::Table::stored(reports, "nds_main").count(), std::int64_t(1));
            // Creating the declaration writes its 67 detail rows at once along with the single
            // head row, before any figure is typed.
            QCOMPARE(db::Table::stored(reports, "nds_add").count(), std::int64_t(67));
        }
        auto* header = r.page<tax::HeadPage>(QStringLiteral("Отчет по  НДС (шапка)"));
        QVERIFY(header != nullptr && header->isVisible());
        // At its opening size every box of the page stands inside it, none hidden to the right.
        const QWidget* viewport = header->findChild<QScrollArea*>()->viewport();
        for (const QWidget* box : header->findChildren<QLineEdit*>()) {
            // mapTo() gives the box's place in the viewport's own coordinates. QRect::right() is
            // the last pixel inside, hence the strict comparison: a box at 0 with width 100 has
            // right 99 and just fits a viewport 100 wide.
            const QRect place(box->mapTo(viewport, QPoint(0, 0)), box->size());
            QVERIFY2(place.left() >= 0 && place.right() < viewport->width(), qPrintable(box->objectName()));
        }
        // The two kinds exclude each other: ticking h2 has to clear h1. A click is used so that
        // the page reacts as it does to the user.
        header->check("h2")->click();
        QVERIFY(!header->check("h1")->isChecked());

        press(header, "Далее >>");
        auto* section = r.page<tax::SectionPage>(QStringLiteral("Отчет по НДС ( I. ПОДАТКОВІ ЗОБОВ'ЯЗАННЯ)"));
        QVERIFY(section != nullptr);
        QCOMPARE(section->model().rowCount(), 19);
        auto& model = section->model();
        QVERIFY(test::typeIntoCell(*section->grid(), model.index(0, 1), QStringLiteral("100")));
        // A decimal comma is typed on purpose; the cell must take it as 10.4 for the total below
        // to come out.
        QVERIFY(test::typeIntoCell(*section->grid(), model.index(2, 1), QStringLiteral("10,4")));
        QVERIFY(section->isVisible() && !header->isVisible());
        // The header is hidden by now, but click() needs only an enabled button, not a visible
        // one. The model is reloaded afterwards so that row 6 is read with its new total, where
        // 110.4 shows as the whole number 110.
        press(header, "+");
        model.reload();
        QCOMPARE(model.data(model.index(6, 1)).toString(), QStringLiteral("110"));  // 100 + 10.4

        // This slot never opens an annex 5, so the button has to answer with the message that asks
        // for one.
        press(header, "XML");
        QVERIFY(shown(messages.operator->(), tax::kOpenAnnex5));
    }

    void annexSectionsFillWhenTheUserMovesOnFromTheHeader() {
        Registered r;
        test::ScopedMessages messages;
        // Both buyers get the same tax number, 111, so the two rows expected below also show that
        // invoices are not merged by number alone.
        tax::Annex5Windows* set = r.aprilAnnex({"Покупець", "Замовник"});
        QVERIFY(set != nullptr && set->current());
        auto* header = r.page<tax::HeadPage>(QStringLiteral("Отчет по  НДС (шапка)"));
        QVERIFY(header != nullptr && header->isVisible());
        // Nothing here calls fill(): the rows of the section must come from this move off the
        // header.
        press(header, "Далее >>");
        QVERIFY(set->sectionPage(1)->isVisible());
        // One row per buyer: name, tax number, volume, VAT, the two marks.
        const auto& rows = set->sectionPage(1)->model();
        // This local list hides the shown() helper for the rest of the slot. Each row becomes one
        // string, so a single comparison covers the cells, their order and the number of rows.
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.columnCount(); ++column)
                cells << rows.data(rows.index(row, column)).toString();
            shown << cells.join(QLatin1Char('|'));
        }
        // Not among the others (F), among the main ones (T): each invoice is marked "u".
        QCOMPARE(shown, (QStringList{QStringLiteral("Покупець|111|100.00|20.00|F|T"),
                                     QStringLiteral("Замовник|111|100.00|20.00|F|T")}));
    }

    void theDeclarationsFillingPageProposesAndATakeKeepsWhatItLeavesEmpty() {
        Registered r;
        test::ScopedMessages messages;
        {
            db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
            db::Table org = db::Table::stored(system, "org");
            const db::Record first = org.fetch().front();
            // The organisation must be current and named before the list is opened below, because
            // the list takes it at that moment.
            shell::appState().CURRENT_ORG = std::string(first["pkey"].text());
            org.update(first.recno(), {{"napos", "Університет"}});
        }
        DatedListWindow* list = r.open("nds");  // its hooks take the organisation now
        QVERIFY(list != nullptr);
        test::typeOver(list->txtDate, "31032009");
        list->cmdCreate->click();
        {
            db::Container reports = r.reports();
            db::Table heads = db::Table::stored(reports, "nds_main");
            // Two old values are planted in the stored head: h9, which the proposed name must
            // replace, and h21, which must survive because its box is emptied before the take.
            heads.update(heads.fetch().front().recno(), {{"h21", "Стара ДПІ"}, {"h9", "Стара назва"}});
        }
        auto* header = r.page<tax::HeadPage>(QStringLiteral("Отчет по  НДС (шапка)"));
        QVERIFY(header != nullptr);
        press(header, "Шапка отчета");
        auto* filling = r.page<tax::TaxPage>(QStringLiteral("Формування"));
        QVERIFY(filling != nullptr && filling->isVisible());
        // The boxes carry the column names of nds_main as object names, so one name serves for the
        // box and for the stored field.
        const auto box = [&](const char* field) {
            return filling->findChild<QLineEdit*>(QString::fromLatin1(field));
        };
        // The page proposes the current organisation's name rather than the old one in the record,
        // and the year comes from the declaration's date.
        QCOMPARE(box("h9")->text(), QStringLiteral("Університет"));
        QCOMPARE(box("h3")->text(), QStringLiteral("2009"));
        // The address shows whole in its box, beside the postal index, telephone, fax and e-mail.
        QCOMPARE(box("h18")->text(), QStringLiteral("49005, м. Дніпро, просп. Гагаріна, 4"));
        // The width of the text plus 8 pixels for the box's edges: a text 200 pixels wide needs a
        // box of at least 208.
        QVERIFY(box("h18")->width() >= box("h18")->fontMetrics().horizontalAdvance(box("h18")->text()) + 8);
        box("h21")->clear();
        press(filling, "Взять из Ворлена");
        db::Container reports = r.reports();
        const db::Record head = db::Table::stored(reports, "nds_main").fetch().front();
        QCOMPARE(QString::fromStdString(std::string(head["h9"].text())), QStringLiteral("Університет"));
        QCOMPARE(QString::fromStdString(std::string(head["h21"].text())), QStringLiteral("Стара ДПІ"));
    }

    // "Взять из Ворлена" ends saying how many cells it filled: one sale of March fills row 1's base, the
    // zeros it writes elsewhere fill nothing; a second take finds nothing new.
    void theTakeSaysWhatItFilled() {
        Registered r;
        test::ScopedMessages messages;
        const auto balans = r.dir / "balans.dbf";
        test::writeBalans(balans, {{std::chrono::year(2009) / 3 / 5, 1, 40, 0, "Реалізація", "1000"}});
        // The take finds the postings file through this setting, so it is written before the
        // button is pressed.
        QVERIFY(text::WriteFileIni(shell::appState().lcfileini, "VORLEN_PATH", "VORLEN_PATH_TO_BALANS",
                                   balans.string()));
        DatedListWindow* list = r.open("nds");
        QVERIFY(list != nullptr);
        test::typeOver(list->txtDate, "31032009");
        list->cmdCreate->click();
        auto* header = r.page<tax::HeadPage>(QStringLiteral("Отчет по  НДС (шапка)"));
        QVERIFY(header != nullptr);
        // The order matters: the first pass fills the cell, and the second runs on the result and
        // must report nothing new.
        for (const char* said :
             {"Імпорт завершено: заповнено клітинок: 1.",
              "Імпорт завершено: за період звіту нічого нового не знайдено, звіт не змінено."}) {
            press(header, "Шапка отчета");
            auto* filling = r.page<tax::TaxPage>(QStringLiteral("Формування"));
            QVERIFY(filling != nullptr && filling->isVisible());
            press(filling, "Взять из Ворлена");
            // The last message is compared whole, since the first pass's message is still in the
            // recorder on the second pass.
            QCOMPARE(messages->shown.back().text, std::string(said));
        }
    }

    void annexFilledFromTheRegisterAndDeleted() {
        Registered r;
        test::ScopedMessages messages;
        tax::Annex5Windows* set = r.aprilAnnex({"Покупець"});
        DatedListWindow* list = r.list;
        QVERIFY(set != nullptr && set->current());
        set->fill();
        QCOMPARE(set->sectionPage(1)->model().rowCount(), 1);
        // A second fill must not add the same invoice again.
        set->fill();  // filled once
        QCOMPARE(set->sectionPage(1)->model().rowCount(), 1);

        // The list is read again so that the new annex is in it; row 0 is then the one to delete.
        // The answer is set before the click because the question is asked while the click is
        // still running.
        list->refresh();
        list->lstRepList->setCurrentRow(0);
        messages->answers = {true};
        list->cmdDel->click();
        QVERIFY(shown(messages.operator->(), "Запись удалена!"));
        db::Container reports = r.reports();
        // Deleting from the list must take the section rows along with the head, so both tables
        // are counted.
        QCOMPARE(db::Table::stored(reports, "nal5_1").count(), std::int64_t(0));
        QCOMPARE(db::Table::stored(reports, "nal5_main").count(), std::int64_t(0));
    }
};

QTEST_MAIN(VatFormsTest)
#include "vat_forms_qtest.moc"
