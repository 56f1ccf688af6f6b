#pragma once
// A shared library opened by its run-time name when first needed and kept for the rest of the run, so
// that a program that never needs it does not load it at start. A table of its functions is a struct
// with one PELT_LIBRARY_MEMBER per function, filled by PELT_LIBRARY_BIND.
#include <stdexcept>
#include <string>

namespace pelt::fs {

class RunLibrary {
public:
    // Throws std::runtime_error naming the library when it cannot be opened.
    explicit RunLibrary(const char* name);
    // Throws std::runtime_error naming the library and the function when it has none of that name.
    void* symbol(const char* name) const;

private:
    std::string name_;
    void* handle_;
};

#define PELT_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
#define PELT_LIBRARY_BIND(name) table.name = reinterpret_cast<decltype(&::name)>(library.symbol(#name));

// The table of library `name` filled by `bind(library, table)`; a failure is thrown as an Error.
template <class Error, class Table, class Bind>
Table openRunLibrary(const char* name, Bind bind) {
    try {
        const RunLibrary library(name);
        Table table;
        bind(library, table);
        return table;
    } catch (const std::runtime_error& e) {
        throw Error(e.what());
    }
}

}  // namespace pelt::fs
