#include "framework/tax_xml/declaration_file.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "framework/tax_xml/document.h"
#include "platform/fs/unique_file.h"
#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"

#ifndef PELT_VERSION
#define PELT_VERSION "0"
#endif

namespace pelt::framework::tax_xml {

namespace fs = std::filesystem;

namespace {

bool parsed(const pugi::xml_parse_result& result, std::string* error) {
    if (!result && error)
        *error = std::string(result.description()) + " (" + std::to_string(result.offset) + ")";
    return static_cast<bool>(result);
}

bool refused(unsigned char c) { return (c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r'); }

// The place of the first control character but the tab, line feed and carriage return; npos for none.
// Blocks of 64 bytes are looked over whole first, which the compiler does many bytes at a time.
std::size_t firstControl(std::string_view bytes) {
    constexpr std::size_t kBlock = 64;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    for (; at + kBlock <= bytes.size(); at += kBlock) {
        unsigned char any = 0;
        for (std::size_t k = 0; k < kBlock; ++k) any |= static_cast<unsigned char>(refused(p[at + k]));
        if (any) break;
    }
    for (; at < bytes.size(); ++at)
        if (refused(p[at])) return at;
    return std::string_view::npos;
}

// Whether the bytes are well-formed XML 1.0, parsed where they lie (the parse changes them). The parser takes
// every byte above 0x7F alike as a character of a name or of text, whether it begins a UTF-8 sequence or
// is a Windows-1251 letter, so the Windows-1251 bytes are parsed as they are, without their conversion:
// none of those bytes is markup, and they are well-formed exactly when their decoded text is. The options
// that only convert what is read (references, line ends, blanks in attributes) find no error and are off,
// and an element's text is kept in the element rather than in a node of its own. The parser takes
// control characters XML 1.0 does not admit; those are looked for first (in both encodings they are the
// bytes below 0x20).
bool wellFormed(std::string& bytes, std::string* error) {
    if (const std::size_t at = firstControl(bytes); at != std::string::npos) {
        if (error)
            *error = fmt::format("(керівний символ U+{:04X}, байт {})",
                                 static_cast<unsigned>(static_cast<unsigned char>(bytes[at])), at);
        return false;
    }
    pugi::xml_document doc;
    constexpr unsigned options = pugi::parse_cdata | pugi::parse_declaration | pugi::parse_embed_pcdata;
    return parsed(doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_utf8), error);
}

// The file's bytes, read at once.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) bytes.clear();
    return bytes;
}

}  // namespace

bool parseDeclaration(std::string_view bytes, pugi::xml_document& doc, std::string* error,
                      Encoding encoding) {
    const std::string utf8 = encoding == Encoding::Utf8 ? std::string(bytes) : pelt::text::fromCp1251(bytes);
    return parsed(doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_declaration,
                                  pugi::encoding_utf8),
                  error);
}

void writeDeclarationFile(const fs::path& path, std::string_view bytes) {
    if (path.empty()) throw TaxXmlError("Не вказано шлях до файлу");
    fs::path temp;
    try {
        temp = pelt::fs::createFileBeside(path);
    } catch (const std::system_error& e) {
        throw TaxXmlError(std::string("Немає доступу до теки: ") + e.what());
    }
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw TaxXmlError(why);
    };
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) fail("Файл не вдалося записати");
    }
    {
        std::string back = bytesOf(temp);
        std::string why;
        if (back != bytes || !wellFormed(back, &why)) fail("Записаний файл не читається " + why);
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) fail("На цьому шляху тека");
    fs::rename(temp, path, ec);
    if (ec) fail("Файл не вдалося замінити: " + ec.message());
}

std::string softwareName(const fs::path& vuzIni) {
    const auto configured = pelt::text::ReadFileIni(vuzIni, "TAX_XML", "SOFTWARE");
    if (configured && !pelt::text::trimBlanks(*configured).empty())
        return std::string(pelt::text::trimBlanks(*configured));
    return std::string("Pelt ") + PELT_VERSION;
}

std::string doneMessage(std::string_view path) {
    return "Выгрузка успешно завершена.\nФайл " + std::string(path);
}

std::string failureMessage(std::string_view path, std::string_view reason) {
    return "Файл " + std::string(path) + " не записано.\n" + std::string(reason);
}

std::string proposedPath(std::string_view fileName) {
    std::error_code ec;
    const fs::path folder = fs::current_path(ec);
    return (folder / fs::path(std::string(fileName))).string();
}

}  // namespace pelt::framework::tax_xml
