/*
 * Implements a cairo image whose pen is the single thing it owns; the surface is reached through
 * the pen.
 */
#include "content_build/art/Bitmap.h"

namespace velmora {

Bitmap::Bitmap(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _pen.reset(cairo_create(surface));
    // The pen holds its own reference, so the surface now lives exactly as long as the pen.
    cairo_surface_destroy(surface);
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int extrusion) {
    // Saving and restoring keeps the pasted picture from staying the pen's source.
    cairo_save(Pen());
    cairo_set_source_surface(Pen(), source.Surface(), x, y);
    // Padding supplies the repeated edge pixels, and the rectangle below limits how far they
    // reach.
    cairo_pattern_set_extend(cairo_get_source(Pen()), CAIRO_EXTEND_PAD);
    cairo_rectangle(Pen(), x - extrusion, y - extrusion, source.Width() + 2 * extrusion,
                    source.Height() + 2 * extrusion);
    cairo_fill(Pen());
    cairo_restore(Pen());
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (const auto status = cairo_surface_write_to_png(Surface(), file.c_str()))
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

} // namespace velmora
