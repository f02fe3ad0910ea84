#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/items/PackItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfButtonDetail;
class ConfCommitItem;
class ConfCommonTips;
class ConfComomDropOutTips;
class ConfDropOutTips;
class ConfDropOutTipsDetail;
class ConfItemPathTips;
class ConfPropShowData;
class ConfPropShowInfo;
class UIItemNormalScr;
namespace pb {
class PBPropsList;
}

using HandleTipPathFilter = std::function<bool(const ConfItemPathTips&)>;

// The one way every window shows an item: the full tips, the small bubble
// beside a slot, the box contents bubble, the equipment message and the
// recommended equipment. It keeps what those windows read when they open,
// builds the tips' function buttons from configuration and resolves and
// runs an item's obtain paths.
class ItemTipsManager : public Singleton<ItemTipsManager> {
public:
    static constexpr const char* CommonTipsName = "ConfCommonTips";
    static constexpr const char* DropOutTipsName = "ConfComomDropOutTips";
    static constexpr const char* PropShowDataName = "ConfPropShowData";
    static constexpr const char* ItemTipsPanelName = "UIItemTipsPanel";
    static constexpr const char* SmallTipsPanelName = "UIItemSmallTipsPanel";
    static constexpr const char* BoxTipsPanelName = "UIBoxTipsPanel";
    static constexpr const char* EquipMessagePanelName = "UIEquipMessagePanel";
    static constexpr const char* RecommendEquipPanelName = "UIRecommendEquipPanel";
    static constexpr const char* ItemPathsPanelName = "UIitem_paths_panel";
    // Objects whose tag contains this keep the small bubble open when clicked.
    static constexpr const char* TipsTag = "ItemTips";
    static constexpr int CodeNothingToRecommend = 40013;
    // The event an obtain path raises gets (param2 text, shown template id,
    // param3 split at ':' as std::vector<std::string>); receivers read them
    // with typed defaults.
    static constexpr float DefaultPropShowTime = 3.0f;

    void OnInit() override;

    // Configuration, loaded once.
    const ConfCommonTips* CommonTipsConf = nullptr;
    const ConfComomDropOutTips* ComomDropOutConf = nullptr;

    std::int32_t TplId = 0;
    bool ShowDropPanel = false;
    bool NeedFuncBtn = false;
    std::int32_t EquipType = 0;
    bool Bind = false;
    bool ShowBind = false;
    float Width = 0, Height = 0;
    float OffsetX = 0, OffsetY = 0;
    engine::Vector3 SmallTipsClickPosition;
    std::int32_t SmallTipsClickTplId = 0;
    // [0] the piece the equipment message shows, [1] the one it compares with.
    std::array<PackItemPtr, 2> PackItems{};
    bool ShowFuncBtn = false, StampPanelBtn = false, isShowAllProperty = false, isCheckSelfEquip = false;
    bool smallTipsShown = false, boxTipsShown = false;
    // The tips' sell button; the item actions install it.
    std::function<void()> sellHandler;
    engine::Vector3 boxPosition;
    // The box contents as lines; empty without contents.
    std::string boxtips() const;

    void ShowItemTipsPanel(std::int32_t tplId, bool needFuncBtn = false, bool showDropPanel = false,
                           bool showBind = false, bool bind = false);
    // The tips buttons of a `tips_button` key, in configured order; null
    // without configuration or without the key.
    const std::vector<const ConfButtonDetail*>* GetButtonList(const std::string& key);
    void SellItem();
    // A quality's colour on the 0-255 scale; other qualities leave the outputs alone.
    static void GetRGB(float& r, float& g, float& b, std::int32_t quality);

    void OnShowSmallTipsPanel(std::int32_t tplId, UIItemNormalScr* slot, bool openFullTips);
    void OnShowSmallTipsPanel(std::int32_t tplId, bool openFullTips, float width, float height);
    void OnShowSmallTipsPanel(std::int32_t tplId, bool openFullTips, const engine::Vector3& position, float width,
                              float height, float offsetX, float offsetY);
    // The global click while the bubble is open.
    void OnHideSmallTipsPanel(engine::GameObject* clicked);
    void OnHideSmallTipsPanel();

    void ShowBoxTipsPanel(std::shared_ptr<const pb::PBPropsList> contents, const engine::Vector3& position);
    void OnHideBoxTipsPanel(engine::GameObject* clicked);

    void ShowEquipMessagePanel(bool show, PackItemPtr item, PackItemPtr compareItem, bool showFuncBtn,
                               bool stampPanelBtn, bool showAllProperty, bool checkSelfEquip, bool panelFlag);
    void ShowRecommendEquipPanel(std::int32_t equipType);

    const ConfDropOutTips* GetDropOutTips(std::int32_t itemId) const;
    const std::vector<ConfDropOutTipsDetail>* GetDropOutList(std::int32_t itemId) const;
    const std::vector<ConfDropOutTipsDetail>* GetDropOutList(const HandleTipPathFilter& filter) const;
    const std::vector<ConfDropOutTipsDetail>* GetItemTipPaths(const ConfCommitItem* requirement) const;
    void Execute(const ConfDropOutTipsDetail* entry);
    void JumpUI(const ConfDropOutTipsDetail& entry);
    void DoTalk(const ConfDropOutTipsDetail& entry);
    void DoAttack(const ConfDropOutTipsDetail& entry);
    void SendEvent(const ConfDropOutTipsDetail& entry);

    float GetPropShowTime();
    const ConfPropShowInfo* GetPropShowInfo(std::int32_t id);

    // What was asked of the tips, in order (whether or not the template had a row).
    struct TipsRequest {
        int itemId = 0;
        bool needFuncBtn = false;
        bool showDropPanel = false;
        bool showBind = false;
        bool bind = false;
        bool operator==(const TipsRequest&) const = default;
    };
    const std::vector<TipsRequest>& requests() const { return requests_; }
    std::vector<int> shownItems() const;
    struct EquipMessage {
        bool show = false;
        PackItemPtr shown, compare;
    };
    EquipMessage equipMessage() const { return {equipMessageShown_, PackItems[0], PackItems[1]}; }

private:
    const ConfPropShowData* propShowData();

    std::vector<TipsRequest> requests_;
    std::vector<const ConfButtonDetail*> buttons_;
    std::shared_ptr<const pb::PBPropsList> boxContents_;
    mutable std::ostringstream boxText_;
    const ConfPropShowData* propShowData_ = nullptr;
    bool equipMessageShown_ = false;
};

// Whether a cost is affordable, bag item or currency alike, lives in ItemUtils.

}  // namespace zt
