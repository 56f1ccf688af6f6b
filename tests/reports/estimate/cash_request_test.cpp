// A cash-withdrawal request's fixed rows, the write-backs of its pages and grids, its expense lines
// and its print; the request list's creation, filter and cascade deletion.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/print/print_service.h"
#include "reports/estimate/cash_request.h"
#include "reports/estimate/gotivka_print.h"
#include "reports/estimate/request_list.h"
#include "request_fixture.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::reports::estimate;

namespace {

// The date line of a new request is derived from this: "05", "березня" and "2012".
constexpr text::Date kDate{2012, 3, 5};

// Compares decimals as text with two places, so 11 reads "11.00" whatever scale the table gives
// back.
std::string amount(const db::Value& v) { return v.decimal().toString(2); }

// Types a marker into every place of the request, so a write-back shows which of them it stores.
void markEverything(CashRequest& r) {
    r.pageOne()["udk"] = "treasury";
    r.pageOne()["rozporadnik"] = "unit";
    r.pageOne()["nomer_k"] = "acc-1";
    r.sectionOne()[0]["n2"] = db::Decimal(11);
    // Typed over a number cell on purpose: the write-back test expects "1" there again after
    // reopening.
    r.sectionOne()[0]["nomer1"] = "99";
    r.pageTwo()["mesaz"] = "лютий";
    r.sectionTwo()[1]["s3"] = db::Decimal(22);
    r.sectionThree()[2]["k4"] = db::Decimal(33);
    r.pageThree()["z_g"] = "2011";
    // A new request has no expense lines, so the first one is marked only if it was added before.
    if (!r.expenses().empty()) r.expenses()[0]["m1"] = "paper";
}

// One flag for each separately stored part of a request. The order of the members is the order of
// the flags in the test's table, which fills them by position.
struct Stored {
    bool pageOne, sectionOne, pageTwo, sectionTwo, sectionThree, pageThree, expense;
    friend bool operator==(const Stored&, const Stored&) = default;
};

std::ostream& operator<<(std::ostream& os, const Stored& s) {
    return os << s.pageOne << s.sectionOne << s.pageTwo << s.sectionTwo << s.sectionThree << s.pageThree
              << s.expense;
}

// Opens the request anew from the tables, so a value typed but not written back does not show. The
// places and values must agree with those in markEverything, and the request needs at least one
// expense line, as the first is read unchecked.
Stored whatIsStored(RequestBooks& books, const std::string& key) {
    CashRequest again(books, false, key, kDate);
    return {again.pageOne()["udk"] == "treasury",
            amount(again.sectionOne()[0]["n2"]) == "11.00",
            again.pageTwo()["mesaz"] == "лютий",
            amount(again.sectionTwo()[1]["s3"]) == "22.00",
            amount(again.sectionThree()[2]["k4"]) == "33.00",
            again.pageThree()["z_g"] == "2011",
            again.expenses()[0]["m1"].text() == "paper"};
}

}  // namespace

TEST(CashRequest, NewRequestGetsItsFixedRowsAndTheDateLine) {
    test::RequestDb db;
    RequestList list(*db.books);
    const auto entry = list.create(kDate);
    ASSERT_TRUE(entry);
    // The first flag is true for a request just created; the tests pass false when they open it
    // again.
    CashRequest request(*db.books, true, entry->key, entry->date);
    ASSERT_EQ(request.sectionOne().size(), 11U);
    ASSERT_EQ(request.sectionTwo().size(), 2U);
    ASSERT_EQ(request.sectionThree().size(), 3U);
    EXPECT_TRUE(request.expenses().empty());
    EXPECT_EQ(request.sectionOne()[4]["n1"].text(), "Разом:");
    // Row index and printed number differ: the row after "Разом:" has no number, and the eleventh
    // row carries 7.
    EXPECT_EQ(request.sectionOne()[5]["nomer1"].text(), "");
    EXPECT_EQ(request.sectionOne()[10]["nomer1"].text(), "7");
    EXPECT_EQ(request.sectionTwo()[1]["s1"].text(), "Належить до перерахування");
    EXPECT_EQ(request.sectionThree()[2]["k1"].text(), "Підлягає перерахуванню");
    EXPECT_EQ(request.pageOne()["den"], "05");
    EXPECT_EQ(request.pageOne()["mesaz"], "березня");
    EXPECT_EQ(request.pageOne()["god"], "2012");
    EXPECT_EQ(request.pageOne()["rozporadnik"], "");
    EXPECT_EQ(request.pageOne()["nomer_k"], "");
}

// Runs each handler through a member pointer on a fully marked request and compares what reached
// the tables. A handler that stored too much would fail here just like one that stored too little.
TEST(CashRequest, EachEventWritesBackItsOwnPartsOnly) {
    using Event = void (CashRequest::*)();
    struct Case {
        const char* event;
        Event run;
        Stored stored;
    };
    const Case cases[] = {
        {"page 1", &CashRequest::leavePageOne, {true, false, false, false, false, false, false}},
        {"section I grid",
         &CashRequest::leaveSectionOneGrid,
         {false, true, true, false, false, false, false}},
        {"section II grid",
         &CashRequest::leaveSectionTwoGrid,
         {false, false, false, true, false, false, false}},
        {"page 2", &CashRequest::leavePageTwo, {false, true, true, true, false, false, false}},
        {"section III grid",
         &CashRequest::leaveSectionThreeGrid,
         {false, false, false, false, true, false, false}},
        {"page 3", &CashRequest::leavePageThree, {false, false, false, false, true, true, true}},
        {"apply", &CashRequest::apply, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // A new database for each case, since markers stored by an earlier handler would otherwise
        // count for the next.
        test::RequestDb db;
        const auto entry = RequestList(*db.books).create(kDate);
        {
            CashRequest request(*db.books, true, entry->key, entry->date);
            // Adding a line puts its row into the table at once. It comes before the markers, so
            // "paper" is found later only if the handler itself stored the expenses.
            request.addExpenseLine();
            markEverything(request);
            (request.*c.run)();
        }
        EXPECT_EQ(whatIsStored(*db.books, entry->key), c.stored) << c.event;
        CashRequest again(*db.books, false, entry->key, entry->date);
        EXPECT_EQ(again.sectionOne()[0]["nomer1"].text(), "1") << c.event;  // number cells are never kept
    }
}

TEST(CashRequest, PageOnePairsAndDateLineFollowTheRequestDate) {
    test::RequestDb db;
    const auto entry = RequestList(*db.books).create(kDate);
    {
        CashRequest request(*db.books, true, entry->key, entry->date);
        markEverything(request);
        // Contradicts the request date on purpose: the typed year does reach the table, yet
        // reopening shows 2012 again.
        request.pageOne()["god"] = "1999";
        request.pageOne()["passport_n"] = "123456";
        request.apply();
    }
    // Read from the table directly, because two cells are kept under other field names:
    // rozporadnik as gol_roz and nomer_k as acc.
    const auto head = db.books->vuz1->fetch().front();
    EXPECT_EQ(head["gol_roz"].text(), "unit");
    EXPECT_EQ(head["acc"].text(), "acc-1");
    EXPECT_EQ(head["god"].text(), "1999");
    EXPECT_EQ(head["passport_n"].text(), "123456");
    CashRequest again(*db.books, false, entry->key, entry->date);
    EXPECT_EQ(again.pageOne()["god"], "2012");  // the date line comes from the request date
    EXPECT_EQ(again.pageOne()["rozporadnik"], "unit");
    EXPECT_EQ(again.pageOne()["nomer_k"], "acc-1");
}

TEST(CashRequest, SectionOneCheckStoresTheFilledCellsAndShowsWarnings) {
    test::ScopedMessages messages;
    test::RequestDb db;
    const auto entry = RequestList(*db.books).create(kDate);
    CashRequest request(*db.books, true, entry->key, entry->date);
    // The filled cells turn the 170 of n4 into n3. The message counts columns from the number
    // cell, so its 3 is n2, its 4 is n3 and its 12 is n11: 1000 - 170 = 830, which is not 800.
    request.sectionOne()[0]["n2"] = db::Decimal(1000);
    request.sectionOne()[0]["n4"] = db::Decimal(170);
    request.sectionOne()[0]["n11"] = db::Decimal(800);
    request.sectionThree()[2]["k2"] = db::Decimal(5);
    const auto shown = request.checkSectionOne();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "3-4 Не равно 12 или 13!");
    ASSERT_EQ(messages->shown.size(), 1U);
    EXPECT_EQ(messages->shown[0].icon, shell::MessageIcon::Exclamation);
    EXPECT_EQ(messages->shown[0].title, "Увага! Строка 1!");
    // Opened after the check, so these values come from the tables: the derived n3, the total in
    // row 5 and the last row's n11 were all written by the check.
    CashRequest again(*db.books, false, entry->key, entry->date);
    EXPECT_EQ(amount(again.sectionOne()[0]["n3"]), "170.00");
    EXPECT_EQ(amount(again.sectionOne()[4]["n2"]), "1000.00");
    EXPECT_EQ(amount(again.sectionOne()[10]["n11"]), "800.00");
    EXPECT_EQ(request.checkSectionThree().size(), 1U);
    EXPECT_EQ(amount(again.sectionThree()[2]["k2"]), "0.00");  // the check of section III writes nothing
}

TEST(CashRequest, AddedExpenseLinesKeepWhatWasTypedAndGetUniqueNumbers) {
    test::RequestDb db;
    const auto entry = RequestList(*db.books).create(kDate);
    CashRequest request(*db.books, true, entry->key, entry->date);
    request.addExpenseLine();
    request.expenses()[0]["m1"] = "paper";
    request.expenses()[0]["m3"] = db::Decimal(12);
    // The second line is added while the first holds values that no handler has stored; they must
    // survive the growth of the list.
    request.addExpenseLine();
    ASSERT_EQ(request.expenses().size(), 2U);
    EXPECT_EQ(request.expenses()[0]["m1"].text(), "paper");
    EXPECT_EQ(amount(request.expenses()[0]["m3"]), "12.00");
    // nrec tells the lines apart, so two lines added one after the other may not share it.
    EXPECT_NE(amount(request.expenses()[0]["nrec"]), amount(request.expenses()[1]["nrec"]));
    EXPECT_EQ(request.expenses()[1]["nomer4"].text(), "");  // a single blank, trimmed
}

TEST(CashRequest, PrintHandsTheCellsAsNamedValuesAndTheSignatories) {
    test::RequestDb db;
    const auto entry = RequestList(*db.books).create(kDate);
    {
        CashRequest request(*db.books, true, entry->key, entry->date);
        request.sectionOne()[4]["n2"] = db::Decimal(1500);
        request.sectionThree()[0]["k7"] = db::Decimal(7);
        request.addExpenseLine();
        request.apply();
    }
    const auto ini = db.dir / "vuz.ini";
    // The second signatory is left out on purpose: a missing key gives an empty name, and so does
    // a missing file.
    std::ofstream(ini) << "[Requisit]\nHead_name=Head\n";
    const auto signers = readRequisit(ini);
    EXPECT_EQ(signers.gHead_name, "Head");
    EXPECT_EQ(signers.gGlBuh_name, "");
    EXPECT_EQ(readRequisit(db.dir / "missing.ini").gHead_name, "");
    const auto job = gotivkaPrintJob(*db.books, entry->key, signers);
    EXPECT_EQ(job.layout, "gotivka");
    // The named values form a single row in the last table of the job, so the position of that
    // table matters here.
    const auto& val = job.tables.back();
    ASSERT_EQ(val.name, "val");
    // Finds a value by field name in the single row. An unknown name is recorded as a failure with
    // that name.
    const auto value = [&val](const std::string& name) -> lotrix::MemoryValue {
        for (std::size_t i = 0; i < val.fields.size(); ++i)
            if (val.fields[i].name == name) return val.rows.front()[i];
        ADD_FAILURE() << name;
        return {};
    };
    EXPECT_EQ(std::get<db::Decimal>(value("n1g3a5")).toString(2), "1500.00");
    EXPECT_EQ(std::get<std::string>(value("n1g2a5")), "Разом:");
    EXPECT_EQ(std::get<std::string>(value("n2g1a2")), "2");
    EXPECT_EQ(std::get<db::Decimal>(value("n3g8a1")).toString(2), "7.00");
    EXPECT_EQ(std::get<std::string>(value("gHead_name")), "Head");
    // Two signatories, then 13 cells for each of 11 rows, 13 for each of 2 and 8 for each of 3: 2
    // + 143 + 26 + 24 = 195.
    EXPECT_EQ(val.fields.size(), 2U + 13 * 11 + 13 * 2 + 8 * 3);
    const auto lines =
        std::find_if(job.tables.begin(), job.tables.end(), [](const auto& t) { return t.name == "_vuz4"; });
    ASSERT_NE(lines, job.tables.end());
    EXPECT_EQ(lines->rows.size(), 1U);
    const auto printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("1500.00"), std::string::npos);
    EXPECT_NE(printed.html.find("\"05\" березня 2012"), std::string::npos);
    EXPECT_NE(printed.html.find("Разом:"), std::string::npos);
    EXPECT_NE(printed.html.find("Head"), std::string::npos);
    EXPECT_EQ(printed.html.find(" 200 "), std::string::npos);
}

TEST(RequestList, CreatesFiltersAndDeletesWithAllRowsInDateOrder) {
    test::ScopedMessages messages;
    test::RequestDb db;
    RequestList list(*db.books);
    // An empty date is refused with a message, and no head row may be left behind.
    EXPECT_FALSE(list.create({}));
    ASSERT_EQ(messages->shown.size(), 1U);
    EXPECT_EQ(messages->shown[0].text, kNoRequestDateMessage);
    EXPECT_EQ(db.books->head->count(), 0);

    // Created out of date order, so the sorted list cannot match by chance. The twin shares its
    // date with the early request and differs only by key.
    const auto late = list.create({2026, 12, 1});
    const auto early = list.create({2026, 1, 9});
    const auto twin = list.create({2026, 1, 9});
    // Gives each request an expense line too, so that every row table has something to delete and
    // something to keep.
    for (const auto& e : {late, early, twin}) CashRequest(*db.books, true, e->key, e->date).addExpenseLine();
    auto all = list.entries();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0].text, "09/01/26");
    // Only the late request has a certain place; the checks leave open which of the two equal
    // dates comes first.
    EXPECT_EQ(all[2].key, late->key);
    EXPECT_EQ(list.entries({2026, 1, 9}).size(), 2U);
    EXPECT_TRUE(list.entries({2026, 1, 10}).empty());

    messages->shown.clear();
    EXPECT_FALSE(list.remove(""));  // nothing chosen: no question, nothing deleted
    EXPECT_TRUE(messages->shown.empty());
    // The answers are used in turn: the first deletion is declined and must change nothing, the
    // second is confirmed.
    messages->answers = {false, true};
    EXPECT_FALSE(list.remove(early->key));
    EXPECT_EQ(messages->shown.back().title, kDeleteRequestTitle);
    EXPECT_EQ(list.entries().size(), 3U);
    EXPECT_TRUE(list.remove(early->key));
    EXPECT_EQ(list.entries().size(), 2U);
    EXPECT_FALSE(list.find(early->key));
    // Deletion has to go by key: no row of the early request may remain in these tables, while the
    // twin of the same date keeps its rows in each of them.
    for (db::Table* table : db.books->rowTables()) {
        EXPECT_EQ(table->count({.where = "vuz_head = :k", .params = {{"k", early->key, "vuz_head"}}}), 0)
            << table->decl().name;
        EXPECT_GT(table->count({.where = "vuz_head = :k", .params = {{"k", twin->key, "vuz_head"}}}), 0);
    }
}
