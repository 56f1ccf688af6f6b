/*
 * One macro lists the libarchive functions in use, and the list is expanded twice: with
 * PELT_LIBRARY_MEMBER in the struct, and with PELT_LIBRARY_BIND where archiveLibrary() fills the
 * table. A name added to the list therefore reaches both places at once, and a call through the
 * table to an unlisted function does not compile.
 */
#pragma once
// The functions of libarchive, opened when the first archive is read or written.
#include <archive.h>
#include <archive_entry.h>

#include "platform/fs/run_library.h"

namespace pelt::fs {

// clang-format off
#define PELT_ARCHIVE_FUNCTIONS(X) \
    X(archive_error_string) X(archive_set_error) X(archive_read_new) X(archive_read_free) \
    X(archive_read_support_format_rar) X(archive_read_support_format_rar5) \
    X(archive_read_support_format_zip_seekable) X(archive_read_set_callback_data) \
    X(archive_read_set_read_callback) X(archive_read_set_seek_callback) \
    X(archive_read_set_skip_callback) X(archive_read_open1) X(archive_read_next_header) \
    X(archive_read_data) X(archive_write_new) X(archive_write_free) X(archive_write_set_format_zip) \
    X(archive_write_set_options) X(archive_write_set_bytes_in_last_block) X(archive_write_open2) \
    X(archive_write_header) X(archive_write_data) X(archive_write_close) X(archive_entry_new) \
    X(archive_entry_free) X(archive_entry_filetype) X(archive_entry_hardlink) X(archive_entry_mtime) \
    X(archive_entry_mtime_is_set) X(archive_entry_pathname) X(archive_entry_pathname_utf8) \
    X(archive_entry_size) X(archive_entry_size_is_set) X(archive_entry_set_filetype) \
    X(archive_entry_set_mtime) X(archive_entry_set_pathname_utf8) X(archive_entry_set_perm) \
    X(archive_entry_set_size)
// clang-format on

struct ArchiveLibrary {
    // The members carry the names of the functions themselves, so a call reads
    // archiveLibrary().archive_read_new(), with the arguments libarchive documents.
    PELT_ARCHIVE_FUNCTIONS(PELT_LIBRARY_MEMBER)
};

// Throws ArchiveError when the library cannot be opened.
const ArchiveLibrary& archiveLibrary();

}  // namespace pelt::fs
