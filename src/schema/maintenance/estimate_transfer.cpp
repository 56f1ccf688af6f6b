#include "schema/maintenance/estimate_transfer.h"

#include <string>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"
#include "schema/maintenance/maintenance_error.h"

namespace pelt::schema::maintenance {

namespace {

constexpr std::size_t kMatchedLetters = 8;

}  // namespace

std::filesystem::path estimateFileIn(std::string_view folderText) {
    return std::filesystem::path(std::string(text::trimBlanks(folderText))) / kEstimateFile;
}

int exportEstimate(db::Container& report, std::string_view folderText) {
    const std::filesystem::path folder(std::string(text::trimBlanks(folderText)));
    if (folder.empty() || !std::filesystem::is_directory(folder))
        throw MaintenanceError("Нет такого каталога!");
    const auto koshto = db::Table::stored(report, "koshto");
    try {
        const auto rows = koshto.fetch({.withDeleted = true});
        dbf::writeFreeTable(folder / kEstimateFile, koshto.decl(), rows);
        return static_cast<int>(rows.size());
    } catch (const dbf::DbfError& error) {
        throw MaintenanceError(std::string("Не вдалося записати файл експорту: ") + error.what());
    }
}

int importEstimate(db::Container& report, std::string_view folderText) {
    const auto file = estimateFileIn(folderText);
    if (!std::filesystem::is_regular_file(file))
        throw MaintenanceError("Нет файла ex_koshto.dbf по указанному пути!");
    dbf::Table source;
    try {
        source = dbf::readFreeTable(file);
    } catch (const dbf::DbfError& error) {
        throw MaintenanceError(std::string("Не вдалося прочитати ") + file.string() + ": " + error.what());
    }
    auto koshto = db::Table::stored(report, "koshto");
    const dbf::FieldMatch match(source.fields, koshto.decl(), kMatchedLetters);
    const bool fileHasKey = dbf::fieldPosition(source.fields, "pkey").has_value();
    db::Transaction transaction(report);
    for (const auto& row : source.rows) {
        db::Record record = match.recordOf(koshto, row);
        if (fileHasKey) record["pkey"] = koshto.newKey();
        koshto.insert(record);
    }
    transaction.commit();
    return static_cast<int>(source.rows.size());
}

}  // namespace pelt::schema::maintenance
