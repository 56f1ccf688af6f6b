#pragma once
// Making data text safe for the document it is put into.
#include <string>
#include <string_view>

#include "lotrix/engine/sources/data_source.h"

namespace lotrix {

// Every occurrence of `from` in `text` becomes `to`, left to right, without rescanning what was put in.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// RTF: "\", "{" and "}" get a backslash before them and a line break (CR LF, or a CR alone) becomes
// "{\par}", so a text prints as it is written, whatever RTF controls it spells. A line feed alone stays.
void escapeRtf(std::string& text);

// HTML: "&", "<", ">", '"' and "'" become character references, a line break (CR LF, or a CR alone)
// becomes "<br>". A line feed alone stays.
void escapeHtml(std::string& text);

// XML: "&", "<", ">" and '"' become character references.
void escapeXml(std::string& text);

// Table text: the RTF escaping, the HTML one for HTML templates, the RTF one followed by the XML one for
// spreadsheet-XML templates.
void escapeTableText(std::string& text, ValueEscaping escaping);

// Where the first NUL byte or character that escapeTableText replaces stands; the size when none does.
std::size_t tableEscapingStop(std::string_view text, ValueEscaping escaping);

// Other data values: unchanged, the HTML escaping for HTML templates, the XML one for spreadsheet XML.
void escapeForHtml(std::string& text, ValueEscaping escaping);

}  // namespace lotrix
