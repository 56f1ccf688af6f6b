/*
 * Moves a pointer from record to record over the block that SourceFile reads ahead, copying bytes
 * only when that block is about to be replaced. startRecords has to run before GoTo, as it sets
 * the layout and the zeros shown until a record is read.
 */
#include "lotrix/engine/sources/record_file_source.h"

#include <algorithm>
#include <limits>

namespace lotrix {

void RecordFileSource::startRecords(std::uint64_t first, std::size_t length, std::uint64_t count) {
    first_ = first;
    length_ = length;
    kept_.assign(length, '\0');
    current_ = kept_.data();
    recordCount_ =
        static_cast<std::int32_t>(std::min<std::uint64_t>(count, std::numeric_limits<std::int32_t>::max()));
    // Position 0 is no record, so GoTo(1) cannot take record 1 for the current one and skip the
    // read.
    currentRecord_ = 0;
    GoTo(1);
    currentRecord_ = 1;
}

bool RecordFileSource::GoTo(std::int32_t record) {
    if (recordCount_ == 0) return true;
    record = std::clamp(record, 1, recordCount_);
    if (record == currentRecord_) return true;
    currentRecord_ = record;
    const std::uint64_t offset = first_ + std::uint64_t(record - 1) * length_;
    if (file_.holds(offset, length_)) {
        current_ = file_.heldAt(offset);
        return true;
    }
    if (current_ != kept_.data()) {
        // Kept in case the file no longer holds the record.
        std::copy_n(current_, length_, kept_.data());
        current_ = kept_.data();
    }
    if (const char* bytes = file_.viewAt(offset, length_)) current_ = bytes;
    return true;
}

}  // namespace lotrix
