#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "exchange/archive/graft.h"
#include "exchange/archive/receive_marker.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/system_builder.h"
#include "shell/core/data_folders.h"

namespace pelt::fuzz {
namespace {

namespace stdfs = std::filesystem;

// An installation of a root and one subordinate with its folder; each input finds the folder as it was.
stdfs::path installation() {
    static const stdfs::path at = [] {
        const stdfs::path data = scratchFile("markers.keep", "").parent_path() / "markers" / "data";
        schema::db_regeneration_sys(data / shell::kSystemFolder);
        db::Container system(shell::systemDatabaseOf(data));
        db::Table::stored(system, "org").insert(db::FieldValues{{"pkey", "ROOT000001"}});
        db::Table::stored(system, "org").insert(db::FieldValues{{"pkey", "CHILD00001"}});
        db::Table::stored(system, "hierarchy")
            .insert(db::FieldValues{{"p_parent", ""}, {"p_child", "ROOT000001"}});
        db::Table::stored(system, "hierarchy")
            .insert(db::FieldValues{{"p_parent", "ROOT000001"}, {"p_child", "CHILD00001"}});
        db::Table::stored(system, "settings")
            .insert(db::FieldValues{{"p_child", "CHILD00001"}, {"c_name", "U_ORG_DIR"}, {"c_val", "child"}});
        return data;
    }();
    std::error_code ignored;
    stdfs::create_directories(at / "child" / "my", ignored);
    return at;
}

void replaceAll(std::string& text, std::string_view token, const std::string& by) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
}

}  // namespace

bool finishMarker(std::string_view input) {
    const stdfs::path data = installation();
    const stdfs::path program = data.parent_path() / "program";
    // The paths of a marker differ from process to process: the seeds name the data folder @DATA@.
    std::string text(input);
    replaceAll(text, "@DATA@", data.string());
    std::error_code ignored;
    stdfs::remove_all(program / "db_receiving", ignored);
    stdfs::create_directories(program / "db_receiving", ignored);
    const stdfs::path marker = program / "db_receiving" / "1_0.txt";
    stdfs::copy_file(scratchFile("marker.txt", text), marker, stdfs::copy_options::overwrite_existing);
    try {
        exchange::archive::finishInterruptedReceives(shell::systemDatabaseOf(data), program);
    } catch (const exchange::archive::ArchiveRefusal&) {
        return false;  // a folder in use
    } catch (const schema::maintenance::MaintenanceError&) {
        return false;  // a folder that cannot be moved or swapped, named
    }
    // Whatever a marker says, the folder of an organisation in the tree and the system database stay.
    if (!stdfs::is_directory(data / "child" / "my") || !stdfs::exists(shell::systemDatabaseOf(data)))
        std::abort();
    // A marker the finish took is gone; one it leaves is another installation's or names a foreign folder.
    return !stdfs::exists(marker);
}

}  // namespace pelt::fuzz
