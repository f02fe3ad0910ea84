#pragma once

#include <memory>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

enum class RenderTextureFormat {
    ARGB32 = 0, Depth = 1, ARGBHalf = 2, Shadowmap = 3, RGB565 = 4, ARGB4444 = 5, ARGB1555 = 6, Default = 7,
    ARGB2101010 = 8, DefaultHDR = 9, ARGBFloat = 11, RGFloat = 12, RGHalf = 13, RFloat = 14, RHalf = 15, R8 = 16,
};

// A render target without pixels: its size and format, whether it holds
// created contents, and the temporary pool. Textures from GetTemporary
// belong to the pool and must go back through ReleaseTemporary; the pool
// counts both, so a test can assert that a frame's effects return what they
// took.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void set_width(int width) { width_ = width; }
    void set_height(int height) { height_ = height; }
    int depth = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    int antiAliasing = 1;
    bool isPowerOfTwo() const;

    // Creates the contents (at the latest on first use); false for a size the device cannot make.
    bool Create();
    bool IsCreated() const { return created_; }
    void Release() { created_ = false; }
    void DiscardContents() { ++discards_; }
    void MarkRestoreExpected() {}
    int discardCount() const { return discards_; }
    bool isTemporary() const { return temporary_; }

    // Where drawing goes now: a render texture, or null for the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    // A pooled texture of that size and format (reused once released).
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                       int antiAliasing = 1);
    // Logged and ignored for a texture the pool did not hand out or already has back.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporary textures handed out and not yet released.
    static int temporaryBalance();
    static int temporaryCreated();

    // Test hook: the device lost every texture's contents (a mobile app
    // sent to the background); IsCreated is false until Create again.
    static void LoseAllContentsForTest();

private:
    int width_ = 0;
    int height_ = 0;
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
    int discards_ = 0;
};

}  // namespace engine
