// Every installed template of the energy prints filled through the report, group and carrier prints
// with three rows at two dates: each row with its cells, the heading's period and no placeholder left.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "reports/energy/carrier_print.h"
#include "reports/energy/energy_fixture.h"
#include "reports/energy/energy_prints.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"
#include "support/recording_messages.h"

namespace pelt::reports::energy {
namespace {

db::Decimal d(const char* text) { return *db::Decimal::parse(text); }

const char* const kTitle = "Дані за спожиті енергоносії та житлово-комунальні послуги";
const char* const kReasons = "Причини відхилення більше ніж на 10 %";

// A line without the empty cells at its end, as the document shows it.
std::string cut(std::string line) {
    // When the line is nothing but separators, find_last_not_of returns npos, and npos + 1 is 0,
    // so the whole line goes. Otherwise the erase starts behind the last filled cell: 10|2271||
    // becomes 10|2271.
    line.erase(line.find_last_not_of('|') + 1);
    return line;
}

// A report date with the words its heading is expected to show. The headings for 2026 name the
// year and the 2010 ones do not.
struct Dated {
    text::Date date;
    std::string period;
};

// The prints and the checks meet in documents: the callback from place() fills it while a print
// runs, and expect() reads it afterwards. It is cleared before each round, because a document left
// from the round before would pass for a new one.
class EnergyInstalledTemplates : public ::testing::Test, protected test::EnergyTree {
protected:
    // The third subordinate; the carrier test needs A1, A2 and A3.
    EnergyInstalledTemplates() { addOrg("A3", "A", "a3"); }

    // Runs each template the print asks for and keeps its document's lines by template.
    PrintPlace place(bool kpkSum = false) {
        return {.sab = dir / "SAB", .ustanova = "Інститут", .kpkSum = kpkSum,
                .runRep = [this](const std::filesystem::path& t) {
                    // Keyed by the template's name without its folder, so a second run of a
                    // template replaces its document. The set rendered is passed to every filling
                    // and never cleared, so the final check covers all rounds of a test.
                    documents[t.filename().string()] = pelt::test::filledTemplateLines(t, rendered);
                }};
    }
    void expect(const std::string& templ, const std::vector<std::string>& lines) {
        // Checked before at(), so that a template that was not run is reported by name and not as
        // an exception.
        ASSERT_TRUE(documents.contains(templ)) << templ << " did not run";
        pelt::test::expectDocumentLines(templ, documents.at(templ), lines);
    }

    std::map<std::string, std::vector<std::string>> documents;
    std::set<std::string> rendered;
};

// Rows 10, 20, 30 of the codes 2271..2273; row r holds n1 = r, n2 = 101r, n9 = 10.5r, n14 = 7r, and the
// second one the reason when there are reasons.
TEST_F(EnergyInstalledTemplates, EveryReportAndGroupTemplateShowsItsRowsAndThePeriod) {
    // Kept as text so that one literal is both the stored value and the expected cell.
    const char* const n9[] = {"10.50", "21.00", "31.50"};
    for (const Dated& at : {Dated{{2026, 9, 30}, "січень-вересень 2026 року"},
                            Dated{{2026, 12, 31}, "січень-грудень 2026 року"}})
        for (const bool reasons : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", text::toStorageText(at.date), reasons));
            // Rows of earlier rounds stay in the table. The date and the programme set each
            // round's rows apart, so the query of one round does not pick up another's.
            const ReportId id{at.date, reasons ? 110170 : 110180};
            for (int r = 1; r <= 3; ++r) {
                // The key has to be new in every round too: row 2 with reasons in September is
                // K219, in December K2112.
                const std::string key = fmt::format("K{}{}{}", r, int(reasons), at.date.month);
                bookRow("A", key, 10 * r, {}, 2270 + r);
                row("A", "energo_zvit_new", id, key, 10 * r,
                    {{"n1", db::Decimal(r)},
                     {"n2", db::Decimal(101 * r)},
                     {"n9", d(n9[r - 1])},
                     {"n14", db::Decimal(7 * r)},
                     {"n35", reasons && r == 2 ? "холодна зима" : ""}});
            }
            documents.clear();
            printReport(tables("A", "energo_zvit_new"), id, place(), false);
            printGroup(tables("A", "energo_zvit_new"), id, "", place());

            std::vector<std::string> first = {kTitle, "Інститут", at.period}, second = first, sheet = first;
            for (int r = 1; r <= 3; ++r) {
                const std::string lead =
                    fmt::format("{}|{}|рядок K{}{}{}", 10 * r, 2270 + r, r, int(reasons), at.date.month);
                const std::string reason = reasons && r == 2 ? "холодна зима" : "";
                first.push_back(fmt::format("{}|{}|{}.00||||||0.00|0.00|0.00|0.00|0.00|{}", lead, r, 101 * r,
                                            n9[r - 1]));
                second.push_back(cut(fmt::format("{}|{}.00|0.00|||||||||||||||0.00|0.00|||0.00|{}", lead,
                                                 7 * r, reason)));
                // The .sbx sheet prints a decimal comma where the .sab ones print a point, so
                // 10.50 is expected as 10,50.
                std::string comma = n9[r - 1];
                comma.replace(comma.find('.'), 1, ",");
                sheet.push_back(cut(fmt::format("{}|{}|{},00||||||0,00|0,00|0,00|0,00|0,00|{}|||||{},00|0,00||||||||||"
                                            "|||||0,00|0,00|||0,00|{}",
                                            lead, r, 101 * r, comma, 7 * r, reason)));
            }
            // The list of reasons gives the code before the text in the .sab document and the text
            // alone in the sheet.
            if (reasons) {
                second.insert(second.end(), {kReasons, "2272 холодна зима"});
                sheet.insert(sheet.end(), {kReasons, "холодна зима"});
            }
            expect("energo1_new.sab", first);
            expect("energo2_new.sab", second);
            expect(reasons ? "energo_new.sbx" : "energo_ne.sbx", sheet);
        }

    // The layout to October 2010: kol = r, z_d = 101r, pk_s = 5r, f_f = 2r, zf_k = 3r, fakt = 4r.
    for (const Dated& at : {Dated{{2010, 9, 30}, "січень-вересень"}, Dated{{2010, 10, 31}, "січень-жовтень"}})
        for (const bool subordinates : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", text::toStorageText(at.date), subordinates));
            const ReportId id{at.date, subordinates ? 110170 : 110180};
            for (int r = 1; r <= 3; ++r) {
                // The letter L keeps these keys apart from the K rows above in the same book.
                const std::string key = fmt::format("L{}{}{}", r, int(subordinates), at.date.month);
                bookRow("A", key, 10 * r, {}, 2270 + r);
                row("A", "energo_zvit", id, key, 10 * r,
                    {{"kol", db::Decimal(r)},
                     {"z_d", db::Decimal(101 * r)},
                     {"pk_s", db::Decimal(5 * r)},
                     {"f_f", db::Decimal(2 * r)},
                     {"zf_k", db::Decimal(3 * r)},
                     {"fakt", db::Decimal(4 * r)}});
            }
            documents.clear();
            printReport(tables("A", "energo_zvit"), id, place(), subordinates);
            std::vector<std::string> first = {kTitle, "Інститут", at.period}, second = first;
            for (int r = 1; r <= 3; ++r) {
                const std::string lead = fmt::format("{}|{}|рядок L{}{}{}", 10 * r, 2270 + r, r,
                                                      int(subordinates), at.date.month);
                first.push_back(fmt::format("{}|{}|{}.00|||||||||||||{}.00", lead, r, 101 * r, 5 * r));
                second.push_back(fmt::format("{}|{}.00|||||||||||||{}.00", lead, 2 * r, 3 * r));
                // Only the print without subordinates ends with the fakt column, 4r; it comes from
                // a different template, energo2_tarif.sab.
                if (!subordinates) second.back() += fmt::format("|{}.00", 4 * r);
            }
            expect("energo1.sab", first);
            expect(subordinates ? "energo2.sab" : "energo2_tarif.sab", second);
        }
    pelt::test::expectListedLayouts(rendered);
}

// Subordinates A1, A2, A3 (order numbers 1, 2, 3) report every code 2270..2275; subordinate r holds
// n1 = r, n2 = 101r, n9 = 10.5r, A2 the reason when there are reasons. Each code prints its own sheet.
TEST_F(EnergyInstalledTemplates, EveryCarrierTemplateShowsTheSubordinatesLinesAndThePeriod) {
    // With a comma, as the sheets show it; d() parses the same text for the stored value, so it
    // has to accept a decimal comma.
    const char* const n9[] = {"10,50", "21,00", "31,50"};
    const std::vector<framework::consolidation::OrgLink> children = childrenOf("A");
    ASSERT_EQ(children.size(), 3u);
    std::vector<Subordinate> subordinates;
    // The order number is the digit in the name, so A2 gives 2. This holds for names of one letter
    // and one digit only.
    for (const auto& link : children) subordinates.push_back({link, link.name[1] - '0'});
    for (const Dated& at : {Dated{{2026, 9, 30}, "січень-вересень 2026 року"},
                            Dated{{2026, 12, 31}, "січень-грудень 2026 року"}})
        for (const bool reasons : {true, false})
            for (const bool kpkSum : {false, true}) {
                SCOPED_TRACE(fmt::format("{} {} {}", text::toStorageText(at.date), reasons, kpkSum));
                // Rows are stored under 110170 in every round, also when the print asks for all
                // programmes with -1.
                const ReportId own{at.date, 110170};
                std::string picked;
                for (int code = 2270; code <= 2275; ++code) {
                    // For one date, all four rounds store under the same date and programme, so
                    // only the key tells their rows apart. Code 2272 with reasons, without group
                    // sums, in September gives C2272109.
                    const std::string key =
                        fmt::format("C{}{}{}{}", code, int(reasons), int(kpkSum), at.date.month);
                    picked += key + ",";
                    // A has the book rows as well, though only its subordinates report values; the
                    // picked keys are the same in every organisation.
                    for (const char* org : {"A", "A1", "A2", "A3"}) bookRow(org, key, code - 2260, {}, code);
                    for (int r = 1; r <= 3; ++r)
                        row(fmt::format("A{}", r), "energo_zvit_new", own, key, code - 2260,
                            {{"n1", db::Decimal(r)},
                             {"n2", db::Decimal(101 * r)},
                             {"n9", d(n9[r - 1])},
                             {"n35", reasons && r == 2 ? "холодна зима" : ""}});
                }
                documents.clear();
                test::ScopedMessages messages;
                printCarriers(
                    tables("A", "energo_zvit_new"), {at.date, kpkSum ? -1 : 110170}, picked, subordinates,
                    [] { return true; }, place(kpkSum));
                // Any message shown during the print counts as a failure, and its text goes into
                // the result.
                for (const test::ShownMessage& shown : messages->shown) ADD_FAILURE() << shown.text;
                for (int code = 2270; code <= 2275; ++code) {
                    std::vector<std::string> lines = {fmt::format("{} (код {})", kTitle, code), "Інститут",
                                                      at.period};
                    for (int r = 1; r <= 3; ++r)
                        lines.push_back(fmt::format("A{}|110170|{}|{},00||||||0,00|0,00|0,00|0,00|0,00|{}|||||0,00|"
                                                    "0,00|||||||||||||||0,00|0,00|||0,00{}",
                                                    r, r, 101 * r, n9[r - 1],
                                                    reasons && r == 2 ? "|холодна зима" : ""));
                    if (reasons) lines.insert(lines.end(), {kReasons, "холодна зима"});
                    // The flags and the code choose the template: with group sums and reasons code
                    // 2272 uses energo_new_svod2272.sbx, with neither energo_new1_sv2272.sbx.
                    expect(fmt::format("energo_new{}_{}{}.sbx", kpkSum ? "" : "1", reasons ? "svod" : "sv", code),
                           lines);
                }
            }
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::energy
