#pragma once
// A document a print wrote for the user, moved out of the work folder (which goes when the program ends)
// into the user's documents folder under a name of its own with its period, then opened from there.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/date.h"

namespace pelt::app {

// The period as a document's name carries it: "2026-09-30", or "2026-01-01_2026-03-31" for a span.
std::string documentPeriod(const text::Date& date);
std::string documentPeriod(const text::Date& start, const text::Date& end);

// Moves `written` into fs::documentsFolder() (fs::keepDocument) and opens it with the desktop's program;
// a document that cannot be opened is named with that folder in a message titled `title`. When the
// documents folder cannot be made or written, the user is told why and the document opens from where
// it was written, the message saying that it goes when the program ends.
void openKeptDocument(const std::filesystem::path& written, std::string_view period,
                      const std::string& title);

}  // namespace pelt::app
