/*
 * Drives the organisation card through its whole cycle on a real system database: load, edit in
 * memory, check, write back. After apply, a test reads the tables directly through orgField and
 * settingValue, so it judges what was stored and not what the card holds. updateRow plays a second
 * writer between load and apply. Some rules depend on the process state, so the tests set the
 * edition flags or the VALUTA setting before they load the card.
 */
#include "shell/org/org_card.h"

#include <gtest/gtest.h>

#include "org_fixture.h"
#include "platform/db/table.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/org/row_search.h"

namespace pelt::shell {
namespace {

// Both organisations carry the same four settings, so a write that reached the wrong one would
// show. _SCH stores its name with blanks around it, which the caption must drop.
class OrgCardTest : public test::OrgFixture {
protected:
    void SetUp() override {
        OrgFixture::SetUp();
        addOrg("_ROOT", "Управління", "");
        addOrg("_SCH", "  Школа №5 ", "_ROOT", 3, "12345678");
        appState().THIS_ORG = "_ROOT";
        for (const char* org : {"_ROOT", "_SCH"}) {
            addSetting(org, "U_ORG_DIR", org == std::string("_SCH") ? "school5" : "root", "C",
                       "Каталог організації");
            addSetting(org, "NL", "0", "N", "Нульові суми");
            addSetting(org, "CUR_DATE", "31/12/2026", "D", "Робоча дата");
            addSetting(org, "BOSS", "Петренко", "C", "Керівник");
        }
    }

    std::string orgField(std::string_view key, std::string_view field) {
        auto rows = db::Table(*system, schema::org())
                        .fetch({.where = "pkey = :k", .params = {{"k", std::string(key)}}});
        return rows.empty() ? std::string("<none>") : rows[0][field].toString();
    }
    std::string settingValue(std::string_view key, std::string_view name) {
        auto rows =
            db::Table(*system, schema::settings())
                .fetch({.where = "p_child = :k AND c_name = :n",
                        .params = {{"k", std::string(key), "p_child"}, {"n", std::string(name), "c_name"}}});
        return rows.empty() ? std::string("<none>") : std::string(rows[0]["c_val"].text());
    }
    // Writes `values` into the first row of the table that meets `where`, as another window would.
    void updateRow(const db::TableDecl& decl, const std::string& where, const db::FieldValues& values) {
        db::Table table(*system, decl);
        // front() needs a row, so `where` must match something; the record number then aims the
        // update at that one row.
        table.update(table.fetch({.where = where}).front().recno(), values);
    }
    // Returns a reference into the card, so assigning to c_val edits the setting in place. An
    // unknown name throws and fails the test.
    SettingCopy& setting(OrgCard& card, std::string_view name) {
        for (auto& row : card.settings())
            if (row.c_name == name) return row;
        throw std::runtime_error("no setting");
    }
};

TEST_F(OrgCardTest, LoadsTheOrganisationAndItsSettingsByDescription) {
    const auto card = OrgCard::load(*system, "_SCH");
    ASSERT_TRUE(card.found());
    EXPECT_EQ(card.caption(), "Справочник организаций (Организация: Школа №5)");
    EXPECT_EQ(card.value("codtown"), "12345678");
    EXPECT_EQ(card.value("iord"), "3");
    std::vector<std::string> descs;
    for (const auto& row : card.settings()) descs.push_back(row.c_desc);
    // The settings were stored in the order U_ORG_DIR, NL, CUR_DATE, BOSS; this order comes from
    // sorting by description.
    EXPECT_EQ(descs,
              (std::vector<std::string>{"Каталог організації", "Керівник", "Нульові суми", "Робоча дата"}));

    // A key without a row gives an empty card, and its apply succeeds because there is nothing to
    // write.
    auto missing = OrgCard::load(*system, "_NONE");
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.caption(), "Справочник организаций");
    EXPECT_TRUE(missing.settings().empty());
    EXPECT_TRUE(missing.apply(*system));
}

TEST_F(OrgCardTest, EditsAreWrittenAsTheFieldsSayAndOnlyForThisOrganisation) {
    auto card = OrgCard::load(*system, "_SCH");
    card.setValue("napos", "  Ліцей №5  ");
    card.setValue("naposk", "  Ліцей");
    card.setValue("inn", "1234567890");
    card.setValue("iord", "17");
    setting(card, "BOSS").c_val = "Іваненко";
    // Written elsewhere while the card is open: an unedited setting is not put back.
    updateRow(schema::settings(), "p_child = '_SCH' AND c_name = 'NL'", {{"c_val", "2"}});
    ASSERT_TRUE(card.apply(*system));

    EXPECT_EQ(orgField("_SCH", "napos"), "Ліцей №5");
    EXPECT_EQ(orgField("_SCH", "naposk"), "  Ліцей");
    EXPECT_EQ(orgField("_SCH", "inn"), "1234567890");
    EXPECT_EQ(orgField("_SCH", "iord"), "17");
    EXPECT_EQ(orgField("_SCH", "codtown"), "12345678");
    EXPECT_EQ(settingValue("_SCH", "BOSS"), "Іваненко");
    EXPECT_EQ(settingValue("_ROOT", "BOSS"), "Петренко");
    // The card still held "0", read before the other write; an apply that wrote all its settings
    // would have brought that back.
    EXPECT_EQ(settingValue("_SCH", "NL"), "2");
}

TEST_F(OrgCardTest, SignaturesAreWrittenOnlyInTheBranchEdition) {
    // The pass with false has to come first, while the fields still hold their defaults. After the
    // pass with true they keep the written values, and the checks for "" and "F" would fail.
    for (const bool branch : {false, true}) {
        SCOPED_TRACE(branch);
        appState().gOtr = branch;
        appState().gOsn = branch;
        auto card = OrgCard::load(*system, "_SCH");
        card.setValue("dolgn1", "Заступник");
        card.setSigns(6, 3, true);
        card.setSigns(1, 1, true);
        ASSERT_TRUE(card.apply(*system));
        EXPECT_EQ(orgField("_SCH", "dolgn1"), branch ? "Заступник" : "");
        EXPECT_EQ(orgField("_SCH", "s63"), branch ? "T" : "F");
        EXPECT_EQ(orgField("_SCH", "s11"), branch ? "T" : "F");
        EXPECT_EQ(orgField("_SCH", "s13"), "F");
    }
}

struct CheckCase {
    const char* what;
    const char* org;
    const char* field;  // a card field, or "=" and a setting name
    std::string value;
    const char* valuta;
    const char* refusal;  // a part of the message; nullptr when the value is accepted
};

TEST_F(OrgCardTest, EditedValuesAreCheckedBeforeAnythingIsWritten) {
    // The cases share one database, so an accepted value is still stored for the later ones. The
    // nine-digit mfo taken in roubles is in the row when the 120-character name is saved in
    // hryvnias; that passes because only edited values are checked, and its four outer blanks
    // don't count.
    const CheckCase cases[] = {
        {"MFO of 9 in hryvnias", "_SCH", "mfo", "123456789", "грн", "«МФО:» вміщує не більше 6 "},
        {"MFO of 6 in hryvnias", "_SCH", "mfo", "123456", "грн", nullptr},
        {"MFO of 9 in roubles", "_SCH", "mfo", "123456789", "руб.", nullptr},
        {"account of 15 in hryvnias", "_SCH", "rs", "123456789012345", "грн", "не більше 14 "},
        {"account of 20 in roubles", "_SCH", "rs", "12345678901234567890", "руб.", nullptr},
        {"INN wider than its field", "_SCH", "inn", "123456789012345", "грн", "«ИНН:» вміщує не більше 10 "},
        {"short name wider than its field", "_SCH", "naposk", std::string(51, 'x'), "грн", "не більше 50 "},
        {"name with blanks around 120", "_SCH", "napos", "  " + std::string(120, 'x') + "  ", "грн", nullptr},
        {"number with a letter", "_SCH", "iord", "12a", "грн", "«Порядковый номер» має бути цілим"},
        {"number of seven digits", "_SCH", "iord", "1234567", "грн", "до 6 цифр"},
        {"folder climbing out", "_SCH", "=U_ORG_DIR", "..", "грн", "U_ORG_DIR"},
        {"folder with a separator", "_SCH", "=U_ORG_DIR", "a\\b", "грн", "«a\\b»"},
        {"absolute folder", "_SCH", "=U_ORG_DIR", "/data", "грн", "U_ORG_DIR"},
        {"no folder below the root", "_SCH", "=U_ORG_DIR", " ", "грн", "U_ORG_DIR"},
        {"the folder of the parent's reports", "_SCH", "=U_ORG_DIR", "my", "грн", "Введено: «my»"},
        {"the folder of the system database", "_SCH", "=U_ORG_DIR", " data_sys ", "грн",
         "Введено: «data_sys»"},
        {"the branch folder in capitals", "_SCH", "=U_ORG_DIR", "DATA_OTR", "грн", "Введено: «DATA_OTR»"},
        {"a folder name", "_SCH", "=U_ORG_DIR", " school6 ", "грн", nullptr},
        {"the folder of another subordinate of the parent", "_SCH", "=U_ORG_DIR", " gym ", "грн",
         "Каталог «gym» уже має організація «Гімназія»"},
        {"no folder for the root", "_ROOT", "=U_ORG_DIR", "", "грн", nullptr},
        {"number setting with text", "_SCH", "=NL", "два", "грн", "«Нульові суми» має бути числом"},
        {"number setting", "_SCH", "=NL", "-1.5", "грн", nullptr},
        {"date with points", "_SCH", "=CUR_DATE", "31.12.2015", "грн", "дд/мм/рррр"},
        {"impossible date", "_SCH", "=CUR_DATE", "31/02/2015", "грн", "дд/мм/рррр"},
        {"date", "_SCH", "=CUR_DATE", "31/12/2015", "грн", nullptr},
        {"empty date", "_SCH", "=CUR_DATE", "", "грн", nullptr},
    };
    // _GYM lies under _ROOT like _SCH and owns the folder gym, so " gym " typed for _SCH clashes
    // once its blanks are dropped. Reserved folder names are matched in any letter case: DATA_OTR
    // is refused too, and quoted as typed.
    addOrg("_GYM", "Гімназія", "_ROOT");
    addSetting("_GYM", "U_ORG_DIR", "gym", "C", "Каталог організації");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        appState().setSetting("VALUTA", std::string(c.valuta));
        shown->shown.clear();
        auto card = OrgCard::load(*system, c.org);
        // A valid edit accompanies the one under test. When that one is refused, this must stay
        // unwritten too: apply is all or nothing.
        card.setValue("telef", "555-55-55");
        const std::string field(c.field);
        const bool isSetting = field.front() == '=';
        if (isSetting)
            setting(card, field.substr(1)).c_val = c.value;
        else
            card.setValue(field, c.value);
        // Read from the database, which the edits above have not reached yet. Earlier cases may
        // have changed the value, so it can't be a constant.
        const std::string before = isSetting ? settingValue(c.org, field.substr(1)) : orgField(c.org, field);

        EXPECT_EQ(card.apply(*system), c.refusal == nullptr);
        // A refusal shows exactly one message. ASSERT stops the test here, since shown[0] is read
        // next.
        ASSERT_EQ(shown->shown.size(), c.refusal ? 1u : 0u);
        if (c.refusal) {
            EXPECT_NE(shown->shown[0].text.find(c.refusal), std::string::npos) << shown->shown[0].text;
            EXPECT_EQ(orgField(c.org, "telef"), "");
            EXPECT_EQ(isSetting ? settingValue(c.org, field.substr(1)) : orgField(c.org, field), before);
        } else {
            EXPECT_EQ(orgField(c.org, "telef"), "555-55-55");
        }
        // Empties telef again; left over from an accepted case, it would fail the check of the
        // next refused one.
        updateRow(schema::org(), "pkey = '" + std::string(c.org) + "'", {{"telef", ""}});
    }
}

// Nine digits exceed the 6 allowed in hryvnias, but only bank is edited, so the old mfo neither
// blocks the save nor gets cut.
TEST_F(OrgCardTest, StoredValuesBeyondTheInputLimitStayUntilEdited) {
    updateRow(schema::org(), "pkey = '_SCH'", {{"mfo", "123456789"}});
    appState().setSetting("VALUTA", std::string("грн"));
    auto card = OrgCard::load(*system, "_SCH");
    card.setValue("bank", "Ощадбанк");
    ASSERT_TRUE(card.apply(*system));
    EXPECT_EQ(orgField("_SCH", "mfo"), "123456789");
}

TEST_F(OrgCardTest, SettingsAreFoundByDescriptionOrValue) {
    const auto card = OrgCard::load(*system, "_SCH");
    const auto texts = card.settingSearchTexts();
    EXPECT_EQ(texts[1], "КЕРІВНИК | ПЕТРЕНКО");

    // Repeating a text goes on below its last hit, and another text starts from the top. "р" hits
    // rows 0 and 1, then 3, because row 2, "НУЛЬОВІ СУМИ | 0", has no such letter; the search from
    // the start in between does not set that position back to 0.
    RowSearch search;
    const struct {
        const char* text;
        bool fromStart;
        std::optional<std::size_t> row;
    } steps[] = {
        {"дата", false, 3}, {"петр", false, 1},
        {"2026", true, 3},   // from the start, without touching the state
        {"петр", false, 1},  // nothing after row 1: the row found last stays
        {"р", false, 0},    {"р", false, 1},
        {"р", true, 0},     {"р", false, 3},
        {"р", false, 3},    {"нема", true, std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        const auto stop =
            step.fromStart ? RowSearch::searchFromStart(texts, step.text) : search.search(texts, step.text);
        EXPECT_TRUE(stop.moved);
        EXPECT_EQ(stop.row, step.row);
    }
    // A blank text is no search at all: nothing moves and the remembered text stays.
    EXPECT_FALSE(search.search(texts, "  ").moved);
    EXPECT_EQ(search.lastText(), "р");
}

}  // namespace
}  // namespace pelt::shell
