#include "framework/tax_xml/declaration_file.h"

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

bool parseDeclaration(std::string_view bytes, pugi::xml_document& doc, std::string* error,
                      Encoding encoding) {
    const std::string utf8 = encoding == Encoding::Utf8 ? std::string(bytes) : pelt::text::fromCp1251(bytes);
    const pugi::xml_parse_result result = doc.load_buffer(
        utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result && error)
        *error = std::string(result.description()) + " (" + std::to_string(result.offset) + ")";
    return static_cast<bool>(result);
}

void writeDeclarationFile(const fs::path& path, std::string_view bytes, Encoding encoding) {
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
        std::ifstream in(temp, std::ios::binary);
        const std::string back{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        pugi::xml_document check;
        std::string why;
        if (back != bytes || !parseDeclaration(back, check, &why, encoding))
            fail("Записаний файл не читається " + why);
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
