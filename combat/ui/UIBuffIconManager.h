#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ClientEvent;
class EntityBuffUnit;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

// One icon of the buff row: picture, stack count (from 2) and the elapsed
// part of its time as the mask's fill. A tap opens the buff tips.
class UIBuffIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* CdMaskPath = "CdMask";
    static constexpr const char* CountPath = "Count";

    engine::Ref<UISprite> cdMask;
    engine::Ref<UIRenderTextureAtlasIcon> icon;
    engine::Ref<UILabel> countLabel;
    std::shared_ptr<EntityBuffUnit> buff;
    bool awoken = false;
    bool dirty = false;

    void Awake() override;
    void Start() override { FlushUI(); }
    void SetBuffData(std::shared_ptr<EntityBuffUnit> unit) {
        buff = std::move(unit);
        dirty = true;
    }
    void FlushUI();
    void FlushCD();
    void OnClickBuffIcon();
};

// The player's buff icons in the HUD's player corner: the newest eight of
// the icon list, oldest first, one template width apart, rebuilt on every
// event 9071 of the player and their fill refreshed once a second. Icons are
// pooled, never destroyed.
class UIBuffIconManager : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplatePath = "BuffIcon";
    static constexpr const char* TipsPanelName = "UIBuffTipsPanel";
    static constexpr int MaxIcons = 8;
    static constexpr float RefreshSeconds = 1.0f;

    std::vector<std::shared_ptr<EntityBuffUnit>> iconBuffs;
    bool hasIconBuffs = false;
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Vector3 startPosition;
    std::int32_t iconStep = 0;
    std::vector<engine::Ref<UIBuffIcon>> shownIcons;
    std::vector<engine::Ref<UIBuffIcon>> iconCache;
    float nextCdRefreshTime = 0.0f;

    void Awake() override;
    void Start() override { OnBuffChanged(nullptr); }
    void Update() override;
    // The delegate would outlive the row otherwise.
    void OnDestroy() override;
    void OnBuffChanged(const ClientEvent* e);
    void OnBuffChangedEvent(const ClientEvent& e) { OnBuffChanged(&e); }
    void FlushBuffList();
    void FlushCD();
    void ClearAllBuffIcon();
    UIBuffIcon* GetBuffIcon();
    void CacheBuffIcon(UIBuffIcon* item);
    void FlushPos();

private:
    bool registered = false;
};

}  // namespace zt
