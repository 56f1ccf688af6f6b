// The installed row book of the declaration: 67 lines placed where the totals and the import find them,
// and the three sections of its section list.
#include "platform/fs/program_folder.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

TEST(NdsRowBook, TheTemplateLinesSitWhereTheTotalsFindThem) {
    db::Container report(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const auto book = db::Table::stored(report, "nds_spr").fetch();
    ASSERT_EQ(book.size(), 67U);
    for (std::size_t i = 0; i < book.size(); ++i) {
        const int position = int(i) + 1;
        const int section = position <= 19 ? 1 : position <= 42 ? 2 : 3;
        EXPECT_EQ(book[i]["rozdil"].decimal(), db::Decimal(section)) << position;
        // Section III uses col1 alone.
        if (section == 3) {
            EXPECT_EQ(book[i]["col2"].text(), "X") << position;
        }
    }
    for (int p : {1, 9, 10, 12, 20, 26, 27, 29, 30, 37, 13, 38})
        EXPECT_EQ(book[p - 1]["col2"].text(), "") << p;
    const auto sections = db::Table::stored(report, "nds_rozdil").fetch();
    ASSERT_EQ(sections.size(), 3U);
    EXPECT_EQ(sections[2]["rozdil"].text(), "3");
}

}  // namespace
}  // namespace pelt::reports::tax
