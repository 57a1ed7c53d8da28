#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace velmora {

/// A picture in memory with the pen that draws on it. It starts transparent.
class Bitmap {
public:
    Bitmap(int width, int height);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_surface_t* Surface() const { return cairo_get_target(Pen()); }
    cairo_t* Pen() const { return _pen.get(); }

    /// Draws the source with its top left corner at (x, y), and repeats its edge pixels `extrusion` times outwards.
    void Paste(const Bitmap& source, int x, int y, int extrusion = 0);

    void WritePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen{nullptr, cairo_destroy};
};

} // namespace velmora
