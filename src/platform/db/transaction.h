#pragma once
// RAII transaction of a container: commit() makes its writes permanent; leaving the scope without it
// rolls them back. A transaction opened inside another is a savepoint of the outer one.
namespace pelt::db {

class Container;

class Transaction {
public:
    explicit Transaction(Container& container);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Container& container_;
    int level_;
    bool done_ = false;
};

}  // namespace pelt::db
