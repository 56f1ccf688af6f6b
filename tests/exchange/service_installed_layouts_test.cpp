// Every installed layout of the service prints (the check's results and rules, the check protocol, the
// organisations by code, the received reports by organisation, the data protocol and the branch reports
// taken) with three lines at 30 September and 31 December 2026: each line with its figures, the heading's
// date and no placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exchange/archive/archive_prints.h"
#include "exchange/archive/check_protocol.h"
#include "exchange/branch/ui/otr_perebros_window.h"
#include "exchange/received/received_reports.h"
#include "framework/print/check_prints.h"
#include "schema/maintenance/data_protocol.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::exchange {
namespace {

// Each print gets its rows under these names, so the expected rows can be tied to their printed
// lines.
std::string name(int r) { return "Рядок " + std::to_string(r); }

// For each heading date the loop builds the same three rows twice: as the input type of each print
// and as the words its printed line must show. `printed` is handed along with each job and lives
// outside the loop, so the closing check covers both dates together.
TEST(ServiceInstalledLayouts, EveryServicePrintShowsItsLinesAndTheHeadingsDate) {
    std::set<std::string> printed;
    test::TempDir dir;
    for (const test::HeadingDate& date : test::kHeadingDates) {
        const auto expect = [&](const print::PrintJob& job, const std::vector<test::ExpectedRow>& rows,
                                const std::string& heading = {}) {
            test::expectPrintedJob(job, date, false, rows, printed);
            if (!heading.empty()) test::expectRenderedWords(job, heading);
        };
        std::vector<std::string> checkLines;
        std::vector<print::CheckRule> rules;
        std::vector<archive::OrgCode> orgs;
        std::vector<received::OrgZvitRow> received;
        std::vector<schema::maintenance::ProtocolLine> protocol;
        std::vector<test::ExpectedRow> checkRows, ruleRows, orgRows, receivedRows, protocolRows, lineRows;
        std::string errorList;
        for (int r = 1; r <= 3; ++r) {
            // For r = 2 the line reads "Рядок 2 (202.00 <> 200.00)". The expected row also asks
            // for the difference, 2.00, which the input line does not hold.
            const std::string left = std::to_string(r * 101) + ".00", right = std::to_string(r * 100) + ".00";
            checkLines.push_back(name(r) + " (" + left + " <> " + right + ")");
            checkRows.push_back({name(r), {left, right, std::to_string(r) + ".00"}});
            rules.push_back({"f1[" + std::to_string(r * 10) + "]", "f2[10]", name(r), 1});
            // The expected row starts with the rule's running number, which the rule itself does
            // not carry.
            ruleRows.push_back(
                {name(r), {std::to_string(r), "f1[" + std::to_string(r * 10) + "]", "f2[10]"}});
            orgs.push_back({std::to_string(r), name(r), std::to_string(1234567 + r)});
            orgRows.push_back({name(r), {std::to_string(1234567 + r)}});
            // The middle row has its flag off, so it must print without the "V" that rows 1 and 3
            // show.
            received.push_back({2201160, name(r), r != 2, r, r * 10});
            receivedRows.push_back({name(r), {"2201160", r != 2 ? "V" : "", std::to_string(r * 10)}});
            protocol.push_back({r, name(r), 2201160, date.date, "Загальний", "Квартал"});
            protocolRows.push_back({name(r), {std::to_string(r), "2201160", "Загальний", "Квартал"}});
            // The carriage return ends a line, so this one string has to come back as three
            // printed lines.
            errorList += name(r) + " помилка\r";
            lineRows.push_back({name(r) + " помилка", {}});
        }
        const std::filesystem::path protocolFile = dir / "protocol.txt";
        // Must come before `protocolJob`, which is given just the path. The second date writes to
        // the same path again.
        archive::writeProtocol(protocolFile, errorList);
        expect(print::errPrintJob(checkLines, {}), checkRows);
        expect(print::rsPrintJob(rules, {}), ruleRows);
        expect(archive::isOkpoJob("Організації з кодом ЄДРПОУ", orgs), orgRows);
        expect(archive::protocolJob(protocolFile), lineRows);
        // The heading shows the day after the report date, so 30 September gives 01/10/2026 and 31
        // December moves into the next year, 01/01/2027.
        expect(received::orgZvitJob(received, {"Форма № 2", date.date, 1}), receivedRows,
               date.date.month == 9 ? "Форма № 2 на 01/10/2026" : "Форма № 2 на 01/01/2027");
        expect(schema::maintenance::protRepJob(protocol, {}), protocolRows);
        expect(branch::ui::takenJob({name(1), name(2), name(3)}),
               {{name(1), {name(1)}}, {name(2), {name(2)}}, {name(3), {name(3)}}});
    }
    // Runs after both dates, when the set has been through all the jobs.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::exchange
