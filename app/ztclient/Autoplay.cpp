/*
 * Plays a scripted session of the client, from the login panel to the portal. DemoSteps lists the
 * steps in playing order; Poll waits for the current step's condition, runs its action and moves
 * on, or gives the run up when the time limit passes. Conditions look the panels, entities and
 * managers up anew at each poll, and actions press the same buttons a player would or call the
 * managers directly, then log what the client holds. Steps build on what earlier ones left behind,
 * and a few namespace variables carry baselines from one step to a later one.
 */
#include "app/ztclient/Autoplay.h"

#include <cstdio>
#include <optional>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/FlyObjectManager.h"
#include "combat/effects/ParticleManager.h"
#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillExt.h"
#include "combat/ui/SkillBarItem.h"
#include "combat/ui/UIBuffIconManager.h"
#include "combat/ui/UISkillbarView.h"
#include "core/ClientEventManager.h"
#include "features/chat/NewChatManager.h"
#include "features/cutscene/CNPCFuncPanel.h"
#include "features/cutscene/GatherManager.h"
#include "features/cutscene/NPCManager.h"
#include "features/cutscene/UIInteractionPanel.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "features/guild/GuildController.h"
#include "features/social/FriendMgr.h"
#include "features/items/CItemTipsPanel.h"
#include "features/items/CPackagePanel.h"
#include "features/equip/CEquipMessage.h"
#include "features/equip/CEquipMessagePanel.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/FurnaceMgr.h"
#include "features/equip/UIEquipListItem.h"
#include "features/equip/UIFurnacePanel.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PropsMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/UIPackListItemBase.h"
#include "platform/widgets/UICamera.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/pets/MountManager.h"
#include "features/pets/UserPetMgr.h"
#include "features/activities/ExchangeCodeMgr.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/team/CTeamPanel.h"
#include "features/team/TeamManager.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/UIplo_login_panel.h"
#include "login/role/UISelectPlayer.h"
#include "login/role/UIpcp_charcreate_panel.h"
#include "login/service/UInotice_panel.h"
#include "net/HttpAccessorManager.h"
#include "richtext/NewUIRichLabel.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/UIofflinearena_main_panel.h"
#include "features/pvp/UIofflinearena_windows.h"
#include "platform/widgets/UISprite.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/UICharge_panel.h"
#include "features/shop/UInpc_shop_panel.h"
#include "features/shop/UIshop_goods_panel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "testing/ShopFixture.h"
#include "testing/SocialServerScript.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITabGroup.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "login/flow/LoginManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/ios/StoreKit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "shell/GameStateManager.h"
#include "shell/GameInitController.h"
#include "shell/GameStates.h"
#include "testing/BagServerScript.h"
#include "testing/EquipPromoteServerScript.h"
#include "testing/CompanionServerScript.h"
#include "testing/FightServerScript.h"
#include "testing/NpcServerScript.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "platform/engine/Transform.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"
#include "world/camera/TPCamera.h"
#include "world/scene/LoadingController.h"
#include "world/scene/ZtSceneManager.h"
#include "testing/LoginGameServer.h"

namespace zt::app {

namespace {
// The enter button of the login panel once the panel is shown and started.
engine::GameObject* LoginEnterButton() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelShown(GameStatePanels::Login)) return nullptr;
    // dynamic_cast yields null both for a panel that does not exist and for one of another class,
    // so the next test covers the two cases together with a panel that has not started.
    auto* panel = dynamic_cast<UIplo_login_panel*>(ui->GetPanel(GameStatePanels::Login));
    if (!panel || !panel->isStarted()) return nullptr;
    // The button is looked up again at each call and not kept, so a panel that was rebuilt between
    // two polls leaves no stale pointer behind.
    engine::Transform* button = panel->transform()->Find(UIplo_login_panel::EnterPath);
    return button ? button->gameObject() : nullptr;
}

// The notice panel once it is shown and started.
UInotice_panel* NoticePanel() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelShown(UInotice_panel::PanelName)) return nullptr;
    auto* panel = dynamic_cast<UInotice_panel*>(ui->GetPanel(UInotice_panel::PanelName));
    // The tab list is part of the condition because the notice step walks its items without
    // testing it again.
    return panel && panel->isStarted() && panel->tabList() ? panel : nullptr;
}

int State() {
    // -1 equals none of the states the steps compare with (2, 3, 4 and 6), so a condition asked
    // before the state manager exists is simply false and the step goes on waiting.
    if (!SingleBase<GameStateManager>::HasInstance()) return -1;
    return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId();
}

// A role screen once it is shown and started: the creation panel of state 3,
// the selection panel of state 4.
template <class T>
T* RolePanel(const char* name) {
    // T has to be the class registered under `name`: with another class the cast gives null, and
    // the waiting step runs into its time limit instead of working on the wrong panel.
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelShown(name)) return nullptr;
    auto* panel = dynamic_cast<T*>(ui->GetPanel(name));
    return panel && panel->isStarted() ? panel : nullptr;
}
UIpcp_charcreate_panel* CreatePanel() {
    // The state is tested along with the panel. As the state cannot be 3 and 4 at once,
    // CreatePanel and SelectPanel do not both answer at the same moment, and a panel left over
    // from the other state is not picked up.
    return State() == 3 ? RolePanel<UIpcp_charcreate_panel>(GameStatePanels::CreateRole) : nullptr;
}
UISelectPlayer* SelectPanel() {
    return State() == 4 ? RolePanel<UISelectPlayer>(GameStatePanels::SelectRole) : nullptr;
}

using DemoBag = testing::BagServerScript;

// The demo bag's cap and sword, which the furnace melts.
constexpr int DemoCapPosition = 3, DemoMeltSwordPosition = 8;

// The furnace window once it is open and started.
UIFurnacePanel* FurnaceWindow() {
    // The window is reached through the panel info's object and a component lookup, so both links
    // are tested for null. equipListView belongs to the condition because the melt step asks it
    // for its rows straight away.
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(FurnaceMgr::PanelName)) return nullptr;
    const auto* info = ui->GetPanelInfo(FurnaceMgr::PanelName);
    auto* window = info && info->panelObj ? info->panelObj->GetComponent<UIFurnacePanel>() : nullptr;
    return window && window->isStarted() && window->equipListView ? window : nullptr;
}

using DemoFight = testing::FightServerScript;

// The HUD buff row's shown icons, as "buff <id>" each.
std::vector<std::string> ShownBuffIcons() {
    // An icon counts when it is active and its buff has a configuration to read the id from. The
    // result is empty while no icon is shown and also while no buff row exists; one step waits for
    // it to fill and a later one for it to empty.
    std::vector<std::string> shown;
    for (UIBuffIconManager* row : engine::FindObjectsOfType<UIBuffIconManager>())
        for (const auto& icon : row->shownIcons)
            if (icon && icon->gameObject()->activeSelf() && icon->buff && icon->buff->conf)
                shown.push_back("buff " + std::to_string(icon->buff->conf->id()));
    return shown;
}

// The result is looked up afresh and can be null once the monster is gone, so conditions that may
// run at such a time test it before reading the buffs.
CharacterEntity* DemoMonster() {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(DemoFight::DemoMonster);
}
// This is the live list, not a copy. numbersBeforeCast is an index into it, which works as long as
// numbers are appended and the earlier ones stay.
const HeadInfoMgr::Kept& ShownNumbers() { return Singleton<HeadInfoMgr>::GetInstance()->shown; }
// Floating numbers shown before the demo's cast.
std::size_t numbersBeforeCast = 0;
// When the fight report's hits and buff were seen on the monster.
float buffLandedAt = 0;
// Particle instances of every type: active, fake, failed.
std::string ParticleCounts() {
    // The inner index is the kind that GetParticleCount takes: 0 active, 1 fake, 2 failed. Each
    // kind is summed over the particle types, so counts[0] is the number of active particles in
    // the whole client.
    int counts[3] = {};
    for (int type = 0; type < ParticleManager::TypeCount; ++type)
        for (int which = 0; which < 3; ++which) counts[which] += ParticleManager::GetInstance()->GetParticleCount(type, which);
    return "active " + std::to_string(counts[0]) + ", fake " + std::to_string(counts[1]) + ", failed " +
           std::to_string(counts[2]);
}
// The demo bolt's flight once its particle has arrived.
const FlyData* BoltInFlight() {
    for (const auto& flight : FlyObjectManager::GetInstance()->get_flyDatas()) {
        const auto& particles = flight->get_particles();
        // A flight qualifies when it has started, has not ended and its first particle has its
        // object, so the step logs a bolt that can be seen and not one still waiting for its
        // effect.
        if (flight->get_started() && !flight->IsEnd() && particles && !particles->empty() &&
            particles->front() && particles->front()->get_ParticleObj())
            return flight.get();
    }
    // The pointer returned above is borrowed from the manager's list. Callers use it within the
    // same poll and ask again in the next one, since the flight may have ended by then.
    return nullptr;
}
// Slot `slot` of the HUD's skill bar on the screen, or none while the bar or
// the slot is missing or off the screen.
std::optional<engine::Vector2> SlotOnScreen(int slot) {
    UIPanelBase* hud = SingleBase<ZtUIManager>::GetInstance()->GetPanel(GameInitController::FirstPanel);
    UISkillbarView* bar = hud ? hud->gameObject()->GetComponentInChildren<UISkillbarView>() : nullptr;
    // Slots count from 1 and the items from 0, so slot 1 needs a size of at least 1 and reads
    // skillItems[0]. A slot of 0 would pass this size test, so callers must pass 1 or more.
    if (!bar || !bar->isStarted() || bar->skillItems.size() < static_cast<std::size_t>(slot)) return std::nullopt;
    SkillBarItem* item = bar->skillItems[static_cast<std::size_t>(slot - 1)].get();
    // A null item needs no test of its own, as ButtonOnScreen answers nullopt for a null button.
    return Autoplay::ButtonOnScreen(item ? item->gameObject() : nullptr);
}
// The tap on the skill bar: where the finger is and the cast time it found.
engine::Vector2 slotPoint;
// Holds the end of the player's common cooldown as it was before the tap. A different value
// afterwards is how the script notices that the tap led to a cast.
float castSentBefore = 0;
void Touch(engine::TouchPhase phase) { Autoplay::TouchAt(slotPoint, phase); }
constexpr const char* DemoChatLine = "Hello from the demo";
constexpr const char* DemoGreeting = testing::SocialServerScript::DemoGreeting;

// The row of the world tab holding `text`, as the server sent it.
NewChatItemPtr DemoChatRow(const std::string& text = DemoChatLine) {
    // Compares the whole text and returns the first row that matches. Rows without a broadcast are
    // skipped, so what is found is a line that came back from the server, which is what the chat
    // steps wait for.
    auto* chat = Singleton<NewChatManager>::GetInstance();
    const NewChatManager::RowList* rows = chat->GetChatBroadcastList();
    if (!rows) return nullptr;
    for (const NewChatItemPtr& row : *rows)
        if (row && row->broadcast && row->broadcast->content().content() == text) return row;
    return nullptr;
}

PackBase* MainPack() {
    // Lets conditions ask for the pack before the manager exists; they get null and keep waiting.
    if (!Singleton<PackDataManager>::HasInstance()) return nullptr;
    return Singleton<PackDataManager>::GetInstance()->GetPackData(pb::E_PACK_MAIN);
}

PackItemPtr DemoBagItem(int position) {
    // Null means either that the pack has not arrived or that nothing lies at the position. The
    // melt step's follow-up relies on the second meaning, which is sound there because earlier
    // steps have already seen the pack and both pieces.
    PackBase* pack = MainPack();
    return pack ? pack->GetPackItemByPosition(position) : nullptr;
}

PackItemPtr DemoPotion() { return DemoBagItem(DemoBag::DemoPotionPosition); }

// Visible is asked before the cast, so a window that was built earlier but is closed now does not
// count.
CPackagePanel* BagWindow() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(PackHandleManager::PackagePanelName)) return nullptr;
    return dynamic_cast<CPackagePanel*>(ui->GetPanel(PackHandleManager::PackagePanelName));
}

// The bag window's cell that shows a template at a bag position.
UIPackListItemBase* BagCell(int tplId, int position) {
    // The page and its list are tested link by link, because the window can be visible before its
    // page has been built; the step then waits for another poll.
    CPackagePanel* panel = BagWindow();
    UIListView* cells = panel && panel->bagPage() ? panel->bagPage()->cellList() : nullptr;
    if (!cells) return nullptr;
    // The template and the position both have to match, as a template may lie at more than one
    // position. An index without a row instance is skipped rather than treated as the end of the
    // list.
    for (int i = 0; i < cells->totalCount; ++i)
        if (auto* row = cells->GetInstance<UIPackListItemBase>(i);
            row && row->slot() && row->slot()->TplID() == tplId && row->slot()->ID() == position)
            return row;
    return nullptr;
}

// The bag window's cell that shows the demo's potion.
UIPackListItemBase* PotionCell() { return BagCell(DemoBag::DemoPotion, DemoBag::DemoPotionPosition); }

CEquipMessagePanel* EquipMessage() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(ItemTipsManager::EquipMessagePanelName)) return nullptr;
    // The panel has to be visible, of the expected class and started; the comparison step then
    // reads its data and closes it without further tests.
    auto* panel = dynamic_cast<CEquipMessagePanel*>(ui->GetPanel(ItemTipsManager::EquipMessagePanelName));
    return panel && panel->isStarted() ? panel : nullptr;
}

CItemTipsPanel* ItemTips() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(ItemTipsManager::ItemTipsPanelName)) return nullptr;
    // Both the use button's condition and the step's action go through here, so the buttons that
    // get logged belong to the same open tips the tap goes to.
    auto* tips = dynamic_cast<CItemTipsPanel*>(ui->GetPanel(ItemTipsManager::ItemTipsPanelName));
    return tips && tips->isStarted() ? tips : nullptr;
}

CItemTipsBtn* UseButton() {
    CItemTipsPanel* tips = ItemTips();
    if (!tips) return nullptr;
    // The button is recognised by its type and not by its caption, so the step does not depend on
    // the language or wording of the tips.
    for (CItemTipsBtn* button : tips->Buttons())
        if (button->detail() && button->detail()->type() == PackHandleManager::ButtonType::CommonUse) return button;
    return nullptr;
}

std::string ArgumentText(const runtime::Box& arm) {
    // The box is asked for one type after another and the first that fits is printed. A value that
    // is neither bool, int nor 64-bit integer is printed as "list".
    if (const bool* b = arm.Get<bool>()) return *b ? "true" : "false";
    if (const int* i = arm.Get<int>()) return std::to_string(*i);
    if (const std::int64_t* l = arm.Get<std::int64_t>()) return std::to_string(*l);
    return "list";
}

// The charge item the demo buys once, as the store's catalogue offers it.
constexpr const char* DemoChargeProduct = "com.zt.demo.gems6";
// The price is text, as the catalogue entry takes it, and belongs to the product above; the two
// are passed together when the demo fills the store's catalogue.
constexpr const char* DemoChargePrice = "6";

// The purchase ended verified: its order got a payment id and left the list
// of unverified orders, and no purchase runs.
bool DemoPurchaseVerified() {
    auto& payment = RvPayment::defaultRvPayment();
    // The conditions have to hold together. An idle payment alone says nothing about the demo's
    // purchase, so the current order must also be for the demo's product, and the list of
    // unverified orders must have run empty.
    auto order = payment.iAPOrder();
    return payment.paymentStatus() == RvPayment::Idle && order && order->ProductId == DemoChargeProduct &&
           order->PaymentId != "0000000000" && payment.iAPOrderArr().empty();
}

// The money events, as they reach the interface.
void LogCurrencyEvents() {
    // Registers one listener for two event ids. It is called from the bag step, before the potion
    // is used, so that the events the potion causes are already heard. An event with the arguments
    // 5 and true is logged as its id followed by [5, true].
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (int id : {CurrencyDataMgr::AwardEvent, CurrencyDataMgr::CurrencyChangedEvent})
        events->RegisterEvent(id, EventDelegate([](const ClientEvent& e) {
                                  std::string line = "autoplay: event " + std::to_string(e.eventId()) + " [";
                                  for (std::size_t i = 0; i < e.arms().size(); ++i)
                                      line += (i ? ", " : "") + ArgumentText(e.arms()[i]);
                                  engine::Debug::Log(line + "]");
                              }));
}

// The shop window's goods row and the charge page's product row at `index`, once filled.
UIShopGoodItem* ShopRow(int index) {
    // Null until the window is there, has a goods list and holds more than `index` rows, so
    // conditions can poll it directly. The row is fetched again after the purchase, when it shows
    // the new data.
    UIPanelBase* window = SingleBase<ZtUIManager>::GetInstance()->GetPanel(ShopDataManager::ShopPanelName);
    auto* shop = window ? dynamic_cast<UInpc_shop_panel*>(window) : nullptr;
    if (!shop || !shop->goodsList() || shop->goodsList()->totalCount <= index) return nullptr;
    return shop->goodsList()->GetInstance<UIShopGoodItem>(index);
}
GoodsItem* ChargeRow(int index) {
    UIPanelBase* window = SingleBase<ZtUIManager>::GetInstance()->GetPanel(ShopDataManager::ShopPanelName);
    // The charge page is searched for among the shop window's children, since it is a page of that
    // window and not a panel with a name of its own.
    auto* page = window ? window->gameObject()->GetComponentInChildren<UICharge_panel>() : nullptr;
    if (!page || !page->list() || page->list()->totalCount <= index) return nullptr;
    GoodsItem* row = page->list()->GetInstance<GoodsItem>(index);
    // A row exists before its product data is bound. chargeId 0 marks that stage, and tapping the
    // row then would buy nothing in particular, so it counts as absent.
    return row && row->chargeId != 0 ? row : nullptr;
}
void Tap(engine::GameObject* button) {
    // A null button is ignored without a message. A tap that went nowhere shows up in the next
    // step, whose condition then does not come true in time.
    if (button) ZtUIEventListener::Get(button)->Click();
}
// The window must be active in the hierarchy as well as started, so rows of an arena window that
// is closed or under an inactive parent are not offered for the challenge.
UIArenaRoleItem* ArenaRow(int index) {
    UIPanelBase* window = SingleBase<ZtUIManager>::GetInstance()->GetPanel(OfflineArenaManager::MainPanelName);
    if (!window || !window->isStarted() || !window->gameObject()->activeInHierarchy()) return nullptr;
    auto* list = ObjectCommon::GetChildUIListView(window->gameObject(), UIofflinearena_main_panel::ListPath);
    return list ? list->GetInstance<UIArenaRoleItem>(index) : nullptr;
}
bool ArenaResultShown() {
    // The cast is unchecked, so FinalPanelName has to stay the name of a
    // UIofflinearena_final_panel. A sprite name that is not empty tells that the result has been
    // filled in; before that the window counts as not shown.
    auto* window = static_cast<UIofflinearena_final_panel*>(
        SingleBase<ZtUIManager>::GetInstance()->GetPanel(OfflineArenaManager::FinalPanelName));
    return window && window->isStarted() && window->gameObject()->activeInHierarchy() && window->resultSprite &&
           !window->resultSprite->spriteName().empty();
}
// The number of purchases the demo goods start with. One purchase leaves 5 - 1 = 4, which is the
// value the purchase step waits for, so this must agree with what the server script offers.
constexpr int DemoGoodsLimit = 5;
// What the client holds of the demo goods' purchases left; -1 before the shop arrived.
int DemoGoodsLeft() {
    // -1 cannot be mistaken for the awaited 4, so the purchase step keeps waiting while the shop
    // or its goods have not arrived. The first goods entry is the one the demo buys.
    ShopInfo* shop = Singleton<ShopDataManager>::GetInstance()->GetShopInfo(testing::ShopServerScript::DemoShop);
    if (!shop || !shop->PBShopInfo || shop->PBShopInfo->goods_size() == 0) return -1;
    return shop->PBShopInfo->goods(0).buy_limit();
}

// Asks by role id and not by entity id, since the role id is what the demo knows of the partner
// beforehand and what the team check uses later.
bool PartnerInView() {
    return Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(LoginConstants::DemoPartnerRoleId) != nullptr;
}

// The team's events as they come, so the log shows what the team's answers did.
void LogTeamEvents() {
    // Called right before the team is created, so the first answer is already logged.
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (int id : {TeamManager::EventTeamChanged, TeamManager::EventTeamWindow, TeamManager::EventJoinedOrLeft,
                   TeamManager::EventMemberStored})
        events->RegisterEvent(id, EventDelegate([](const ClientEvent& e) {
                                  // GetParameter reports whether the first argument could be read
                                  // as an int, and the role is added to the line only in that
                                  // case. An event without such an argument is logged by its id
                                  // alone.
                                  int roleId = 0;
                                  const bool named = e.GetParameter(0, roleId);
                                  engine::Debug::Log("autoplay: team event " + std::to_string(e.eventId()) +
                                                     (named ? " (role " + std::to_string(roleId) + ")" : ""));
                              }));
}

using DemoNpcs = testing::NpcServerScript;

// Null stands for both no manager yet and no such entity in view, so a step can wait on it from
// any state.
EntityBase* DemoEntity(int entityId) {
    return Singleton<EntityManager>::HasInstance() ? Singleton<EntityManager>::GetInstance()->GetEntity(entityId) : nullptr;
}

// Puts the player one unit beside the entity (walking is not built yet).
void StandBeside(const EntityBase* entity) {
    // Places the player at the entity's position plus 1 along x: beside an entity at (20, 0, 30)
    // he stands at (21, 0, 30). Nothing happens while either of the two is absent.
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (user && entity) user->SetPosition(entity->get_position() + engine::Vector3(1, 0, 0));
}

CNPCFuncPanel* NpcPanel() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(CNPCFuncPanel::PanelName)) return nullptr;
    // The shop function's button is part of the condition, because the step that follows fetches
    // it with at(), which throws for a key that is not in the map.
    auto* panel = dynamic_cast<CNPCFuncPanel*>(ui->GetPanel(CNPCFuncPanel::PanelName));
    return panel && panel->isStarted() && panel->funcButtons.contains(DemoNpcs::DemoTraderShopFunction) ? panel : nullptr;
}

// The talk button and the gathering as the player sees them.
void LogNpcEvents() {
    // The listeners stay registered after the step that adds them, so talk buttons and gatherings
    // of later steps are logged too.
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(NPCManager::TalkButtonEvent, EventDelegate([](const ClientEvent& e) {
                              // The first argument tells whether the button is shown. The NPC is
                              // read from the second argument only then, as a hiding event is
                              // logged without one.
                              const bool shown = e.GetParameter<bool>(0);
                              NPCEntity* npc = shown ? e.GetParameter<NPCEntity*>(1) : nullptr;
                              engine::Debug::Log(shown && npc ? "autoplay: talk button shown for NPC " +
                                                                    std::to_string(npc->GetSheetId()) + " (entity " +
                                                                    std::to_string(npc->get_entityId()) + ")"
                                                              : std::string("autoplay: talk button hidden"));
                          }));
    for (int id : {GatherManager::GatherStartEvent, GatherManager::GatherInterruptEvent, GatherManager::GatherEndEvent})
        events->RegisterEvent(id, EventDelegate([](const ClientEvent& e) {
                                  engine::Debug::Log("autoplay: gather event " + std::to_string(e.eventId()));
                              }));
}

// Set by the listener that the trader's last step registers and read by the final gather step. It
// is not reset, so one completed gather is enough for the rest of the run.
bool gatherCompleted = false;
// The code the demo redeems; the demo's code service takes any.
constexpr const char* DemoGiftCode = "WELCOME2027";
// Keeps the answer step from passing when no request went out: a request that was not sent is not
// loading either, which would otherwise look like an answered one.
bool giftCodeSent = false;

// The scene change behind the loading screen, as the player sees it.
bool sceneReady = false;
// Remembers that the loading screen was seen at some poll, because it may be gone again by the
// time the arrival is logged.
bool loadingSeen = false;
// Starts below 0 so that the first quarter, 0 %, is logged as well.
int shownQuarter = -1;
// Where character 0 stood when the characters were first listed; the walking step measures its
// distance from here.
engine::Vector3 walkerStart;

// Prints the ground position, x and z, with one decimal and leaves the height out: (12.34, 5,
// 6.78) becomes "(12.3, 6.8)".
std::string Cell(const engine::Vector3& at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", at.x, at.z);
    return text;
}

// The scene's characters have consecutive entity ids, so index 2 is FirstCharacterId + 2. Null
// means that the character is not in view, which one step waits for on purpose.
CharacterEntity* SceneCharacter(int index) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(testing::LoginGameServer::FirstCharacterId + index);
}

void WatchSceneChange() {
    // Runs as the action of the step that enters the world. A ready event raised before that is
    // not noticed, so this registration has to stay ahead of the step that waits for the scene.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventSceneReady, EventDelegate([](const ClientEvent& e) {
            // An event whose first argument is 0 is passed over; the flag waits for one with
            // another value.
            if (e.GetParameter<int>(0) != 0) sceneReady = true;
        }));
}

// Logs the loading screen's progress by quarters while the level loads.
bool SceneArrived() {
    // A condition with side effects: Poll calls it again and again while the scene loads, and that
    // is what makes the progress lines appear. It needs frequent polls to catch the quarters.
    if (LoadingController::isShowing()) {
        loadingSeen = true;
        // The cast cuts off the fraction: a progress of 0.6 gives 2 and is logged as 50 %, and 1.0
        // gives 4 and 100 %. A jump from 0.1 to 0.8 logs 0 % and 75 % and skips the quarters
        // between, as a quarter is logged only when it exceeds the last one.
        const int quarter = static_cast<int>(Singleton<ZtSceneManager>::GetInstance()->get_progress() * 4.0f);
        if (quarter > shownQuarter) {
            shownQuarter = quarter;
            engine::Debug::Log("autoplay: loading screen at " + std::to_string(quarter * 25) + " %");
        }
    }
    // The scene counts as arrived by the event alone. Should the loading screen not have been
    // seen, the step still passes and the arrival line says so.
    return sceneReady;
}

void LogArrival() {
    auto* scenes = Singleton<ZtSceneManager>::GetInstance();
    std::string line = "autoplay: arrived in scene " + std::to_string(scenes->get_scene_id()) + " (" +
                       scenes->get_scene_name() + ") on level " + std::to_string(scenes->get_curLevelId()) +
                       (loadingSeen ? " behind the loading screen" : " without the loading screen");
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The camera's part of the line needs both the camera and the player. Without either, the
    // scene's part is logged on its own.
    if (const TPCamera* camera = TPCamera::get_instance(); camera && user) {
        const engine::Vector3 at = camera->transform()->position();
        const engine::Transform* target = camera->target.get();
        char distance[24];
        std::snprintf(distance, sizeof distance, "%.1f", camera->distance);
        line += "; the camera at " + Cell(at) + " behind the player at " + Cell(user->get_position()) + ", " +
                (!target ? std::string("following nothing")
                         : target == user->get_tran() ? "following the player's body" : "following " + target->gameObject()->name()) +
                " at distance " + distance;
    }
    engine::Debug::Log(line);
}
}  // namespace

std::optional<engine::Vector2> Autoplay::ButtonOnScreen(engine::GameObject* button) {
    // A button that is null or inactive anywhere up its hierarchy has no box here and gives
    // nullopt. The collider is needed because its centre, not the object's origin, is the point a
    // finger should hit.
    auto* box = button && button->activeInHierarchy() ? button->GetComponent<engine::BoxCollider>() : nullptr;
    UICamera* eventCamera = UICamera::eventHandler();
    engine::Camera* camera = eventCamera ? eventCamera->cachedCamera() : nullptr;
    if (!box || !camera) return std::nullopt;
    // box->center is in the button's local space, so it goes through the button's transform to the
    // world and then through the interface camera to the screen. Using the world camera instead
    // would give a point that has nothing to do with where the button is drawn.
    const engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->TransformPoint(box->center));
    // Points on the screen's edge still count as inside. A button scrolled or moved off the screen
    // gives nullopt, and a step that waits for it keeps waiting.
    if (at.x < 0 || at.y < 0 || at.x > engine::Screen::width() || at.y > engine::Screen::height()) return std::nullopt;
    return engine::Vector2(at.x, at.y);
}

void Autoplay::TouchAt(engine::Vector2 point, engine::TouchPhase phase) {
    // Hands the input one finger as the complete list of touches, so two calls in the same poll
    // would leave only the second phase. That is why the tap on the skill bar takes a step for
    // each phase.
    engine::Touch finger;
    finger.position = point;
    finger.deltaTime = engine::Time::deltaTime();
    finger.phase = phase;
    engine::Input::SetTouches({finger});
}

// Takes the steps over by move. They run in the order of the vector, and the position in it is the
// only progress kept besides the clock and the failure flag.
Autoplay::Autoplay(std::vector<Step> steps) : steps_(std::move(steps)) {}

float Autoplay::TotalTimeout() const {
    // A step's clock starts at its first poll, so the sum bounds the waiting time of the whole
    // run, apart from the gaps between polls. Steps with 20, 20 and 10 seconds give 50.
    float total = 0.0f;
    for (const auto& step : steps_) total += step.timeout;
    return total;
}

void Autoplay::Poll() {
    // Once a step has failed the run stays stopped, as the steps behind it need what the failed
    // one should have brought about. Further calls do nothing.
    if (failed_ || done()) return;
    const float now = engine::Time::time();
    // A negative stepStart_ means that the clock of the current step is not running yet. It starts
    // at the first poll of the step and not at the end of the previous one.
    if (stepStart_ < 0.0f) stepStart_ = now;
    Step& step = steps_[next_];
    // The condition is asked before the clock is read, so a step that becomes ready after its
    // limit, but before a poll has noticed the delay, still passes.
    if (!step.ready()) {
        // With a start at 12 s and a limit of 5 s, a poll at exactly 17 s keeps waiting and one at
        // 17.1 s fails the run.
        if (now - stepStart_ > step.timeout) {
            failed_ = true;
            engine::Debug::LogError("autoplay: step \"" + step.name + "\" did not come within " +
                                    std::to_string(static_cast<int>(step.timeout)) + " s");
        }
        return;
    }
    // Logged before the action runs, so the lines the action writes follow their step's name in
    // the log, and a crash inside it can be traced to the step.
    engine::Debug::Log("autoplay: " + step.name);
    // A step may come without an action and then serves as a mere wait.
    if (step.act) step.act();
    // The move to the next step comes last, and its condition is first asked in the next call. One
    // call therefore runs at most one action, which gives the client time to react in between.
    ++next_;
    stepStart_ = -1.0f;
    if (done()) engine::Debug::Log("autoplay: every step done");
}

std::vector<Autoplay::Step> Autoplay::DemoSteps() {
    // Each entry holds the name, the condition, the action and the limit in seconds. Poll runs the
    // action directly after the condition held, with nothing in between, which is why actions use
    // the pointers the condition tested without testing them again. Whoever loosens a condition
    // has to look at its action too.
    std::vector<Step> steps;
    steps.push_back({"read the notices the login panel opens and close them",
                     [] { return State() == 2 && NoticePanel() != nullptr; },
                     [] {
                         // The titles are joined with commas, and rows that are no NoticeTagItem
                         // or have no title label are left out. The close button is tested, since
                         // the condition does not cover it.
                         UInotice_panel* notices = NoticePanel();
                         std::string titles;
                         for (UIListItem* row : notices->tabList()->items())
                             if (auto* tab = dynamic_cast<NoticeTagItem*>(row); tab && tab->titleLabel)
                                 titles += (titles.empty() ? "" : ", ") + tab->titleLabel->text();
                         engine::Debug::Log("autoplay: notices " + titles + "; showing \"" +
                                            notices->contentLabel()->text() + "\"");
                         if (engine::Transform* close = notices->transform()->Find(UInotice_panel::ClosePath))
                             ZtUIEventListener::Get(close->gameObject())->Click();
                     },
                     20.0f});
    // Stands behind the notice step, so the notices that open over the login panel are closed
    // before the enter button is pressed.
    steps.push_back({"sign in through the login panel's enter button",
                     [] { return State() == 2 && LoginEnterButton() != nullptr; },
                     [] {
                         // The panel takes the platform's sign-in: the native side signs the saved
                         // demo account in and answers with its token.
                         ZtUIEventListener::Get(LoginEnterButton())->Click();
                     },
                     20.0f});
    // Either screen will do, because which one comes depends on whether the account has a role
    // already. Both end in state 6, so the following steps need not know which way was taken.
    steps.push_back({"create a role or join the first",
                     [] { return CreatePanel() != nullptr || SelectPanel() != nullptr; },
                     [] {
                         // Selection is tried first and returns. Past this branch the condition
                         // guarantees that the creation panel is the one that is open, so it is
                         // used without a null test.
                         if (UISelectPlayer* select = SelectPanel()) {
                             // The first role is selected as the panel opens.
                             ZtUIEventListener::Get(ObjectCommon::GetChild(select->gameObject(),
                                                                           UISelectPlayer::EnterPath))
                                 ->Click();
                             return;
                         }
                         // The panel shows its first occupation tab; the demo types its own name.
                         UIpcp_charcreate_panel* create = CreatePanel();
                         // The name is set on the input directly, with no key presses, and has to
                         // be in place before the enter button is clicked.
                         create->nameInput()->set_value(LoginConstants::DemoRoleName);
                         ObjectCommon::GetChildComponent<UIButton>(create->gameObject(),
                                                                   UIpcp_charcreate_panel::EnterPath)
                             ->OnClick();
                     },
                     10.0f});
    // The action is WatchSceneChange itself, so the listener for the ready event is in place as
    // soon as state 6 is seen and before the next step starts to wait for it.
    steps.push_back({"enter the world", [] { return State() == 6; }, WatchSceneChange, 15.0f});
    // The scene change the server orders on entering: the level loads behind
    // the loading screen, the camera snaps behind the player, then the scene's
    // characters stand in it; one walks on the server's move, another leaves.
    steps.push_back({"the scene change arrives behind the loading screen", SceneArrived, LogArrival, 30.0f});
    // The Add... functions append their steps to the same vector, so the place of a call here is
    // the place of its steps in the run. These five play right after the arrival, with the level
    // loaded and before the characters are looked at.
    AddWeatherSteps(steps);
    AddMapSteps(steps);
    AddBloomSteps(steps);
    AddShadowSteps(steps);
    AddStateSteps(steps);
    // The action reads the characters 0 to SceneCharacters - 1 without a null test, so the
    // condition has to name each of them. Raising that constant means extending the condition as
    // well.
    steps.push_back({"the scene's characters stand in it",
                     [] { return SceneCharacter(0) && SceneCharacter(1) && SceneCharacter(2); },
                     [] {
                         std::string line = "autoplay: the scene's characters in view:";
                         for (int i = 0; i < testing::LoginGameServer::SceneCharacters; ++i)
                             line += " " + std::to_string(SceneCharacter(i)->get_entityId()) + " at " +
                                     Cell(SceneCharacter(i)->get_position());
                         engine::Debug::Log(line);
                         // The baseline for the next step; it has to be taken while the character
                         // is known to be in view.
                         walkerStart = SceneCharacter(0)->get_position();
                     },
                     10.0f});
    // More than half a unit counts as walking, so a small correction of the position does not
    // pass: a shift of (0.3, 0.3) is about 0.42 and waits on, one of (0.4, 0.4) is about 0.57 and
    // passes.
    steps.push_back({"one of them walks on the server's move",
                     [] { return SceneCharacter(0) && (SceneCharacter(0)->get_position() - walkerStart).magnitude() > 0.5f; },
                     [] {
                         engine::Debug::Log("autoplay: character " + std::to_string(SceneCharacter(0)->get_entityId()) +
                                            " walks from " + Cell(walkerStart) + ", now at " +
                                            Cell(SceneCharacter(0)->get_position()));
                     },
                     10.0f});
    // The condition is true whenever character 1 is absent. It shows that he left only because an
    // earlier step has waited for him to be there, so the two must keep their order.
    steps.push_back({"another leaves the view", [] { return !SceneCharacter(1); },
                     [] {
                         std::string line = "autoplay: character " +
                                            std::to_string(testing::LoginGameServer::FirstCharacterId + 1) +
                                            " left the view; in view stay";
                         for (int i : {0, 2})
                             if (SceneCharacter(i)) line += " " + std::to_string(SceneCharacter(i)->get_entityId());
                         engine::Debug::Log(line);
                     },
                     10.0f});
    // The potion stands for the whole bag: once it can be found, the main pack exists and the
    // action may list its items.
    steps.push_back({"open the bag window once the bag has arrived",
                     [] { return DemoPotion() != nullptr; },
                     [] {
                         std::string order = "autoplay: the bag in its order:";
                         for (const PackItemPtr& item : MainPack()->GetPackItems())
                             order.append(" ")
                                 .append(std::to_string(item->get_Position()))
                                 .append(":")
                                 .append(item->ItemName())
                                 .append("x")
                                 .append(std::to_string(item->ItemNum()));
                         engine::Debug::Log(order);
                         // The money listener goes in before the potion is used two steps on, so
                         // the silver it brings is seen as an event and not only as a new total.
                         LogCurrencyEvents();
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackHandleManager::PackagePanelName, true);
                     },
                     5.0f});
    steps.push_back({"tap the potion's cell in the bag window",
                     [] { return PotionCell() != nullptr; },
                     [] {
                         CPackagePanel* panel = BagWindow();
                         UIListView* cells = panel->bagPage()->cellList();
                         std::string shown = "autoplay: the bag window shows " + std::to_string(cells->totalCount) +
                                             " cells, " + panel->bagPage()->countLabel()->text() + " used:";
                         // Cells without a template are empty ones and are left out of the line,
                         // while the count before it includes them. An entry such as "[2] 1001@5"
                         // means cell 2, template 1001, bag position 5.
                         for (int i = 0; i < cells->totalCount; ++i)
                             if (auto* row = cells->GetInstance<UIPackListItemBase>(i); row && row->slot()->TplID())
                                 shown += " [" + std::to_string(i) + "] " + std::to_string(row->slot()->TplID()) + "@" +
                                          std::to_string(row->slot()->ID());
                         engine::Debug::Log(shown);
                         // The click goes to the slot object inside the cell by way of UICamera,
                         // because the slot and not the row is what reacts to it.
                         UICamera::Notify(PotionCell()->slot()->gameObject(), "OnClick");
                     },
                     5.0f});
    // Passes when the tips opened by the tap before are started and offer a button of the use
    // type, so an item without such a button makes the step time out here.
    steps.push_back({"tap the use button of the potion's tips",
                     [] { return UseButton() != nullptr; },
                     [] {
                         std::string buttons = "autoplay: the potion's tips open with";
                         for (CItemTipsBtn* button : ItemTips()->Buttons()) buttons += " [" + button->caption()->text() + "]";
                         engine::Debug::Log(buttons);
                         UICamera::Notify(UseButton()->gameObject(), "OnClick");
                     },
                     5.0f});
    // The three effects of using the potion are awaited together, since they need not arrive in
    // the same poll: one potion less than at the start, its cooldown running, and the silver
    // raised by the potion's amount.
    steps.push_back({"the potion used, its cooldown running and the silver it brought",
                     [] {
                         const PackItemPtr potion = DemoPotion();
                         return potion && potion->ItemNum() == DemoBag::DemoPotionCount - 1 && potion->IsCD() &&
                                Singleton<CurrencyDataMgr>::GetInstance()->Silver() ==
                                    DemoBag::DemoSilver + DemoBag::DemoPotionSilver;
                     },
                     [] {
                         engine::Debug::Log("autoplay: " + std::to_string(DemoPotion()->ItemNum()) +
                                            " potions left, silver " +
                                            std::to_string(Singleton<CurrencyDataMgr>::GetInstance()->Silver()));
                     },
                     5.0f});
    // The count of dropped things has to be exactly 3. Fewer means that the drop is still
    // arriving; a count that goes past 3 between two polls would keep the step from passing.
    steps.push_back({"the potion's award notices queued and the monster's drop on the ground",
                     [] {
                         return !Singleton<AwardTipsUIMgr>::GetInstance()->betterDataList().empty() &&
                                Singleton<PropsMgr>::GetInstance()->get_EntityIdList().size() == 3;
                     },
                     [] {
                         std::string line = "autoplay: award notices queued:";
                         for (const AwardTipData& award : Singleton<AwardTipsUIMgr>::GetInstance()->betterDataList())
                             line.append(" ").append(std::to_string(award.id)).append(" x").append(std::to_string(award.count));
                         engine::Debug::Log(line);
                         line = "autoplay: the drop lies on";
                         for (int id : Singleton<PropsMgr>::GetInstance()->get_EntityIdList())
                             if (auto* drop = Singleton<EntityManager>::GetInstance()->GetEntity<DropItemEntity>(id)) {
                                 // The position logged is where the thing comes to rest, not where
                                 // it is now, along with the delay before it appears.
                                 const engine::Vector3& at = drop->get_dropTargetPos();
                                 char cell[64];
                                 std::snprintf(cell, sizeof cell, " (%.1f, %.1f) at %.1f s", at.x, at.z,
                                               drop->get_createDelay());
                                 line += cell;
                             }
                         engine::Debug::Log(line);
                     },
                     5.0f});
    // The sword is picked by template and position together, as the bag may hold other equipment
    // that must not be compared here.
    steps.push_back({"tap the sword's cell in the bag window",
                     [] { return BagCell(DemoBag::DemoSword, DemoBag::DemoSwordPosition) != nullptr; },
                     [] {
                         UICamera::Notify(BagCell(DemoBag::DemoSword, DemoBag::DemoSwordPosition)->slot()->gameObject(),
                                          "OnClick");
                     },
                     5.0f});
    steps.push_back({"the equipment message compares the sword with the worn one",
                     [] { return EquipMessage() != nullptr; },
                     [] {
                         CEquipMessagePanel* panel = EquipMessage();
                         // GetEquipMessageData returns the tapped piece and hands the worn one
                         // back through `compare`, which stays null when there is nothing to
                         // compare with. Both are therefore tested before their texts are logged.
                         std::unique_ptr<CEquipMessagePanelData> compare;
                         const auto shown = panel->GetEquipMessageData(compare);
                         std::string line = "autoplay: the equipment message shows";
                         if (shown) line += " " + shown->nameText + " power " + shown->powerText;
                         if (compare) line += " beside the worn " + compare->nameText + " power " + compare->powerText;
                         const CEquipMessage* view = panel->compareView();
                         line += view && view->gameObject()->activeSelf() ? ", comparison shown" : ", no comparison";
                         engine::Debug::Log(line);
                         // The message is closed again so that it does not lie over the windows
                         // that later steps open.
                         panel->OnClosePanel();
                     },
                     5.0f});
    // The worn equipment arrives by itself some time after entering the world, so the step waits
    // for slot 3 to hold a piece before it tries to strengthen that slot.
    steps.push_back({"strengthen slot 3 once the worn equipment has arrived",
                     [] { return EntityEquipManager::GetInstance()->IsEquip(3); },
                     [] {
                         auto* worn = EntityEquipManager::GetInstance();
                         std::string line = "autoplay: worn equipment:";
                         for (const auto& [slot, item] : worn->get_equipItemDic())
                             if (item && item->get_PBItem()) line += " " + std::to_string(slot) + ":" + item->ItemName();
                         line += "; suit " + std::to_string(testing::EquipPromoteServerScript::DemoSuitId) + " power " +
                                 std::to_string(worn->GetPowerBySuitID(testing::EquipPromoteServerScript::DemoSuitId));
                         engine::Debug::Log(line);
                         auto* hub = SingleBase<EquipPromoteController>::GetInstance();
                         engine::Debug::Log(std::string("autoplay: promotion red point ") +
                                            (hub->CheckShowPoint() ? "on" : "off"));
                         // The panel is opened on slot 3 first, because the button call that
                         // follows takes no slot and works on the one the controller has selected.
                         hub->OpenStrengthenPanel(3);
                         hub->OnStrengthenBtn();
                     },
                     10.0f});
    // Waits for exactly level 1 as the answer to the one request above. A slot that began at a
    // higher level would not pass, so the demo account has to start with slot 3 not strengthened.
    steps.push_back({"slot 3 strengthened to level 1",
                     [] {
                         const auto* strength =
                             SingleBase<EquipPromoteController>::GetInstance()->GetSlotStrengthenByEquipType(3);
                         return strength && strength->strength_level() == 1;
                     },
                     [] {
                         auto* hub = SingleBase<EquipPromoteController>::GetInstance();
                         int full = 0;
                         // The resonance level is the return value, and the number of full rolls
                         // comes back through the reference. The red point is asked again, so the
                         // log shows whether the strengthening changed it.
                         const int level = hub->GetCurStrengthenResonantLev(full);
                         engine::Debug::Log("autoplay: slot 3 at strengthen level 1, roll " +
                                            std::to_string(hub->GetSlotStrengthenByEquipType(3)->addtion_ratio(0)) +
                                            "; resonance level " + std::to_string(level) + ", full rolls " +
                                            std::to_string(full) + "; promotion red point " +
                                            (hub->CheckShowPoint() ? "on" : "off"));
                     },
                     5.0f});
    // The furnace: the cap first (opened on its position), then the sword from
    // its row; the sword beats the worn one, so the melt asks first.
    steps.push_back({"open the furnace window on the bag's cap",
                     [] { return State() == 6 && DemoBagItem(DemoCapPosition) && DemoBagItem(DemoMeltSwordPosition); },
                     [] {
                         // The cap's bag position is handed over as the panel's argument, and the
                         // next step finds the cap in the furnace's first place because of it.
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FurnaceMgr::PanelName, true, {},
                                                                          {runtime::Box(DemoCapPosition)});
                     },
                     5.0f});
    steps.push_back({"put the sword in from its row and melt both",
                     [] { return FurnaceWindow() && FurnaceMgr::GetInstance()->get_SelectedItemDict()[0]; },
                     [] {
                         UIFurnacePanel* window = FurnaceWindow();
                         // The row is found by bag position, and clicking it puts the sword into
                         // the furnace next to the cap. The log below is written after this, so it
                         // names both pieces with the cost and the gains of the two together.
                         for (UIEquipListItem* row : window->equipListView->GetInstanceList<UIEquipListItem>())
                             if (row->item && row->item->get_Position() == DemoMeltSwordPosition) row->OnItemClick();
                         FurnaceMgr* furnace = FurnaceMgr::GetInstance();
                         std::string line = "autoplay: the furnace holds";
                         for (const auto& piece : furnace->get_SelectedItemDict())
                             if (piece) line += " " + piece->ItemName();
                         line += "; cost " + std::to_string(furnace->GetCost()) + ", gains";
                         for (const auto& gain : furnace->get_GainItemList()) {
                             line += ' ';
                             line += std::to_string(gain->templateId);
                             line += 'x';
                             line += std::to_string(gain->count);
                             if (gain->bindFlag) line += " bound";
                         }
                         engine::Debug::Log(line);
                         ZtUIEventListener::Get(window->refineButton->gameObject())->Click();
                         // The click on the refine button opens a question when a chosen piece is
                         // better than the worn one. It is answered at once by triggering the
                         // dialog's right button; without that the melt would wait for a player.
                         if (furnace->HasBetter()) DialogBoxManager::GetInstance()->TriggerFun(DialogBoxManager::Right);
                     },
                     5.0f});
    // Looks at both sides of the answer: the two pieces have left the bag, and the furnace's
    // places are empty again. The empty bag positions mean something only because the opening step
    // saw them filled.
    steps.push_back({"the melt answered and both pieces gone from the bag",
                     [] {
                         return !DemoBagItem(DemoCapPosition) && !DemoBagItem(DemoMeltSwordPosition) &&
                                FurnaceMgr::GetInstance()->SelectedItemDictNullCount() == FurnaceMgr::SlotCount;
                     },
                     [] {
                         engine::Debug::Log("autoplay: the furnace melted the cap and the sword (5121 answered by 5122); " +
                                            std::to_string(FurnaceMgr::GetInstance()->SelectedItemDictNullCount()) +
                                            " slots empty, " +
                                            std::to_string(FurnaceMgr::GetInstance()->get_EquipItemList().size()) +
                                            " candidates left");
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FurnaceMgr::PanelName, false);
                     },
                     10.0f});
    // The partner has to be in view first, since the demo expects him to join. The listeners are
    // added before the request so that the first team event is not lost.
    steps.push_back({"create a team (3585) with the second player in view", [] { return State() == 6 && PartnerInView(); },
                     [] {
                         LogTeamEvents();
                         Singleton<TeamManager>::GetInstance()->OnClickCreateTeam();
                     },
                     10.0f});
    // The membership of the partner implies that the team exists, which lets the action read the
    // team's data and member list without testing them.
    steps.push_back({"the second player is in the team",
                     [] {
                         const TeamManager* team = Singleton<TeamManager>::GetInstance();
                         return team->CheckInTeamByRoleID(LoginConstants::DemoPartnerRoleId);
                     },
                     [] {
                         const TeamManager* team = Singleton<TeamManager>::GetInstance();
                         std::string members;
                         for (const auto& [roleId, member] : *team->GetTeamMemberInfo())
                             members += " " + member->player_data().name() + " (" + std::to_string(roleId) + ")";
                         engine::Debug::Log("autoplay: team " + std::to_string(team->get_teamInfo()->get_TeamBaseData()->team_id()) +
                                            ", captain " + std::to_string(team->GetCaptainId()) + ", members" + members);
                     },
                     10.0f});
    steps.push_back({"open the team window on the team's member cards", [] { return State() == 6; },
                     [] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::TeamPanelName, true); },
                     5.0f});
    steps.push_back({"the team window shows a card per member",
                     [] {
                         auto* window = dynamic_cast<CTeamPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(TeamManager::TeamPanelName));
                         if (!window || !window->isStarted() || !window->playerPart) return false;
                         const auto& cards = window->playerPart->Cards();
                         // Adds 1 for each card that exists and is not empty. Two filled cards are
                         // the captain and the partner; cards for free places are present too but
                         // marked empty, so counting the cards alone would pass too early.
                         int filled = 0;
                         if (cards)
                             for (const auto& card : *cards) filled += card && !card->empty;
                         return filled == 2;
                     },
                     [] {
                         auto* window = dynamic_cast<CTeamPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(TeamManager::TeamPanelName));
                         std::string cards;
                         for (const auto& card : *window->playerPart->Cards()) {
                             // A free place is logged as "empty slot" and not skipped, so the line
                             // shows the window's full row of cards. A null card is passed over.
                             if (!card) continue;
                             cards += cards.empty() ? "" : "; ";
                             if (card->empty) {
                                 cards += "empty slot";
                                 continue;
                             }
                             cards += card->nameLabel ? card->nameLabel->text() : std::string("?");
                             if (card->captainMark && card->captainMark->activeSelf()) cards += " (captain)";
                         }
                         engine::Debug::Log("autoplay: the team window shows " + cards);
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::TeamPanelName, false);
                     },
                     10.0f});
    steps.push_back({"tap the HUD guild button (guild information 5639, liveness 5713, the guild window)",
                     [] {
                         // A guild id above 0 means that the player belongs to a guild. The guild
                         // requests make sense only then, so the step waits for it in addition to
                         // the world's state.
                         const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         return State() == 6 && user && user->get_GuildID() > 0;
                     },
                     [] {
                         MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                             GuildController::EventGuildInfo, EventDelegate([](const ClientEvent& e) {
                                 engine::Debug::Log("autoplay: guild event " + std::to_string(e.eventId()));
                             }));
                         // The HUD's own operation table answers the tap.
                         engine::GameObject* hud = engine::GameObject::Create("AutoplayGuildHud");
                         // The object is made inactive before the panel component is added, is
                         // used for one call and is then destroyed. It lends its operation table
                         // to the tap without putting a second HUD on the screen.
                         hud->SetActive(false);
                         hud->AddComponent<UIHudPanel>()->RunButtonOperation("OnClickFactionBtn");
                         engine::Object::Destroy(hud);
                     },
                     5.0f});
    steps.push_back({"the guild record and its liveness arrived",
                     [] {
                         // The guild record and the liveness come as separate answers, so both
                         // have to be there before either is logged.
                         const GuildController* guilds = Singleton<GuildController>::GetInstance();
                         return guilds->GetGuild() && guilds->get_livenessInfo();
                     },
                     [] {
                         const GuildController* guilds = Singleton<GuildController>::GetInstance();
                         const Guild* guild = guilds->GetGuild();
                         engine::Debug::Log("autoplay: guild " + std::to_string(guild->get_guildId()) + " " +
                                            guild->get_guildName() + ", title " + std::to_string(guild->get_selfTitle()) +
                                            ", chairman " + guild->get_chairmanName() + ", " +
                                            std::to_string(guild->get_curMemNum()) + " members, " +
                                            std::to_string(guilds->GetCurrentLivenessByType(2)) + " online today");
                     },
                     10.0f});
    steps.push_back({"the guild window shows its information page",
                     [] {
                         auto* window = dynamic_cast<UIGuildPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(GuildController::GuildPanelName));
                         // The window can be open before its page has been filled, so the step
                         // waits for a guild name that is not empty. That makes the other labels
                         // worth reading as well.
                         GuildInfoPanel* info = window && window->isStarted() ? window->infoPage() : nullptr;
                         const UILabel* name =
                             info ? ObjectCommon::GetChildUILabel(info->gameObject(), GuildInfoPanel::NamePath) : nullptr;
                         return name && !name->text().empty();
                     },
                     [] {
                         auto* window = dynamic_cast<UIGuildPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(GuildController::GuildPanelName));
                         engine::GameObject* page = window->infoPage()->gameObject();
                         // Gives an empty text for a label that does not exist, so one absent
                         // field leaves a gap in the line and does not stop the run.
                         auto text = [page](const char* path) {
                             const UILabel* label = ObjectCommon::GetChildUILabel(page, path);
                             return label ? label->text() : std::string();
                         };
                         engine::Debug::Log("autoplay: the guild window's information page shows " +
                                            text(GuildInfoPanel::NamePath) + ", level " + text(GuildInfoPanel::LevelPath) +
                                            ", members " + text(GuildInfoPanel::CountPath) + ", chairman " +
                                            text(GuildInfoPanel::ChairmanPath));
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildController::GuildPanelName, false);
                     },
                     10.0f});
    steps.push_back({"ride the activated mount once the mount list has arrived",
                     [] {
                         // The demo's mount has to be known and unlocked, and some mount has to be
                         // activated, because the ride call takes no mount id and relies on the
                         // activated one.
                         const MountInfo* mount = Singleton<MountManager>::GetInstance()->GetMountInfo(
                             testing::CompanionServerScript::DemoMount);
                         return mount && !mount->isLock && Singleton<MountManager>::GetInstance()->HasActivateMount();
                     },
                     [] {
                         auto* mounts = Singleton<MountManager>::GetInstance();
                         engine::Debug::Log("autoplay: mount list of " + std::to_string(mounts->GetAllMountCount()) +
                                            ", " + std::to_string(mounts->get_curMountUnlockNum()) +
                                            " unlocked, mount " + std::to_string(mounts->get_activateMountId()) +
                                            " activated");
                         // The same call mounts and dismounts, depending on the present state. The
                         // next step must therefore wait until the ride is shown before it calls
                         // it again; two calls in a row could cancel each other.
                         MountManager::OnHandleRideLogic();
                     },
                     10.0f});
    steps.push_back({"dismount once the ride is shown",
                     [] { return MountManager::IsRiding(); },
                     [] {
                         const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         engine::Debug::Log("autoplay: riding mount " + std::to_string(user->get_Mount()->get_mountId()));
                         MountManager::OnHandleRideLogic();
                     },
                     10.0f});
    steps.push_back({"off the mount",
                     [] {
                         // Both the riding flag and the mount id have to be back at rest, so that
                         // the fight steps begin with a player who is fully off the mount.
                         const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         return user && !user->get_Mount()->get_riding() && user->get_Mount()->get_mountId() == 0;
                     },
                     [] { engine::Debug::Log("autoplay: dismounted"); }, 10.0f});
    // The pet arrives with a notice of its own, so its record may still be null when the mount
    // steps have ended. The fight request is sent once the record is there to be logged.
    steps.push_back({"send the pet to fight once the pet notice has filled it",
                     [] { return Singleton<UserPetMgr>::GetInstance()->get_userPet() != nullptr; },
                     [] {
                         const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
                         engine::Debug::Log("autoplay: pet " + pet->get_name() + " (entity " +
                                            std::to_string(pet->get_entityId()) + "), level " +
                                            std::to_string(pet->get_level()) + ", energy " +
                                            std::to_string(pet->get_curEnergy()));
                         Singleton<UserPetMgr>::GetInstance()->SendPetFightRequest();
                     },
                     10.0f});
    // Waits for the pet's own state to change, not for the request to be sent, so the step proves
    // that the fight request had its effect.
    steps.push_back({"the pet fights",
                     [] {
                         const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
                         return pet && pet->get_isFight();
                     },
                     [] { engine::Debug::Log("autoplay: the pet is out fighting"); }, 10.0f});
    steps.push_back({"tap slot 1 of the HUD's skill bar once the monster is in view",
                     [] {
                         // A tap needs a target, a skill bound to slot 1 and the slot on the
                         // screen. The last one makes it certain that the action can dereference
                         // SlotOnScreen(1).
                         const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         return user && DemoMonster() &&
                                Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlot(user->get_entityId(), 1) &&
                                SlotOnScreen(1);
                     },
                     [] {
                         // The baselines are taken before the finger goes down. Taken afterwards,
                         // they could already include the cast's numbers or cooldown, and the
                         // steps that wait for a change would wait in vain.
                         numbersBeforeCast = ShownNumbers().size();
                         castSentBefore = Singleton<EntityManager>::GetInstance()->get_userEntity()->get_SkillExt()->get_commonCdEndTime();
                         slotPoint = *SlotOnScreen(1);
                         char line[160];
                         std::snprintf(line, sizeof line,
                                       "autoplay: the skill bar shows skill %d in slot 1; a finger goes down on it at (%.0f, %.0f)",
                                       DemoFight::DemoSkill, slotPoint.x, slotPoint.y);
                         engine::Debug::Log(line);
                         Touch(engine::TouchPhase::Began);
                     },
                     10.0f});
    // A step of its own, with a condition that holds at once, so that the finger is lifted in a
    // later poll than it went down and the interface gets to see both phases of the tap.
    steps.push_back({"lift the finger off slot 1", [] { return true; }, [] { Touch(engine::TouchPhase::Ended); }, 1.0f});
    steps.push_back({"the tap on slot 1 casts the skill",
                     [] {
                         UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         // Compared for inequality with the value taken before the tap: any new
                         // end of the common cooldown means that a skill was cast.
                         return user && user->get_SkillExt()->get_commonCdEndTime() != castSentBefore;
                     },
                     [] {
                         // An empty list takes the finger off the screen. Otherwise the ended
                         // touch would still be the last thing the input was given.
                         engine::Input::SetTouches({});
                         engine::Debug::Log(std::string("autoplay: skill ") + std::to_string(DemoFight::DemoSkill) +
                                            " cast at monster " + std::to_string(DemoFight::DemoMonster) +
                                            " from slot 1 of the skill bar");
                     },
                     5.0f});
    steps.push_back({"the cast's effect set attaches the hand effect",
                     [] {
                         // An attached effect can be counted before its particles exist, so the
                         // step also wants at least one active particle of the type used for the
                         // player's own effects; the final 0 selects the active count.
                         return AttachedFxManager::GetInstance()->ActiveCount() > 0 &&
                                ParticleManager::GetInstance()->GetParticleCount(
                                    EntityManager::GetParticleTypeByEntity(
                                        Singleton<EntityManager>::GetInstance()->get_userEntity(), true),
                                    0) > 0;
                     },
                     [] {
                         engine::Debug::Log("autoplay: cast effect set " + std::to_string(DemoFight::DemoCastFxSet) +
                                            " started: " +
                                            std::to_string(AttachedFxManager::GetInstance()->ActiveCount()) +
                                            " attached effect(s) (" + DemoFight::DemoCastFxName + "); particles " +
                                            ParticleCounts());
                     },
                     10.0f});
    steps.push_back({"the projectile flies with the bolt's particles",
                     [] { return BoltInFlight() != nullptr; },
                     [] {
                         // The flight is fetched again within the same poll as the condition, so
                         // it is still the one that was just found. The limits in the line put the
                         // particle counts next to the ceilings set for other players.
                         const FlyData* bolt = BoltInFlight();
                         char line[256];
                         std::snprintf(line, sizeof line,
                                       "autoplay: projectile of fly set %d (%s) flying %.2f s to entity %d; particles ",
                                       DemoFight::DemoFlySet, DemoFight::DemoBoltFxName, bolt->get_flyTime(),
                                       bolt->get_targetEntityId());
                         engine::Debug::Log(line + ParticleCounts() + " (limits: " +
                                            std::to_string(ParticleManager::otherActiveCount()) + " of others, " +
                                            std::to_string(ParticleManager::skillActiveCount()) + " of others' casts)");
                     },
                     10.0f});
    steps.push_back({"the fight report's hits and buff land once the projectile arrives",
                     [] {
                         // Two hits are expected. With 4 numbers shown before the cast, the step
                         // waits for 6 and the action logs those from index 4 on. The buff has to
                         // be on the monster as well, so the next steps can watch it run out.
                         return ShownNumbers().size() >= numbersBeforeCast + 2 &&
                                !DemoMonster()->get_BufferState()->get_buffList().empty();
                     },
                     [] {
                         std::string line = "autoplay: hits";
                         for (std::size_t i = numbersBeforeCast; i < ShownNumbers().size(); ++i)
                             line.append(" ").append(std::to_string(ShownNumbers()[i].value));
                         CharacterEntity* monster = DemoMonster();
                         line += "; monster HP " + std::to_string(monster->get_Attributes()->get_currentHp()) + ", " +
                                 std::to_string(monster->get_BufferState()->get_buffList().size()) + " buff";
                         engine::Debug::Log(line);
                         // Taken when the hits were noticed, so the time logged at the buff's end
                         // is measured from here and may fall a little short of its full duration.
                         buffLandedAt = engine::Time::time();
                     },
                     10.0f});
    // This is the player's own buff as shown on the HUD, while the steps around it watch the
    // monster's. It must have appeared here before its disappearance can be waited for below.
    steps.push_back({"the HUD's buff icon row follows the buff the cast left on the player",
                     [] { return !ShownBuffIcons().empty(); },
                     [] {
                         std::string line = "autoplay: buff icon row shows";
                         for (const std::string& icon : ShownBuffIcons()) line += " " + icon;
                         engine::Debug::Log(line);
                     },
                     10.0f});
    // An empty list means expired only because the hit step saw the buff there. The buff has to
    // run out within 10 s of this step's first poll, so a longer one would need a higher limit.
    steps.push_back({"the report's buff expires on the monster",
                     [] { return DemoMonster() && DemoMonster()->get_BufferState()->get_buffList().empty(); },
                     [] {
                         char line[128];
                         std::snprintf(line, sizeof line, "autoplay: buff %d expired on monster %d, %.1f s after the hits",
                                       DemoFight::DemoBuff, DemoFight::DemoMonster, engine::Time::time() - buffLandedAt);
                         engine::Debug::Log(line);
                     },
                     10.0f});
    steps.push_back({"the buff icon row empties once the player's buff expires",
                     [] { return ShownBuffIcons().empty(); },
                     [] { engine::Debug::Log("autoplay: buff icon row empty after the player's buff expired"); },
                     10.0f});
    // These blocks play after both buffs have run out, so the fight steps above leave no effect on
    // the player or the monster that would disturb them.
    AddAutoFightSteps(steps);
    AddSkillPageSteps(steps);
    AddGrowthSteps(steps);
    AddPromoteSteps(steps);
    // The greeting comes from the server unasked. The world tab is opened here because the next
    // step types into the chat window and needs it open.
    steps.push_back({"answer the friend's greeting on the world channel",
                     [] { return State() == 6 && DemoChatRow(DemoGreeting) != nullptr; },
                     [] {
                         const auto& greeting = *DemoChatRow(DemoGreeting)->broadcast;
                         engine::Debug::Log("autoplay: world tab: " + greeting.speaker().speaker_data().name() + ": " +
                                            greeting.content().content());
                         Singleton<NewChatManager>::GetInstance()->OpenChatPanel(NewChatManager::TabWorld);
                     },
                     10.0f});
    steps.push_back(TypeIntoChatWindow(DemoChatLine));
    // The row is looked for among the broadcasts, so the step passes when the line has come back
    // from the server and not merely because it was sent.
    steps.push_back({"the server relays the line to the world tab", [] { return DemoChatRow() != nullptr; },
                     [] {
                         const auto& line = *DemoChatRow()->broadcast;
                         engine::Debug::Log("autoplay: world tab: " + line.speaker().speaker_data().name() + ": " +
                                            line.content().content());
                         // What the friend window asks for when it opens.
                         Singleton<FriendMgr>::GetInstance()->InitData();
                     },
                     10.0f});
    // The list was requested at the end of the step before, so a count above 0 is the sign of its
    // answer. An account without friends would time out here.
    steps.push_back({"the friend list arrives",
                     [] { return Singleton<FriendMgr>::GetInstance()->GetFriendsCount() > 0; },
                     [] {
                         auto* friends = Singleton<FriendMgr>::GetInstance();
                         std::string line = "autoplay: friend list:";
                         for (const pb::PBFriend& f : friends->GetFriendsListEx(true))
                             line += " " + f.role_info().name() + " (" + std::to_string(f.role_info().role_id()) +
                                     (f.is_online() ? ", online)" : ", offline)");
                         engine::Debug::Log(line);
                     },
                     10.0f});
    AddMessageSteps(steps);
    // The service's address reaches the client at run time, so the step waits until it is no
    // longer empty. Whether the request really went out is kept for the next step.
    steps.push_back({"redeem a gift code at the channel's code service",
                     [] { return State() == 6 && !Singleton<ExchangeCodeMgr>::GetInstance()->GetDefaultActivationCodeURL().empty(); },
                     [] {
                         giftCodeSent = Singleton<ExchangeCodeMgr>::GetInstance()->SendRequire(DemoGiftCode);
                         engine::Debug::Log(std::string("autoplay: gift code ") + DemoGiftCode +
                                            (giftCodeSent ? " sent to the code service" : " not sent"));
                     },
                     5.0f});
    steps.push_back({"the code service answered",
                     [] {
                         // The request is found again by the URL built from the same code, so
                         // building it twice has to give the same text. The step ends when that
                         // URL is no longer loading, whatever the answer said.
                         return giftCodeSent && !HttpAccessorManager::GetInstance()->IsLoading(
                                                    Singleton<ExchangeCodeMgr>::GetInstance()->CreateActivationRequestURL(DemoGiftCode));
                     },
                     [] { engine::Debug::Log("autoplay: the gift-code service answered the code"); },
                     10.0f});
    steps.push_back({"tap the HUD's store button", [] { return State() == 6; },
                     [] {
                         // The HUD's own operation table answers the tap.
                         engine::GameObject* hud = engine::GameObject::Create("AutoplayHud");
                         // Same pattern as for the guild button: an inactive, short-lived object
                         // whose panel runs one button operation and leaves nothing behind.
                         hud->SetActive(false);
                         hud->AddComponent<UIHudPanel>()->RunButtonOperation("OnClickStoreBtn");
                         engine::Object::Destroy(hud);
                     },
                     5.0f});
    // The first row exists once the shop has answered and the list is filled, so the selected shop
    // and its goods can be logged without a test. The buy button opens a dialog and does not buy
    // yet.
    steps.push_back({"buy one goods: open the buy dialog from the first goods row",
                     [] { return ShopRow(0) != nullptr; },
                     [] {
                         const ShopInfo* shop = Singleton<ShopDataManager>::GetInstance()->GetSelectShopInfo();
                         engine::Debug::Log("autoplay: shop " + std::to_string(shop->ShopId()) + " shows " +
                                            std::to_string(shop->PBShopInfo->goods_size()) + " goods");
                         Tap(ObjectCommon::GetChild(ShopRow(0)->gameObject(), UIShopGoodItem::BuyPath));
                     },
                     10.0f});
    steps.push_back({"buy one goods: the dialog's buy button",
                     [] {
                         // A dialog from an earlier use would still be known to the manager, so it
                         // has to be active on the screen besides having started.
                         UIPanelBase* dialog = SingleBase<ZtUIManager>::GetInstance()->GetPanel(ShopDataManager::GoodsPanelName);
                         return dialog && dialog->isStarted() && dialog->gameObject()->activeInHierarchy();
                     },
                     [] {
                         UIPanelBase* dialog = SingleBase<ZtUIManager>::GetInstance()->GetPanel(ShopDataManager::GoodsPanelName);
                         Tap(ObjectCommon::GetChild(dialog->gameObject(), UIshop_goods_panel::BuyPath));
                     },
                     10.0f});
    // Waits for the purchases left to go from 5 to 4, as the server's answer is what lowers the
    // number. The price is read from a row fetched anew, which shows that the row is bound again.
    steps.push_back({"the purchase answered and the row rebound",
                     [] { return DemoGoodsLeft() == DemoGoodsLimit - 1; },
                     [] {
                         engine::Debug::Log("autoplay: goods " + std::to_string(testing::ShopServerScript::DemoGoods) +
                                            " bought, " + std::to_string(DemoGoodsLeft()) + " left; its row rebound, price " +
                                            ObjectCommon::GetChildUILabel(ShopRow(0)->gameObject(), UIShopGoodItem::PricePath)->text());
                     },
                     10.0f});
    // The condition holds as soon as the game's clock has moved, so this step in effect runs at
    // the next poll. The shop window is still open from the purchase, and the tab at index 1 is
    // the charge page.
    steps.push_back({"open the charge page from the bottom tab",
                     [] { return engine::Time::unscaledTime() > 0.0f; },
                     [] {
                         UIPanelBase* window = SingleBase<ZtUIManager>::GetInstance()->GetPanel(ShopDataManager::ShopPanelName);
                         ObjectCommon::GetChildComponent<UITabGroup>(window->gameObject(), UInpc_shop_panel::BottomGridPath)
                             ->SetActiveTab(1);
                     },
                     5.0f});
    // A filled row means that the charge list has come, so its size can be logged. The catalogue
    // and the receipt are put in place before the tap, because the purchase asks the store for
    // them once it starts.
    steps.push_back({"buy one charge item from the charge page",
                     [] { return ChargeRow(0) != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: charge list of " +
                                            std::to_string(ChargeManager::GetInstance()->ChargeList->size()) +
                                            " products received");
                         // The store offers the item and holds the app's receipt.
                         iOS::StoreKitTestControl::SetCatalogue({{DemoChargeProduct, DemoChargePrice}});
                         iOS::StoreKitTestControl::WriteReceipt("demo app receipt");
                         Tap(ObjectCommon::GetChild(ChargeRow(0)->gameObject(), GoodsItem::BuyPath));
                     },
                     10.0f});
    // The store waits for an approval as long as a payment is pending. The step stands in for the
    // player's consent on the sheet, without which the purchase would not go on.
    steps.push_back({"approve the payment on the store's sheet",
                     [] { return !iOS::StoreKitTestControl::pendingPayments().empty(); },
                     [] { iOS::StoreKitTestControl::Approve(); },
                     10.0f});
    // Verification takes several exchanges after the approval. The condition covers the end of
    // them, so the order is known to exist when its payment id is logged.
    steps.push_back({"the purchase verified and answered",
                     [] { return DemoPurchaseVerified(); },
                     [] {
                         engine::Debug::Log("autoplay: the purchase of " + std::string(DemoChargeProduct) +
                                            " was verified as payment " +
                                            RvPayment::defaultRvPayment().iAPOrder()->PaymentId);
                     },
                     10.0f});
    // Walking is played before the trader's steps, which depend on it to reach him.
    AddWalkSteps(steps);
    steps.push_back({"walk to the trader once he is in view",
                     [] { return State() == 6 && DemoEntity(DemoNpcs::DemoTraderEntity) != nullptr; },
                     [] {
                         // The talk events are listened to before the walk begins, as the talk
                         // button may be announced on the way or on arrival. The shop window is
                         // closed first, since it is still open from the purchases.
                         LogNpcEvents();
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::ShopPanelName, false);
                         WalkToTalk(DemoNpcs::DemoTrader);
                     },
                     10.0f});
    steps.push_back(WalkEnded("the walk to the trader ends beside him"));
    // The manager picks the trader by itself when the player is near enough, so this also confirms
    // that the walk ended close to him.
    steps.push_back({"tap the talk button",
                     [] { return SingleBase<NPCManager>::GetInstance()->AutoSelectEntityId == DemoNpcs::DemoTraderEntity; },
                     [] {
                         // The HUD's talk button, as the HUD would show it for event 117.
                         engine::GameObject* hud = engine::GameObject::Create("AutoplayTalk");
                         // The button gets the name the panel searches for and is hung under the
                         // panel's object first, so it is there when InitComponents runs. ShowTalk
                         // then ties it to the trader, and only after that is it tapped.
                         engine::GameObject* button = engine::GameObject::Create(UIInteractionPanel::TalkButtonPath);
                         button->transform()->SetParent(hud->transform(), false);
                         auto* talk = hud->AddComponent<UIInteractionPanel>();
                         talk->InitComponents();
                         talk->ShowTalk(Singleton<EntityManager>::GetInstance()->GetEntity<NPCEntity>(DemoNpcs::DemoTraderEntity));
                         Tap(button);
                         engine::Object::Destroy(hud);
                     },
                     10.0f});
    // The panel was opened by the talk button's tap. Its condition includes the shop function, so
    // the at() below finds its key.
    steps.push_back({"tap the trader's shop function",
                     [] { return NpcPanel() != nullptr; },
                     [] {
                         CNPCFuncPanel* panel = NpcPanel();
                         std::string buttons = "autoplay: the trader's panel (" + panel->nameLabel->text() + ") shows";
                         for (const auto& [id, item] : panel->funcButtons) buttons += " [" + item->label->text() + "]";
                         engine::Debug::Log(buttons);
                         Tap(panel->funcButtons.at(DemoNpcs::DemoTraderShopFunction)->gameObject());
                     },
                     10.0f});
    steps.push_back({"the function's shop request answered by the server",
                     [] {
                         // Two things are awaited: the trader's shop, another one than the demo
                         // bought from before, has been filled by the server, and the NPC panel
                         // has closed after its function was chosen.
                         ShopInfo* shop = Singleton<ShopDataManager>::GetInstance()->GetShopInfo(testing::ShopServerScript::DemoSecondShop);
                         return shop && shop->PBShopInfo && !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(CNPCFuncPanel::PanelName);
                     },
                     [] {
                         ShopInfo* shop = Singleton<ShopDataManager>::GetInstance()->GetShopInfo(testing::ShopServerScript::DemoSecondShop);
                         engine::Debug::Log("autoplay: the trader's function opened shop " + std::to_string(shop->ShopId()) +
                                            ", which the server answered with " +
                                            std::to_string(shop->PBShopInfo->goods_size()) + " goods; the NPC panel closed");
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::ShopPanelName, false);
                         // The player is put next to the herbs, whose gather bar the next step
                         // waits for. The shop window is closed just before, so it does not cover
                         // the bar.
                         StandBeside(DemoEntity(DemoNpcs::DemoHerbsEntity));
                         MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                             GatherManager::GatherEndEvent, EventDelegate([](const ClientEvent& e) {
                                 // An end event counts only when its first argument is false; an
                                 // end with true leaves the flag as it is, and the last gather
                                 // step goes on waiting.
                                 if (!e.GetParameter<bool>(0)) gatherCompleted = true;
                             }));
                     },
                     10.0f});
    steps.push_back({"tap the gather bar's button at the herb patch",
                     [] {
                         // The progress bar is a shared panel that may have been built before, so
                         // being active is tested along with having started. It appears because
                         // the player now stands at the herbs.
                         UIPanelBase* bar = SingleBase<ZtUIManager>::GetInstance()->GetPanel(CommonProgressManager::PanelName);
                         return bar && bar->isStarted() && bar->gameObject()->activeInHierarchy();
                     },
                     [] {
                         UIPanelBase* bar = SingleBase<ZtUIManager>::GetInstance()->GetPanel(CommonProgressManager::PanelName);
                         Tap(ObjectCommon::GetChild(bar->gameObject(), "Button"));
                     },
                     10.0f});
    // Waits for the flag and not for the bar to vanish, since the bar would also vanish after an
    // interrupted gathering.
    steps.push_back({"a gather completed", [] { return gatherCompleted; },
                     [] { engine::Debug::Log("autoplay: gathered at the herb patch"); }, 10.0f});
    // The offline arena: the window opened in the world, one challenge, the
    // fight summary with the kill prompt, and the result window counting
    // down to the leave request.
    steps.push_back({"open the offline arena window",
                     [] { return engine::Time::unscaledTime() > 0.0f; },
                     [] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(OfflineArenaManager::MainPanelName, true); },
                     5.0f});
    // A row in the window means that the list of opponents has arrived, so its size and the
    // player's own place can be read. The challenge starts from the first row's own button.
    steps.push_back({"challenge the first opponent",
                     [] { return ArenaRow(0) != nullptr; },
                     [] {
                         const OfflineArenaManager* arena = Singleton<OfflineArenaManager>::GetInstance();
                         engine::Debug::Log("autoplay: arena list of " + std::to_string(arena->challengeRoleList()->size()) +
                                            " opponents received, own place " + std::to_string(arena->selfRoleInfo()->rank()) +
                                            "; challenging " +
                                            OfflineArenaManager::GetChallengeRoleName(ArenaRow(0)->arenaNode.get()));
                         Tap(ObjectCommon::GetChild(ArenaRow(0)->gameObject(), UIArenaRoleItem::ChallengeButtonPath));
                     },
                     10.0f});
    steps.push_back({"the fight summary shows the kill prompt",
                     [] {
                         auto* prompt = static_cast<UICommonKillPromptPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(UICommonKillPromptPanel::PanelName));
                         // The panel may exist before a fight has ended; a result other than 0
                         // tells that the summary has been filled in. The cast is unchecked and
                         // relies on the panel's name belonging to this class.
                         return prompt && prompt->isStarted() && prompt->result != 0;
                     },
                     [] {
                         auto* prompt = static_cast<UICommonKillPromptPanel*>(
                             SingleBase<ZtUIManager>::GetInstance()->GetPanel(UICommonKillPromptPanel::PanelName));
                         engine::Debug::Log("autoplay: fight summary: kill prompt of kind " + std::to_string(prompt->result) +
                                            " against " + (prompt->roleNameLabel ? prompt->roleNameLabel->text() : std::string()));
                     },
                     10.0f});
    // The window counts as shown once its result picture has a name, so the countdown logged here
    // begins with the result visible to the player.
    steps.push_back({"the result window counts down",
                     [] { return ArenaResultShown(); },
                     [] {
                         auto* result = SingleBase<ZtUIManager>::GetInstance()->GetPanel(OfflineArenaManager::FinalPanelName);
                         UISprite* picture = ObjectCommon::GetChildUISprite(result->gameObject(), UIofflinearena_final_panel::ResultSpritePath);
                         engine::Debug::Log("autoplay: result window shown (" + (picture ? picture->spriteName() : std::string()) +
                                            "), counting 15 s down to leaving");
                     },
                     10.0f});
    // The same test turned round: the window is gone when its 15 s have run out. The limit of 25 s
    // leaves 10 s to spare, so it has to grow along with the countdown if that is made longer.
    steps.push_back({"the countdown ends in the leave request",
                     [] { return !ArenaResultShown(); },
                     [] { engine::Debug::Log("autoplay: the result window counted down and sent the leave request (544)"); },
                     25.0f});
    // These blocks follow the arena, when its result window is closed and the player is free
    // again. They play in the order of the calls, so moving one changes the state the others start
    // from.
    AddTaskSteps(steps);
    AddLevelUpSteps(steps);
    AddRebirthSteps(steps);
    AddStarSignSteps(steps);
    AddWorldLevelSteps(steps);
    AddAttributeSteps(steps);
    AddRoleSteps(steps);
    // Last: the portal leaves the first scene, where the steps above play.
    AddPortalSteps(steps);
    // The finished list is returned by value and can be handed straight to the Autoplay
    // constructor. Its limits added up give the longest time the demo may wait.
    return steps;
}

}  // namespace zt::app
