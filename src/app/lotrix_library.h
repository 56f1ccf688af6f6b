#pragma once
// The report-generator library, loaded by file name from the program folder when a print needs it.
#include <filesystem>
#include <string>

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

// RunRep of the report generator with the flags 1 over `templ`; a library that does not load says why.
void runReportTemplate(const std::filesystem::path& templ);

}  // namespace pelt::app
