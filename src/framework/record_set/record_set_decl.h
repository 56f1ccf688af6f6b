#pragma once
// A dated-document window set as a declaration: the report table with one record per quarter, the part
// windows as tables of boxes, the cells carried over from the previous quarter's record, the totals and
// the print layouts.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/record.h"

namespace pelt::framework::record_set {

// One box of a part window, bound to one field of the record. Several boxes may show one field.
struct Box {
    std::string section;  // heading of the block the box stands in
    std::string row;      // row number shown beside the caption; empty for none
    std::string caption;
    std::string field;  // empty: a fixed cell that shows `caption` in its column
    bool readOnly = false;
    std::string name = {};   // the box's name; empty: the field's
    std::string block = {};  // a layout the box, its captions and its heading belong to; empty: none
    std::string mask = {};   // "99999999.99": at most so many digits before and after the point
    int maxLength = 0;       // 0: no limit
    // The column the box stands in: 0 a line of its own; a box of a higher column than the previous
    // one of the same row joins that line.
    int column = 0;
};

struct PartDecl {
    std::string caption;  // window caption
    std::vector<Box> boxes;
    std::vector<std::string> columns = {};  // headings of columns 1, 2, ... above the boxes
};

// A cell copied by the totalling from the previous quarter's record: `to` takes that record's `from`.
struct Carry {
    std::string to;
    std::string from;
};

// What an import hands back to its settings window: done hides the window; a message is shown when set.
struct ImportReply {
    bool done = false;
    std::string title = {};
    std::string message = {};
};

struct RecordSetDecl {
    std::string table;
    std::string listCaption = "Отчет";
    std::string createLabel = "Введите дату";
    std::vector<PartDecl> parts;
    // The cells carried into a record of quarter 2, 3 or 4.
    std::function<std::vector<Carry>(int quarter)> carried;
    // Computes the totals of the record in place, after the carry-over; gives the text of a check that
    // failed (the totals are stored all the same), empty when none did.
    std::function<std::string(db::Record& record)> totals;
    std::vector<std::string> layouts;  // print layouts, run one after the other
    // The fields of the first page's second rounding button; none: no such button.
    std::vector<std::string> roundSome = {};
};

}  // namespace pelt::framework::record_set
