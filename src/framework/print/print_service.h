#pragma once
// The program's print service: a fixed layout of the rep/ folder filled with a job's data by the report
// generator, handed back as HTML for the preview, the printer and PDF.
#include <filesystem>
#include <string>

#include "framework/print/print_job.h"

namespace pelt::print {

// Name of the requisites table that the shared heading and signature blocks read, and its fields:
// ORG, EDRPOU, PERIOD, BOSS, BUH, BOSS_NAME, BUH_NAME.
inline constexpr std::string_view kRequisitesTable = "req";

struct PrintResult {
    bool ok = false;
    std::string error;  // in Ukrainian, when not ok
    std::string html;   // UTF-8
};

// Reads <repFolder>/<job.layout>.txh (UTF-8 text), puts in the shared blocks "{{heading}}" and
// "{{signatures}}" (files heading.inc and signatures.inc of the same folder), the bands
// "{{band:<source>}}" of the job and the marks of "{{keep}}" ... "{{/keep}}" around what prints on one
// page, and renders it with the job's tables and requisites (readPrintDocument() reads it back). A layout
// name that is not a plain file name, a missing file, a band the job lacks and the generator's errors give an
// error result.
PrintResult renderPrint(const PrintJob& job, const std::filesystem::path& repFolder);

// The rep/ folder of the program folder.
std::filesystem::path programRepFolder();

}  // namespace pelt::print
