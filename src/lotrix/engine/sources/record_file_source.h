#pragma once
// The part shared by the sources whose file holds fixed-length records one after another (tables and
// binary documents): positioned reads of one record at a time.
#include <cstdint>
#include <string_view>
#include <vector>

#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/source_file.h"

namespace lotrix {

class RecordFileSource : public DataSource {
public:
    // Reads record `record` (bounded by 1 .. RecordCount()) unless it is the current one; nothing
    // without records. A record the file no longer holds is not read: the previous bytes stay.
    bool GoTo(std::int32_t record) override;

protected:
    // Records of `length` bytes (above 0) from `first` on; reads record 1. RecordCount() becomes `count`.
    void startRecords(std::uint64_t first, std::size_t length, std::uint64_t count);
    // The current record's bytes; zeros when there is no record.
    std::string_view record() const { return {current_, length_}; }

    SourceFile file_;

private:
    std::uint64_t first_ = 0;
    std::size_t length_ = 0;
    // The current record where the file's block holds it, else in `kept_`: the zeros before the first
    // record, or the bytes kept before the block was read again.
    const char* current_ = nullptr;
    std::vector<char> kept_;
};

}  // namespace lotrix
