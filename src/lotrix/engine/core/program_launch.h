#pragma once
// Starting a program on one document, without a shell and without waiting for it.
#include <string>
#include <string_view>

namespace lotrix {

// `program` is a path or a name looked up on PATH; `document` is passed as its one argument. False when
// the program cannot be started.
bool startProgram(const std::string& program, std::string_view document);

}  // namespace lotrix
