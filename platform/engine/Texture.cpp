/*
 * Keeps a picture as one array of RGBA pixels and converts it to and from PNG with libpng's
 * simplified interface. The rest relies on pixels_ holding exactly width times height entries, so
 * every change of size replaces the array too. Rows run from the bottom while PNG rows run from
 * the top, and both PNG directions flip them with a negative stride. Bulk loads check their input
 * first and leave the pixels alone when they refuse it.
 */
#include "platform/engine/Texture.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
int Bounded(int size) { return std::clamp(size, 0, Texture2D::kMaxSize); }
}  // namespace

// Sizes out of range are clamped here, so a negative width gives an empty texture; Resize refuses
// them instead.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmap)
    : width_(Bounded(width)), height_(Bounded(height)), format_(format), mipmap_(mipmap) {
    // A new texture reads as mid grey until something is written, as the engine's did.
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32(205, 205, 205, 205));
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty texture would otherwise mean a modulo by zero or a clamp with its limits reversed
    // below.
    if (pixels_.empty()) return {};
    // Outside coordinates wrap or clamp as the sampling mode says.
    if (wrapMode == TextureWrapMode::Clamp) {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
    } else {
        // The remainder of a negative number is negative in C++, so the width is added: x = -1 at
        // width 4 gives -1, then 3.
        x = ((x % width_) + width_) % width_;
        y = ((y % height_) + height_) % height_;
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    Color32 c = GetPixel32(x, y);
    return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    // Writes outside are dropped; unlike reads, they neither wrap nor clamp.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> rgba) {
    // The byte count must match exactly: a 2x2 texture takes 16 bytes, and more is refused just
    // like less. The copy below relies on Color32 being four bytes in r, g, b, a order.
    if (rgba.size() != pixels_.size() * 4) {
        Debug::LogError("Texture2D.LoadRawTextureData: not enough data provided (" + std::to_string(rgba.size()) +
                        " bytes)");
        return false;
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    return true;
}

bool Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) return false;
    width_ = width;
    height_ = height;
    // The old picture is neither kept nor scaled; each pixel starts over as a default Color32.
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32());
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    png_image image;
    // libpng requires the struct to be zeroed and its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        png_image_free(&image);
        return false;
    }
    // The header's size is checked before a single row is inflated.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSize || image.height > kMaxSize) {
        Debug::LogWarning("Texture2D.LoadImage: a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                          " picture exceeds " + std::to_string(kMaxSize) + "x" + std::to_string(kMaxSize));
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA, which fits Color32. The
    // texture's own format_ stays as it was.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width);
    const int h = static_cast<int>(image.height);
    // Decoding goes to a separate buffer, so a file that breaks off halfway leaves the present
    // pixels and size untouched.
    std::vector<Color32> decoded(static_cast<size_t>(w) * h);
    // A negative row stride stores the picture's top row last: rows from the bottom.
    if (!png_image_finish_read(&image, nullptr, decoded.data(), -static_cast<png_int_32>(w) * 4, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_ = std::move(decoded);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (pixels_.empty()) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = -static_cast<png_int_32>(width_) * 4;
    png_alloc_size_t size = 0;
    // The first call only measures the encoded size so the buffer can be allocated; the second
    // writes into it and sets size to the bytes used. A failure of either gives an empty result.
    if (!png_image_write_get_memory_size(image, size, 0, pixels_.data(), stride, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace engine
