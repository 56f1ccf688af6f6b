/*
 * Feeds one fuzz input to the table reader as a table file plus its memo file, and tells whether
 * everything was read without an error.
 */
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"

namespace pelt::fuzz {

bool readDbf(std::string_view input) {
    const auto cut = input.find(kMemoMarker);
    // Without the marker the whole input is the table and the memo is empty.
    const std::string_view memo =
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + kMemoMarker.size());
    const auto table = scratchFile("input.dbf", input.substr(0, cut));
    // The same memo bytes are written under both extensions.
    scratchFile("input.fpt", memo);
    scratchFile("input.dbt", memo);
    try {
        dbf::Reader reader(table, {.requireMemoFile = false});
        for (const auto& field : reader.fields()) reader.fieldIndex(field.name);
        dbf::Row row;
        bool clean = true;
        for (;;) {
            // The inner try lets reading go on after a bad record.
            try {
                if (!reader.next(row)) return clean;
            } catch (const dbf::DbfError&) {
                clean = false;  // a bad value spoils only its record
            }
        }
    } catch (const dbf::DbfError&) {
        return false;  // not a table, or a damaged one
    }
}

}  // namespace pelt::fuzz
