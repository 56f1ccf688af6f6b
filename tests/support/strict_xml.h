#pragma once
// A strict XML 1.0 reading of a written file's bytes: every character one the Char production admits,
// then a well-formed document to pugixml.
#include <pugixml.hpp>

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/text/codepage.h"

namespace pelt::test {

// Empty when `bytes` (windows-1251 or UTF-8, as their declaration says) are a well-formed XML 1.0
// document; otherwise what is wrong first.
inline std::string strictXmlProblem(std::string_view bytes) {
    const bool utf8 = bytes.substr(0, bytes.find('\n')).find("windows-1251") == std::string_view::npos;
    const std::string text = utf8 ? std::string(bytes) : text::fromCp1251(bytes);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return fmt::format("character U+{:04X} at byte {} is no XML 1.0 character", c, at);
    }
    pugi::xml_document document;
    const auto parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    return parsed ? std::string() : fmt::format("{} at byte {}", parsed.description(), parsed.offset);
}

}  // namespace pelt::test
