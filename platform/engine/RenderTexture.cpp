/*
 * Tracks render targets that have no pixels and hands out pooled temporaries. One Pool lists every
 * live texture, owns the temporaries, and holds the active target and the count of temporaries not
 * yet returned. GetTemporary reuses an idle match or adds a texture; ReleaseTemporary only marks
 * it idle, so it stays allocated until a reset.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace {

struct Pool {
    std::vector<RenderTexture*> all;  // every live render texture, for lost contents
    // After `all`: pooled textures leave `all` as they go, so they must go first.
    std::vector<std::unique_ptr<RenderTexture>> textures;
    Ref<RenderTexture> active;
    int balance = 0;
};

Pool& State() {
    static Pool pool;
    return pool;
}

const bool registered = [] {
    StaticState::AddResetHook([] {
        auto& s = State();
        // The reset destroys the pooled textures, so pointers from GetTemporary are invalid
        // afterwards. The list of all textures is not cleared, since those owned elsewhere live on
        // and remove themselves when destroyed.
        s.active = nullptr;
        s.balance = 0;
        s.textures.clear();
    });
    return true;
}();

constexpr int kMaxSize = 16384;

}  // namespace

RenderTexture::RenderTexture(int w, int h, int d, RenderTextureFormat f) : depth(d), format(f), width_(w), height_(h) {
    State().all.push_back(this);
}

RenderTexture::~RenderTexture() {
    auto& all = State().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool RenderTexture::isPowerOfTwo() const {
    // A power of two shares no bits with the number below it: 256 & 255 is 0, but 96 & 95 is 64.
    // The v > 0 test rules out zero.
    auto pot = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    return pot(width_) && pot(height_);
}

bool RenderTexture::Create() {
    // 16384 itself is accepted and 16385 refused. A refusal leaves created_ as it was.
    if (width_ <= 0 || height_ <= 0 || width_ > kMaxSize || height_ > kMaxSize) {
        Debug::LogError("RenderTexture.Create failed: width & height must be larger than 0");
        return false;
    }
    created_ = true;
    return true;
}

RenderTexture* RenderTexture::active() { return State().active.get(); }
void RenderTexture::SetActive(RenderTexture* texture) { State().active = texture; }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                           int antiAliasing) {
    auto& pool = State();
    RenderTexture* found = nullptr;
    // Compares current values, so a temporary whose size or format was changed by its user is
    // matched by what it has become.
    for (auto& t : pool.textures)
        if (!t->inUse_ && t->width_ == width && t->height_ == height && t->depth == depth && t->format == format &&
            t->antiAliasing == antiAliasing) {
            found = t.get();
            break;
        }
    if (!found) {
        // The vector holds pointers, so textures already handed out do not move when it grows.
        pool.textures.push_back(std::make_unique<RenderTexture>(width, height, depth, format));
        found = pool.textures.back().get();
        found->antiAliasing = antiAliasing;
        found->temporary_ = true;
        found->SetName("TempBuffer " + std::to_string(pool.textures.size()) + " " + std::to_string(width) + "x" +
                       std::to_string(height));
    }
    found->inUse_ = true;
    // Repeated for reused textures, which may have lost their contents. A refused size is logged,
    // yet the texture is still returned and counted.
    found->Create();
    ++pool.balance;
    return found;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    // The inUse_ test catches a second release, which would otherwise lower the balance twice for
    // one texture.
    if (!texture->temporary_ || !texture->inUse_) {
        Debug::LogError("Attempting to release RenderTexture that was not gotten as a temp buffer");
        return;
    }
    texture->inUse_ = false;
    --State().balance;
}

int RenderTexture::temporaryBalance() { return State().balance; }
int RenderTexture::temporaryCreated() { return static_cast<int>(State().textures.size()); }

void RenderTexture::LoseAllContentsForTest() {
    for (RenderTexture* t : State().all) t->created_ = false;
}

}  // namespace engine
