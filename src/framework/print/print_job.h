#pragma once
// What a print needs: the layout's name, the data as in-memory tables and the organisation's requisites.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lotrix/engine/sources/memory_source.h"

namespace pelt::print {

// A table the layout reads by its name; rows hold values in the order of the fields.
struct PrintTable {
    std::string name;
    std::vector<lotrix::MemoryField> fields;
    std::vector<std::vector<lotrix::MemoryValue>> rows;
};

enum class Align { Left, Center, Right };

// One column of a table band: the field it shows, its heading and number, the share in percent of the
// width left to the text columns (left-aligned columns without a format), and the formatting code of an
// amount column ("%10.2f" and the like; a cross mark -1 prints "X"). Codes and amounts never wrap: they
// are as wide as their widest value. A code prints as its grid shows it: the codes `shownAsX` names
// print "X".
struct PrintColumn {
    std::string name;
    std::string caption;
    std::string number;
    int width = 0;
    std::string format;
    Align align = Align::Left;
    std::function<bool(std::int64_t code)> shownAsX = {};
};

// A table of the columns over one of the job's tables; a row whose logical field `boldField` is true
// prints bold (group rows and totals).
struct TableBand {
    std::string source;
    std::vector<PrintColumn> columns;
    std::string boldField;
    bool crossMarks = true;  // an amount's -1 prints as "X"; false where -1 is an amount
};

// The organisation's requisites and signatories printed in the shared heading and signature blocks.
struct PrintRequisites {
    std::string organisation;
    std::string edrpou;
    std::string period;
    std::string boss;
    std::string buh;
    std::string bossName;  // the head's position title
    std::string buhName;   // the chief accountant's position title
};

struct PrintJob {
    std::string layout;  // file rep/<layout>.txh of the program folder
    std::vector<PrintTable> tables;
    std::vector<TableBand> bands;
    PrintRequisites requisites;
};

}  // namespace pelt::print
