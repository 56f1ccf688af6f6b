/*
 * Reads one organisation's card and single settings from the system database. The functions taking
 * a path open the database read-only for the length of one call and return copied strings, so
 * nothing refers to it afterwards; a database error becomes an empty result, while other
 * exceptions pass through.
 */
#include "reports/tax/nds_org.h"

#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "schema/system_tables.h"

namespace pelt::reports::tax {

std::optional<OrgCard> orgCard(const db::Table& orgTable, std::string_view org) {
    const std::string_view wanted = text::trimBlanks(org);
    for (const db::Record& row : orgTable.fetch()) {
        // The first matching row wins.
        if (!text::equalsIgnoreCase(text::trimBlanks(row["pkey"].text()), wanted)) continue;
        OrgCard card;
        // proposeFilling reads these names with at(), which throws for an absent key, so a name
        // removed here must be removed there as well.
        for (const char* f :
             {"napos", "codtown", "identif", "codnalog", "adres", "codpred", "telef", "gorpredp"})
            card[f] = std::string(text::trimBlanks(row[f].text()));
        return card;
    }
    return std::nullopt;
}

std::optional<OrgCard> orgCardIn(const std::filesystem::path& systemDatabase, std::string_view org) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        return orgCard(db::Table(system, schema::org()), org);
    } catch (const db::DbError&) {
        // The caller cannot tell an unreadable database from an organisation without a card.
        return std::nullopt;
    }
}

std::string orgSettingIn(const std::filesystem::path& systemDatabase, std::string_view org,
                         std::string_view name) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        return framework::report::orgSetting(db::Table(system, schema::settings()), org, name);
    } catch (const db::DbError&) {
        return {};
    }
}

}  // namespace pelt::reports::tax
