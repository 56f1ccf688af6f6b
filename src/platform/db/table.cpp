/*
 * Reads and writes the records of one table by composing SQL from its declaration and converting
 * values through the field codec. A select passes through prepare into a Cursor, which owns the
 * statement while it reads and hands it back to the table's cache when destroyed, so the table
 * must outlive its cursors and stay where it is. Inserts share one prepared statement, and updates
 * keep one for each set of fields. The SQL depends on what is known of the stored structure: the
 * record number's column, the deletion mark and the key columns. That knowledge may start as an
 * assumption, which prepare replaces with the real structure when a statement does not compile.
 */
#include "platform/db/table.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/field_codec.h"
#include "platform/db/generated_key.h"
#include "platform/db/inserted_value.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"
#include "platform/db/stored_structure.h"

namespace pelt::db {
namespace {

// Room in a select's text for what goes around the query's condition.
constexpr std::size_t kSelectReserve = 256;

// The declared field of that name in any case, found through the table's layout, which holds the
// declaration's names by place.
const FieldDecl& fieldIn(const TableDecl& decl, const Layout& layout, std::string_view name) {
    if (const auto at = layout.find(name)) return decl.fields[*at];
    return decl.field(name);
}

// Names go in by declaration order, so position i of a record is decl.fields[i]. Cursors, blank
// and insert index both with the same number and depend on this.
std::shared_ptr<const Layout> layoutOf(const TableDecl& decl) {
    std::vector<std::string> names;
    names.reserve(decl.fields.size());
    for (const FieldDecl& f : decl.fields) names.push_back(f.name);
    return std::make_shared<const Layout>(decl.name, std::move(names));
}

// A parameter that names no field: bound as it is; an amount only when it is whole.
void bindPlain(Statement& st, int index, const Param& param) {
    struct Visitor {
        Statement& st;
        int index;
        const Param& param;
        void operator()(std::monostate) const { st.bindNull(index); }
        // Copied, because a cursor steps after select has returned, when the query that held the
        // text may be gone.
        void operator()(const Text& s) const { st.bindTextCopy(index, s); }
        void operator()(const Decimal& d) const {
            // 12.50 differs from its form without decimals and is refused: only a field could say
            // at what scale it is stored. A whole amount binds as a plain integer.
            if (d.rescaled(0) != d)
                st.fail(fmt::format("параметр :{}: суму з копійками треба зв'язати з полем", param.name));
            st.bindInt(index, d.rescaled(0).mantissa());
        }
        void operator()(std::int64_t i) const { st.bindInt(index, i); }
        void operator()(double d) const { st.bindReal(index, d); }
        void operator()(bool b) const { st.bindInt(index, b ? 1 : 0); }
        void operator()(const DateText& d) const { st.bindTextCopy(index, d.text); }
    };
    std::visit(Visitor{st, index, param}, param.value.variant());
}

}  // namespace

// What one update binds, kept for the next so that a run of updates allocates nothing.
struct Table::UpdateWork {
    // The names the last update gave, as given; empty until one ran or when the structure is read again.
    std::vector<std::string> names;
    // Owned by updates_. prepareUpdate may empty that map, and sets this pointer again before an
    // update uses it.
    Statement* statement = nullptr;        // its statement, one of updates_
    // Pointers into decl_.fields; moving the table leaves them valid, as a moved vector keeps its
    // storage.
    std::vector<const FieldDecl*> fields;  // the values' fields
    std::vector<std::size_t> keys;         // the values whose field keeps a key column
    std::string shape;
    std::vector<std::string> scratch;
    std::vector<Stored> stored;

    // Compares spelling and order exactly. The same fields in another case or order only cost a
    // pass through prepareUpdate.
    bool namesOf(const FieldValues& values) const {
        return names.size() == values.size() &&
               std::equal(values.begin(), values.end(), names.begin(),
                          [](const auto& value, const std::string& name) { return value.first == name; });
    }
};

Cursor::Cursor(const Table& table, std::unique_ptr<Statement> statement, std::vector<std::size_t> read,
               bool withPlace)
    : table_(&table),
      statement_(std::move(statement)),
      record_(table.layout()),
      read_(std::move(read)),
      first_(withPlace ? 2 : 0),
      columnOf_(table.layout()->size(), -1),
      integerColumnOf_(table.layout()->size(), -1) {
    // Maps field positions to result columns. With the place read, columns 0 and 1 are taken, so
    // reading fields 3 and 1 puts field 3 in column 2 and field 1 in column 3; fields not read
    // stay at -1. A field listed twice maps to its later column.
    for (std::size_t c = 0; c < read_.size(); ++c) {
        const std::size_t at = read_[c];
        columnOf_[at] = static_cast<int>(c) + first_;
        if (storesInteger(table.decl().fields[at].type)) integerColumnOf_[at] = columnOf_[at];
    }
    // Kept for nextInto, which has to empty these fields in a record used before.
    for (std::size_t at = 0; at < columnOf_.size(); ++at)
        if (columnOf_[at] < 0) unread_.push_back(at);
}

Cursor::~Cursor() {
    // A cursor that was moved from holds no statement and has nothing to return. keepSelect does
    // not throw, as a destructor requires.
    if (statement_) table_->keepSelect(std::move(statement_));
}

// Advances without filling the record, for callers that read single fields of the row; next also
// decodes the row.
bool Cursor::step() { return statement_->step(); }

std::int64_t Cursor::recno() const {
    // Column 0 is the record number only when the place was selected; otherwise a field stands
    // there and its value would pass for a number.
    if (first_ == 0) statement_->fail("номер запису не прочитано");
    return sqlite3_column_int64(statement_->handle(), 0);
}

// The usual case at once: an integer or NULL where the field keeps a number.
inline bool Cursor::readAtOnce(std::size_t index, std::optional<std::int64_t>& value) const {
    // False does not mean NULL: it tells the caller to take the slower way. NULL gives true with
    // an empty value. An index out of range also gives false and is left to integerAt to reject.
    const int column = index < integerColumnOf_.size() ? integerColumnOf_[index] : -1;
    if (column < 0) return false;
    sqlite3_value* const stored = sqlite3_column_value(statement_->handle(), column);
    const int kind = sqlite3_value_type(stored);
    if (kind == SQLITE_INTEGER) {
        value = sqlite3_value_int64(stored);
        return true;
    }
    if (kind != SQLITE_NULL) return false;
    value.reset();
    return true;
}

// Results land at the field's own position, not in the order of `indexes`, so `into` must reach
// the highest index. Its other entries are left alone.
void Cursor::integersAt(const std::vector<std::size_t>& indexes,
                        std::vector<std::optional<std::int64_t>>& into) const {
    for (const std::size_t index : indexes)
        if (!readAtOnce(index, into[index])) into[index] = integerAt(index);
}

// The column numbers hold for cursors with the same read list. A field that is not read, or not
// stored as an integer, gives -1, which storedIntegers answers with false.
std::vector<int> Cursor::integerColumns(const std::vector<std::size_t>& indexes) const {
    std::vector<int> columns;
    columns.reserve(indexes.size());
    for (const std::size_t index : indexes)
        columns.push_back(index < integerColumnOf_.size() ? integerColumnOf_[index] : -1);
    return columns;
}

// Gives the integers as stored, so an amount comes as its mantissa. It stops at the first NULL or
// other type, by which time earlier slots of `into` have been written; after false the caller has
// to read the row another way. `into` needs room for one number per column.
bool Cursor::storedIntegers(const std::vector<int>& columns, std::int64_t* into) const {
    sqlite3_stmt* const st = statement_->handle();
    for (const int column : columns) {
        if (column < 0) return false;
        sqlite3_value* const stored = sqlite3_column_value(st, column);
        if (sqlite3_value_type(stored) != SQLITE_INTEGER) return false;
        *into++ = sqlite3_value_int64(stored);
    }
    return true;
}

std::optional<std::int64_t> Cursor::integerAt(std::size_t index) const {
    if (std::optional<std::int64_t> value; readAtOnce(index, value)) return value;
    // at() throws for a position outside the table, which is why it comes before the unchecked
    // fields[index].
    const int column = columnOf_.at(index);
    const FieldDecl& field = table_->decl().fields[index];
    if (column < 0) statement_->fail(fmt::format("поле «{}» не прочитано", field.name));
    return decodeInteger(*statement_, column, field);
}

std::string_view Cursor::textAt(std::size_t index) const {
    const int column = columnOf_.at(index);
    const FieldDecl& field = table_->decl().fields[index];
    // A field outside the query has no column, so the failure names it instead of handing -1 to
    // the decoder.
    if (column < 0) statement_->fail(fmt::format("поле «{}» не прочитано", field.name));
    return decodeText(*statement_, column, field);
}

// Hands the row over without a copy. The moved-from record is replaced at once, because next
// writes into record_ by position and needs one with the table's layout.
Record Cursor::takeRecord() {
    Record taken = std::move(record_);
    record_ = Record(table_->layout());
    return taken;
}

// Overwrites only the fields the query reads. At the end of the rows it returns before touching
// the record, which keeps the last row.
bool Cursor::next() {
    if (!statement_->step()) return false;
    sqlite3_stmt* const st = statement_->handle();
    const auto& fields = table_->decl().fields;
    if (first_ > 0) record_.setPlace(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1) != 0);
    for (std::size_t c = 0; c < read_.size(); ++c) {
        const std::size_t at = read_[c];
        const int column = static_cast<int>(c) + first_;
        const FieldDecl& field = fields[at];
        Value& slot = record_.at(at);
        // The usual case at once: a number stored as an integer, decoded in place.
        if (integerColumnOf_[at] >= 0) {
            sqlite3_value* const stored = sqlite3_column_value(st, column);
            if (sqlite3_value_type(stored) == SQLITE_INTEGER) {
                const std::int64_t v = sqlite3_value_int64(stored);
                // The stored integer of a scaled field is its mantissa: 1250 with two decimals
                // becomes 12.50. The scale is tested first, before the integer could be taken as a
                // plain number.
                if (field.isScaled())
                    slot = Decimal::fromMantissa(v, field.decimals);
                else if (field.type == FieldType::Logical)
                    slot = v != 0;
                else
                    slot = v;
                continue;
            }
        }
        // Takes what the quick way does not: NULL, a value stored with another type, and fields
        // not kept as integers.
        slot = decodeField(*statement_, column, field);
    }
    return true;
}

bool Cursor::nextInto(Record& into) {
    // Layouts are compared by identity. A record made for another layout is replaced, even if its
    // names happen to agree.
    if (&into.layout() != table_->layout().get()) {
        into = Record(table_->layout());
    } else {
        // As a new record: what the query does not read stays empty.
        for (const std::size_t at : unread_) into.at(at) = Value();
        into.setPlace(0, false);
    }
    // The swap lets next fill the caller's record directly, and the second swap restores the
    // cursor's own. When no row is left, the fields the query reads still hold their old values in
    // `into`, so only the result tells whether it is a row.
    std::swap(record_, into);
    const bool read = next();
    std::swap(record_, into);
    return read;
}

// The layout is built from the member decl_, as the parameter has been moved from by then; decl_
// must therefore be declared before layout_ in the class.
Table::Table(Container& container, TableDecl decl, std::string schema)
    : container_(&container), decl_(std::move(decl)), schema_(std::move(schema)), layout_(layoutOf(decl_)) {
    decl_.validate(scope());
    takeStructure();
}

// Takes over a declaration that is already validated, and shares the layout object, so records of
// one table count as having the same layout in the other.
Table::Table(Container& container, const Table& like, std::string schema)
    : container_(&container), decl_(like.decl_), schema_(std::move(schema)), layout_(like.layout_) {
    takeStructure();
}

Table::Table(Container& container, TableDecl decl, const std::vector<StoredColumn>& columns,
             std::string schema)
    : container_(&container), decl_(std::move(decl)), schema_(std::move(schema)), layout_(layoutOf(decl_)) {
    decl_.validate(scope());
    takeColumns(columns);
}

void Table::takeStructure() {
    // A container that reads the source has its main schema assumed to have both the mark and the
    // record number column, which saves reading the structure. structureRead_ is not set here, so
    // prepare can still correct the assumption.
    if (container_->readsSource() && schema_ == kMainSchema) {
        hasMark_ = true;
        recnoSql_ = quoteIdent(kRecnoColumn);
    } else {
        readStructure();
    }
}

// Makes a view of the same table through another declaration, without reading the structure again.
// Each field has to exist in `of`. Key columns are kept there by position, so they are found again
// by name: a field at position 5 there may be at 0 here.
Table::Table(const Table& of, TableDecl decl)
    : container_(of.container_),
      decl_(std::move(decl)),
      schema_(of.schema_),
      layout_(layoutOf(decl_)),
      structureRead_(of.structureRead_),
      hasMark_(of.hasMark_),
      recnoSql_(of.recnoSql_) {
    decl_.validate(scope());
    if (!sameName(decl_.name, of.decl_.name)) scope().fail(fmt::format("це не таблиця «{}»", of.decl_.name));
    for (const FieldDecl& field : decl_.fields)
        if (of.decl_.find(field.name) == nullptr) scope().fail(fmt::format("немає поля «{}»", field.name));
    for (const std::size_t at : of.keyed_)
        if (const auto mine = decl_.indexOf(of.decl_.fields[at].name); mine && decl_.fields[*mine].isText())
            keyed_.push_back(*mine);
}

bool Table::readStructure() const {
    return takeColumns(storedColumns(container_->handle(), schema_, decl_.name));
}

// Replaces what is known of the structure and tells whether the SQL built from the mark or the
// record number's column would now differ. prepare repeats a failed statement only in that case; a
// change in the key columns alone is not reported.
bool Table::takeColumns(const std::vector<StoredColumn>& columns) const {
    if (columns.empty()) scope().fail("таблиці немає в базі даних");
    bool hasRecno = false;
    bool hasMark = false;
    keyed_.clear();
    for (const StoredColumn& c : columns) {
        hasRecno = hasRecno || sameName(c.name, kRecnoColumn);
        hasMark = hasMark || sameName(c.name, kDeletedColumn);
        if (const auto field = keyedFieldOf(c.name))
            if (const auto at = decl_.indexOf(*field); at && decl_.fields[*at].isText())
                keyed_.push_back(*at);
    }
    // A table without the layer's record number column is addressed by SQLite's own rowid.
    std::string recnoSql = hasRecno ? quoteIdent(kRecnoColumn) : std::string("rowid");
    const bool changed = hasMark != hasMark_ || recnoSql != recnoSql_;
    structureRead_ = true;
    // Without this the next update of the same fields would reuse a statement chosen for the old
    // structure.
    if (updateWork_) updateWork_->names.clear();
    hasMark_ = hasMark;
    recnoSql_ = std::move(recnoSql);
    return changed;
}

// One reading of the columns serves both the declaration and the structure. `schema` is moved only
// in the last line, after both uses.
Table Table::stored(Container& container, std::string_view name, std::string schema) {
    const std::vector<StoredColumn> columns = storedColumns(container.handle(), schema, name);
    TableDecl decl = storedDecl(container, name, columns, schema);
    return Table(container, std::move(decl), columns, std::move(schema));
}

// Defined here, where UpdateWork and InsertAll are complete types, which the smart pointers to
// them need for deletion.
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;

ErrorScope Table::scope() const { return scopeOf(container_->handle(), schema_, decl_.name); }

std::string Table::qualifiedName() const {
    std::string name = quoteIdent(schema_);
    name += '.';
    name += quoteIdent(decl_.name);
    return name;
}

// An empty list means every field in declaration order; otherwise the query's own order is kept,
// and the cursor's columns follow it. The declared spelling is looked up in the layout, not the
// one the query used.
std::vector<std::size_t> Table::fieldsRead(const Query& query) const {
    std::vector<std::size_t> read;
    if (query.fields.empty()) {
        read.reserve(decl_.fields.size());
        for (std::size_t i = 0; i < decl_.fields.size(); ++i) read.push_back(i);
    } else {
        for (const std::string& name : query.fields) read.push_back(layout_->at(decl_.field(name).name));
    }
    return read;
}

std::string Table::selectList(const std::vector<std::size_t>& read, bool withPlace) const {
    std::string list;
    if (withPlace) {
        list += recnoSql_;
        list += ", ";
        // A table without a mark gives the constant 0, so the place always takes two columns and
        // the fields start at column 2, as Cursor expects.
        list += hasMark_ ? quoteIdent(kDeletedColumn) : std::string("0");
    }
    for (const std::size_t i : read) {
        if (!list.empty()) list += ", ";
        list += quoteIdent(decl_.fields[i].name);
    }
    // A SELECT needs at least one column, even when there is neither a place nor a field to read.
    return list.empty() ? "NULL" : list;
}

std::string Table::whereClause(const Query& query) const {
    std::string clause;
    // The parentheses keep the condition whole. In "a = 1 OR b = 2 AND mark = 0" the AND binds
    // first, and marked records with a = 1 would come through.
    if (!query.where.empty()) {
        clause += " WHERE (";
        clause += query.where;
        clause += ')';
    }
    if (!query.withDeleted && hasMark_) {
        clause += clause.empty() ? " WHERE " : " AND ";
        clause += quoteIdent(kDeletedColumn);
        clause += " = 0";
    }
    return clause;
}

// Resetting ends the read that the statement may still hold open, and clearing the bindings frees
// the copied texts. When 16 selects are kept, all are dropped before this one is added. If another
// cursor has already returned a statement of the same text, try_emplace leaves this one where it
// is and it is finalized on return.
void Table::keepSelect(std::unique_ptr<Statement> statement) const noexcept {
    constexpr std::size_t kKeptSelects = 16;
    try {
        statement->reset();
        sqlite3_clear_bindings(statement->handle());
        if (selects_.size() >= kKeptSelects) selects_.clear();
        selects_.try_emplace(sqlite3_sql(statement->handle()), std::move(statement));
    } catch (...) {
        // Not kept: the statement is finalized.
    }
}

// Takes the SQL as a function because its text depends on the structure and may have to be built a
// second time. It returns a statement with all its parameters bound and not yet stepped.
std::unique_ptr<Statement> Table::prepare(const std::function<std::string()>& sql, const Query& query,
                                          bool kept) const {
    std::unique_ptr<Statement> st;
    std::string text = sql();
    if (const auto found = kept ? selects_.find(text) : selects_.end(); found != selects_.end()) {
        // Taken out of the cache while in use, so two cursors open on the same query never step
        // one statement.
        st = std::move(found->second);
        selects_.erase(found);
    }
    if (!st) {
        // The retry needs three things: a structure still unread, an error of the statement
        // itself, and a reading that changed something. The mask strips the extended part of the
        // code: 513 & 0xFF is 1, SQLITE_ERROR. readStructure is tested last because its own
        // statements would replace the connection's error code.
        try {
            st = std::make_unique<Statement>(container_->handle(), text, scope());
        } catch (const DbError&) {
            // Only an error in the statement itself (no such table or column) can be the structure's.
            if (structureRead_ || (sqlite3_extended_errcode(container_->handle()) & 0xFF) != SQLITE_ERROR ||
                !readStructure())
                throw;
            // sql() is called again to pick up the new column names; a second failure goes to the
            // caller.
            st = std::make_unique<Statement>(container_->handle(), sql(), scope());
        }
    }
    // SQLite numbers parameters from 1, so slot 0 stays unused.
    std::vector<bool> bound(static_cast<std::size_t>(st->parameterCount()) + 1, false);
    std::string scratch;
    for (const Param& param : query.params) {
        const int index = st->parameterIndex(":" + param.name);
        if (index == 0) st->fail(fmt::format("в умові немає параметра :{}", param.name));
        // A parameter takes the codec of the field it names or, when it names none, of a field
        // with its own name. Only an explicitly named field must exist; a name that matches no
        // field is bound plainly.
        const FieldDecl* field =
            param.asIs ? nullptr : decl_.find(param.field.empty() ? param.name : param.field);
        if (field == nullptr && !param.field.empty()) st->fail(fmt::format("немає поля «{}»", param.field));
        if (field != nullptr) {
            const Stored stored = encode(param.value, *field, scratch, st->scope());
            // The scratch text is reused by the next parameter, so the statement needs its own
            // copy.
            if (stored.kind == Stored::Kind::Text) {
                st->bindTextCopy(index, stored.text);
            } else {
                bindStored(*st, index, stored);
            }
        } else {
            bindPlain(*st, index, param);
        }
        bound[static_cast<std::size_t>(index)] = true;
    }
    // SQLite reads an unbound parameter as NULL, which would make most comparisons quietly match
    // nothing, so a forgotten one is an error.
    for (std::size_t i = 1; i < bound.size(); ++i)
        if (!bound[i]) st->fail(fmt::format("параметр умови №{} не задано", i));
    return st;
}

Record Table::blank() const {
    Record record(layout_);
    for (std::size_t i = 0; i < decl_.fields.size(); ++i) record.at(i) = decl_.fields[i].defaultValue;
    return record;
}

// The insert of every field and the key columns, prepared once, with what binding a row reuses.
struct Table::InsertAll {
    // Each field has its own scratch string, since the encoded texts of the whole row must exist
    // together until the insert runs.
    InsertAll(const Table& table, std::string_view sql, std::size_t count)
        : statement(table.container().handle(), sql, table.scope()), scratch(count), stored(count) {}
    Statement statement;
    std::optional<std::size_t> keyAt;  // the generated key's field
    bool keyKeyed = false;             // its key column takes it before the insert runs
    std::vector<std::string> scratch;
    std::vector<Stored> stored;
    Value key;  // a generated key lives until the statement has run
};

// Slots are numbered fields first, then key columns. With two fields of which the first is keyed,
// ?1 and ?2 are the fields and ?3 is the key column of the first; insert binds by the same count.
std::string Table::insertSql() const {
    const std::size_t count = decl_.fields.size();
    std::string names;
    std::string slots;
    for (std::size_t i = 0; i < count + keyed_.size(); ++i) {
        const std::string name =
            i < count ? decl_.fields[i].name : keyColumnOf(decl_.fields[keyed_[i - count]].name);
        names += (i == 0 ? "" : ", ") + quoteIdent(name);
        slots += fmt::format("{}?{}", i == 0 ? "" : ", ", i + 1);
    }
    return fmt::format("INSERT INTO {} ({}) VALUES ({})", qualifiedName(), names, slots);
}

std::optional<std::size_t> Table::generatedKeyAt() const {
    if (!decl_.generatedKey.empty())
        for (std::size_t i = 0; i < decl_.fields.size(); ++i)
            if (sameName(decl_.fields[i].name, decl_.generatedKey)) return i;
    return std::nullopt;
}

Table::InsertAll& Table::insertAll() {
    if (insertAll_) return *insertAll_;
    // Stored only once complete: if preparing throws, insertAll_ stays empty and the next insert
    // starts over.
    auto made = std::make_unique<InsertAll>(*this, insertSql(), decl_.fields.size());
    made->keyAt = generatedKeyAt();
    made->keyKeyed = made->keyAt && std::find(keyed_.begin(), keyed_.end(), *made->keyAt) != keyed_.end();
    insertAll_ = std::move(made);
    return *insertAll_;
}

std::int64_t Table::insert(const Record& record) {
    InsertAll& all = insertAll();
    Statement& st = all.statement;
    const std::size_t count = decl_.fields.size();
    const bool sameLayout = &record.layout() == layout_.get();
    std::optional<std::size_t> drawn;  // a generated key drawn as the insert runs
    for (std::size_t i = 0; i < count; ++i) {
        const FieldDecl& f = decl_.fields[i];
        const Value* given = &insertedValue(record, sameLayout, i, f);
        // A blank generated key is filled in one of two ways. If the field has a key column, the
        // key is drawn now, as that column's text is made from it. Otherwise its slot is skipped,
        // and the key generator binds it when it runs the insert.
        if (i == all.keyAt && isBlankKey(*given)) {
            if (!all.keyKeyed) {
                drawn = i;
                continue;
            }
            all.key = newKey();
            given = &all.key;
        }
        all.stored[i] = encode(*given, f, all.scratch[i], st.scope());
        bindStored(st, static_cast<int>(i) + 1, all.stored[i]);
    }
    // Uses the encoded text of the fields, so it has to follow the loop above. The text is copied,
    // as the result of keyText is not kept past this line.
    for (std::size_t k = 0; k < keyed_.size(); ++k)
        st.bindTextCopy(static_cast<int>(count + k) + 1, keyText(all.stored[keyed_[k]].text));
    if (drawn)
        keyGenerator().insert(st, static_cast<int>(*drawn) + 1, decl_.fields[*drawn], all.scratch[*drawn]);
    else
        st.run();
    // SQLite keeps this number per connection, so it is read before anything else can insert
    // through the same one.
    return sqlite3_last_insert_rowid(container_->handle());
}

// Starts from the defaults, so fields not named get their declared default value. A name given
// twice keeps the later value.
std::int64_t Table::insert(const FieldValues& values) {
    Record record = blank();
    for (const auto& [name, value] : values) record[name] = value;
    return insert(record);
}

void Table::update(const Record& record) {
    FieldValues values;
    // A record may come from another layout; fields this table does not declare are passed over.
    // All the others are written, changed or not.
    for (std::size_t i = 0; i < record.size(); ++i)
        if (decl_.find(record.nameAt(i)) != nullptr) values.emplace_back(record.nameAt(i), record.at(i));
    update(record.recno(), values);
}

void Table::update(std::int64_t recno, const FieldValues& values) {
    // With nothing to set there is no statement to run, and whether the record exists is not
    // checked.
    if (values.empty()) return;
    if (!updateWork_) updateWork_ = std::make_unique<UpdateWork>();
    UpdateWork& work = *updateWork_;
    // A run of updates of one field list finds the fields and the statement once.
    if (!work.namesOf(values)) prepareUpdate(values);
    const std::vector<const FieldDecl*>& fields = work.fields;
    const std::vector<std::size_t>& keys = work.keys;
    const std::size_t slots = values.size() + keys.size();
    Statement& st = *work.statement;
    // The kept statement has run before, and SQLite takes new bindings only after a reset.
    st.reset();
    st.setRecord(recno);
    std::vector<std::string>& scratch = work.scratch;
    std::vector<Stored>& stored = work.stored;
    // Grown before anything is encoded, as resizing later would move strings that encoded values
    // may refer to. It never shrinks, so a shorter update keeps the storage.
    if (scratch.size() < values.size()) scratch.resize(values.size());
    stored.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        stored[i] = encode(values[i].second, *fields[i], scratch[i], st.scope());
        bindStored(st, static_cast<int>(i) + 1, stored[i]);
    }
    for (std::size_t k = 0; k < keys.size(); ++k)
        st.bindTextCopy(static_cast<int>(values.size() + k) + 1, keyText(stored[keys[k]].text));
    // The record number takes the last slot: with three values, one of them keyed, the values are
    // 1 to 3, the key column 4 and the number 5.
    st.bindInt(static_cast<int>(slots) + 1, recno);
    // SQLite counts the rows matched, even if their values stay the same, so zero means there is
    // no such record.
    if (st.run() == 0) st.fail("запису з таким номером немає");
}

void Table::prepareUpdate(const FieldValues& values) {
    UpdateWork& work = *updateWork_;
    // Cleared first and filled last, so that an exception in between leaves no names to match, and
    // the next update comes here again instead of using a stale statement.
    work.names.clear();
    std::vector<const FieldDecl*>& fields = work.fields;
    std::vector<std::size_t>& keys = work.keys;
    fields.clear();
    keys.clear();
    // The statement is kept by what gives its text: the positions of the fields it sets, those of them
    // that keep a key column, and the record number's column.
    std::string& shape = work.shape;
    shape = recnoSql_;
    for (std::size_t i = 0; i < values.size(); ++i) {
        fields.push_back(&fieldIn(decl_, *layout_, values[i].first));
        // The field's place, by its distance from the start of the array; it depends on fieldIn
        // returning a reference into decl_.fields.
        const auto position = static_cast<std::size_t>(fields.back() - decl_.fields.data());
        const bool keyed = std::find(keyed_.begin(), keyed_.end(), position) != keyed_.end();
        if (keyed) keys.push_back(i);
        // Sets the numbers apart and marks keyed fields: with rowid as the number's column, keyed
        // field 4 followed by plain field 11 gives "rowid+4,11". The order counts, as it decides
        // the slots.
        shape += keyed ? '+' : ',';
        char digits[24];
        shape.append(digits, std::to_chars(digits, digits + sizeof digits, position).ptr);
    }
    const std::size_t slots = values.size() + keys.size();
    auto cached = updates_.find(shape);
    if (cached == updates_.end()) {
        std::string sets;
        const auto set = [&](std::string_view column, std::size_t slot) {
            sets += fmt::format("{}{} = ?{}", sets.empty() ? "" : ", ", quoteIdent(column), slot);
        };
        for (std::size_t i = 0; i < values.size(); ++i) set(fields[i]->name, i + 1);
        for (std::size_t k = 0; k < keys.size(); ++k)
            set(keyColumnOf(fields[keys[k]]->name), values.size() + k + 1);
        const std::string sql =
            fmt::format("UPDATE {} SET {} WHERE {} = ?{}", qualifiedName(), sets, recnoSql_, slots + 1);
        constexpr std::size_t kKeptUpdates = 16;
        // Emptying the map also destroys the statement that work.statement points to; it is set
        // anew below.
        if (updates_.size() >= kKeptUpdates) updates_.clear();
        auto prepared = std::make_unique<Statement>(container_->handle(), sql, scope());
        cached = updates_.emplace(shape, std::move(prepared)).first;
    }
    work.statement = cached->second.get();
    for (const auto& [name, value] : values) work.names.push_back(name);
}

// The number is a parameter and not part of the text, so repeated calls find the same kept select.
std::optional<Record> Table::get(std::int64_t recno) const {
    // The parameter's name cannot be a field's, so the number is bound as it is.
    Cursor cursor = select(Query{
        fmt::format("{0} = :{1}", recnoSql_, kRecnoColumn), {{std::string(kRecnoColumn), recno}}, {}, true});
    if (!cursor.next()) return std::nullopt;
    return cursor.record();
}

Cursor Table::select(const Query& query) const& {
    std::string order;  // the record number follows
    if (!query.order.empty()) {
        const TagDecl* tag = decl_.findTag(query.order);
        if (tag == nullptr) scope().fail(fmt::format("немає тегу «{}»", query.order));
        for (const std::string& f : tag->fields) order += orderTerm(decl_.field(f)) + ", ";
    }
    // The record number always ends the ORDER BY, so records with equal tag fields come in a fixed
    // order. A query that is ordered but names no tag is sorted by that number alone.
    const bool sorted = query.ordered || !order.empty();
    // Zero or less means no limit. The number is part of the text, so each limit has its own kept
    // statement.
    const std::string limit = query.limit > 0 ? fmt::format(" LIMIT {}", query.limit) : "";
    std::vector<std::size_t> read = fieldsRead(query);
    auto statement = prepare(
        [&] {
            // The record number's column is known once the structure is read.
            std::string sql = "SELECT ";
            sql.reserve(kSelectReserve + query.where.size());
            sql += selectList(read, query.withPlace);
            sql += " FROM ";
            sql += qualifiedName();
            sql += whereClause(query);
            if (sorted) {
                sql += " ORDER BY ";
                sql += order;
                sql += recnoSql_;
            }
            sql += limit;
            return sql;
        },
        query, true);
    return Cursor(*this, std::move(statement), std::move(read), query.withPlace);
}

// Refills the spare records with the first rows, then makes new ones for the rest. With fewer rows
// than spares, the surplus is dropped and the result holds just the rows found.
std::vector<Record> Table::fetch(const Query& query, std::vector<Record> spare) const {
    std::vector<Record> records;
    records.reserve(spare.size());
    Cursor cursor = select(query);
    for (Record& reused : spare) {
        if (!cursor.nextInto(reused)) return records;
        records.push_back(std::move(reused));
    }
    while (cursor.next()) records.push_back(cursor.takeRecord());
    return records;
}

// Only the condition and the deletion mark count here; the query's order, limit and field list
// have no effect.
std::int64_t Table::count(const Query& query) const {
    auto st = prepare(
        [&] { return fmt::format("SELECT count(*) FROM {}{}", qualifiedName(), whereClause(query)); }, query);
    st->step();
    return st->columnInt(0);
}

Decimal Table::sum(std::string_view field, const Query& query) const {
    const FieldDecl& f = decl_.field(field);
    // The stored mantissas can be added in SQL because a field has one scale: 1250 and 50 with two
    // decimals give 1300, read back as 13.00. Fields of other types are refused.
    if (!f.isScaled() && f.type != FieldType::Integer)
        scope().fail(fmt::format("поле «{}» не є сумою", f.name));
    auto st = prepare(
        [&] {
            return fmt::format("SELECT sum({}) FROM {}{}", quoteIdent(f.name), qualifiedName(),
                               whereClause(query));
        },
        query);
    st->step();
    const Value total = decodeField(*st, 0, f);
    // SQL's sum over no rows, or over NULLs alone, is NULL; it is returned as zero at the field's
    // scale.
    return total.isEmpty() ? Decimal::fromMantissa(0, f.decimals) : total.decimal();
}

void Table::requireMark() const {
    if (!hasMark_) scope().fail("таблиця не має позначки вилучення");
}

void Table::setMark(std::int64_t recno, bool deleted) {
    requireMark();
    Statement st(container_->handle(),
                 fmt::format("UPDATE {} SET {} = ?1 WHERE {} = ?2", qualifiedName(),
                             quoteIdent(kDeletedColumn), recnoSql_),
                 scope().atRecord(recno));
    st.bindInt(1, deleted ? 1 : 0);
    st.bindInt(2, recno);
    if (st.run() == 0) st.fail("запису з таким номером немає");
}

void Table::markDeleted(std::int64_t recno) { setMark(recno, true); }

void Table::recall(std::int64_t recno) { setMark(recno, false); }

std::int64_t Table::markDeleted(const Query& query) {
    requireMark();
    Query unmarked = query;
    // Records marked already are left out, so the result counts only those this call has marked.
    unmarked.withDeleted = false;
    return prepare(
               [&] {
                   return fmt::format("UPDATE {} SET {} = 1{}", qualifiedName(), quoteIdent(kDeletedColumn),
                                      whereClause(unmarked));
               },
               unmarked)
        ->run();
}

// Removes the marked records for good and returns their number; recall cannot bring them back.
std::int64_t Table::pack() {
    requireMark();
    Statement st(container_->handle(),
                 fmt::format("DELETE FROM {} WHERE {} <> 0", qualifiedName(), quoteIdent(kDeletedColumn)),
                 scope());
    return st.run();
}

// Deletes every record, marked or not, and so needs no mark column; the table and its indexes
// remain.
void Table::zap() {
    Statement(container_->handle(), fmt::format("DELETE FROM {}", qualifiedName()), scope()).run();
}

KeyGenerator& Table::keyGenerator() const {
    if (decl_.generatedKey.empty()) scope().fail("таблиця не має поля з ключем, що створюється");
    // Made at the first need and kept, so later keys of this table object come from the same
    // generator.
    if (!keys_)
        keys_ = std::make_unique<KeyGenerator>(container_->handle(), schema_, decl_.name, decl_.generatedKey);
    return *keys_;
}

std::string Table::newKey() const { return keyGenerator().next(); }

}  // namespace pelt::db
