#pragma once
// The error that stops a report run (a markup error, a source that cannot be opened, an output that
// cannot be written): the message shown to the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace lotrix {

class ReportError : public std::runtime_error {
public:
    // `message` is UTF-8; `markup`, appended to it, is the template's Windows-1251 bytes.
    explicit ReportError(std::string_view message, std::string_view markup = {});
};

}  // namespace lotrix
