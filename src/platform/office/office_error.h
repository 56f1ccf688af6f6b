#pragma once
// Failure of a spreadsheet operation; the message is meant for the user.
#include <stdexcept>

namespace pelt::office {

class OfficeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelt::office
