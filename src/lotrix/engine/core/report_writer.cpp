/*
 * Turns a parsed template into output bytes, either filled from data sources or as a test
 * document. For each group a run opens the source, writes the leading text and opening headers,
 * walks the records and closes with the footers; the tail text follows the last group. Items are
 * computed from the current record and then substituted into a pending buffer, so a block shows
 * the values computed last before it. The buffer and the progress window are shared by all groups
 * of a run.
 */
#include "lotrix/engine/core/report_writer.h"

#include <fmt/format.h>

#include "lotrix/engine/core/host_hooks.h"
#include "lotrix/engine/core/item_values.h"
#include "lotrix/engine/core/report_error.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/core/upper_text.h"
#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "platform/text/codepage.h"

namespace lotrix {
namespace {

constexpr std::string_view kProgressText = "Формирование отчета";

// Plain text and Other templates take the RTF escaping too.
ValueEscaping escapingOf(TemplateKind kind) {
    if (kind == TemplateKind::Html) return ValueEscaping::Html;
    if (kind == TemplateKind::SpreadsheetXml) return ValueEscaping::SpreadsheetXml;
    return ValueEscaping::Rtf;
}

class ReportRun {
public:
    ReportRun(ParsedTemplate& parsed, const WriteSettings& settings, OutputSink& out,
              const SourceProvider& sources)
        : parsed_(parsed), settings_(settings), out_(out), sources_(sources) {
        // A flush comes after a block, once 1 MiB is reached; twice that leaves room for a block
        // of up to 1 MiB without reallocation.
        pending_.reserve(2 * kFlushSize);
    }

    void run() {
        try {
            for (std::size_t index = 0; index < parsed_.groups.size(); ++index) writeGroup(index);
        } catch (...) {
            // What is pending goes out before the error leaves, so the output ends where the run
            // stopped.
            flush();
            throw;
        }
        pending_ += parsed_.tailText;
        flush();
    }

private:
    void writeGroup(std::size_t groupIndex) {
        TemplateGroup& group = parsed_.groups[groupIndex];
        const std::unique_ptr<DataSource> source = openSource(group.header().name);
        const std::size_t n = group.detailIndex();

        GroupPlan plan = PrepareItems(*source, group);
        // The leading text and the opening headers show the first record's values, so it is
        // computed before the walk, which visits it again.
        source->GoTo(1);
        ComputeItems(plan);
        ResetAggregates(group, 0);
        SubstituteItems(plan.leadingSteps, settings_.kind, pending_);
        writeBlock(plan, 0);
        for (std::size_t i = 1; i < n; ++i) {
            ResetAggregates(group, i);
            writeBlock(plan, i);
        }
        showProgress(*source, groupIndex);

        bool processed = false;
        // The 64-bit counter can step past the largest 32-bit record count without overflowing.
        for (std::int64_t number = 1; number <= source->RecordCount(); ++number) {
            const auto record = static_cast<std::int32_t>(number);
            source->GoTo(record);
            if (source->IsEnd()) break;
            if (progress_) progress_->setPosition(record);
            if (source->IsDeleted()) continue;
            processed = true;
            writeRecord(plan, group);
        }
        // Break footers and the group footer need at least one record that was not deleted.
        if (source->RecordCount() > 0 && processed)
            for (std::size_t j = n + 1; j < group.blocks.size(); ++j) writeBlock(plan, j);
    }

    void writeRecord(GroupPlan& plan, TemplateGroup& group) {
        const std::size_t n = group.detailIndex();
        const int changed = FindBreak(plan, group);
        if (changed < 0) {
            ComputeItems(plan);
        } else {
            // With two break levels n is 3. A change at footer 5, the outer level, writes footers
            // 4 and 5, then headers 1 and 2; a change at footer 4 writes footer 4 and header 2.
            const auto e = static_cast<std::size_t>(changed);
            // Footers show the last record before the change, headers the first one after it.
            for (std::size_t j = n + 1; j <= e; ++j) {
                writeBlock(plan, j);
                ResetAggregates(group, j);
            }
            ComputeItems(plan);
            for (std::size_t k = 2 * n - e; k < n; ++k) {
                writeBlock(plan, k);
                // 2n - k is the footer that closes header k: with n = 3, header 1 refreshes the
                // keys of footer 5.
                RefreshBreakKeys(plan, group, 2 * n - k);
            }
        }
        writeBlock(plan, n);
    }

    std::unique_ptr<DataSource> openSource(const std::string& name) {
        const SourceRequest request{name, settings_.sourceFolder / pelt::text::fromCp1251(name)};
        std::unique_ptr<DataSource> source = sources_(request);
        // No source at all and a source that fails to open end in the same error. The escaping is
        // set before the source opens.
        if (source) {
            source->SetEscaping(escapingOf(settings_.kind));
            if (source->Open(request.path)) return source;
        }
        std::string message = upperText(request.path.string()) + " : Источник не может быть открыт!";
        if (source && !source->OpenError().empty()) message += "\n" + source->OpenError();
        throw ReportError(message);
    }

    void showProgress(const DataSource& source, std::size_t groupIndex) {
        const std::int32_t count = source.RecordCount();
        // Once opened, the window serves the later groups whatever their record count; the second
        // group's text then ends in "2:" and its source name.
        if (progress_) {
            progress_->setRange(count);
            progress_->setText(fmt::format("{} {}:{}", kProgressText, groupIndex + 1,
                                           pelt::text::fromCp1251(parsed_.groups[groupIndex].header().name)));
        } else if (count > kProgressRecordCount && (settings_.flags & kNoProgressWindow) == 0) {
            progress_ = openProgressWindow();
            // When no window comes back, the run goes on without one.
            if (!progress_) return;
            progress_->setText(kProgressText);
            progress_->setRange(count);
        }
    }

    void writeBlock(GroupPlan& plan, std::size_t index) {
        SubstituteItems(plan.blockSteps[index], settings_.kind, pending_);
        if (pending_.size() >= kFlushSize) flush();
    }

    void flush() {
        if (!pending_.empty()) out_.write(pending_);
        pending_.clear();
    }

    // The output is handed to the sink in pieces of about this size: each write to a file costs the system
    // more than its bytes do, so they are few.
    static constexpr std::size_t kFlushSize = 1 << 20;

    ParsedTemplate& parsed_;
    const WriteSettings& settings_;
    OutputSink& out_;
    const SourceProvider& sources_;
    std::unique_ptr<ProgressWindow> progress_;
    std::string pending_;
};

std::string withNames(std::string_view text, const std::vector<TemplateItem>& items, int blockIndex) {
    std::string result(text);
    for (const TemplateItem& item : items)
        if (item.blockIndex == blockIndex) replaceAll(result, item.markup, item.name);
    return result;
}

}  // namespace

void WriteReport(ParsedTemplate& parsed, const WriteSettings& settings, OutputSink& out,
                 const SourceProvider& sources) {
    ReportRun(parsed, settings, out, sources).run();
}

void WriteTestDocument(const ParsedTemplate& parsed, OutputSink& out) {
    const auto write = [&out](const std::string& text) {
        if (!text.empty()) out.write(text);
    };
    for (const TemplateGroup& group : parsed.groups) {
        // The title items sit in the first group's list under block index -1, so that list serves
        // each group's leading text.
        write(withNames(group.leadingText, parsed.groups.front().items, -1));
        for (std::size_t index = 0; index < group.blocks.size(); ++index) {
            const std::string text =
                withNames(group.blocks[index].text, group.items, static_cast<int>(index));
            const int times = index == group.detailIndex() ? kTestDetailRepeats : 1;
            for (int i = 0; i < times; ++i) write(text);
        }
    }
    write(parsed.tailText);
}

}  // namespace lotrix
