#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CsvRecord {
    /// Where the record begins, from 1.
    int line = 0;
    std::vector<std::string> fields;
};

/// The records of a CSV text. Blank lines, and spaces around a field that has no quotes, are dropped. Throws an error
/// that starts with the file's name and the line when quotes are out of place.
std::vector<CsvRecord> ReadCsv(std::string_view text, std::string_view fileName);

} // namespace velmora
