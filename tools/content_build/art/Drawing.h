#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// One sprite of an SVG file in one variant of its palette, as a document that stands alone.
struct Drawing {
    std::string name;
    /// "file:line", for errors.
    std::string origin;
    std::string svg;
    /// In SVG units.
    double width = 0, height = 0;
    /// From 0 to 1, from the bottom left.
    double pivotX = 0.5, pivotY = 0.5;
    /// Pixels per SVG unit.
    double scale = 1;
    /// Left, top, right and bottom, in SVG units.
    std::array<double, 4> border{};
    bool hasOutlines = false;
};

/// Every drawing of the file. Throws an error that starts with the faulty file and line.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const std::filesystem::path& paletteFolder);

/// The other files that the file's drawings are made from: its palettes and what it includes.
std::vector<std::filesystem::path> SourcesOfDrawings(const std::filesystem::path& file,
                                                     const std::filesystem::path& paletteFolder);

} // namespace velmora
