/*
 * Renders print jobs built by the archive, received and branch code with renderPrint and searches
 * the HTML for a piece of text that each job's data must produce.
 */
#include <gtest/gtest.h>

#include "exchange/archive/archive_prints.h"
#include "exchange/archive/check_protocol.h"
#include "exchange/branch/ui/otr_perebros_window.h"
#include "exchange/received/received_reports.h"
#include "framework/print/print_service.h"
#include "support/temp_dir.h"

namespace pelt::exchange {
namespace {

TEST(ExchangePrints, EveryLayoutShowsWhatItsJobHands) {
    test::TempDir dir;
    archive::writeProtocol(dir / "p.txt", "Рядок 10 (1.00 <> 2.00) \r");
    // Each job is paired with text as it stands in the HTML, so "<>" is expected escaped. The
    // third job is given 31 March 2011 and must show the day after, 01/04/2011.
    const std::vector<std::pair<print::PrintJob, std::string>> jobs = {
        {archive::isOkpoJob("Список організацій", {{"_K", "Кафедра", "123"}}), "Кафедра"},
        {archive::protocolJob(dir / "p.txt"), "Рядок 10 (1.00 &lt;&gt; 2.00)"},
        {received::orgZvitJob({{12, "Коледж", true, 1, 5}}, {"Форма 2 ", {2011, 3, 31}, 1}),
         "Форма 2 на 01/04/2011"},
        {branch::ui::takenJob({"\"Звіт з праці\""}), "Звіт з праці"},
    };
    for (const auto& [job, shown] : jobs) {
        const auto result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << job.layout << ": " << result.error;
        EXPECT_NE(result.html.find(shown), std::string::npos) << job.layout << "\n" << result.html;
    }
}

}  // namespace
}  // namespace pelt::exchange
