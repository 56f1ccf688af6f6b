/*
 * Opens a finished document through the installed open hook, or by trying word processors in turn
 * until one starts.
 */
#include "lotrix/engine/core/document_open.h"

#include <array>
#include <string>

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/library_settings.h"
#include "lotrix/engine/core/program_launch.h"

namespace lotrix {
namespace {

// The smallest value above the 32 that callers compare with.
constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;

constexpr std::array<std::string_view, 2> kWordProcessors = {"lowriter", "abiword"};

}  // namespace

int LoadWord(std::string_view path) { return openDocument(path) ? kOpened : kFileNotFound; }

void LoadWordHLM(std::string_view path) {
    if (startProgram(configuredViewer(), path)) return;
    // Reached only when the configured viewer did not start; the first success ends the search.
    for (const std::string_view program : kWordProcessors)
        if (startProgram(std::string(program), path)) return;
    openDocument(path);
}

}  // namespace lotrix
