// The branch books: one table of the branch database each, from db_template/data_otr.
#include "platform/db/table_access.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"

namespace pelt::schema::imports {

namespace {

// The access test; when it fails because the administrator window itself holds the table, the table
// is let go and tested again.
bool targetAccessible(const std::filesystem::path& file) {
    if (accessible(file)) {
        return true;
    }
    const auto location = db::locateTable(file);
    auto& registry = db::ExclusiveRegistry::instance();
    if (!location || registry.holder(location->container, location->table) != kAdminHolder) {
        return false;
    }
    registry.release(location->container, location->table);
    return accessible(file);
}

}  // namespace

bool runBranchMember(const MemberDecl& member, const ImportContext& ctx) {
    if (!confirmDanger(ctx)) {
        return false;
    }
    const auto& book = member.tables.front();
    const auto& table = book.name;
    const auto target = tableFile(targetFolder(member.place, ctx), table);
    auto source = tableFile(templateFolder(member.place, ctx), table);
    if (!ctx.p) {
        source = ctx.ask(member.title, "Введите путь к файлу " + table + ".dbf", source.string());
    }
    if (!targetAccessible(target)) {
        showDenied(kNoFile, target.string());
        return false;
    }
    auto pairs =
        prepareFiles({.p = true}, member.title, {{.target = target, .source = source, .key = book.key}});
    if (!pairs || !copyAll(*pairs)) {
        return false;
    }
    reportSuccess(ctx);
    return true;
}

}  // namespace pelt::schema::imports
