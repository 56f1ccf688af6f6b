#pragma once
// Where the data source of each group comes from: files beside the template chosen by their extension,
// or sources the calling C++ code supplies by name.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

class DataSource;

struct SourceRequest {
    std::string_view name;       // the group's source name as the template writes it (Windows-1251)
    std::filesystem::path path;  // the output folder followed by that name
};

// A new, unopened source for the request; nullptr when there is none.
using SourceProvider = std::function<std::unique_ptr<DataSource>(const SourceRequest&)>;

// By the upper-cased path: ".DBF" a table, ".LMK" a line file, ".SQL" or ".CON" a statement run with
// `connectionText` (when empty, the source file's own), anything else a binary document. An extension
// counts only when it does not stand at the path's first character.
SourceProvider fileSources(std::string connectionText);

struct NamedSource {
    std::string name;  // UTF-8; matched with the template's source name without regard to letter case
    std::function<std::unique_ptr<DataSource>()> make;
};

// The sources given; a group naming none of them gets none.
SourceProvider namedSources(std::vector<NamedSource> sources);

}  // namespace lotrix
