// The portrait save on the main thread: centre crop, scale to 256 × 256 and
// JPEG at quality 1.0 of a 4032 × 3024 camera picture, beside
// libjpeg-turbo's encode of the already scaled picture alone.
#include <benchmark/benchmark.h>

#include "native/sdk/portrait/ImageHelper.h"
#include "platform/ios/ImageKit.h"

namespace {

using namespace zt::iOS;

// Built once, on the first call, and shared by both benchmarks. Each calls it before its timed
// loop, so generating the 48,771,072 bytes of pixels is not measured. The fixed seed gives the
// same picture, and so the same encoding work, on every run.
const UIImage& CameraPicture() {
    static const UIImage picture = [] {
        ImageBitmap bitmap;
        bitmap.width = 4032;
        bitmap.height = 3024;
        bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
        std::uint32_t state = 12345;
        for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
            // Smooth gradients with some noise, like a photo more than a test card.
            const std::size_t pixel = i / 4;
            const int x = static_cast<int>(pixel % 4032), y = static_cast<int>(pixel / 4032);
            // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The noise is
            // the top four bits, 0 to 15.
            state = state * 1664525u + 1013904223u;
            const int noise = static_cast<int>(state >> 28);
            // The gradient reaches 251 at the right edge, so noise can carry it past 255; the mask
            // then wraps it, for example 251 + 15 = 266 to 10.
            bitmap.rgba[i] = static_cast<std::uint8_t>((x / 16 + noise) & 0xFF);
            bitmap.rgba[i + 1] = static_cast<std::uint8_t>((y / 12 + noise) & 0xFF);
            bitmap.rgba[i + 2] = static_cast<std::uint8_t>(((x + y) / 28) & 0xFF);
            bitmap.rgba[i + 3] = 255;
        }
        return ImageKit::imageWithBitmap(std::move(bitmap));
    }();
    return picture;
}

// Crop, scale and encode are all inside the timed loop. The byte count is that of the last
// iteration.
void BM_PortraitCropScaleJpeg(benchmark::State& state) {
    const UIImage& picture = CameraPicture();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string jpeg = zt::ImageHelper::PortraitJpeg(picture);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PortraitCropScaleJpeg)->Unit(benchmark::kMillisecond);

// Crop and scale are done once, ahead of the loop, so only the encode is timed. The gap to the
// benchmark above is roughly what cropping and scaling cost.
void BM_JpegEncodeOfScaledPortrait(benchmark::State& state) {
    const UIImage& picture = CameraPicture();
    const auto square = ImageKit::CGImageCreateWithImageInRect(picture, zt::ImageHelper::subImageRect(picture));
    const auto scaled = ImageKit::drawInSize(*square, {256, 256});
    for (auto _ : state) {
        const std::string jpeg = ImageKit::UIImageJPEGRepresentation(*scaled, 1.0);
        benchmark::DoNotOptimize(jpeg.data());
    }
}
BENCHMARK(BM_JpegEncodeOfScaledPortrait)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
