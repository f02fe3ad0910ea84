#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIFont;
class UIHeadDynamicInfo;
class UILabel;
class UISprite;
struct HeadBarInfoData;

// The floating battle texts over characters (damage, heals, misses, with an
// icon in front where the kind has one). Texts come in as client event 0
// (entity id, EFloatType, text) from HeadInfoMgr; at most `maxCount` exist,
// shown or pooled, and finished ones are reused before any is made.
class CHeadNamePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "CHeadNamePanel";
    static constexpr const char* TemplateName = "HeadDynamicInfoTemplate";
    static constexpr const char* TextNameFormat = "HeadDynamicInfo_{0}";
    static constexpr int AddTextEvent = 0;
    static constexpr int ClearPoolEvent = 2;
    // Finished texts kept beyond this are destroyed instead (the cap of
    // `maxCount` keeps the pool below it).
    static constexpr std::size_t MaxPooled = 60;

    int maxCount = 20;
    std::shared_ptr<UIFont> defaultFont;
    engine::Color defaultColor;
    std::vector<engine::Ref<UIHeadDynamicInfo>> showList;
    std::vector<engine::Ref<UIHeadDynamicInfo>> freeList;
    engine::Ref<engine::GameObject> dynamicRoot;
    engine::Ref<UILabel> referenceLabel;
    engine::Ref<UISprite> referenceIcon;
    engine::Ref<engine::GameObject> templateObj;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnRemove() override;
    void Update() override;

    void AddHeadDynamicInfo(const ClientEvent& ev);
    engine::GameObject* GetHeadDynamicInfoTemplate();
    void TextDeal(UIHeadDynamicInfo* info, const HeadBarInfoData& data);
    void RemoveHeadDynamic(UIHeadDynamicInfo* info);
    void ClearRemoveList(const ClientEvent& ev);
    // The shown texts over that entity, in creation order; empty for none.
    std::vector<UIHeadDynamicInfo*> GetDynamicInfoAtSlot(int entityId) const;

private:
    // A text object's label as every text has it; the engine's copies of
    // the template start their widgets afresh, so each copy is dressed too.
    static void DressText(engine::GameObject* text, UIHeadDynamicInfo* info);

    std::string nameBuilder;
};

}  // namespace zt
