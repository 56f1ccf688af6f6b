#include "framework/consolidation/consolidation.h"

#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "framework/consolidation/brought_in.h"
#include "framework/consolidation/folder_levels.h"
#include "framework/consolidation/parent_cross_marks.h"
#include "framework/consolidation/source_rows.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/field_codec.h"
#include "platform/db/rows_together.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::framework::consolidation {

namespace {

namespace fs = std::filesystem;

// The main file plus the files SQLite lets one connection attach.
constexpr std::size_t kMaxFilesPerTransaction = 11;
// The page cache of each ancestor a list is appended to: it holds the pages the appends keep coming back
// to (the ends of the table and of its tags), so that they are not written out and read again before the
// commit however many rows the subordinates bring.
constexpr int kAppendedCacheKib = 8192;
// A child working in its parent's own folder (a blank U_ORG_DIR) would add the parent's report into
// itself. Both folders come from the tree's settings, so their names tell.
void requireOwnFolders(const std::vector<OrgLink>& children, const OrgLink& parent) {
    const std::string parentDb = normalText(parent.reportDb);
    for (const OrgLink& child : children)
        if (normalText(child.reportDb) == parentDb)
            failFor(child,
                    fmt::format("вона працює в каталозі організації «{}» («{}»), тож її звіт — це звіт "
                                "самої «{}», і додати його до нього неможливо",
                                parent.name, child.folder.string(), parent.name));
}

// The largest row number of `rows` that is not left out; 0 when there is none or the report has no
// row numbers.
std::int64_t lastNumber(const std::vector<db::Record>& rows, const report::CarryUp& carry) {
    std::int64_t last = 0;
    if (rows.empty() || !rows.front().layout().find("nstr")) return last;
    const std::set<std::int64_t> leftOut(carry.leftOut.begin(), carry.leftOut.end());
    for (const db::Record& row : rows) {
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        if (!leftOut.contains(nstr)) last = std::max(last, nstr);
    }
    return last;
}

// Where the merged rows were written and whether each is summed now.
struct Written {
    std::vector<std::int64_t> recnos;
    std::vector<bool> summed;
};

// Writes the cells the merge changed and toggles is_sum, row by row; the rows the placement made after
// `before` are inserted, is_sum toggled alike.
Written writeMerged(db::Table& report, std::vector<db::Record>& rows, const std::vector<db::Record>& before) {
    Written written;
    if (rows.empty()) return written;
    const std::size_t isSum = rows.front().layout().at("is_sum");
    db::FieldValues changed;
    changed.reserve(rows.front().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        db::Record& row = rows[i];
        if (i >= before.size()) {
            row.at(isSum) = !row.at(isSum).logical();
            written.recnos.push_back(report.insert(row));
            written.summed.push_back(row.at(isSum).logical());
            continue;
        }
        written.recnos.push_back(row.recno());
        written.summed.push_back(!before[i].at(isSum).logical());
        changed.clear();
        changed.emplace_back(row.nameAt(isSum), !before[i].at(isSum).logical());
        for (std::size_t f = 0; f < row.size(); ++f)
            if (f != isSum && !(row.at(f) == before[i].at(f))) changed.emplace_back(row.nameAt(f), row.at(f));
        report.update(row.recno(), changed);
    }
    return written;
}

// A list's rows that came from other organisations are marked deleted (every row when the list records
// no origin); the report's own rows are returned.
std::vector<db::Record> takeOutCarried(db::Table& report, const db::Query& query,
                                       const report::CarryUp& carry) {
    std::vector<db::Record> own;
    if (carry.fromOrg.empty()) {
        report.markDeleted(query);
        return own;
    }
    for (db::Record& row : report.fetch(query)) {
        if (!text::trimBlanks(row[carry.fromOrg].text()).empty())
            report.markDeleted(row.recno());
        else
            own.push_back(std::move(row));
    }
    return own;
}

// The subordinates with the database of each that `sourceFile` names.
std::vector<OrgLink> sourcesOf(std::vector<OrgLink> subordinates, const SourceFileHook& sourceFile) {
    for (OrgLink& org : subordinates) org.reportDb = sourceFile(org);
    return subordinates;
}

// `hook` keeping each row it merges, with `org`, the subordinate being read, and the position of the row
// it merged into among the rows of `placement`.
RowHook keepingPlaced(const RowHook& hook, const OrgLink* const& org, const RowPlacement* const& placement,
                      std::vector<PlacedRow>& placed) {
    return
        [&hook, &org, &placement, &placed](const db::Layout& target, const db::Layout& source) -> RowMerge {
            return [merge = hook(target, source), &org, &placement, &placed](db::Record& row,
                                                                             const db::Record& from, int op) {
                if (!merge(row, from, op)) return false;
                placed.push_back({.org = org, .row = from, .into = placement->positionOf(row)});
                return true;
            };
        };
}

// The largest record number of `table`, marked rows included; 0 when it has none.
std::int64_t lastRecno(const db::Table& table) {
    db::Statement last(table.container().handle(), fmt::format("SELECT max(rowid) FROM {}", table.qualifiedName()),
                       table.scope());
    return last.step() ? last.columnInt(0) : 0;
}

// A table without is_sum keeps no mark.
void setSum(db::Table& report, const std::vector<db::Record>& rows, bool value) {
    if (rows.empty() || !rows.front().layout().find("is_sum")) return;
    for (const db::Record& row : rows)
        if (row["is_sum"].logical() != value) report.update(row.recno(), {{"is_sum", value}});
}

// The text of a row's key in `table`: the form's keying, else the carry-up's key fields.
std::function<std::optional<std::string>(const db::Record&)> keyTextOf(const db::Table& table,
                                                                       const report::CarryUp& carry,
                                                                       const KeyHook& keys) {
    if (keys) return keys(table, table);
    return [bound = RowKey(carry.key).bind(*table.layout())](const db::Record& row) {
        return std::optional<std::string>(bound.of(row));
    };
}

// Sets the cross marks of `own`, a row of the ancestor's own, on the first of `rows` of its key: a crossed
// cell takes nothing, as in adding.
void keepOwnCrosses(std::vector<db::Record>& rows, const db::Record& own, const db::Table& target,
                    const std::function<std::optional<std::string>(const db::Record&)>& keyOf) {
    std::vector<std::string> crossed;
    for (const std::string& field : report::amountFields(target.decl()))
        if (report::isCrossCell(own[field])) crossed.push_back(field);
    if (crossed.empty()) return;
    const std::optional<std::string> key = keyOf(own);
    for (db::Record& row : rows)
        if (keyOf(row) == key) {
            for (const std::string& field : crossed)
                row[field] = report::crossFor(target.decl().field(field));
            return;
        }
}

// Merges the ancestor's own part of its rows into the rows its children's made, its crosses kept; an own
// row that none of them takes stays a row of its own, unlisted. Gives what the children brought into each
// row, nothing into a row only its own part made.
std::vector<db::Record> addOwnPart(RowPlacement& placement, const db::Table& target, const OrgLink& ancestor,
                                   const std::vector<db::Record>& own, const OpenReport& open,
                                   const report::CarryUp& carry) {
    std::vector<db::Record> brought = placement.rows();
    if (own.empty()) return brought;
    placement.beginSource(target, ancestor);
    const std::size_t unmatched = placement.unmatched().size(), otherKekv = placement.otherKekv().size();
    std::vector<db::Record> apart;
    std::vector<const db::Record*> placed;
    for (const db::Record& row : own) {
        const std::size_t listed = placement.unmatched().size() + placement.otherKekv().size();
        placement.place(row);
        if (placement.unmatched().size() + placement.otherKekv().size() != listed)
            apart.push_back(row);
        else
            placed.push_back(&row);
    }
    placement.keepListed(unmatched, otherKekv);
    std::vector<db::Record>& rows = placement.rows();
    const auto keyOf = keyTextOf(target, carry, open.keys);
    for (const db::Record* row : placed) keepOwnCrosses(rows, *row, target, keyOf);
    const std::string& key = target.decl().generatedKey;
    for (db::Record& row : apart) {
        row.setPlace(0, false);
        if (!key.empty()) row[key] = db::Value{};  // the stored row, marked, keeps its key
        rows.push_back(std::move(row));
    }
    const std::vector<std::string> amounts = report::amountFields(target.decl());
    for (std::size_t i = brought.size(); i < rows.size(); ++i) {
        db::Record& none = brought.emplace_back(rows[i]);
        for (const std::string& field : amounts) none[field] = db::Decimal(0);
    }
    return brought;
}

// The record numbers the next `count` rows inserted into `table` get: SQLite numbers a row after the
// largest number there, marked rows included.
std::vector<std::int64_t> nextRecnos(const db::Table& table, std::size_t count) {
    std::vector<std::int64_t> recnos(count);
    std::iota(recnos.begin(), recnos.end(), lastRecno(table) + 1);
    return recnos;
}

// The ancestors from the parent up to the root.
std::vector<OrgLink> ancestorsOf(const OrgTree& tree, const OrgDirectory& orgs) {
    std::vector<OrgLink> chain;
    std::set<std::string> seen{tree.currentOrg};
    for (auto parent = orgs.parentOf(tree.currentOrg); parent && seen.insert(*parent).second;
         parent = orgs.parentOf(*parent))
        chain.push_back(orgs.linkOf(*parent));
    return chain;
}

// Attaches every ancestor after the first to `container` and detaches them when it ends.
class AttachedAncestors {
public:
    AttachedAncestors(db::Container& container, const std::vector<OrgLink>& chain) : container_(container) {
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const std::string alias = fmt::format("anc{}", i);
            try {
                container_.attach(chain[i].reportDb, alias);
            } catch (const db::DbError& e) {
                failFor(chain[i], e.what());
            }
            aliases_.push_back(alias);
        }
    }
    ~AttachedAncestors() {
        for (const std::string& alias : aliases_) {
            try {
                container_.detach(alias);
            } catch (const db::DbError&) {  // the connection closes with the operation anyway
            }
        }
    }
    AttachedAncestors(const AttachedAncestors&) = delete;
    AttachedAncestors& operator=(const AttachedAncestors&) = delete;

    std::string schemaOf(std::size_t level) const {
        return level == 0 ? std::string(db::kMainSchema) : aliases_[level - 1];
    }

private:
    db::Container& container_;
    std::vector<std::string> aliases_;
};

// One ancestor of the carry-up with its children and its cross-mark rules, checked before anything is
// written.
struct Level {
    OrgLink ancestor;
    std::vector<OrgLink> children;
    report::CrossMarkRules rules;
};

std::vector<Level> chainOf(const OrgTree& tree, const OrgDirectory& orgs, CarryFrom from) {
    std::vector<Level> levels;
    if (from == CarryFrom::CurrentOrg) {
        for (FolderLevel& level : folderLevelsFrom(tree, orgs))
            levels.push_back(
                {.ancestor = std::move(level.org), .children = std::move(level.children), .rules = {}});
        return levels;
    }
    for (OrgLink& ancestor : ancestorsOf(tree, orgs)) {
        std::vector<OrgLink> children = orgs.childrenOf(ancestor.key);
        levels.push_back({.ancestor = std::move(ancestor), .children = std::move(children), .rules = {}});
    }
    return levels;
}

std::vector<Level> levelsOf(const OrgTree& tree, const OrgDirectory& orgs, const OpenReport& open,
                            CarryFrom from) {
    std::vector<Level> levels = chainOf(tree, orgs, from);
    if (levels.size() > kMaxFilesPerTransaction)
        throw ConsolidationError(fmt::format(
            "Над організацією «{}» {} рівнів, а за один раз можна перерахувати не більше {}. Підсумки не "
            "перенесено, жодних змін не внесено.",
            orgs.nameOf(tree.currentOrg), levels.size(), kMaxFilesPerTransaction));
    for (Level& level : levels) {
        if (!fs::exists(level.ancestor.reportDb))
            failFor(level.ancestor,
                    fmt::format("не знайдено базу даних звітів «{}»", level.ancestor.reportDb.string()));
        if (from == CarryFrom::Parent) requireOwnFolders(level.children, level.ancestor);
        requireOwnDatabases(
            level.children, [](const OrgLink& child) { return child.reportDb; },
            "Підсумки не перенесено, жодних змін не внесено.");
        if (open.l_corr_for_x)
            level.rules = crossMarkRulesOf(level.ancestor, open.report.decl().name, kNothingWritten);
    }
    return levels;
}

// The shared rows of `open` placed as rows of `org`, read in `target`'s layout.
void placeShared(const OpenReport& open, const db::Table& target, const OrgLink& org,
                 RowPlacement& placement) {
    if (open.sharedRows.empty()) return;
    placement.beginSource(target, org);
    for (const db::Record& shared : open.sharedRows) {
        db::Record row = target.blank();
        for (std::size_t i = 0; i < shared.size(); ++i)
            if (const auto at = row.layout().find(shared.nameAt(i)))
                row.at(*at) = db::storedValueOf(shared.at(i), target.decl().fields[*at], target.scope());
        placement.place(row);
    }
}

}  // namespace

std::string ConsolidationResult::message() const {
    std::string text;
    if (!unmatched.empty()) {
        text = "Рядки підзвітних організацій, яких немає у звіті (не додано):";
        for (const UnmatchedRow& row : unmatched)
            // A row without a KEKV (0) is named by its number alone.
            text += row.kekv == 0 ? fmt::format("\n{}: рядок {}", row.org, row.nstr)
                                  : fmt::format("\n{}: рядок {}, КЕКВ {}", row.org, row.nstr, row.kekv);
    }
    if (const std::string other = otherKekvMessage(); !other.empty())
        text += (text.empty() ? "" : "\n\n") + other;
    return text;
}

std::string ConsolidationResult::otherKekvMessage() const {
    if (otherKekv.empty()) return {};
    std::string text =
        "Рядки підзвітних організацій з іншим КЕКВ, ніж у рядку звіту з тим самим номером (не додано):";
    for (const KekvMismatch& row : otherKekv)
        text += fmt::format("\n{}: рядок {}, КЕКВ {}, у звіті КЕКВ {}", row.org, row.nstr, row.kekv,
                            row.reportKekv);
    return text;
}

bool is_uorg_sum(const db::Table& report, const report::ReportCondition& condition) {
    db::Cursor rows = report.select(condition.toQuery(report.decl()));
    return rows.next() && rows.record()["is_sum"].logical();
}

namespace {

// do_sum_uorg over subordinates of its own, which are left out and given their source databases in place.
ConsolidationResult sumSubordinates(std::vector<OrgLink> subordinates, OpenReport& open, const RowHook& hook,
                                    int op) {
    ConsolidationResult result;
    db::Table& report = open.report;
    const report::CarryUp carry = carryUpOf(open.m, open.carryUp);
    const db::Query query = open.selection.condition.toQuery(report.decl(), open.order);
    db::Transaction tx(report.container());
    // Rows are merged into the report's own: a report without rows takes nothing.
    std::vector<db::Record> own;
    if (!isList(carry)) {
        own = report.fetch(query);
        if (open.keys) {
            const RowKeyOf keyOf = open.keys(report, report);
            std::erase_if(own, [&](const db::Record& row) { return !keyOf(row); });
        }
        if (own.empty() && !open.missingRow) return result;
    }
    const std::vector<OrgLink> added = addedChildren(
        open.sourceFile ? sourcesOf(std::move(subordinates), open.sourceFile) : std::move(subordinates),
        report.container().path(), [](const OrgLink& child) { return child.reportDb; });
    // A list takes out what it was given on subtracting, though its subordinates are gone.
    if (added.empty() && !(isList(carry) && op != 0)) return result;
    requireOwnDatabases(
        added, [](const OrgLink& child) { return child.reportDb; }, kNothingWritten);

    if (isList(carry)) {
        // The rows a former adding brought are replaced; the report's own rows stay.
        own = takeOutCarried(report, query, carry);
        if (op == 0) {
            RowPlacement placement(report, {}, carry, hook, op);
            placement.appendAs(true, lastNumber(own, carry));
            // Rows read by another condition become rows of this report.
            if (open.selection.theirs) placement.appendWith(open.selection.condition.equalValues());
            const SourceRead read = sourceRead(open, carry);
            for (auto it = added.rbegin(); it != added.rend(); ++it) placeOrg(*it, open, read, placement);
        }
        setSum(report, own, op == 0);
    } else {
        const std::vector<db::Record> before = own;
        std::vector<PlacedRow> placed;
        const OrgLink* org = nullptr;
        const RowPlacement* placing = nullptr;
        const RowHook merge =
            !open.orgMerge ? hook : [&open, &org](const db::Layout& target, const db::Layout& source) {
                return open.orgMerge(*org)(target, source);
            };
        RowPlacement placement(report, std::move(own), carry,
                               !open.afterMerge ? merge : keepingPlaced(merge, org, placing, placed), op,
                               open.keys);
        if (open.missingRow) placement.makeMissingRows(open.missingRow);
        if (open.intoEveryRow) placement.mergeIntoEveryRow();
        placing = &placement;
        const SourceRead read = sourceRead(open, carry);
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            org = &*it;
            placeOrg(*it, open, read, placement);
        }
        if (open.afterMerge) open.afterMerge(placement.rows(), placed, op);
        BroughtIn brought(report);
        const Written written = writeMerged(report, placement.rows(), before);
        brought.merged(before, placement.rows(), written.recnos, written.summed);
        result.unmatched = placement.unmatched();
        result.otherKekv = placement.otherKekv();
    }
    tx.commit();
    result.changed = true;
    return result;
}

}  // namespace

ConsolidationResult do_sum_uorg(const OrgTree& tree, OpenReport& open, const RowHook& hook, int op) {
    return sumSubordinates(OrgDirectory(tree).addedChildrenOf(tree.currentOrg), open, hook, op);
}

ConsolidationResult do_sum_uorg(const std::vector<OrgLink>& subordinates, OpenReport& open,
                                const RowHook& hook, int op) {
    return sumSubordinates(subordinates, open, hook, op);
}

ConsolidationResult do_sum_org_all(const OrgTree& tree, OpenReport& open, const RowHook& hook,
                                   CarryFrom from) {
    ConsolidationResult result;
    const OrgDirectory orgs(tree);
    const std::vector<Level> levels = levelsOf(tree, orgs, open, from);
    if (levels.empty()) return result;
    std::vector<OrgLink> chain;
    for (const Level& level : levels) chain.push_back(level.ancestor);

    const db::TableDecl& decl = open.report.decl();
    const report::CarryUp carry = carryUpOf(open.m, open.carryUp);
    const report::ReportCondition& condition = open.selection.condition;
    const SourceRead read = sourceRead(open, carry);
    const AncestorReport made{
        .m = open.m, .carry = carry, .identity = open.identity, .condition = condition, .books = open.books};
    AncestorRows rowsOf(made);
    std::unique_ptr<db::Container> container;
    try {
        container = std::make_unique<db::Container>(chain.front().reportDb);
    } catch (const db::DbError& e) {
        failFor(chain.front(), e.what());
    }
    const AttachedAncestors attached(*container, chain);
    try {
        if (isList(carry))
            for (std::size_t level = 0; level < levels.size(); ++level)
                container->setPageCache(attached.schemaOf(level), kAppendedCacheKib);
        db::Transaction tx(*container);
        // Each level's table stays for the level above, which reads its rows.
        std::vector<db::Table> targets;
        targets.reserve(levels.size());
        // By level, the record number its rows were written after: a rebuilt ancestor keeps no other rows
        // of the report the level above reads, which reads those alone.
        std::vector<std::int64_t> writtenAfter(levels.size(), 0);
        const bool rebuilt = !isList(carry) && !open.selection.theirs;
        // The rows the level below wrote, when the level above takes them as they were written.
        std::optional<std::vector<db::Record>> handed;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const OrgLink& ancestor = levels[level].ancestor;
            if (!container->hasTable(decl.name, attached.schemaOf(level)))
                failFor(ancestor, fmt::format("немає таблиці звіту «{}»", decl.name));
            // Every level's table shares the first's layout, and so its starting rows.
            db::Table& target =
                level == 0 ? targets.emplace_back(*container, decl, attached.schemaOf(level))
                           : targets.emplace_back(*container, targets.front(), attached.schemaOf(level));
            // A list keeps the ancestor's own rows; any other report is rebuilt from its own part and its
            // children's rows.
            std::vector<db::Record> own;
            std::optional<BroughtIn> brought;
            if (isList(carry)) {
                own = takeOutCarried(target, condition.toQuery(decl), carry);
            } else {
                brought.emplace(target);
                own = brought->ownOf(target.fetch(condition.toQuery(decl)));
                target.markDeleted(condition.toQuery(decl));
            }
            RowPlacement placement(target, rowsOf.startingRows(target, level + 1 < levels.size()), carry,
                                   hook, 0, open.keys);
            if (makesKeyRows(carry))
                placement.makeMissingRows(
                    [&](const db::Record& child) { return rowsOf.keyRow(target, child); });
            if (open.startingRowsFor)
                placement.makeStartingRows(
                    [&](const db::Record& row) { return open.startingRowsFor(target, row); });
            placement.appendAs(true, lastNumber(own, carry));
            if (isList(carry)) setSum(target, own, true);
            const std::vector<OrgLink>& children = levels[level].children;
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (from == CarryFrom::Parent && it->key == tree.currentOrg)
                    placeOwn(*it, open, read, placement);
                else if (level > 0 && it->key == levels[level - 1].ancestor.key && handed)
                    placeWritten(targets[level - 1], *handed, *it, open, read, placement);
                else if (level > 0 && it->key == levels[level - 1].ancestor.key)
                    placeRows(targets[level - 1], *it, open, read, placement, writtenAfter[level - 1]);
                else
                    placeOrg(*it, open, read, placement);
            }
            if (level == 0 && from == CarryFrom::CurrentOrg) placeShared(open, target, ancestor, placement);
            std::vector<db::Record> broughtRows;
            if (brought) broughtRows = addOwnPart(placement, target, ancestor, own, open, carry);
            const bool below = rebuilt && level + 1 < levels.size();
            const bool hands = below && writtenReadsBack(ancestor, open, read, levels[level].rules);
            if (below && !hands) writtenAfter[level] = lastRecno(target);
            const std::vector<std::int64_t> keptAt = nextRecnos(target, broughtRows.size());
            db::insertRows(target, placement.rows());
            if (brought) brought->keep(keptAt, broughtRows);
            handed.reset();
            if (hands) handed = std::move(placement.rows());
            report::do_corr_for_x(target, condition, levels[level].rules, open.identity.mk);
            if (open.totals) open.totals(target, condition);
            result.unmatched.insert(result.unmatched.end(), placement.unmatched().begin(),
                                    placement.unmatched().end());
            result.otherKekv.insert(result.otherKekv.end(), placement.otherKekv().begin(),
                                    placement.otherKekv().end());
        }
        tx.commit();
        result.levels = static_cast<int>(levels.size());
    } catch (const db::DbError& e) {
        std::string names;
        for (const OrgLink& org : chain) names += fmt::format("{}«{}»", names.empty() ? "" : ", ", org.name);
        throw ConsolidationError(fmt::format(
            "Підсумки не перенесено до організацій {}, жодних змін не внесено: {}", names, e.what()));
    }
    result.changed = true;
    return result;
}

}  // namespace pelt::framework::consolidation
