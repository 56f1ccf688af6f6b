#pragma once
// A maintenance step that cannot go on; the text is the message for the user.
#include <stdexcept>

namespace pelt::schema::maintenance {

class MaintenanceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelt::schema::maintenance
