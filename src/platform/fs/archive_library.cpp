/*
 * Fills the table of libarchive functions on the first call and hands that same table to every
 * later caller.
 */
#include "platform/fs/archive_library.h"

#include "platform/fs/archiver.h"

namespace pelt::fs {

const ArchiveLibrary& archiveLibrary() {
    static const auto table = openRunLibrary<ArchiveError, ArchiveLibrary>(
        PELT_LIBARCHIVE_LIBRARY,
        [](const RunLibrary& library, ArchiveLibrary& table) { PELT_ARCHIVE_FUNCTIONS(PELT_LIBRARY_BIND) });
    return table;
}

}  // namespace pelt::fs
