#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIImageView.h"

namespace zt::iOS {

// The pixels of an in-memory picture: 8-bit RGBA, rows from the top.
struct ImageBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The picture calls of the image kit, on real pixels; JPEG through
// libjpeg-turbo.
class ImageKit {
public:
    // Larger pictures are not decoded.
    static constexpr long long MaxDecodedPixels = 64ll << 20;

    static UIImage imageWithBitmap(ImageBitmap bitmap);
    // In pixels (scale 1); a picture without pixels is (0, 0).
    static CGSize size(const UIImage& image);
    // The part of the picture inside `rect` (pixels, made integral and
    // clipped to the picture); null when nothing of it is left.
    static std::optional<UIImage> CGImageCreateWithImageInRect(const UIImage& image, const CGRect& rect);
    // The picture drawn into a new bitmap of `size` pixels (area sampling).
    static std::optional<UIImage> drawInSize(const UIImage& image, const CGSize& size);
    // JPEG bytes; quality 0..1 (1 is libjpeg's 100). Empty without pixels.
    static std::string UIImageJPEGRepresentation(const UIImage& image, double quality);
    // A JPEG decoded; null for bytes that are not one or too large.
    static std::optional<UIImage> imageWithData(std::string_view bytes);
};

// The photo album. Nothing leaves the device: written pictures are kept in
// order for tests to read.
class SavedPhotosAlbum {
public:
    static void UIImageWriteToSavedPhotosAlbum(const UIImage& image);
    static std::vector<UIImage> photos();
    // Test side: writes fail (nothing is kept) while set.
    static void SetWritesFail(bool fail);
};

}  // namespace zt::iOS
