/*
 * Draws pictures through librsvg and cairo and keeps the results in a cache folder. A cached
 * drawing is found by a hash of the picture's pixel size and SVG text; on a miss it is drawn,
 * packed and stored under that name. Files are written beside their target and then renamed. The
 * parallel runner turns exceptions into texts, so one failing job does not stop the others.
 */
#include "Raster.h"

#include <librsvg/rsvg.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace keld::art {

std::string ContentHash(const std::string& text) {
    constexpr size_t kDigits = 20;
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text));
    std::string hash(digest, kDigits);
    g_free(digest);
    return hash;
}

// The path is left out, so equal drawings share one key. The size is in, because the same SVG
// gives other pixels at 64x32 than at 128x64.
std::string RasterKey(const SourcePicture& picture) {
    return ContentHash(std::to_string(picture.pixelWidth) + "x" + std::to_string(picture.pixelHeight) + picture.svg);
}

Bitmap Rasterise(const SourcePicture& picture) {
    Bitmap bitmap(picture.pixelWidth, picture.pixelHeight);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error);
    if (handle) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        // The surface draws straight into the bitmap's memory, so it has to let go of it before
        // the bitmap is returned.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw ArtError(picture.origin, message);
    }
    return bitmap;
}

Bitmap RasteriseCached(const SourcePicture& picture, const std::string& cacheFolder) {
    const std::string path = cacheFolder + "/" + RasterKey(picture);
    if (std::optional<Bitmap> cached = ReadBitmapFile(path)) return std::move(*cached);
    Bitmap bitmap = Rasterise(picture);
    WriteFile(path, PackBitmap(bitmap));
    return bitmap;
}

void WriteFile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".part" + std::to_string(gettid());
    std::ofstream file(temporary, std::ios::binary);
    file << content;
    // Closing flushes what is still buffered, so a full disk shows in the check below, before the
    // rename replaces the old file.
    file.close();
    if (!file) throw std::runtime_error(path + ": cannot be written");
    std::filesystem::rename(temporary, path);
}

std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (const std::exception& error) {
                // Each job writes only its own slot, which needs no lock and keeps the errors in
                // job order.
                errors[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread works too: three jobs on eight cores start two threads, and an unknown
    // core count, given as 0, starts none.
    for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
        threads.emplace_back(work);
    work();
    threads.clear();
    std::erase(errors, "");
    return errors;
}

}  // namespace keld::art
