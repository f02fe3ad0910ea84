#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class BoxCollider;
}

namespace zt {

class ClientEvent;
class EntityBuffUnit;
class UILabel;
class UIPanel;
class UIRenderTextureAtlasIcon;
class UIScrollView;
class UIWidget;

// One row of the buff tips: icon, name, description (the world-level buff's
// with the player's rate), stack count and time left under a description of
// any height.
class COneBuffTips : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* TimeRowPath = "TimeRow";
    static constexpr const char* TimePath = "TimeRow/Time";
    static constexpr const char* CountPath = "Count";
    static constexpr int DefaultFontSize = 18;

    engine::Ref<UIRenderTextureAtlasIcon> icon;
    engine::Ref<UILabel> nameLabel, descLabel, timeLabel, countLabel;
    engine::Ref<engine::GameObject> timeRow;
    std::int32_t timeRowBaseY = 0;
    std::int32_t baseHeight = 0;
    std::int32_t descHeight = 0;
    std::shared_ptr<EntityBuffUnit> buff;

    // Rows made while the panel is being enabled wake late: SetData wakes them first.
    void Awake() override;
    bool SetData(std::shared_ptr<EntityBuffUnit> unit) {
        buff = std::move(unit);
        return FlushShow();
    }
    bool FlushShow();
    void FlushCD();
    std::int32_t GetHeight() const;

private:
    int DescFontSize() const;
    bool awoken = false;
};

// The list of one entity's buffs, opened by name (optional first argument:
// the entity id, else the player). It scrolls only when the rows are higher
// than its clip area, follows event 9071 of its entity while shown, ticks
// the time left once a second and closes itself when no buff is left.
class UIBuffTipsPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIBuffTipsPanel";
    static constexpr const char* CloseButtonPath = "CloseButton";
    static constexpr const char* ListRootPath = "List";
    static constexpr const char* ColliderPath = "Collider";
    static constexpr const char* ScrollPath = "Scroll";
    static constexpr const char* RowTemplatePath = "Row";
    static constexpr float RefreshSeconds = 1.0f;

    engine::Ref<UIWidget> background;
    engine::Ref<engine::GameObject> scrollObject;
    engine::Ref<UIPanel> scrollPanel;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<engine::BoxCollider> scrollCollider;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Vector3 rowStartPosition;
    std::int32_t maxClipHeight = 0;
    std::int32_t defaultBgHeight = 0;
    std::int32_t bgMargin = 0;
    std::vector<engine::Ref<COneBuffTips>> shownRows;
    std::vector<engine::Ref<COneBuffTips>> rowCache;
    float nextCdRefreshTime = 0.0f;
    std::int32_t shownEntityId = 0;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void FlushBuffTips(const ClientEvent* e);
    COneBuffTips* GetOneBuffTips();
    void CacheOneBuffTips(COneBuffTips* row);
    void HideAllList();
    void FlushHeight();
    void Update() override;
    void OnCloseBtn();
};

}  // namespace zt
