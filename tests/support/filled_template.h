#pragma once
// A report generator template of the installed SAB folder filled over the tables a print wrote beside
// it, as the program runs it, and its document read back line by line: an RTF document by its paragraphs
// and table rows, a spreadsheet by its rows; cells joined by " | ", blank lines left out.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/core/template_kind.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "support/rendered_layout.h"
#include "support/rtf_text.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline std::string trimmedCell(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A line of cells: each trimmed, joined by "|", the empty cells at its end left out.
inline std::string joinedCells(std::vector<std::string> cells) {
    for (std::string& c : cells) c = trimmedCell(c);
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
    return line;
}

// The lines of a written document (.rtf in Windows-1251, .xml spreadsheet), in UTF-8.
inline std::vector<std::string> documentLines(const std::filesystem::path& document) {
    std::vector<std::string> out;
    const std::string bytes = readBytes(document);
    const auto add = [&](const std::vector<std::string>& cells) {
        if (std::string line = joinedCells(cells); !line.empty()) out.push_back(std::move(line));
    };
    if (document.extension() == ".rtf") {
        for (const std::string& line : rtfLines(bytes)) {
            const std::string text = text::fromCp1251(line);
            std::vector<std::string> cells;
            std::size_t from = 0;
            for (auto at = text.find(" | "); at != std::string::npos; at = text.find(" | ", from)) {
                cells.push_back(text.substr(from, at - from));
                from = at + 3;
            }
            cells.push_back(text.substr(from));
            add(cells);
        }
        return out;
    }
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(bytes.c_str())) << document;
    for (const pugi::xpath_node& row : xml.select_nodes("//*[local-name()='Row']")) {
        std::vector<std::string> cells;
        for (const pugi::xml_node cell : row.node().children())
            if (std::string_view(cell.name()).ends_with("Cell")) cells.push_back(cell.first_child().child_value());
        add(cells);
    }
    return out;
}

// Runs the installed template copied to `templ` as the program does and gives its document's lines; the
// generator says nothing. The template's name joins `rendered`.
inline std::vector<std::string> filledTemplateLines(const std::filesystem::path& templ,
                                                    std::set<std::string>& rendered) {
    rendered.insert(templ.filename().string());
    std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                               std::filesystem::copy_options::overwrite_existing);
    lotrix::test::ScopedHostRecorder host;
    const std::filesystem::path document =
        templ.parent_path() /
        lotrix::outputFileName(lotrix::templateKindOf(templ.string()), templ.stem().string());
    std::filesystem::remove(document);
    lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
    for (const std::string& message : lotrix::test::hostLog().messages) ADD_FAILURE() << templ << ": " << message;
    return documentLines(document);
}

// The document shows the expected lines in their order, leaves no placeholder and names the year
// "рік", not "год".
inline void expectDocumentLines(const std::string& what, const std::vector<std::string>& lines,
                                const std::vector<std::string>& expected) {
    SCOPED_TRACE(what);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    EXPECT_EQ(leftPlaceholder(all), "") << all;
    EXPECT_FALSE(namesRussianYear(all)) << all;
    std::size_t at = 0;
    for (const std::string& line : expected) {
        std::size_t found = at;
        while (found < lines.size() && lines[found] != line) ++found;
        if (found == lines.size()) {
            ADD_FAILURE() << "missing or out of order: " << line << "\n" << all;
            continue;
        }
        at = found + 1;
    }
}

}  // namespace pelt::test
