#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/decimal.h"
#include "platform/dbf/dbf_error.h"
#include "reports/treasury/imports/kazna_import.h"

namespace pelt::fuzz {

// One treasury client table in every role of the import: statements, documents and the code books.
bool readTreasuryClient(std::string_view input) {
    namespace imports = reports::treasury::imports;
    try {
        const imports::DbfColumns t = imports::readColumns(scratchFile("vipiska.dbf", input));
        const imports::KaznaTables files{t, t, t, t, t, t, t};
        for (const imports::KaznaCells& form :
             {imports::KaznaCells{.financing = "f", .cash = "c"},
              imports::KaznaCells{.financing = "f", .cash = "c", .incomeRows = true, .periodRange = true},
              imports::KaznaCells{.financing = "f", .cash = "c", .financingOnCode0 = true},
              imports::KaznaCells{.financing = "f", .cash = "c", .receiptsOnRow20 = true}})
            for (const std::int64_t mk : {1, 2, 3})
                imports::kaznaGroups(form, files, "F1", 1, {2024, 12, 31}, mk);
        return true;
    } catch (const dbf::DbfError&) {
        return false;  // not a table, or one without the fields the import reads
    } catch (const db::DecimalError&) {
        return false;  // sums beyond the range of amounts
    }
}

}  // namespace pelt::fuzz
