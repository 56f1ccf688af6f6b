#pragma once
// The text of a PDF file page by page, as `pdftotext -layout` gives it (poppler-utils).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace pelt::test {

inline std::vector<std::string> pdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    const std::string text = process.readAllStandardOutput().toStdString();
    std::vector<std::string> pages;
    for (std::size_t at = 0, end; (end = text.find('\f', at)) != std::string::npos; at = end + 1)
        pages.push_back(text.substr(at, end - at));
    return pages;
}

}  // namespace pelt::test
