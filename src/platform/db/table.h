#pragma once
// Rows of one table of a container: insert, update by record number, select with a condition over
// bound parameters, iteration in record-number or tag order, deletion marks, packing and zapping.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/statement.h"
#include "platform/db/table_decl.h"

namespace pelt::db {

class Container;
class KeyGenerator;
class RowCopy;
struct StoredColumn;
class Table;

// A value bound to the parameter ":name" of a condition. It is stored as field `field` would store it
// (an amount becomes its mantissa, text is trimmed); `field` empty means the field called `name`;
// a parameter that names no field is bound as it is.
struct Param {
    std::string name;
    Value value;
    std::string field = {};
    // Bound as it is, even when a field has the parameter's name (a value already stored as a field
    // stores it).
    bool asIs = false;
};

struct Query {
    // SQL condition over the table's fields, written in code: outside values go only into params.
    std::string where = {};
    std::vector<Param> params = {};
    // Name of a tag to order by; empty for record-number order.
    std::string order = {};
    bool withDeleted = false;
    // The fields read, the others left empty in the records; none named: every field.
    std::vector<std::string> fields = {};
    // False: the rows' record numbers and deletion marks are not read (records come with none).
    bool withPlace = true;
    // False: rows in whatever order the statement finds them, unsorted, for a caller that orders them
    // itself or needs no order; a tag's order still holds.
    bool ordered = true;
    // Rows read at most; 0: all.
    std::int64_t limit = 0;
};

using FieldValues = std::vector<std::pair<std::string, Value>>;

// Rows of a select, read one at a time. The table must outlive it.
class Cursor {
public:
    // Its statement goes back to the table, for the next select of the same text.
    ~Cursor();
    Cursor(Cursor&&) noexcept = default;
    Cursor& operator=(Cursor&&) = delete;

    bool next();
    // next() into `into`, a record read before, whose storage it takes again (one of another layout is
    // made anew); false at the end.
    bool nextInto(Record& into);
    const Record& record() const { return record_; }
    // The same, for taking its values: next() reads every field again.
    Record& record() { return record_; }
    // Steps to the next row without decoding it into record(); its fields are read one at a time.
    bool step();
    // The record number of the row step() reached, of a query that reads the rows' place.
    std::int64_t recno() const;
    // Field `index` (of an amount, integer or logical type, one the query reads) of the row step()
    // reached: the integer it stores, an amount's mantissa; nullopt when it is empty.
    std::optional<std::int64_t> integerAt(std::size_t index) const;
    // Field `index` (of a character, memo or date type, one the query reads) of the row step() reached: the
    // text it stores, valid until the next step; empty when it is empty.
    std::string_view textAt(std::size_t index) const;
    // integerAt of each of the fields `indexes`, each into `into` at its index.
    void integersAt(const std::vector<std::size_t>& indexes,
                    std::vector<std::optional<std::int64_t>>& into) const;
    // The statement's columns of the fields `indexes` for storedIntegers: -1 for one that keeps no number.
    std::vector<int> integerColumns(const std::vector<std::size_t>& indexes) const;
    // The columns `columns` (of integerColumns) of the row step() reached into `into`, in their order, when
    // each stores an integer; false (`into` partly written) when one does not, such as an empty one.
    bool storedIntegers(const std::vector<int>& columns, std::int64_t* into) const;

private:
    friend class Table;
    // `read`: the positions of the fields the statement gives after the record number and mark.
    Cursor(const Table& table, std::unique_ptr<Statement> statement, std::vector<std::size_t> read,
           bool withPlace);
    bool readAtOnce(std::size_t index, std::optional<std::int64_t>& value) const;
    // The record next() read, moved out; the cursor's own starts again empty.
    Record takeRecord();

    const Table* table_;
    std::unique_ptr<Statement> statement_;
    Record record_;
    std::vector<std::size_t> read_;
    int first_;                         // the column of the first field read
    std::vector<int> columnOf_;         // by field position; -1 for a field not read
    std::vector<int> integerColumnOf_;  // the same for the fields that keep numbers
    std::vector<std::size_t> unread_;   // the positions of the fields the query does not read
};

class Table {
public:
    // The table must exist (ensureTable creates it from a declaration). In a container opened as
    // ReadSource the table is taken to have the layer's hidden columns; its stored columns are read
    // only when a statement fails, and a missing table fails then.
    Table(Container& container, TableDecl decl, std::string schema = "main");
    // The stored table of `of` read through `decl`, a declaration of some of its fields under the same
    // name: what `of` knows of the stored structure holds for it and is not read again.
    Table(const Table& of, TableDecl decl);
    // The table of `like`'s declaration in `container`, whose structure is its own to read.
    Table(Container& container, const Table& like, std::string schema = "main");
    // The table whose stored columns were read already (storedColumns).
    Table(Container& container, TableDecl decl, const std::vector<StoredColumn>& columns,
          std::string schema = "main");
    // The table as the container stores it, for tables without a declaration in code.
    static Table stored(Container& container, std::string_view name, std::string schema = "main");
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) = delete;

    const TableDecl& decl() const { return decl_; }
    const std::string& schema() const { return schema_; }
    Container& container() const { return *container_; }
    ErrorScope scope() const;
    // False for a table made outside the layer that has no deletion mark.
    bool hasDeletionMark() const { return hasMark_; }

    // A record of this table with every field at its declared default.
    Record blank() const;
    // Inserts the fields of `record` that the table has (others at their defaults); a row without a
    // key gets a generated one. Gives the new record number.
    std::int64_t insert(const Record& record);
    std::int64_t insert(const FieldValues& values);
    // Writes the fields of `record` that the table has into the row of its record number.
    void update(const Record& record);
    void update(std::int64_t recno, const FieldValues& values);

    // The row of that number, marked or not.
    std::optional<Record> get(std::int64_t recno) const;
    Cursor select(const Query& query = {}) const&;
    // A cursor reads through its table, so a temporary table cannot give one.
    Cursor select(const Query& query = {}) const&& = delete;
    // The rows are read into the storage of the `spare` records (rows read before, for a read again).
    std::vector<Record> fetch(const Query& query = {}, std::vector<Record> spare = {}) const;
    std::int64_t count(const Query& query = {}) const;
    // Exact sum of a numeric or integer field.
    Decimal sum(std::string_view field, const Query& query = {}) const;

    void markDeleted(std::int64_t recno);
    void recall(std::int64_t recno);
    // Marks every unmarked row that matches; gives how many.
    std::int64_t markDeleted(const Query& query);
    // Removes the marked rows for good; gives how many. Compacting the file is Container::pack.
    std::int64_t pack();
    // Removes every row.
    void zap();

    // A key that no row holds in the generated-key field.
    std::string newKey() const;

    // The table's name in SQL, with its schema.
    std::string qualifiedName() const;
    const std::shared_ptr<const Layout>& layout() const { return layout_; }
    // Positions of the fields whose hidden key column the stored table has; writes keep them filled.
    const std::vector<std::size_t>& keyedFields() const { return keyed_; }

private:
    friend class Cursor;
    friend class CopyTarget;
    friend class RowCopy;

    // Reads which hidden columns the stored table has; false when they are those it was taken to have.
    bool readStructure() const;
    // readStructure of the stored columns.
    bool takeColumns(const std::vector<StoredColumn>& columns) const;
    // What the constructors learn of the stored structure.
    void takeStructure();
    std::string whereClause(const Query& query) const;
    // The statement `sql` gives, with the query's parameters bound. A statement of a table whose
    // structure was taken as declared that fails is made again once the stored structure is read.
    // `kept`: a statement of the same text that a finished select gave back is taken instead.
    std::unique_ptr<Statement> prepare(const std::function<std::string()>& sql, const Query& query,
                                       bool kept = false) const;
    // Keeps the statement of a finished select, reset, by its text.
    void keepSelect(std::unique_ptr<Statement> statement) const noexcept;
    // Finds the fields of `values` and the statement that sets them, for update().
    void prepareUpdate(const FieldValues& values);
    void setMark(std::int64_t recno, bool deleted);
    void requireMark() const;
    std::string selectList(const std::vector<std::size_t>& read, bool withPlace = true) const;
    std::vector<std::size_t> fieldsRead(const Query& query) const;
    // The insert of every field, then the hidden key columns, each by its place (?1, ?2, ...).
    std::string insertSql() const;
    // The position of the generated key among the fields.
    std::optional<std::size_t> generatedKeyAt() const;
    KeyGenerator& keyGenerator() const;
    struct InsertAll;
    InsertAll& insertAll();

    Container* container_;
    TableDecl decl_;
    std::string schema_;
    std::shared_ptr<const Layout> layout_;
    // What the stored structure gives, or (until a statement fails) is taken to give.
    mutable bool structureRead_ = false;
    mutable bool hasMark_ = false;
    mutable std::string recnoSql_;
    mutable std::vector<std::size_t> keyed_;
    std::unique_ptr<InsertAll> insertAll_;
    // UPDATE statements by their text, prepared once for the updates of one field list after another.
    std::map<std::string, std::unique_ptr<Statement>> updates_;
    // What updates bind, and the fields and statement of the last one's field list.
    struct UpdateWork;
    std::unique_ptr<UpdateWork> updateWork_;
    // SELECT statements by their text, reset, each lent to one cursor at a time.
    mutable std::map<std::string, std::unique_ptr<Statement>, std::less<>> selects_;
    mutable std::unique_ptr<KeyGenerator> keys_;
};

}  // namespace pelt::db
