#include "lotrix/engine/core/program_launch.h"

#include "platform/fs/shell_execute.h"

namespace lotrix {

bool startProgram(const std::string& program, std::string_view document) {
    std::string argument(document);
    // A document named like an option would be read as one.
    if (argument.starts_with('-')) argument.insert(0, "./");
    return pelt::fs::startProgram(program, {argument});
}

}  // namespace lotrix
