/*
 * Adds an atlas sprite to the widget class it is layered on. The setters drop the cached entry,
 * GetAtlasSprite finds it again on demand, and the next update marks the cache as settled so that
 * later calls reuse it. Size limits, borders and the fill data all come from that entry. The entry
 * belongs to the atlas, so the cache has to be emptied whenever the atlas or the name changes.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/UIAtlas.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// The atlas sprite behind the outline widgets: which sprite, its cached
// atlas entry (refreshed at the first update after a change) and the
// texture rectangle and vertex colour a fill uses.
template <class Base>
class UIAtlasSpriteSource : public Base {
public:
    engine::MaterialPtr material() const override {
        const UIAtlas* a = mAtlas ? mAtlas->finalAtlas() : nullptr;
        return a ? a->spriteMaterial : nullptr;
    }
    UIAtlas* atlas() const { return mAtlas.get(); }
    void set_atlas(std::shared_ptr<UIAtlas> value) {
        if (value == mAtlas) return;
        // Another material means another draw call: join the panel again.
        this->RemoveFromPanel();
        mAtlas = std::move(value);
        mSpriteLoaded = false;
        mCachedSprite = nullptr;
        // Without a name, the first sprite of the new atlas is adopted. An existing name is kept
        // and looked up in the new atlas instead.
        if (mSpriteName.empty() && mAtlas && !mAtlas->finalAtlas()->spriteList.empty()) {
            UISpriteData* first = &const_cast<UIAtlas*>(mAtlas->finalAtlas())->spriteList.front();
            mCachedSprite = first;
            mSpriteName = first->name;
        }
        if (!mSpriteName.empty()) {
            // set_spriteName ignores a name equal to the current one, so the name is moved out and
            // the member emptied first. This makes the same name count as a change and run through
            // the full reset.
            std::string name = std::move(mSpriteName);
            mSpriteName.clear();
            set_spriteName(std::move(name));
            this->MarkAsChanged();
        }
    }
    const std::string& spriteName() const { return mSpriteName; }
    void set_spriteName(std::string value) {
        if (value == mSpriteName) return;
        mSpriteName = std::move(value);
        mCachedSprite = nullptr;
        mSpriteLoaded = false;
        this->changed = true;
    }
    UISpriteData* GetAtlasSprite() const {
        // Until an update has settled the cache, each call looks the sprite up afresh; after that
        // the stored pointer is reused.
        if (!mSpriteLoaded) mCachedSprite = nullptr;
        if (!mCachedSprite && mAtlas) {
            if (!mSpriteName.empty()) {
                mCachedSprite = mAtlas->GetSprite(mSpriteName);
            } else {
                // Only an empty name falls back to the first sprite, and that sprite's name is
                // then stored, even from this const method. A name that is set gets no such
                // fallback.
                auto& sprites = const_cast<UIAtlas*>(mAtlas->finalAtlas())->spriteList;
                if (!sprites.empty()) {
                    mCachedSprite = &sprites.front();
                    mSpriteName = mCachedSprite->name;
                }
            }
        }
        return mCachedSprite;
    }
    bool isValid() const { return GetAtlasSprite() != nullptr; }
    // Left, bottom, right, top.
    engine::Vector4 border() const {
        const UISpriteData* s = GetAtlasSprite();
        if (!s) return engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        return engine::Vector4(static_cast<float>(s->borderLeft), static_cast<float>(s->borderBottom),
                               static_cast<float>(s->borderRight), static_cast<float>(s->borderTop));
    }
    int minWidth() const override {
        const UISpriteData* s = GetAtlasSprite();
        // The borders are the floor: with a left border of 12 and a right one of 8, the widget
        // cannot ask for less than 20.
        return s ? s->borderLeft + s->borderRight : Base::minWidth();
    }
    int minHeight() const override {
        const UISpriteData* s = GetAtlasSprite();
        return s ? s->borderTop + s->borderBottom : Base::minHeight();
    }
    void MakePixelPerfect() override {
        const UISpriteData* s = GetAtlasSprite();
        if (!s) return;
        Base::MakePixelPerfect();
        // The sprite's own size replaces whatever the base step chose, so this must follow it. Odd
        // results grow by one, so that half of each side is a whole number: a width of 35 at pixel
        // size 1 gives 36.
        const float pixelSize = mAtlas->finalAtlas()->pixelSize;
        int w = engine::Mathf::RoundToInt(s->width * pixelSize);
        int h = engine::Mathf::RoundToInt(s->height * pixelSize);
        if ((w & 1) == 1) ++w;
        if ((h & 1) == 1) ++h;
        this->set_width(w);
        this->set_height(h);
    }
    // The cached entry is looked up again at the first update after any change.
    void OnUpdate() {
        // Setting the loaded flag while emptying the pointer lets the next lookup happen once and
        // then stay. A cache that was merely unsettled is also reported as a change.
        if (this->changed || !mSpriteLoaded) {
            mSpriteLoaded = true;
            mCachedSprite = nullptr;
            this->changed = true;
        }
    }
    void Update() override {
        Base::Update();
        OnUpdate();
    }

    std::shared_ptr<UIAtlas> mAtlas;
    mutable std::string mSpriteName;

protected:
    // The texture, the sprite's texture rectangle and the vertex colour a
    // fill needs; false when there is nothing to draw.
    bool PrepareFill(float& uLeft, float& uRight, float& vBottom, float& vTop, engine::Color32& colour) {
        const std::shared_ptr<engine::Texture> tex = this->mainTexture();
        if (!tex) return false;
        // The setters and OnUpdate leave the pointer empty, so a fill may be the first to need the
        // entry.
        if (!mCachedSprite && mAtlas) mCachedSprite = mAtlas->GetSprite(mSpriteName);
        const UISpriteData* s = mCachedSprite;
        if (!s) return false;
        const float w = static_cast<float>(tex->width());
        const float h = static_cast<float>(tex->height());
        uLeft = s->x / w;
        uRight = (s->x + s->width) / w;
        // Sprite rows count from the top and texture v from the bottom, hence the flip. For a
        // texture 256 high and a sprite at y 64 with height 32, vBottom is 0.625 and vTop is 0.75.
        vBottom = 1.0f - (s->y + s->height) / h;
        vTop = 1.0f - s->y / h;
        engine::Color c = this->color();
        // The widget's final alpha replaces the colour's own. Premultiplied shaders expect the
        // colour already scaled by it: red 0.8 at alpha 0.5 is passed as 0.4.
        c.a = this->finalAlpha;
        if (premultipliedAlpha()) c = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        colour = c;
        return true;
    }
    bool premultipliedAlpha() const {
        const engine::MaterialPtr mat = material();
        // The shader's name alone decides this; without a material or shader the colour stays
        // unscaled.
        return mat && mat->shader() && mat->shader()->name().find("Premultiplied") != std::string::npos;
    }

    mutable UISpriteData* mCachedSprite = nullptr;
    // False from a change of atlas or name until the next OnUpdate; while false, GetAtlasSprite
    // does not trust the stored pointer.
    mutable bool mSpriteLoaded = false;
};

}  // namespace zt
