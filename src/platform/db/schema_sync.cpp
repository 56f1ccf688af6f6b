/*
 * Compares a stored table with its declaration and issues the statements that make them agree.
 * ensureTable drives the work in one transaction: catalogue, columns, tags, key columns,
 * descriptions. syncColumns either appends columns in place or has rebuild() copy the rows into a
 * new table. A rebuild loses the old table's indexes, so syncTags runs after it and reads the
 * indexes afresh. The helpers share one Context and note what they changed in the EnsureReport.
 */
#include "platform/db/schema_sync.h"

#include <sqlite3.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/catalogue.h"
#include "platform/db/column_text.h"
#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"
#include "platform/db/transaction.h"

namespace pelt::db {
namespace {

// The new table bears this name only inside rebuild(), from its creation until it is renamed to
// the declared one.
constexpr std::string_view kRebuildTable = "_pelt_rebuild";

// Holds the declaration by reference, so it must not outlive the one passed to ensureTable.
struct Context {
    sqlite3* db;
    std::string schema;
    const TableDecl& decl;
    ErrorScope scope;

    std::string qualified(std::string_view table) const {
        return fmt::format("{}.{}", quoteIdent(schema), quoteIdent(table));
    }
    void run(const std::string& sql) const { execute(db, sql, scope); }
};

// An empty result means that the column gets no DEFAULT clause. A NOT NULL field gets a literal
// even when its declared default is empty, because SQLite refuses to add a NOT NULL column to an
// existing table without a default that is not null.
std::string defaultLiteral(const FieldDecl& f, const ErrorScope& scope) {
    if (f.defaultValue.isEmpty() && !f.storedNotNull()) return {};
    std::string scratch;
    return literalOf(encode(f.defaultValue, f, scratch, scope));
}

// Serves CREATE TABLE and ADD COLUMN alike, so a column has the same definition whichever way it
// came about, and matches() accepts both on the next run.
std::string columnDefinition(const FieldDecl& f, const ErrorScope& scope) {
    std::string def = quoteIdent(f.name) + " " + f.storageType();
    if (f.storedNotNull()) def += " NOT NULL";
    if (const std::string literal = defaultLiteral(f, scope); !literal.empty()) def += " DEFAULT " + literal;
    return def;
}

// The definition of a column that the declaration does not name, rebuilt from its parts: the stored
// type and default are text from the file and are never pasted into a statement.
std::string keptDefinition(const StoredColumn& c, const ErrorScope& scope) {
    std::string def = quoteIdent(c.name) + " " + (c.field ? c.field->storageType() : affinityType(c.type));
    if (c.notNull) def += " NOT NULL";
    // A default that is not a constant stops the work here. rebuild() collects all its definitions
    // before it creates the new table, so the old one is still untouched at that point.
    if (!c.defaultSql.empty()) {
        const auto literal = canonicalLiteral(c.defaultSql);
        if (!literal)
            scope.fail(
                fmt::format("поле «{}» має значення за замовчуванням «{}», яке не є сталою; "
                            "структуру не змінено",
                            c.name, c.defaultSql));
        def += " DEFAULT " + *literal;
    }
    return def;
}

// An index that is no tag, created again from its name, columns, order and collations.
std::string indexDefinition(const Context& cx, const StoredIndex& index) {
    // A descending key A with the collation NOCASE becomes "A" COLLATE "NOCASE" DESC. BINARY is
    // SQLite's default and is left out.
    std::string keys;
    for (const IndexKey& key : index.keys) {
        if (!keys.empty()) keys += ", ";
        keys += quoteIdent(key.column);
        if (!key.collation.empty() && !sameName(key.collation, "BINARY"))
            keys += " COLLATE " + quoteIdent(key.collation);
        if (key.descending) keys += " DESC";
    }
    // The schema goes with the index name; SQLite's grammar takes only a bare table name after ON.
    return fmt::format("CREATE {}INDEX {} ON {} ({})", index.unique ? "UNIQUE " : "",
                       cx.qualified(index.name), quoteIdent(cx.decl.name), keys);
}

// Exactly this type and constraint make the column an alias of SQLite's rowid, so a record number
// is the row's own key and takes no index of its own.
const std::string kRecnoDefinition = quoteIdent(kRecnoColumn) + " INTEGER PRIMARY KEY";
// The default lets ALTER TABLE add the mark to a table that already has rows: they all read as 0.
const std::string kMarkDefinition = quoteIdent(kDeletedColumn) + " INTEGER NOT NULL DEFAULT 0";

// Defaults are compared as text, so defaultLiteral must give the same characters on each run;
// otherwise the field would count as redefined and the table be rebuilt each time.
bool matches(const StoredColumn& c, const FieldDecl& f, const ErrorScope& scope) {
    return c.field && c.field->sameShape(f) && c.notNull == f.storedNotNull() &&
           c.defaultSql == defaultLiteral(f, scope);
}

// The pointer leads into `columns` and is valid only as long as that vector is neither changed nor
// destroyed.
const StoredColumn* findColumn(const std::vector<StoredColumn>& columns, std::string_view name) {
    for (const StoredColumn& c : columns)
        if (sameName(c.name, name)) return &c;
    return nullptr;
}

void createTable(const Context& cx) {
    std::string defs = kRecnoDefinition;
    for (const FieldDecl& f : cx.decl.fields) defs += ", " + columnDefinition(f, cx.scope);
    defs += ", " + kMarkDefinition;
    cx.run(fmt::format("CREATE TABLE {} ({})", cx.qualified(cx.decl.name), defs));
}

// Renames without rewriting the views that name the table, so that they keep working on the new one.
void renameKeepingViews(const Context& cx, std::string_view from, std::string_view to) {
    // When rebuild() calls this, the old table is gone and its views name a table that does not
    // exist. A modern rename would check those views and fail on them. The setting belongs to the
    // connection, so both the normal path and the failing one switch it off again.
    cx.run("PRAGMA legacy_alter_table = ON");
    try {
        cx.run(fmt::format("ALTER TABLE {} RENAME TO {}", cx.qualified(from), quoteIdent(to)));
    } catch (...) {
        cx.run("PRAGMA legacy_alter_table = OFF");
        throw;
    }
    cx.run("PRAGMA legacy_alter_table = OFF");
}

// Copies the table into a new one of the declared structure, converting the redefined fields,
// and puts it in the old one's place. Indexes that are not tags are recreated.
void rebuild(const Context& cx, const std::vector<StoredColumn>& columns,
             const std::vector<const FieldDecl*>& missing, EnsureReport& report) {
    const StoredColumn* recno = findColumn(columns, kRecnoColumn);
    const StoredColumn* mark = findColumn(columns, kDeletedColumn);
    struct Copy {
        const StoredColumn* from;
        const FieldDecl* to;  // null: copied as it is
    };
    std::vector<Copy> copies;
    std::string defs = kRecnoDefinition;
    std::string targets = quoteIdent(kRecnoColumn) + ", " + quoteIdent(kDeletedColumn);
    // A table without the hidden columns gives its rowid as the record number and 0 as the mark:
    // rows keep their numbers and none arrives marked.
    std::string sources = fmt::format("{}, {}", recno ? quoteIdent(kRecnoColumn) : std::string("rowid"),
                                      mark ? quoteIdent(kDeletedColumn) : std::string("0"));
    // Following the stored columns rather than the declaration keeps their present order and keeps
    // the undeclared ones.
    for (const StoredColumn& c : columns) {
        if (isLayerName(c.name)) continue;
        const FieldDecl* f = cx.decl.find(c.name);
        defs += ", " + (f ? columnDefinition(*f, cx.scope) : keptDefinition(c, cx.scope));
        // `to` is set only for a declared field whose shape, NOT NULL or default differs. Any
        // other column is passed on as the raw SQLite value, without a decode and encode that
        // could alter it.
        copies.push_back(Copy{&c, f && !matches(c, *f, cx.scope) ? f : nullptr});
        targets += ", " + quoteIdent(c.name);
        sources += ", " + quoteIdent(c.name);
    }
    // Missing fields are defined but not named in `targets`, so the copied rows take their
    // defaults.
    for (const FieldDecl* f : missing) defs += ", " + columnDefinition(*f, cx.scope);
    defs += ", " + kMarkDefinition;

    // Indexes over expressions or with a WHERE clause cannot be rebuilt without their stored text; they
    // go with the old table.
    std::vector<StoredIndex> others;
    // Listed before the copy because DROP TABLE removes the table's indexes along with it.
    for (StoredIndex& index : storedIndexes(cx.db, cx.schema, cx.decl.name)) {
        // Tags and key columns are built again afterwards.
        if (!tagOfIndex(cx.decl.name, index.name).empty() || isLayerName(index.name)) continue;
        if (index.onColumnsOnly()) {
            others.push_back(std::move(index));
        } else {
            report.indexesDropped.push_back(index.name);
        }
    }

    cx.run(fmt::format("CREATE TABLE {} ({})", cx.qualified(kRebuildTable), defs));
    // Column 1 is the record number, so the rows arrive in ascending key order and each insert
    // appends to the end of the new table.
    Statement read(cx.db, fmt::format("SELECT {} FROM {} ORDER BY 1", sources, cx.qualified(cx.decl.name)),
                   cx.scope);
    std::string slots = "?1, ?2";
    for (std::size_t i = 0; i < copies.size(); ++i) slots += fmt::format(", ?{}", i + 3);
    Statement write(
        cx.db, fmt::format("INSERT INTO {} ({}) VALUES ({})", cx.qualified(kRebuildTable), targets, slots),
        cx.scope);
    std::vector<std::string> scratch(copies.size());
    std::vector<Value> converted(copies.size());  // the bound text points into these until the row is written
    while (read.step()) {
        // Names the record in the error when a value cannot be converted to the new definition.
        const ErrorScope rowScope = cx.scope.atRecord(read.columnInt(0));
        write.bindColumnOf(1, read, 0);
        write.bindColumnOf(2, read, 1);
        // Columns count from 0 and parameters from 1, and the two hidden ones come first: copy 0
        // reads column 2 into ?3, copy 1 reads column 3 into ?4.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const int column = static_cast<int>(i) + 2;
            const int slot = static_cast<int>(i) + 3;
            const Copy& copy = copies[i];
            if (copy.to == nullptr) {
                write.bindColumnOf(slot, read, column);
                continue;
            }
            // A stored column whose type gave no field has no declared form to decode by, so its
            // value is taken as SQLite holds it.
            converted[i] =
                copy.from->field ? decodeField(read, column, *copy.from->field) : decodeRaw(read, column);
            bindStored(write, slot, encode(converted[i], *copy.to, scratch[i], rowScope));
        }
        // run() also resets the statement, without which SQLite would refuse the next row's
        // bindings.
        write.run();
    }
    // The loop has stepped `read` to its end. SQLite would not drop a table that a running SELECT
    // still reads.
    cx.run(fmt::format("DROP TABLE {}", cx.qualified(cx.decl.name)));
    renameKeepingViews(cx, kRebuildTable, cx.decl.name);
    // Only now can these be created: index names are unique within a schema, so the old ones had
    // to go first, and the definitions name the declared table, which exists again since the
    // rename.
    for (const StoredIndex& index : others) cx.run(indexDefinition(cx, index));
}

void fillGeneratedKeys(const Context& cx) {
    const FieldDecl& key = cx.decl.field(cx.decl.generatedKey);
    KeyGenerator keys(cx.db, cx.schema, cx.decl.name, key.name);
    // coalesce makes NULL count as blank like the empty string, and trim does the same for a value
    // of spaces only.
    Statement blank(cx.db,
                    fmt::format("SELECT {} FROM {} WHERE trim(coalesce({}, '')) = ''",
                                quoteIdent(kRecnoColumn), cx.qualified(cx.decl.name), quoteIdent(key.name)),
                    cx.scope);
    // The record numbers are gathered first, so that the updates do not change rows under a SELECT
    // still looking for blank keys.
    std::vector<std::int64_t> rows;
    while (blank.step()) rows.push_back(blank.columnInt(0));
    Statement set(cx.db,
                  fmt::format("UPDATE {} SET {} = ?1 WHERE {} = ?2", cx.qualified(cx.decl.name),
                              quoteIdent(key.name), quoteIdent(kRecnoColumn)),
                  cx.scope);
    for (std::int64_t row : rows) {
        const std::string value = keys.next();
        // bindText does not copy: `value` has to live until run() returns.
        set.bindText(1, value);
        set.bindInt(2, row);
        set.run();
    }
}

void syncColumns(const Context& cx, EnsureReport& report) {
    const auto columns = storedColumns(cx.db, cx.schema, cx.decl.name);
    std::vector<const FieldDecl*> missing;
    for (const FieldDecl& f : cx.decl.fields) {
        const StoredColumn* c = findColumn(columns, f.name);
        if (c == nullptr) {
            missing.push_back(&f);
            report.added.push_back(f.name);
        } else if (!matches(*c, f, cx.scope)) {
            report.redefined.push_back(f.name);
        }
    }
    const bool hasRecno = findColumn(columns, kRecnoColumn) != nullptr;
    const bool hasMark = findColumn(columns, kDeletedColumn) != nullptr;
    if (!hasRecno) report.added.emplace_back(kRecnoColumn);
    if (!hasMark) report.added.emplace_back(kDeletedColumn);
    // ALTER TABLE can neither add a primary key nor change a column's type, NOT NULL or default,
    // so either case needs the full copy, which takes in the missing fields as well. A table that
    // only lacks a field or the mark gets by with ADD COLUMN and its rows are not rewritten.
    if (!hasRecno || !report.redefined.empty()) {
        rebuild(cx, columns, missing, report);
    } else {
        for (const FieldDecl* f : missing)
            cx.run(fmt::format("ALTER TABLE {} ADD COLUMN {}", cx.qualified(cx.decl.name),
                               columnDefinition(*f, cx.scope)));
        if (!hasMark)
            cx.run(fmt::format("ALTER TABLE {} ADD COLUMN {}", cx.qualified(cx.decl.name), kMarkDefinition));
    }
    // Has to happen before syncTags: rows that all hold the same blank default would break a
    // unique index on the key.
    for (const FieldDecl* f : missing)
        if (sameName(f->name, cx.decl.generatedKey)) fillGeneratedKeys(cx);
}

void syncTags(const Context& cx, EnsureReport& report) {
    const auto existing = storedIndexes(cx.db, cx.schema, cx.decl.name);
    std::vector<std::pair<const TagDecl*, bool>> wanted;
    if (cx.decl.primaryTag) wanted.emplace_back(&*cx.decl.primaryTag, true);
    for (const TagDecl& tag : cx.decl.tags) wanted.emplace_back(&tag, false);
    for (const auto& [tag, unique] : wanted) {
        const std::string name = tagIndexName(cx.decl.name, tag->name);
        std::string columns;
        // Plain indexes serve the equality lookups by key; machine order is applied where rows are
        // read in a tag's order.
        for (const std::string& f : tag->fields)
            columns += (columns.empty() ? "" : ", ") + quoteIdent(cx.decl.field(f).name);
        // SQLite keeps the statement without the schema, which is how it is compared.
        const std::string head = unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
        const std::string tail =
            fmt::format("{} ON {} ({})", quoteIdent(name), quoteIdent(cx.decl.name), columns);
        const auto it = std::find_if(existing.begin(), existing.end(),
                                     [&](const StoredIndex& index) { return sameName(index.name, name); });
        if (it != existing.end()) {
            // The text holds the uniqueness, the fields and their order, so a change in any of
            // them fails this comparison and the index is dropped and built anew.
            if (it->sql == head + tail) continue;
            cx.run(fmt::format("DROP INDEX {}", cx.qualified(it->name)));
        }
        cx.run(head + quoteIdent(cx.schema) + "." + tail);
        report.tagsBuilt.push_back(tag->name);
    }
    // `existing` was read before the loop above, so it still lists indexes already replaced there.
    // Their tags are declared, and findTag keeps them from being dropped again. An empty tag means
    // an index that is no tag, which stays.
    for (const StoredIndex& index : existing) {
        const std::string tag = tagOfIndex(cx.decl.name, index.name);
        if (tag.empty() || cx.decl.findTag(tag) != nullptr) continue;
        cx.run(fmt::format("DROP INDEX {}", cx.qualified(index.name)));
        report.tagsDropped.push_back(tag);
    }
}

}  // namespace

// indexesDropped need not be counted: indexes are lost only in a rebuild, and a rebuild happens
// only when `added` or `redefined` has an entry.
bool EnsureReport::changed() const {
    return created || !added.empty() || !redefined.empty() || !tagsBuilt.empty() || !tagsDropped.empty() ||
           catalogueChanged;
}

EnsureReport ensureTable(Container& container, const TableDecl& decl, std::string_view schema) {
    const Context cx{container.handle(), std::string(schema), decl,
                     scopeOf(container.handle(), schema, decl.name)};
    // Checked before the transaction starts, so a bad declaration fails before the container is
    // touched.
    decl.validate(cx.scope);
    EnsureReport report;
    Transaction transaction(container);
    createCatalogue(cx.db, cx.schema);
    if (container.hasTable(decl.name, schema)) {
        syncColumns(cx, report);
    } else {
        createTable(cx);
        report.created = true;
    }
    // Indexes can only name columns that exist, so the tags wait until the columns are in place.
    syncTags(cx, report);
    const auto keys = ensureKeyColumns(container, decl.name, decl.keyed, schema);
    // For a table just created, `created` says it all; its key columns are not reported as
    // additions.
    if (!report.created) report.added.insert(report.added.end(), keys.begin(), keys.end());
    report.catalogueChanged = writeCatalogue(cx.db, cx.schema, decl);
    transaction.commit();
    return report;
}

}  // namespace pelt::db
