/*
 * Rasterises a list of pictures and paints them as captioned cells on one PNG. WriteContactSheet
 * renders the bitmaps in parallel, then LayOut gives one cell per picture and the sheet's height,
 * which must be known before the cairo surface is created. Pictures, bitmaps and cells are matched
 * by index, so the three lists must keep the same order. The drawing itself runs in one plain loop
 * on a shared cairo context.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "ArtBuild.h"
#include "Raster.h"

namespace keld::art {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestSide = 384;
constexpr int kNarrowestCell = 120;
constexpr int kGap = 12;
constexpr int kCaptionLine = 14;

struct Cell {
    double x, y, width, height;
};

/// Rows of pictures at their own size, big ones shrunk. Sets `sheetHeight`.
std::vector<Cell> LayOut(const std::vector<SourcePicture>& pictures, double& sheetHeight) {
    std::vector<Cell> cells;
    double x = kGap, y = kGap;
    sheetHeight = kGap;
    for (const SourcePicture& picture : pictures) {
        // A 768 x 384 picture gets scale 0.5 and a 384 x 192 cell; small pictures are not
        // enlarged.
        const double scale = std::min(1.0f, kLargestSide / std::max(picture.width, picture.height));
        const double width = picture.width * scale, height = picture.height * scale;
        // A narrow picture still reserves 120 units, to leave room for its caption.
        const double room = std::ceil(std::max<double>(width, kNarrowestCell));
        if (x + room > kSheetWidth) {
            x = kGap;
            y = sheetHeight;
        }
        cells.push_back({x, y, width, height});
        x += room + kGap;
        // The lowest cell so far decides where the next row starts: 192 high at y 12 gives 204 +
        // 28 for two caption lines + 12 = 244.
        sheetHeight = std::max(sheetHeight, std::ceil(y + height) + 2 * kCaptionLine + kGap);
    }
    return cells;
}

void DrawBitmap(cairo_t* cairo, Bitmap& bitmap, const Cell& cell) {
    // The surface borrows the bitmap's pixels without copying, so the bitmap must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_save(cairo);
    cairo_translate(cairo, cell.x, cell.y);
    cairo_scale(cairo, cell.width / bitmap.width, cell.height / bitmap.height);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

void DrawCell(cairo_t* cairo, const SourcePicture& picture, Bitmap& bitmap, const Cell& cell) {
    cairo_set_source_rgb(cairo, 0.56, 0.65, 0.73);
    cairo_rectangle(cairo, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(cairo);
    DrawBitmap(cairo, bitmap, cell);

    // Only an off-centre pivot is marked. Pivots count upwards from the bottom edge while cairo's
    // y grows downwards, hence 1 - pivotY.
    if (picture.pivotX != 0.5f || picture.pivotY != 0.5f) {
        cairo_set_source_rgb(cairo, 1, 0, 1);
        cairo_rectangle(cairo, cell.x + picture.pivotX * cell.width - 2,
                        cell.y + (1 - picture.pivotY) * cell.height - 2, 4, 4);
        cairo_fill(cairo);
    }

    const std::string name = picture.path.substr(picture.path.rfind('/') + 1);
    const std::string size =
        std::to_string(std::lround(picture.width)) + " x " + std::to_string(std::lround(picture.height));
    cairo_set_source_rgb(cairo, 1, 1, 1);
    double baseline = cell.y + cell.height;
    for (const std::string& line : {name, size}) {
        cairo_move_to(cairo, cell.x, baseline += kCaptionLine);
        cairo_show_text(cairo, line.c_str());
    }
    // Showing text leaves a current point behind, which is dropped before the next cell.
    cairo_new_path(cairo);
}

}  // namespace

std::vector<std::string> WriteContactSheet(const std::vector<SourcePicture>& pictures, const std::string& file) {
    std::vector<Bitmap> bitmaps(pictures.size());
    // Each task writes only its own slot of a vector sized beforehand, so no lock is needed.
    std::vector<std::string> errors =
        RunInParallel(pictures.size(), [&](size_t i) { bitmaps[i] = Rasterise(pictures[i]); });

    double height = 0;
    const std::vector<Cell> cells = LayOut(pictures, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(height));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.33, 0.40, 0.48);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, kCaptionLine - 2);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A picture without pixels keeps its cell, which stays blank.
        if (!bitmaps[i].pixels.empty()) DrawCell(cairo, pictures[i], bitmaps[i], cells[i]);
    }
    cairo_destroy(cairo);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        errors.push_back(file + ": cannot be written");
    }
    cairo_surface_destroy(surface);
    return errors;
}

}  // namespace keld::art
