#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UIButton.h"

namespace zt {

// One part of an item slot as the prefab configures it: its number, what
// kind of widget it is and the widget.
struct UIItemMemberInfo {
    enum Kind : std::uint8_t { Sprite = 0, AtlasIcon = 1, Label = 2 };
    std::uint8_t id = 0;
    std::uint8_t kind = Sprite;
    engine::Ref<engine::Component> widget;

    static void Fields(engine::RecordFields<UIItemMemberInfo>& f);
};

// The item slot of every window that shows an item, a skill, a currency or
// an equipment place. Its parts are addressed by member number; a click
// either runs the caller's callback or opens the item tips.
// Prefab fields: m_itemMembers (records id/kind/widget), m_button,
// m_needButton, m_needShowTips, m_showFullTips, m_id, m_tplId.
class UIItemNormalScr : public engine::MonoBehaviour {
public:
    using ClickCallback = std::function<void(std::int32_t)>;
    using ShowTipsHandler = std::function<void(std::int32_t, UIItemNormalScr*, bool)>;

    // Installed once by the item tips manager; every slot's tips click goes there.
    inline static ShowTipsHandler showTipsHandler;

    std::int32_t m_id = 0;
    std::vector<UIItemMemberInfo> m_itemMembers;
    engine::Ref<UIButton> m_button;
    bool m_needButton = false;
    std::int32_t m_tplId = 0;
    bool m_needShowTips = false;
    bool m_showFullTips = false;
    ClickCallback clickCallback;

    std::int32_t ID() const { return m_id; }
    std::int32_t TplID() const { return m_tplId; }
    void SetID(std::int32_t id, std::int32_t tplId) {
        m_id = id;
        m_tplId = tplId;
    }

    void Awake() override;
    void Reset();
    static void ResetList(const std::vector<UIItemMemberInfo>* members);
    const UIItemMemberInfo* GetMemberInfo(int memberId) const;
    void SetActive(bool active);
    void SetScrMemberInfo(int memberId, bool active, const std::string& value, bool gray);
    void SetTextWithColor(int memberId, bool active, const std::string& text, const engine::Color& colour);
    void SetScrButtonCallBack(ClickCallback callback);
    void DelScrButtonCallBack();
    void GetWidthAndHeight(float& width, float& height) const;
    void OnPackNormalBtnClick();
    void OnPressShowTipsPanel();

    // What a member shows, for tests and the demo log: whether its object
    // is active and its sprite, icon or text.
    bool MemberVisible(int memberId) const;
    std::string MemberValue(int memberId) const;
    bool MemberGray(int memberId) const;

private:
    void RouteClick(bool toCallback);
};

}  // namespace zt
