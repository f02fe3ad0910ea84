/*
 * Keeps a bit mask of chat channels in step with four toggles and sends a listing's advertisement
 * with it. OnStart wires the widgets and loads the stored mask before InitUI ticks the toggles
 * from it, so Init has to come first. After that a toggle click flips its bit, OnOKClick sends the
 * mask with the ids taken in OnShow, and OnClose hands the mask back to PersonalShopManager.
 */
#include "features/shop/UIPersonalShopADPanel.h"

#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIPersonalShopADPanel, UIPanelBase) {}

namespace {

PersonalShopManager* Manager() { return Singleton<PersonalShopManager>::GetInstance(); }

// A widget the prefab lacks is skipped. The action is captured by value, so it lives as long as
// the listener's delegate.
void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

}  // namespace

void UIPersonalShopADPanel::OnStart() {
    Init();
    InitUI();
}

void UIPersonalShopADPanel::Init() {
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseClick(); });
    OnClick(ObjectCommon::GetChild(root, OkPath), [this] { OnOKClick(); });
    world_ = ObjectCommon::GetChildUIToggle(root, WorldPath);
    camp_ = ObjectCommon::GetChildUIToggle(root, CampPath);
    guild_ = ObjectCommon::GetChildUIToggle(root, GuildPath);
    friend_ = ObjectCommon::GetChildUIToggle(root, FriendPath);
    // The toggle's own click switches it; the hook keeps the mask beside it.
    const auto hook = [](UIToggle* toggle, std::function<void()> flip) {
        if (toggle) toggle->clickFirstCallback = UIToggle::Handler([flip] { flip(); });
    };
    hook(world_.get(), [this] { OnWorldToogleClick(); });
    hook(camp_.get(), [this] { OnZhenYingToogleClick(); });
    hook(guild_.get(), [this] { OnGuildToogleClick(); });
    hook(friend_.get(), [this] { OnFriendToogleClick(); });
    channelMask = Manager()->ChannelID();
}

void UIPersonalShopADPanel::InitUI() {
    const std::pair<UIToggle*, std::int32_t> toggles[] = {
        {world_.get(), PersonalShopManager::ChannelWorld},
        {camp_.get(), PersonalShopManager::ChannelCamp},
        {guild_.get(), PersonalShopManager::ChannelGuild},
        {friend_.get(), PersonalShopManager::ChannelFriends},
    };
    for (const auto& [toggle, bit] : toggles)
        if (toggle) toggle->set_value((channelMask & bit) != 0);
}

// Clearing saved_ lets the next close store the mask again. An id whose argument is absent or of
// another type keeps its earlier value.
void UIPersonalShopADPanel::OnShow() {
    saved_ = false;
    if (args.size() < 2) return;
    if (const auto* id = args[0].Get<std::int32_t>()) auctionId = *id;
    if (const auto* id = args[1].Get<std::int32_t>()) tplId = *id;
}

// XOR flips one bit and leaves the others: with just the world channel ticked, a click here brings
// the mask to 0.
void UIPersonalShopADPanel::OnWorldToogleClick() { channelMask ^= PersonalShopManager::ChannelWorld; }
void UIPersonalShopADPanel::OnZhenYingToogleClick() { channelMask ^= PersonalShopManager::ChannelCamp; }
void UIPersonalShopADPanel::OnGuildToogleClick() { channelMask ^= PersonalShopManager::ChannelGuild; }
void UIPersonalShopADPanel::OnFriendToogleClick() { channelMask ^= PersonalShopManager::ChannelFriends; }

void UIPersonalShopADPanel::OnOKClick() {
    // With no channel ticked nothing is sent and the dialog stays open for a choice.
    if (channelMask == 0) return;
    PersonalShopMsgHandler::SendAuctionItemADRequest(auctionId, tplId, channelMask);
    OnCloseClick();
}

void UIPersonalShopADPanel::OnCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIPersonalShopADPanel::OnClose() {
    if (saved_) return;
    Manager()->AddChannelId(channelMask);
}

void UIPersonalShopADPanel::OnSessionEnd() {
    // The save has to come before the flag: with saved_ already true, OnClose would return without
    // storing the mask.
    OnClose();
    saved_ = true;
}

}  // namespace zt
