/*
 * Crops, resamples and JPEG-codes RGBA pictures in memory, and keeps the list behind the photo
 * album. The picture operations read their source through Pixels, which turns a missing or
 * zero-sized bitmap into null, and wrap a newly filled bitmap with imageWithBitmap, leaving the
 * source unchanged. Encoding and decoding share JpegError, whose jump buffer brings a fatal
 * libjpeg error back to the function that called the library. The album is separate state, reached
 * through ProcessState.
 */
#include "platform/ios/ImageKit.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

const ImageBitmap* Pixels(const UIImage& image) {
    const ImageBitmap* bitmap = image.bitmap.get();
    return bitmap && bitmap->width > 0 && bitmap->height > 0 ? bitmap : nullptr;
}

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegError {
    // Must stay the first member: libjpeg is given only the address of manager, and OnJpegError
    // casts that address back to JpegError to reach jump.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Area sampling along one axis: each output sample averages the source
// samples its span covers, weighted by how much of each it covers.
struct Span {
    int first;
    std::vector<float> weights;
};

// Both counts must be positive. From 3 samples to 2 the step is 1.5: output 0 takes samples 0 and
// 1 with weights 2/3 and 1/3, output 1 takes samples 1 and 2 with 1/3 and 2/3. From 2 to 4 the
// step is 0.5, and each output takes one sample at weight 1, so pixels repeat.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(std::floor(begin));
        // Rounding in end could push the ceiling one past the last sample; the min keeps
        // drawInSize inside the source row or column.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            const double cover = std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s));
            span.weights.push_back(static_cast<float>(cover / step));
        }
    }
    return spans;
}

struct AlbumState {
    std::vector<UIImage> photos;
    bool fail = false;
};

AlbumState& Album() { return ProcessState<AlbumState>(); }

}  // namespace

UIImage ImageKit::imageWithBitmap(ImageBitmap bitmap) {
    UIImage image;
    image.bitmap = std::make_shared<const ImageBitmap>(std::move(bitmap));
    return image;
}

CGSize ImageKit::size(const UIImage& image) {
    const ImageBitmap* bitmap = Pixels(image);
    return bitmap ? CGSize{static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)} : CGSize{0, 0};
}

std::optional<UIImage> ImageKit::CGImageCreateWithImageInRect(const UIImage& image, const CGRect& rect) {
    const ImageBitmap* source = Pixels(image);
    if (!source) return std::nullopt;
    // Starts round down and ends round up, so a pixel covered in part is kept: x 1.2 with width
    // 2.5 ends at 3.7 and yields pixels 1 to 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.origin.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.origin.y)));
    const int x1 = std::min(source->width, static_cast<int>(std::ceil(rect.origin.x + rect.size.width)));
    const int y1 = std::min(source->height, static_cast<int>(std::ceil(rect.origin.y + rect.size.height)));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    ImageBitmap part;
    part.width = x1 - x0;
    part.height = y1 - y0;
    part.rgba.resize(static_cast<std::size_t>(part.width) * part.height * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(part.width) * 4;
    for (int y = 0; y < part.height; ++y) {
        const auto* from = source->rgba.data() + (static_cast<std::size_t>(y0 + y) * source->width + x0) * 4;
        std::copy(from, from + rowBytes, part.rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    return imageWithBitmap(std::move(part));
}

std::optional<UIImage> ImageKit::drawInSize(const UIImage& image, const CGSize& size) {
    const ImageBitmap* source = Pixels(image);
    // Rounded to whole pixels before the check, so a side of 0.4 becomes 0 and gives null.
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (!source || width <= 0 || height <= 0) return std::nullopt;
    const auto across = Spans(source->width, width);
    const auto down = Spans(source->height, height);
    // Rows first into floats (source height × output width), then columns.
    std::vector<float> rows(static_cast<std::size_t>(source->height) * width * 4);
    // The intermediate stays in floats so that rounding to bytes happens once, after the second
    // pass.
    for (int y = 0; y < source->height; ++y) {
        const std::uint8_t* line = source->rgba.data() + static_cast<std::size_t>(y) * source->width * 4;
        float* out = rows.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const Span& span = across[static_cast<std::size_t>(x)];
            float sum[4] = {0, 0, 0, 0};
            const std::uint8_t* p = line + static_cast<std::size_t>(span.first) * 4;
            for (float w : span.weights) {
                for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
                p += 4;
            }
            std::copy(sum, sum + 4, out + static_cast<std::size_t>(x) * 4);
        }
    }
    ImageBitmap drawn;
    drawn.width = width;
    drawn.height = height;
    drawn.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<float> sum(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (std::size_t k = 0; k < span.weights.size(); ++k) {
            const float w = span.weights[k];
            const float* row = rows.data() + static_cast<std::size_t>(span.first + static_cast<int>(k)) * width * 4;
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += w * row[i];
        }
        std::uint8_t* out = drawn.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        // Rounding to nearest matters because float weights need not add up to exactly 1: a plain
        // cast would turn 254.99 into 254.
        for (std::size_t i = 0; i < sum.size(); ++i)
            out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[i]), 0l, 255l));
    }
    return imageWithBitmap(std::move(drawn));
}

std::string ImageKit::UIImageJPEGRepresentation(const UIImage& image, double quality) {
    const ImageBitmap* bitmap = Pixels(image);
    if (!bitmap) return {};
    // Zeroed so that jpeg_destroy_compress finds a null memory manager and does nothing if
    // creation itself fails.
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(bitmap->width);
    info.image_height = static_cast<JDIMENSION>(bitmap->height);
    info.input_components = 4;
    // Rows are passed as they lie in memory, four bytes a pixel; JPEG has no alpha channel, so
    // transparency is lost.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100.0)), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bitmap->rgba.data() +
                                            static_cast<std::size_t>(info.next_scanline) * bitmap->width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Built only after the last libjpeg call, since a longjmp must not skip the string's
    // destructor. The bytes are copied because the buffer is released here.
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

// Damage that libjpeg merely warns about, such as a cut-off end, can still yield a picture; fatal
// errors jump back and give null.
std::optional<UIImage> ImageKit::imageWithData(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    // Created before setjmp so that a jump back skips no destructor; the pointer is not reassigned
    // afterwards, so the error return still frees the pixels.
    auto bitmap = std::make_unique<ImageBitmap>();
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    // The header alone gives the size, so the limit is checked before pixel memory is reserved.
    // 8192 x 8192 is exactly MaxDecodedPixels and passes; one more row is refused. The product is
    // taken in 64 bits.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        static_cast<long long>(info.image_width) * info.image_height > MaxDecodedPixels) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    bitmap->width = static_cast<int>(info.output_width);
    bitmap->height = static_cast<int>(info.output_height);
    bitmap->rgba.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bitmap->rgba.data() + static_cast<std::size_t>(info.output_scanline) * bitmap->width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return imageWithBitmap(std::move(*bitmap));
}

void SavedPhotosAlbum::UIImageWriteToSavedPhotosAlbum(const UIImage& image) {
    // A failed write is silent: the picture is dropped and the caller gets no status.
    if (!Album().fail) Album().photos.push_back(image);
}

std::vector<UIImage> SavedPhotosAlbum::photos() { return Album().photos; }

void SavedPhotosAlbum::SetWritesFail(bool fail) { Album().fail = fail; }

}  // namespace zt::iOS
