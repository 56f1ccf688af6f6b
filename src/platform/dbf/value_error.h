#pragma once
// A value that cannot be read from or written to its field; the reader and writer add file and record.
#include <stdexcept>

namespace pelt::dbf {

class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelt::dbf
