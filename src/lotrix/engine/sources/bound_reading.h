#pragma once
// One item's reading of its source, bound before the walk: the field, its decoder and its formatter found
// once, so that each record is read without looking anything up again.
#include <string>

namespace lotrix {

class BoundReading {
public:
    BoundReading() = default;
    virtual ~BoundReading() = default;
    BoundReading(const BoundReading&) = delete;
    BoundReading& operator=(const BoundReading&) = delete;

    // What DataSource::GetResolvedValue gives for the item on the current record.
    virtual void value(std::string& out) = 0;
    // What DataSource::GetSumReading gives for the item on the current record.
    virtual double sumReading(std::string& scratch) = 0;
    // Asks the reading to keep what it needs for unchanged(), from the next value() on.
    virtual void watchChanges() {}
    // After watchChanges(): whether value() would give on the current record what it gave at its last
    // call, judged by the bytes it reads; false where the source cannot tell.
    virtual bool unchanged() { return false; }
    // Appends what value() gives.
    virtual void appendValue(std::string& out) {
        value(scratch_);
        out += scratch_;
    }

private:
    std::string scratch_;
};

}  // namespace lotrix
