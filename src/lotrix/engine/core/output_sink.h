#pragma once
// Where a report run writes its document: a file, or a text in memory for the program's print service.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lotrix {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Appends the bytes.
    virtual void write(std::string_view bytes) = 0;
    // Ends the output; false when something could not be written.
    virtual bool finish() = 0;
};

class FileSink : public OutputSink {
public:
    // Creates or replaces the file; check isOpen().
    explicit FileSink(const std::filesystem::path& path);
    bool isOpen() const { return out_.is_open(); }
    void write(std::string_view bytes) override;
    bool finish() override;

private:
    std::ofstream out_;
};

class StringSink : public OutputSink {
public:
    void write(std::string_view bytes) override { text_.append(bytes); }
    bool finish() override { return true; }
    std::string& text() { return text_; }

private:
    std::string text_;
};

}  // namespace lotrix
