/*
 * Splits CSV text into records with libcsv, which hands over fields and record ends through
 * callbacks. The text goes in line by line, so that each record can be given the line on which it
 * begins.
 */
#include "content_build/tables/CsvReader.h"

#include <csv.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Collector {
    std::vector<CsvRecord> records;
    CsvRecord current;

    static void OnField(void* text, std::size_t size, void* self) {
        static_cast<Collector*>(self)->current.fields.emplace_back(static_cast<const char*>(text), size);
    }

    // The exchange leaves an empty record whose line is 0, the sign that the next one has not
    // begun.
    static void OnRecordEnd(int, void* self) {
        auto& collector = *static_cast<Collector*>(self);
        collector.records.push_back(std::exchange(collector.current, {}));
    }
};

} // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text, std::string_view fileName) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    csv_parser parser{};
    // The first flag makes a misplaced quote an error, the second a quote still open at the end.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    const std::unique_ptr<csv_parser, decltype(&csv_free)> cleanUp(&parser, csv_free);

    Collector collector;
    const auto badQuotes = [&] {
        return std::runtime_error(fmt::format(
            "{}:{}: column {}: a quote is out of place; put the whole cell in quotes and double those inside it",
            fileName, collector.current.line, collector.current.fields.size() + 1));
    };

    // The parser counts no lines, so it is fed one at a time.
    for (int number = 1; !text.empty(); ++number) {
        // Includes the line break. On a last line without one, `find` gives `npos` and the minimum
        // takes all that is left.
        const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
        text.remove_prefix(line.size());
        // A record whose quoted cell spans several lines keeps its first, and a blank line does
        // not start one.
        if (collector.current.line == 0 && line.find_first_not_of(" \t\r\n") != std::string_view::npos)
            collector.current.line = number;
        if (csv_parse(&parser, line.data(), line.size(), Collector::OnField, Collector::OnRecordEnd, &collector) !=
            line.size())
            throw badQuotes();
    }
    // Also delivers a last record that has no line break after it.
    if (csv_fini(&parser, Collector::OnField, Collector::OnRecordEnd, &collector) != 0) throw badQuotes();
    return std::move(collector.records);
}

} // namespace velmora
