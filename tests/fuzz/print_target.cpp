#include "exchange/received/received_reports.h"
#include "framework/print/print_service.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "support/temp_dir.h"

namespace pelt::fuzz {

// A layout generated with the data of a real print: the received-reports list with its period values.
bool generateWithData(std::string_view input) {
    // The shared blocks the layouts put in, beside the fuzzed one.
    static const bool blocks = [] {
        for (const char* name : {"heading.inc", "signatures.inc"})
            scratchFile(name, test::readBytes(print::programRepFolder() / name));
        return true;
    }();
    (void)blocks;
    const auto layout = scratchFile("fuzz.txh", input);
    auto job = exchange::received::orgZvitJob(
        {{12, "Кафедра фінансів", true, 1, 5}, {112, "Коледж <б> & \"в\"", false, 2, 7}},
        {"Форма 2", {2011, 3, 31}, 1});
    job.layout = "fuzz";
    return print::renderPrint(job, layout.parent_path()).ok;
}

}  // namespace pelt::fuzz
