#include "exchange/archive/archive_prints.h"

#include "exchange/archive/check_protocol.h"

namespace pelt::exchange::archive {

print::PrintJob isOkpoJob(const std::string& caption, const std::vector<OrgCode>& orgs) {
    print::PrintTable cap{"cap", {{"CAPTION"}}, {{caption}}};
    print::PrintTable cur{"cur", {{"NAPOS"}, {"OKPO"}}, {}};
    for (const auto& org : orgs) cur.rows.push_back({org.name, org.okpo});
    return {.layout = "is_okpo",
            .tables = {std::move(cap), std::move(cur)},
            .bands = {{"cur",
                       {{.name = "NAPOS", .caption = "Організація", .number = "1", .width = 75},
                        {.name = "OKPO", .caption = "Код ЄДРПОУ", .number = "2", .width = 25}}}}};
}

print::PrintJob protocolJob(const std::filesystem::path& protocol) {
    print::PrintTable cur{"cur", {{"FLD"}, {"RULE"}}, {}};
    for (const auto& line : readProtocol(protocol)) cur.rows.push_back({line, line});
    return {.layout = "err",
            .tables = {std::move(cur)},
            .bands = {{"cur", {{.name = "FLD", .caption = "Протокол", .number = "1", .width = 100}}}}};
}

}  // namespace pelt::exchange::archive
