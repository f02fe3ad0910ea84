#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Object.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// Base of every texture: a size and the sampling settings. Nothing is drawn.
class Texture : public Object {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
    float mipMapBias = 0.0f;
};

// A texture with RGBA8 pixels kept in memory, row 0 at the bottom as the
// engine kept them. PNG bytes come in through LoadImage and go out through
// EncodeToPNG.
class Texture2D : public Texture {
public:
    // Pictures come from downloads and cache files: nothing larger is decoded.
    static constexpr int kMaxSize = 4096;

    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = false);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    bool mipmap() const { return mipmap_; }

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Takes width × height pixels; any other count is refused.
    bool SetPixels32(std::span<const Color32> pixels);
    // Takes width × height × 4 bytes (RGBA), rows from the bottom.
    bool LoadRawTextureData(std::span<const std::uint8_t> rgba);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false) { ++applyCount_; }
    int applyCount() const { return applyCount_; }
    bool Resize(int width, int height);

    // Replaces size and pixels with the PNG's; false for a broken or oversized
    // picture, which leaves the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> png);
    bool LoadImage(const std::string& png) {
        return LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    }
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int width_;
    int height_;
    TextureFormat format_;
    bool mipmap_;
    int applyCount_ = 0;
    std::vector<Color32> pixels_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
