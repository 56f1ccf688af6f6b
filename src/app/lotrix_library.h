#pragma once
// The report-generator library, loaded by file name from the program folder when a print needs it.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pelt::app {

class LotrixLibrary {
public:
    explicit LotrixLibrary(const std::filesystem::path& folder);
    ~LotrixLibrary();
    LotrixLibrary(const LotrixLibrary&) = delete;
    LotrixLibrary& operator=(const LotrixLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why loading failed, in words a user can act on.
    const std::string& error() const { return error_; }
    // Returns the exported function `name`, or nullptr.
    void* symbol(const char* name) const;
    std::string about() const;

    static const char* fileName();

private:
    void* handle_ = nullptr;
    std::string error_;
};

// The folder of the installed report-generator templates (SAB beside the program).
std::filesystem::path installedTemplates();

// RunRep of the report generator over `templ`, a template in the folder that holds its data tables (the
// work folder): the installed template of that name is copied there first (a template the print wrote
// itself, which is not installed, is run as it is); the generator works in that folder, and the document
// it writes is kept in the user's documents folder with `period` in its name and opened from there
// (openKeptDocument). A library that does not load or a template that is neither installed nor written
// says why.
void runReportTemplate(const std::filesystem::path& templ, std::string_view period = {});

// runReportTemplate with `period`, for the prints that are handed a runner of templates.
std::function<void(const std::filesystem::path&)> templateRunner(std::string period);

}  // namespace pelt::app
