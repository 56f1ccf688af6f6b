// The KEKV row book from the template with new row keys, then the replacement pairs re-pointed to it.
#include <map>

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "schema/imports/import_steps.h"
#include "schema/imports/member_steps.h"

namespace pelt::schema::imports {

namespace {

// KEKV code -> key of the last book row with it.
std::map<std::int64_t, db::Value> keysByKekv(const db::Table& book) {
    std::map<std::int64_t, db::Value> keys;
    for (const auto& row : book.fetch({.withDeleted = true})) {
        keys[row["kekv"].decimal().rounded(0).mantissa()] = row["pkey"];
    }
    return keys;
}

void repoint(db::Table& pairs, const std::map<std::int64_t, db::Value>& keys) {
    for (auto row : pairs.fetch({.withDeleted = true})) {
        db::FieldValues changed;
        for (const auto& [key, code] : {std::pair{"chto", "chto_kekv"}, std::pair{"nachto", "nachto_kekv"}}) {
            if (const auto found = keys.find(row[code].decimal().rounded(0).mantissa());
                found != keys.end()) {
                changed.emplace_back(key, found->second);
            }
        }
        if (!changed.empty()) {
            pairs.update(row.recno(), changed);
        }
    }
}

}  // namespace

bool do_make_zachto(const MemberDecl& member, const ImportContext& ctx) {
    if (!confirmDanger(ctx)) {
        return false;
    }
    const auto target = targetFolder(member.place, ctx);
    auto pairs =
        prepareFiles(ctx, member.title,
                     {{tableFile(target, "zachto"), tableFile(templateFolder(member.place, ctx), "zachto"),
                       true, bookKey(member, "zachto")}});
    if (!pairs || !copyAll(*pairs)) {
        return false;
    }
    const auto pairsFile = tableFile(target, "zam_kekv");
    auto replacements = accessible(pairsFile) ? OpenedTable::open(pairsFile, true) : std::nullopt;
    if (!replacements) {
        showDenied(kNoFile, pairsFile.string());
        return false;
    }
    try {
        db::Transaction transaction(replacements->container());
        repoint(replacements->table(), keysByKekv(pairs->front().target.table()));
        transaction.commit();
    } catch (const db::DbError& error) {
        showDenied(kNoFile, pairsFile.string() + " (" + error.what() + ")");
        return false;
    }
    reportSuccess(ctx);
    return true;
}

}  // namespace pelt::schema::imports
