#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Color.h"

namespace zt {

// One text style: size, colour, an optional gradient and an optional outline.
struct StyleInfoData {
    int size = 20;
    engine::Color color = engine::Color::white();
    bool gradient = false;
    engine::Color upColor = engine::Color::white();
    engine::Color downColor = engine::Color::white();
    bool outline = false;
    engine::Color outlineColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    float outlineWidth = 1.0f;
};

// Text styles by key (least form: styles are set by their owners and tests).
class StyleConfigManager : public Singleton<StyleConfigManager> {
public:
    // None for a key without a style.
    const StyleInfoData* GetStyleInfo(const std::string& key) const {
        auto it = styles_.find(key);
        return it == styles_.end() ? nullptr : &it->second;
    }
    void SetStyleInfo(const std::string& key, StyleInfoData style) { styles_[key] = style; }

private:
    std::map<std::string, StyleInfoData> styles_;
};

}  // namespace zt
