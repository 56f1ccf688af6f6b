/*
 * Checks how report headers are created, listed, found and deleted in the g_vuz table. A header is
 * identified by its generated key, not by its date and kpk, and the rows of the parts refer to it
 * through their g_vuz column. Both tests work on tables of organisation A and read the messages
 * shown to the user from the fixture.
 */
#include <gtest/gtest.h>

#include "reports/self_supporting/report_five_headers.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;

TEST(ReportFiveHeadersTest, AHeaderNeedsADateAndAKpk) {
    StatementTree t;
    db::Table& headers = t.tableOf("A", "g_vuz");
    struct Case {
        const char* date;
        std::optional<std::int64_t> kpk;
        const char* message;
    };
    // Each case has one fault, so the message shows which check answered. A mask of blanks and
    // slashes counts as no date, while 31 February is a date that does not exist.
    for (const Case& c : {Case{"", 1, "Введите пожалуйста дату!"},
                          {"  /  /    ", 1, "Введите пожалуйста дату!"},
                          {"31/02/2011", 1, "Невірна дата!"},
                          {"30/06/2011", std::nullopt, "Оберіть КПК!"}}) {
        EXPECT_FALSE(self_supporting::createHeader(headers, c.date, c.kpk).has_value()) << c.date;
        EXPECT_EQ(t.messages->shown.back().text, c.message) << c.date;
    }
    EXPECT_TRUE(headers.fetch().empty());

    // The kpk -1 is accepted; it is the absent value that was refused above.
    const auto first = self_supporting::createHeader(headers, "31/12/2010", -1);
    // The same date and kpk may occur twice; the keys tell the two headers apart.
    const auto twin = self_supporting::createHeader(headers, "30/06/2011", 7);
    const auto again = self_supporting::createHeader(headers, "30/06/2011", 7);
    ASSERT_TRUE(first && twin && again);
    EXPECT_NE(twin->key, again->key);
    std::vector<std::string> listed;
    for (const auto& h : self_supporting::listHeaders(headers))
        listed.push_back(self_supporting::headerText(h));
    // The latest date comes first, although the 2010 header was created first.
    EXPECT_EQ(listed, (std::vector<std::string>{"30/06/2011 7", "30/06/2011 7", "31/12/2010 -1"}));
    EXPECT_EQ(self_supporting::findHeader(headers, first->key)->kpk, -1);
}

TEST(ReportFiveHeadersTest, DeletingAHeaderTakesItsPartsRowsInOneStep) {
    StatementTree t;
    db::Table& headers = t.tableOf("A", "g_vuz");
    // Both headers share date and kpk, so a deletion that matched on those instead of the key
    // would take the wrong rows too.
    const auto gone = self_supporting::createHeader(headers, "31/12/2011", 7);
    const auto kept = self_supporting::createHeader(headers, "31/12/2011", 7);
    for (const char* part : {"g_1", "g_2"})
        for (const auto& header : {gone, kept})
            t.tableOf("A", part).insert(db::FieldValues{{"g_vuz", header->key}, {"nstr", 10}, {"kpk", 7}});
    db::Container& reports = headers.container();

    // One answer for each deleteHeader() call below, in order: refused, agreed with nothing
    // chosen, agreed.
    t.messages->answers = {false, true, true};
    EXPECT_FALSE(self_supporting::deleteHeader(reports, gone->key));
    // After the refusal the rows of both headers are still there.
    EXPECT_EQ(t.tableOf("A", "g_1").fetch().size(), 2U);
    EXPECT_FALSE(self_supporting::deleteHeader(reports, ""));  // asked, nothing chosen
    EXPECT_TRUE(self_supporting::deleteHeader(reports, gone->key));
    EXPECT_FALSE(self_supporting::findHeader(headers, gone->key).has_value());
    for (const char* part : {"g_1", "g_2"}) {
        const auto rows = t.tableOf("A", part).fetch();
        ASSERT_EQ(rows.size(), 1U) << part;
        EXPECT_EQ(rows[0]["g_vuz"].text(), kept->key) << part;
    }
    EXPECT_EQ(t.messages->shown.back().text, "Вы действительно хотите удалить отчет?");
}

}  // namespace
}  // namespace pelt::test
