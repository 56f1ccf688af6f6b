/*
 * Runs the report, group and carrier prints and checks the tables and documents they produce in a
 * temporary SAB folder. A print reads report rows with their book rows, turns numbers into display
 * text and hands each template to PrintPlace::runRep. The fixture's runRep just records template
 * names, so the tables can be checked without generating anything. Two tests replace it with one
 * that copies a shipped template into place and generates the document from it.
 */
#include "reports/energy/energy_prints.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/text/codepage.h"
#include "reports/energy/carrier_print.h"
#include "reports/energy/energy_fixture.h"
#include "support/dbf_bytes.h"

namespace pelt::reports::energy {
namespace {

using pelt::test::DbfBytes;
using test::kMarch;

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

// Converts first so that width counts cp1251 bytes, one per Cyrillic letter, as a DBF field does.
// The text must fit the width: the subtraction is unsigned and would wrap to a huge padding
// length.
std::string padded(const std::string& utf8, std::size_t width) {
    std::string text = text::toCp1251(utf8);
    return text + std::string(width - text.size(), ' ');
}

class EnergyPrints : public ::testing::Test, protected test::EnergyTree {
protected:
    // The callback keeps a pointer to the fixture and logs just the file name, so no template has
    // to exist.
    PrintPlace place() {
        return {.sab = dir / "SAB", .ustanova = "Інститут", .runRep = [this](const std::filesystem::path& t) {
                    ran.push_back(t.filename().string());
                }};
    }
    std::vector<std::string> ran;
};

TEST_F(EnergyPrints, ReportPrintWritesTheAmountTextsAndTheReasonsAndRunsBothTemplates) {
    // The formula -1 crosses the n2 cell, and that wins over the 5 stored in the row below.
    bookRow("A", "K10", 10, {{"f_n2", "-1"}, {"f_n8", "wi10+wj10"}}, 2271);
    bookRow("A", "K20", 20, {}, 2272);
    row("A", "energo_zvit_new", kMarch, "K10", 10,
        {{"n1", d("12.6")}, {"n2", d("5")}, {"n9", d("12.346")}, {"n35", "  холодна зима "}});
    row("A", "energo_zvit_new", kMarch, "K20", 20);
    std::filesystem::create_directories(dir / "SAB");
    // A leftover that is no DBF stands where the reasons table goes, so the print has to replace
    // it.
    std::ofstream(dir / "SAB" / "energo37.dbf") << "old";
    printReport(tables("A", "energo_zvit_new"), kMarch, place(), false);
    EXPECT_EQ(ran, (std::vector<std::string>{"energo1_new.sab", "energo2_new.sab"}));

    const DbfBytes energo(dir / "SAB" / "energo.dbf");
    ASSERT_EQ(energo.records, 2u);
    EXPECT_EQ(energo.order.front(), "NSTR");
    EXPECT_EQ(energo.order.back(), "DATA");
    EXPECT_EQ(energo.field(0, "N1"), padded("13", 20));
    EXPECT_EQ(energo.field(0, "N2"), padded("X", 20));
    EXPECT_EQ(energo.field(0, "N3"), padded("", 20));
    // N3 and N8 were both left unset, yet N8 has a formula and prints its zero, where N3 stays
    // blank.
    EXPECT_EQ(energo.field(0, "N8"), padded("0.00", 20));
    EXPECT_EQ(energo.field(0, "N9"), padded("12.35", 20));
    EXPECT_EQ(energo.field(0, "N35"), padded("холодна зима", 254));
    EXPECT_EQ(energo.field(0, "F_N8"), padded("wi10+wj10", 254));
    EXPECT_EQ(energo.field(0, "PERIOD"), padded("січень-березень 2011 року", 60));
    EXPECT_EQ(energo.field(0, "DATA"), padded("31 березня 2011 року", 60));
    EXPECT_EQ(energo.field(0, "KPK_KOD"), "  110170");
    EXPECT_EQ(energo.field(1, "N2"), padded("", 20));
    const DbfBytes reasons(dir / "SAB" / "energo37.dbf");
    // Two rows are printed but K10 alone has a reason text, so the reasons table gets one record.
    ASSERT_EQ(reasons.records, 1u);
    EXPECT_EQ(reasons.field(0, "KOD"), "2271");
}

TEST_F(EnergyPrints, TheOldLayoutPrintsWholeNumbersAndTwoDecimalsAndPicksItsSecondTemplate) {
    bookRow("A", "K10", 10);
    const ReportId october{{2010, 10, 31}, 110170};
    // A negative value is not a cross by itself: kol -1 prints X, while z_k -250 prints as an
    // amount. The 1.005 in fakt rounds half up to 1.01.
    row("A", "energo_zvit", october, "K10", 10,
        {{"kol", -1}, {"z_d", d("125.5")}, {"z_k", d("-250")}, {"fakt", d("1.005")}});
    // The last argument picks the second template: true gives energo2.sab, false gives
    // energo2_tarif.sab.
    printReport(tables("A", "energo_zvit"), october, place(), true);
    printReport(tables("A", "energo_zvit"), october, place(), false);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"energo1.sab", "energo2.sab", "energo1.sab", "energo2_tarif.sab"}));
    const DbfBytes energo(dir / "SAB" / "energo.dbf");
    EXPECT_EQ(energo.field(0, "KOL"), padded("X", 16));
    EXPECT_EQ(energo.field(0, "Z_D"), padded("125.50", 18));
    EXPECT_EQ(energo.field(0, "Z_K"), padded("-250.00", 18));
    EXPECT_EQ(energo.field(0, "P_F"), padded("", 18));
    EXPECT_EQ(energo.field(0, "FAKT"), padded("1.01", 18));
    EXPECT_EQ(energo.field(0, "PERIOD"), padded("січень-жовтень", 60));
}

TEST_F(EnergyPrints, GroupPrintSumsTheGroupsProgrammesAndAveragesTheTariff) {
    bookRow("A", "K10", 10);
    row("A", "energo_zvit_new", {kMarch.date, 110171}, "K10", 10, {{"n2", d("5")}, {"n6", d("10")}});
    row("A", "energo_zvit_new", {kMarch.date, 110172}, "K10", 10, {{"n2", d("7")}, {"n6", d("20")}});
    row("A", "energo_zvit_new", {kMarch.date, 120171}, "K10", 10, {{"n2", d("100")}, {"n6", d("0")}});
    row("A", "energo_zvit_new", {kMarch.date, -1}, "K10", 10, {{"n2", d("1000")}});
    struct Case {
        std::string group;
        std::int64_t kpk;
        const char* n2;
        const char* n6;
    };
    // Group 110100 takes programmes 110171 and 110172: 5 + 7 = 12, with the tariff (10 + 20) / 2 =
    // 15. Group -1 adds 120171 for 112, but its tariff 0 stays out of the mean. The stored
    // all-programmes report with its 1000 is in none of these sums, and an empty group falls back
    // to the KPK of the report itself.
    for (const Case& c : std::vector<Case>{{"110100", -1, "12,00", "15,00"},
                                           {"110000", -1, "12,00", "15,00"},
                                           {"-1     ", -1, "112,00", "15,00"},
                                           {"", 110171, "5,00", "10,00"}}) {
        SCOPED_TRACE(c.group);
        const PrintTable t =
            groupPrintTable(tables("A", "energo_zvit_new"), {kMarch.date, c.kpk}, c.group, place());
        ASSERT_EQ(t.rows.size(), 1u);
        // The n columns start at index 3, so n2 is at 3 + 1 and n6 at 3 + 5. Amounts here use a
        // decimal comma, where the report print uses a point.
        EXPECT_EQ(std::get<std::string>(t.rows[0][3 + 1]), c.n2);
        EXPECT_EQ(std::get<std::string>(t.rows[0][3 + 5]), c.n6);
    }
    printGroup(tables("A", "energo_zvit_new"), {kMarch.date, -1}, "-1", place());
    EXPECT_EQ(ran.back(), "energo_ne.sbx");
}

TEST(EnergyCarriers, SuffixesAndTheTariffDivisorOfASingleProgramme) {
    // A repeated code gets _1, _2 and so on after a bare first use; code 0 is numbered from its
    // first use, starting at 0_0.
    EXPECT_EQ(carrierSuffixes({7, 7, 9}), (std::vector<std::string>{"7", "7_1", "9"}));
    EXPECT_EQ(carrierSuffixes({0, 0, 12, 12, 12}),
              (std::vector<std::string>{"0_0", "0_1", "12", "12_1", "12_2"}));
    const auto layout = std::make_shared<const db::Layout>("r", std::vector<std::string>{[] {
                                                               std::vector<std::string> f;
                                                               for (int n = 1; n <= 39; ++n)
                                                                   f.push_back("n" + std::to_string(n));
                                                               return f;
                                                           }()});
    std::vector<CarrierLine> lines;
    for (const auto& [name, tariff] :
         std::vector<std::pair<const char*, const char*>>{{"A1", "10"}, {"A2", "20"}, {"A3", "0"}}) {
        db::Record r(layout);
        for (int n = 1; n <= 39; ++n)
            r["n" + std::to_string(n)] = n == 35 ? db::Value(std::string()) : db::Value(d("0"));
        r["n6"] = d(tariff);
        lines.push_back({name, 1, 10, 110170, r});
    }
    // Each tariff is divided by the number of lines with a tariff above 0, here 2, so adding up
    // the _n6 column gives the mean: 5 + 10 + 0 = 15. The n6 text keeps the undivided figure and
    // is blank for 0.
    const PrintTable t = carrierTable(lines, nullptr, kMarch, {});
    std::size_t text6 = 0, number6 = 0;
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        if (t.fields[i].name == "n6") text6 = i;
        if (t.fields[i].name == "_n6") number6 = i;
    }
    const std::vector<std::string> texts = {"10,00", "20,00", ""};
    const std::vector<std::string> numbers = {"5.00", "10.00", "0.00"};
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(std::get<std::string>(t.rows[r][text6]), texts[r]);
        EXPECT_EQ(std::get<db::Decimal>(t.rows[r][number6]).toString(), numbers[r]);
    }
}

}  // namespace
}  // namespace pelt::reports::energy

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/fs/program_folder.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::reports::energy {
namespace {

// The shipped templates filled from the tables the prints write, as the report generator runs them.
TEST_F(EnergyPrints, TheShippedTemplatesShowTheReport) {
    bookRow("A", "K10", 10, {{"f_n2", "-1"}}, 2271);
    row("A", "energo_zvit_new", kMarch, "K10", 10,
        {{"n1", d("3")}, {"n2", d("-1")}, {"n9", d("120.5")}, {"n14", d("77.25")}, {"n35", "холодна зима"}});
    lotrix::test::ScopedHostRecorder host;
    PrintPlace p = place();
    // Replaces the recorder, so ran stays empty here. The template is copied next to the freshly
    // written tables because the generator is told to work in the template's folder.
    p.runRep = [&](const std::filesystem::path& templ) {
        std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                                   std::filesystem::copy_options::overwrite_existing);
        lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                     {});
    };
    printReport(tables("A", "energo_zvit_new"), kMarch, p, false);
    printGroup(tables("A", "energo_zvit_new"), kMarch, "", p);
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    // The RTF is decoded from cp1251 before searching, while the XML below is searched as raw
    // bytes, so its Cyrillic must be UTF-8. The same n9 reads 120.50 in the one and 120,50 in the
    // other.
    const std::string first = text::fromCp1251(test::readBytes(dir / "SAB" / "energo1_new.rtf"));
    const std::string second = text::fromCp1251(test::readBytes(dir / "SAB" / "energo2_new.rtf"));
    for (const char* shown : {"Інститут", "січень-березень 2011 року", "рядок K10", "120.50", "X"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown;
    for (const char* shown : {"77.25", "холодна зима"})
        EXPECT_NE(second.find(shown), std::string::npos) << shown;
    const std::string sheet = test::readBytes(dir / "SAB" / "energo_new.xml");
    for (const char* shown : {"120,50", "77,25", "холодна зима"})
        EXPECT_NE(sheet.find(shown), std::string::npos) << shown;
}

// A subordinate keeps the order number an organisation gets by default (999999) and prints after one
// numbered 3.
TEST_F(EnergyPrints, TheCarrierPrintListsASubordinateOfTheDefaultOrderNumberLast) {
    for (const char* org : {"A", "A1", "A2"}) bookRow(org, "K10", 10, {}, 2271);
    row("A1", "energo_zvit_new", kMarch, "K10", 10, {{"n1", d("11")}, {"n9", d("100.25")}});
    row("A2", "energo_zvit_new", kMarch, "K10", 10, {{"n1", d("22")}, {"n9", d("200.75")}});
    const std::vector<framework::consolidation::OrgLink> children = childrenOf("A");
    ASSERT_EQ(children.size(), 2u);
    std::vector<Subordinate> subordinates;
    // A1 gets the default number though its name sorts first, so a print ordered by name would
    // fail.
    for (const auto& link : children) subordinates.push_back({link, link.name == "A1" ? 999999 : 3});
    lotrix::test::ScopedHostRecorder host;
    PrintPlace p = place();
    std::filesystem::create_directories(p.sab);
    p.runRep = [&](const std::filesystem::path& templ) {
        ran.push_back(templ.filename().string());
        std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                                   std::filesystem::copy_options::overwrite_existing);
        lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                     {});
    };
    test::ScopedMessages messages;
    printCarriers(
        tables("A", "energo_zvit_new"), kMarch, "K10,", subordinates, [] { return true; }, p);
    for (const test::ShownMessage& shown : messages->shown) ADD_FAILURE() << shown.text;
    // K10 has book code 2271, which appears as the suffix of the one template that runs.
    EXPECT_EQ(ran, (std::vector<std::string>{"energo_new1_sv2271.sbx"}));
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    const std::string printed = test::readBytes(dir / "SAB" / "energo_new1_sv2271.xml");
    const auto second = printed.find("200,75"), first = printed.find("100,25");
    // npos is the largest position, so a missing A1 amount would pass the comparison below without
    // these checks.
    ASSERT_NE(second, std::string::npos) << printed;
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_LT(second, first) << "A2 (3) before A1 (999999)";
}

}  // namespace
}  // namespace pelt::reports::energy
