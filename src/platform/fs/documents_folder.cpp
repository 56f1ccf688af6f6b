/*
 * Finds the user's documents folder and puts finished documents into it without overwriting
 * others. documentsFolder() takes the configured folder or falls back to the desktop's one, and
 * creates it. keepDocument() first reserves a free name through newDocumentFile(), then copies the
 * document over the empty file and removes the source.
 */
#include "platform/fs/documents_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/fs/user_config.h"
#include "platform/text/ini_file.h"

namespace pelt::fs {
namespace {

namespace stdfs = std::filesystem;

stdfs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? stdfs::path(home) : stdfs::temp_directory_path();
}

stdfs::path configuredFolder() {
    const auto named = text::ReadFileIni(documentsSettings(), "documents", "folder");
    // An empty path tells documentsFolder() that nothing is configured.
    if (!named || named->empty()) return {};
    // Both characters are cut off: "~/docs" leaves "docs". A remaining leading slash would make
    // the right side absolute and replace the home folder.
    if (named->starts_with("~/")) return homeFolder() / named->substr(2);
    return stdfs::path(*named);
}

stdfs::path desktopFolder() {
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents != nullptr && *documents != '\0')
        return stdfs::path(documents) / "Pelt";
    return homeFolder() / "Documents" / "Pelt";
}

}  // namespace

stdfs::path documentsSettings() { return userConfigFolder() / "Pelt" / "documents.ini"; }

stdfs::path documentsFolder() {
    stdfs::path folder = configuredFolder();
    if (folder.empty()) folder = desktopFolder();
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    if (ec || !stdfs::is_directory(folder))
        throw stdfs::filesystem_error("Не вдалося створити папку документів", folder,
                                      ec ? ec : std::make_error_code(std::errc::not_a_directory));
    return folder;
}

stdfs::path newDocumentFile(const stdfs::path& folder, std::string_view stem, std::string_view period,
                            std::string_view extension) {
    const std::string base = period.empty() ? std::string(stem) : fmt::format("{}_{}", stem, period);
    // For stem "report", period "Q1" and extension ".rtf" the names tried are "report_Q1.rtf",
    // "report_Q1_2.rtf", "report_Q1_3.rtf" and so on.
    for (int copy = 1;; ++copy) {
        const stdfs::path file = folder / (copy == 1 ? base + std::string(extension)
                                                     : fmt::format("{}_{}{}", base, copy, extension));
        // O_EXCL makes the check and the creation one step, so two programs trying the same name
        // cannot both get it.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return file;
        }
        // Only a taken name leads to another try; any other error would repeat for each number and
        // keep the loop running.
        if (errno != EEXIST)
            throw stdfs::filesystem_error("Не вдалося записати документ", file,
                                          std::error_code(errno, std::generic_category()));
    }
}

stdfs::path keepDocument(const stdfs::path& written, const stdfs::path& folder, std::string_view period) {
    const stdfs::path kept =
        newDocumentFile(folder, written.stem().string(), period, written.extension().string());
    std::error_code ec;
    // overwrite_existing is needed because the target already exists as the empty file that holds
    // the name.
    stdfs::copy_file(written, kept, stdfs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::error_code ignored;
        // Gives the reserved name back; a separate error code keeps the copy's own error for the
        // exception.
        stdfs::remove(kept, ignored);
        throw stdfs::filesystem_error("Не вдалося записати документ", kept, ec);
    }
    // The result is not checked: the copy is complete, so a leftover source does not count as a
    // failure.
    stdfs::remove(written, ec);
    return kept;
}

}  // namespace pelt::fs
