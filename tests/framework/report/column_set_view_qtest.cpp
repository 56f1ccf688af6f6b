// A form's pages as column sets of its one table: snapshots joined with the row book, cells written back
// by key, an edit still open stored before a command, the leading columns frozen and read-only, the search.
#include <QLineEdit>
#include <QTest>

#include "framework/report/ui/column_set_view.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

using namespace pelt;
using namespace pelt::framework::report;

namespace {

db::TableDecl valuesDecl() {
    using namespace db::fields;
    return {.name = "vals",
            .fields = {C("pkey", 10), C("book", 10), D("datvz"), L("is_sum"), N("a", 17, 2), N("b", 17, 2),
                       N("c", 17, 2), N("d", 17, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

db::TableDecl bookDecl() {
    using namespace db::fields;
    return {.name = "rows",
            .fields = {C("pkey", 10), C("cname", 254), N("nstr", 4, 0), N("nstr_plan", 4, 0)},
            .primaryTag = db::TagDecl("pkey")};
}

ColumnSetDecl decl() {
    return {.book = "rows",
            .link = "book",
            .leading = {{"nstr_plan", "№ п/п", 50}, {"cname", "Найменування", 150}},
            .reportTail = {"is_sum", "pkey"},
            .bookTail = {"nstr"},
            .order = "nstr_plan",
            .pages = {{"Перша", {{"a", "A"}, {"b", "B"}}}, {"Друга", {{"c", "C"}, {"d", "D"}}}}};
}

struct Data {
    test::TempDir dir;
    db::Container db{dir / "d.db", db::OpenMode::Create};
    db::Table values, book;
    Data()
        : values((db::ensureTable(db, valuesDecl()), db::Table(db, valuesDecl()))),
          book((db::ensureTable(db, bookDecl()), db::Table(db, bookDecl()))) {
        for (const auto& [key, name, nstr, plan] : {std::tuple{"B1", "Перший", 1, 20},
                                                    {"B2", "Другий", 2, 10},
                                                    {"B3", "Третій", 3, 30},
                                                    {"B4", "Позначений", 4, 5}})
            book.insert({{"pkey", key},
                         {"cname", name},
                         {"nstr", db::Decimal(nstr)},
                         {"nstr_plan", db::Decimal(plan)}});
        book.markDeleted(4);
        const auto row = [&](const char* key, const char* link, const char* date, int a) {
            values.insert(
                {{"pkey", key}, {"book", link}, {"datvz", db::DateText{date}}, {"a", db::Decimal(a)}});
        };
        row("V1", "B1", "2009-03-31", 1);
        row("V2", "B2", "2009-03-31", 2);
        row("V3", "B3", "2009-03-31", 3);
        row("V4", "B4", "2009-03-31", 4);    // its book row is marked
        row("V5", "GONE", "2009-03-31", 5);  // its book row is missing
        row("V6", "B1", "2008-03-31", 6);    // another date
    }
    db::Query ofDate() const {
        return {.where = "datvz = :d", .params = {{"d", db::DateText{"2009-03-31"}, "datvz"}}};
    }
    db::Decimal stored(const char* key, const char* field) {
        return values.fetch({.where = "pkey = :k", .params = {{"k", key}}, .withDeleted = true})[0][field]
            .decimal();
    }
};

}  // namespace

class ColumnSetViewTest : public QObject {
    Q_OBJECT

private slots:
    void snapshotsJoinTheBookInItsOrderAndWriteBackByKey() {
        Data data;
        ColumnSetPages pages(data.values, data.book, decl(), data.ofDate());
        const auto first = pages.snapshot(0);
        // B2 (10), B1 (20), B3 (30); the marked, the missing book row and the other date are left out
        QCOMPARE(first.size(), std::size_t(3));
        QCOMPARE(std::string(first[0]["pkey"].text()), std::string("V2"));
        QCOMPARE(std::string(first[1]["cname"].text()), std::string("Перший"));
        QCOMPARE(first[2]["nstr"].decimal(), db::Decimal(3));
        QCOMPARE(first[0].layout().size(), std::size_t(2 + 2 + 2 + 1));
        QVERIFY(!pages.snapshot(1)[0].layout().find("a"));

        QVERIFY(pages.writeBack("V1", "c", db::Decimal(-1)));
        QCOMPARE(data.stored("V1", "c"), db::Decimal(-1));
        // the row of another date is not the form's; a field no page shows is not written
        QVERIFY(!pages.writeBack("V6", "a", db::Decimal(9)));
        QCOMPARE(data.stored("V6", "a"), db::Decimal(6));
        QVERIFY(!pages.writeBack("V1", "book", db::Value("B2")));
        QVERIFY(!pages.writeBack("NONE", "a", db::Decimal(1)));
    }

    void aCellTypedOnAPageIsStoredBeforeACommandAndOnlyThere() {
        Data data;
        ColumnSetPages pages(data.values, data.book, decl(), data.ofDate());
        ui::ColumnSetView view(pages);
        view.resize(600, 300);
        view.show();
        view.setCurrentIndex(1);
        auto& grid = view.grid(1);
        QCOMPARE(grid.frozenColumns(), 2);
        // the leading columns take no typing
        QVERIFY(!(view.model(1).flags(view.model(1).index(0, 1)) & Qt::ItemIsEditable));
        const QModelIndex cell = view.model(1).index(1, 3);  // V1, field d
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "12.5");
        QCOMPARE(data.stored("V1", "d"), db::Decimal());
        // a command commits the open edit first
        view.commitPending();
        QCOMPARE(data.stored("V1", "d"), *db::Decimal::parse("12.50"));
        QCOMPARE(data.stored("V1", "a"), db::Decimal(1));

        // the other page is not rebuilt; a refresh shows what the table holds, the current row kept
        data.values.update(data.values.fetch({.where = "pkey = 'V3'"})[0].recno(), {{"b", db::Decimal(7)}});
        QCOMPARE(view.model(0).rowAt(2)->operator[]("b").decimal(), db::Decimal());
        view.refresh(0);
        QCOMPARE(view.model(0).rowAt(2)->operator[]("b").decimal(), db::Decimal(7));
        view.refresh(1);
        QCOMPARE(std::string((*view.currentRow(1))["pkey"].text()), std::string("V1"));
        QCOMPARE(view.activeField(), std::string("d"));

        // ordered by the row number until the next rebuild, the remembered row current again
        view.orderBy(1, "nstr", db::Value(db::Decimal(3)));
        QCOMPARE(std::string(view.model(1).rowAt(0)->operator[]("pkey").text()), std::string("V1"));
        QCOMPARE(std::string((*view.currentRow(1))["pkey"].text()), std::string("V3"));
        view.refresh(1);
        QCOMPARE(std::string(view.model(1).rowAt(0)->operator[]("pkey").text()), std::string("V2"));
    }

    void aSearchReadsEveryTextAndNumberOrTheShownColumnsAlone() {
        // The key V2 of the first row is a carried field, not a shown one.
        for (const auto& [shownOnly, found] : {std::pair{false, 0}, {true, 2}}) {
            Data data;
            ColumnSetDecl pagesDecl = decl();
            pagesDecl.searchShown = shownOnly;
            ColumnSetPages pages(data.values, data.book, pagesDecl, data.ofDate());
            ui::ColumnSetView view(pages);
            view.grid(0).setCurrentIndex(view.model(0).index(2, 2));
            view.searchNext("v2");
            QCOMPARE(view.grid(0).currentIndex().row(), found);
            view.searchNext("перш");
            QCOMPARE(view.grid(0).currentIndex().row(), 1);
        }
    }
};

QTEST_MAIN(ColumnSetViewTest)
#include "column_set_view_qtest.moc"
