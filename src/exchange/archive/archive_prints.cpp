/*
 * Turns exchange data into print jobs: the rows go into a table named cur, and the text columns
 * pick their field by name.
 */
#include "exchange/archive/archive_prints.h"

#include "exchange/archive/check_protocol.h"
#include "exchange/prints/text_column.h"

namespace pelt::exchange::archive {

print::PrintJob isOkpoJob(const std::string& caption, const std::vector<OrgCode>& orgs) {
    print::PrintTable cap{"cap", {{"CAPTION"}}, {{caption}}};
    print::PrintTable cur{"cur", {{"NAPOS"}, {"OKPO"}}, {}};
    // Cell order follows the column list above: the name under NAPOS, the code under OKPO.
    for (const auto& org : orgs) cur.rows.push_back({org.name, org.okpo});
    return prints::bandJob("is_okpo", {std::move(cap), std::move(cur)},
                           {prints::textColumn("NAPOS", "Організація", "1", 75),
                            prints::textColumn("OKPO", "Код ЄДРПОУ", "2", 25)});
}

print::PrintJob protocolJob(const std::filesystem::path& protocol) {
    print::PrintTable cur{"cur", {{"FLD"}, {"RULE"}}, {}};
    // A line fills both FLD and RULE, though FLD is the one column laid out here.
    for (const auto& line : readProtocol(protocol)) cur.rows.push_back({line, line});
    return prints::bandJob("err", {std::move(cur)}, {prints::textColumn("FLD", "Протокол", "1", 100)});
}

}  // namespace pelt::exchange::archive
