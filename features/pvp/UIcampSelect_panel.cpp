/*
 * Runs the window in which the player joins or changes camp, and the short panel that celebrates
 * the result. Initialization finds the widgets and wires the buttons; Init then runs at each show
 * and picks the join or the change layout from the own entity's CampID before ShowCommon fills
 * both sides. A click on a side goes through Pick, which stores chosenCamp; a confirm reads it,
 * sends the request through CampMgr and closes the window, while a cancel sets it back to 0. The
 * cooldown text is driven by one timer handle, cancelled on close and on removal. The celebration
 * panel closes itself from the callback of its fade.
 */
#include "features/pvp/UIcampSelect_panel.h"

#include <string>
#include <type_traits>

#include "config/PBCampConfig.h"
#include "core/TimeManager.h"
#include "features/items/ConsumeManager.h"
#include "features/pvp/CampMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/MathRound.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIcampSelect_panel, UIPanelBase) {}
ZT_SCRIPT(UIcampJoined_panel, UIPanelBase) {}

namespace {

CampMgr* Camps() { return CampMgr::GetInstance(); }

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(0, key); }

void Show(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}
// Lets nodes and components be shown alike: a GameObject ref goes to the overload above, a
// component ref switches the object it sits on. An empty ref is skipped, so a widget absent from
// the layout does not stop the rest of the window.
template <class T>
void Show(const engine::Ref<T>& widget, bool shown) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        Show(widget.get(), shown);
    else if (T* w = widget.get())
        w->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

// Both sides have the same inner layout, so one part name serves twice: "Content/SideA" and
// "Texture" give "Content/SideA/Texture".
std::string JoinPath(const char* side, const char* part) {
    std::string path = side;
    path += '/';
    path += part;
    return path;
}

template <class T>
engine::Ref<T> Find(engine::GameObject* root, const std::string& path) {
    return engine::Ref<T>(ObjectCommon::GetChildComponent<T>(root, path));
}

engine::Ref<engine::GameObject> Node(engine::GameObject* root, const std::string& path) {
    return engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, path));
}

// Assigns onClick instead of adding to it, so a button has one handler even if it is wired again.
// The lambda holds the owner as a raw pointer, so the owner has to live as long as the button can
// be clicked.
template <class Owner>
void Wire(const engine::Ref<UIButton>& button, Owner* owner, void (Owner::*handler)()) {
    if (UIButton* b = button.get())
        ZtUIEventListener::Get(b->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([owner, handler](engine::GameObject*) { (owner->*handler)(); });
}

}  // namespace

UserEntity* UIcampSelect_panel::User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

void UIcampSelect_panel::Initialization() {
    engine::GameObject* root = gameObject();
    moveTween = Find<TweenPosition>(root, ContentPath);
    textureA = Find<UITextureController>(root, JoinPath(SideAPath, TexturePath));
    textureB = Find<UITextureController>(root, JoinPath(SideBPath, TexturePath));
    nameLabelA = Find<UILabel>(root, JoinPath(SideAPath, NamePath));
    nameLabelB = Find<UILabel>(root, JoinPath(SideBPath, NamePath));
    joinTitleNode = Node(root, JoinTitlePath);
    changeTitleNode = Node(root, ChangeTitlePath);
    chosenNodeA = Node(root, JoinPath(SideAPath, ChosenPath));
    chosenNodeB = Node(root, JoinPath(SideBPath, ChosenPath));
    idleNodeA = Node(root, JoinPath(SideAPath, IdlePath));
    idleNodeB = Node(root, JoinPath(SideBPath, IdlePath));
    selectBtnA = Find<UIButton>(root, JoinPath(SideAPath, SelectPath));
    selectBtnB = Find<UIButton>(root, JoinPath(SideBPath, SelectPath));
    confirmBtnA = Find<UIButton>(root, JoinPath(SideAPath, ConfirmPath));
    confirmBtnB = Find<UIButton>(root, JoinPath(SideBPath, ConfirmPath));
    cancelBtnA = Find<UIButton>(root, JoinPath(SideAPath, CancelPath));
    cancelBtnB = Find<UIButton>(root, JoinPath(SideBPath, CancelPath));
    ownMarkA = Node(root, JoinPath(SideAPath, OwnMarkPath));
    ownMarkB = Node(root, JoinPath(SideBPath, OwnMarkPath));
    costLabelA = Find<UILabel>(root, JoinPath(SideAPath, CostPath));
    costLabelB = Find<UILabel>(root, JoinPath(SideBPath, CostPath));
    tipLabelA = Find<UILabel>(root, JoinPath(SideAPath, TipPath));
    tipLabelB = Find<UILabel>(root, JoinPath(SideBPath, TipPath));
    guildTipLabel = Find<UILabel>(root, GuildTipPath);
    closeBtn = Find<UIButton>(root, ClosePath);
    // Emptied first, so that a second run does not append the same nodes again.
    spareNodes.clear();
    for (const char* path : SparePaths) spareNodes.push_back(Node(root, path));

    // Only the nodes that depend on the player's state are hidden here; Init shows the right ones
    // at each opening.
    for (const auto* node : {&joinTitleNode, &changeTitleNode, &chosenNodeA, &chosenNodeB, &idleNodeA, &idleNodeB,
                             &ownMarkA, &ownMarkB})
        Show(*node, false);
    for (const auto& spare : spareNodes) Show(spare, false);
    Wire(selectBtnA, this, &UIcampSelect_panel::ClickSelectA);
    Wire(selectBtnB, this, &UIcampSelect_panel::ClickSelectB);
    // Both confirm buttons share one handler, because the side is already known from chosenCamp.
    Wire(confirmBtnA, this, &UIcampSelect_panel::ClickComfirmJoin);
    Wire(confirmBtnB, this, &UIcampSelect_panel::ClickComfirmJoin);
    Wire(cancelBtnA, this, &UIcampSelect_panel::ClickCancelJoinA);
    Wire(cancelBtnB, this, &UIcampSelect_panel::ClickCancelJoinB);
    Wire(closeBtn, this, &UIcampSelect_panel::ClickClose);
}

void UIcampSelect_panel::OnClose() {
    // The timer calls back into this panel and has no end of its own, so it must be stopped here
    // or it would go on writing to a closed window.
    args.clear();
    timer.Cancel();
}

void UIcampSelect_panel::Init() {
    const UserEntity* own = User();
    // Without the own entity the layout cannot be chosen, so the panel is left as it was.
    if (!own) return;
    if (own->get_CampID() != 0)
        ShowChangeCamp();
    else
        ShowSelectCamp();
    // Comes last for both layouts: it clears the chosen marks and moves the content back to the
    // middle, undoing the slide of an earlier opening.
    ShowCommon();
}

// The layout for a player without a camp: both sides can be selected and the close button is
// hidden. Costs and tips belong to a change only, so they are cleared here.
void UIcampSelect_panel::ShowSelectCamp() {
    Show(closeBtn, false);
    Show(joinTitleNode, true);
    Show(changeTitleNode, false);
    Show(selectBtnA, true);
    Show(selectBtnB, true);
    for (const auto* hidden : {&cancelBtnA, &cancelBtnB}) Show(*hidden, false);
    Show(ownMarkA, false);
    Show(ownMarkB, false);
    Show(costLabelA, false);
    Show(costLabelB, false);
    SetText(tipLabelA, "");
    SetText(tipLabelB, "");
}

// Takes both sides back to a bare state. ShowChangeCamp then switches on only what applies, so
// nothing from an earlier opening is left on the side buttons, marks, costs or tips.
void UIcampSelect_panel::Reset() {
    for (const auto* hidden : {&selectBtnA, &selectBtnB, &cancelBtnA, &cancelBtnB}) Show(*hidden, false);
    Show(ownMarkA, false);
    Show(ownMarkB, false);
    Show(costLabelA, false);
    Show(costLabelB, false);
    SetText(tipLabelA, "");
    SetText(tipLabelB, "");
}

void UIcampSelect_panel::ShowChangeCamp() {
    Reset();
    Show(closeBtn, true);
    Show(joinTitleNode, false);
    Show(changeTitleNode, true);
    const ConfRuntime::PBCampConfig* conf = CampMgr::confCamp();
    UserEntity* own = User();
    // Leaving here, after Reset, keeps both select buttons hidden: no change can be started
    // without its rules, but the close button still works.
    if (!conf || !conf->change_camp() || !own) return;
    const Confchange_camp& rules = *conf->change_camp();
    const bool inCampOne = own->get_CampID() == 1;
    // Tips and cost go on the side the player would move to. For a member of camp 1 that is side
    // B; a CampID other than 1 is treated as camp 2.
    const engine::Ref<UILabel>& targetTip = inCampOne ? tipLabelB : tipLabelA;
    const int level = own->get_Attributes()->get_level();
    const int cooldown = Camps()->ChangeCD;
    // Only one hint is given, in this order: level too low, then cooldown running, and the guild
    // warning only when neither blocks the change. With a limit of 50 and a level of 45, the tip
    // names 50 and no countdown is started, even if a cooldown is running.
    if (level < rules.change_level_limit()) {
        Show(targetTip, true);
        SetText(targetTip, runtime::Format(Text(LevelLimitKey), rules.change_level_limit()));
    } else if (cooldown <= 0) {
        const bool inGuild = own->get_GuildID() != 0;
        Show(guildTipLabel, inGuild);
        if (inGuild) SetText(guildTipLabel, Text(GuildWarningKey));
    } else {
        SetTime();
    }
    // The own side gets the mark and the other side the select button. The button is shown even
    // while level or cooldown forbids a change; Pick is what refuses the click.
    if (inCampOne) {
        Show(selectBtnA, false);
        Show(cancelBtnA, false);
        Show(ownMarkA, true);
        Show(selectBtnB, true);
    } else {
        Show(selectBtnB, false);
        Show(cancelBtnB, false);
        Show(ownMarkB, true);
        Show(selectBtnA, true);
    }
    // Several cost entries cannot be shown in one number: none is shown then.
    const auto costs = ConsumeManager::GetConsumeInfoList(rules.change_consume());
    // The price appears only when the change is possible right now, so it never stands beside a
    // level or cooldown tip.
    if (costs && costs->size() == 1 && cooldown <= 0 && level >= rules.change_level_limit()) {
        const engine::Ref<UILabel>& cost = inCampOne ? costLabelB : costLabelA;
        Show(cost, true);
        SetText(cost, std::to_string(costs->front().count));
    }
}

void UIcampSelect_panel::ShowCommon() {
    const ConfRuntime::PBCampConfig* conf = CampMgr::confCamp();
    // Entries 0 and 1 are read below, so a list with fewer than two leaves the window untouched.
    if (!conf || !conf->camplist() || conf->camplist()->campitem().size() < 2) return;
    const ConfcampItem& first = conf->camplist()->campitem()[0];
    const ConfcampItem& second = conf->camplist()->campitem()[1];
    if (UITextureController* t = textureA.get()) t->SetTextureRes(TextureFolder, first.texture());
    if (UITextureController* t = textureB.get()) t->SetTextureRes(TextureFolder, second.texture());
    SetText(nameLabelA, first.name());
    SetText(nameLabelB, second.name());
    Show(chosenNodeA, false);
    Show(chosenNodeB, false);
    Show(idleNodeA, true);
    Show(idleNodeB, true);
    // The tween moves this same transform, so zero here is the resting place that ExcuteTweenMove
    // starts from.
    if (TweenPosition* tween = moveTween.get()) tween->transform()->SetLocalPosition(engine::Vector3::zero());
}

void UIcampSelect_panel::ClickSelectA() { Pick(1); }
void UIcampSelect_panel::ClickSelectB() { Pick(2); }

void UIcampSelect_panel::Pick(std::int32_t camp) {
    const UserEntity* own = User();
    const bool changing = own && own->get_CampID() != 0;
    // A running cooldown blocks every pick, while IsCanChangeCamp is asked only of a player who
    // already has a camp. The check comes before chosenCamp is set, so a refused click leaves an
    // earlier pick in force.
    if ((changing && !CampMgr::IsCanChangeCamp()) || Camps()->ChangeCD > 0) return;
    chosenCamp = camp;
    const bool a = camp == 1;
    // The picked side swaps idle for chosen and select for cancel; CancelPick swaps them back.
    // Only this side is touched.
    Show(a ? chosenNodeA : chosenNodeB, true);
    Show(a ? idleNodeA : idleNodeB, false);
    Show(a ? selectBtnA : selectBtnB, false);
    Show(a ? cancelBtnA : cancelBtnB, true);
    Show(a ? ownMarkA : ownMarkB, false);
    ExcuteTweenMove(a ? moveXA : moveXB);
}

// Slides the content from the middle to x, which is 300 for side A and -300 for side B by default.
// The range is set before ResetToBeginning, so the rewind and the play both use the new values,
// and a later pick starts from the middle again.
void UIcampSelect_panel::ExcuteTweenMove(float x) {
    TweenPosition* tween = moveTween.get();
    if (!tween) return;
    tween->from = engine::Vector3::zero();
    tween->to = engine::Vector3(x, 0.0f, 0.0f);
    tween->duration = MoveSeconds;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UIcampSelect_panel::ClickCancelJoinA() { CancelPick(1); }
void UIcampSelect_panel::ClickCancelJoinB() { CancelPick(2); }

// The pick is forgotten too: a confirm after a cancel must not send (and pay
// for) the camp just cancelled.
void UIcampSelect_panel::CancelPick(std::int32_t camp) {
    const bool a = camp == 1;
    Show(a ? chosenNodeA : chosenNodeB, false);
    Show(a ? idleNodeA : idleNodeB, true);
    Show(a ? selectBtnA : selectBtnB, true);
    Show(a ? cancelBtnA : cancelBtnB, false);
    chosenCamp = 0;
    ExcuteTweenReturn();
}

// Sets no range of its own: PlayReverse runs the slide last set up by ExcuteTweenMove from its end
// back to zero.
void UIcampSelect_panel::ExcuteTweenReturn() {
    ShowCommon();
    if (TweenPosition* tween = moveTween.get()) tween->PlayReverse();
}

void UIcampSelect_panel::ClickComfirmJoin() {
    if (CampMgr::hasCamp())
        ClickChangeCamp();
    else
        ClickSelcetCamp();
}

void UIcampSelect_panel::ClickSelcetCamp() {
    // A confirm without a pick shows a message and keeps the window open, so the player can still
    // choose.
    if (chosenCamp == 0) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoPickCode);
        return;
    }
    // The window closes as soon as the request is handed over; no answer is awaited here.
    CampMgr::SendJoinCamp(chosenCamp);
    ClickClose();
}

// Without a pick (0) nothing is sent either, as for the player's own camp.
void UIcampSelect_panel::ClickChangeCamp() {
    const UserEntity* own = User();
    if (!own || chosenCamp == own->get_CampID() || chosenCamp == 0) return;
    CampMgr::SendChangeCamp(chosenCamp);
    ClickClose();
}

void UIcampSelect_panel::ClickClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIcampSelect_panel::SetTime() {
    // There is one handle for the countdown, so an earlier run is stopped before the handle is
    // used again. Otherwise two timers could write to the same label.
    timer.Cancel();
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIcampSelect_panel::UpdateTime)), 0.0f, 0.0f, {},
                 &timer);
}

// Keeps counting below zero until the window closes; the time text decides
// what a passed time shows.
void UIcampSelect_panel::UpdateTime(float elapsed) {
    // Counts from the stored cooldown and the timer's elapsed time, not by stepping a counter: a
    // ChangeCD of 90 with 2.4 elapsed gives 90 - 2 = 88. The signed type is needed because the
    // result may pass below zero.
    const auto left = static_cast<std::int64_t>(Camps()->ChangeCD - runtime::Math::Round(static_cast<double>(elapsed)));
    const UserEntity* own = User();
    // The side is worked out again on each tick with the rule of ShowChangeCamp, since the entity
    // may be gone by then; side A is used in that case.
    const engine::Ref<UILabel>& label = own && own->get_CampID() == 1 ? tipLabelB : tipLabelA;
    Show(label, true);
    SetText(label, Text(CountDownKey) + TimeManager::GetResidueTimeFormat1(left));
}

// --- the joined celebration ---------------------------------------------------------------------

namespace {

// Looks at direct children only and passes over those without a TweenAlpha. A missing node gives
// an empty list, which Replay accepts.
std::vector<engine::Ref<TweenAlpha>> ChildTweens(engine::GameObject* node) {
    std::vector<engine::Ref<TweenAlpha>> tweens;
    if (!node) return tweens;
    for (engine::Transform* child : node->transform()->children())
        if (TweenAlpha* tween = child->gameObject()->GetComponent<TweenAlpha>()) tweens.emplace_back(tween);
    return tweens;
}

void Replay(const std::vector<engine::Ref<TweenAlpha>>& tweens) {
    for (const auto& ref : tweens)
        if (TweenAlpha* tween = ref.get()) {
            // A tween that has already run stands at its end, so it is rewound before it is played
            // again.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

}  // namespace

void UIcampJoined_panel::Initialization() {
    engine::GameObject* root = gameObject();
    campTexture = Find<UITextureController>(root, TexturePath);
    fadeTween = Find<TweenAlpha>(root, TexturePath);
    camp1Effects = Node(root, Camp1EffectsPath);
    camp2Effects = Node(root, Camp2EffectsPath);
    // Collected once here, so that each show can replay the effects without searching the nodes
    // again.
    camp1Tweens = ChildTweens(camp1Effects.get());
    camp2Tweens = ChildTweens(camp2Effects.get());
}

void UIcampJoined_panel::Init() {
    // Both groups are hidden first, because the panel may be shown again after a change to the
    // other camp.
    Show(camp1Effects, false);
    Show(camp2Effects, false);
    const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const int camp = own ? own->get_CampID() : 0;
    if (camp == 0) return;
    if (UITextureController* t = campTexture.get()) t->SetTextureRes(UIcampSelect_panel::TextureFolder, CampMgr::GetCampTexByID(camp));
    if (TweenAlpha* fade = fadeTween.get()) {
        fade->ResetToBeginning();
        // The callback is set before the fade starts, since the end of the fade is what closes the
        // panel.
        fade->SetOnFinished(kit::EventDelegate::Callback(ZT_DELEGATE(this, &UIcampJoined_panel::OnFadeFinished)));
        fade->PlayForward();
    }
    // The group is switched on before its tweens are replayed, so they start on a visible node. As
    // in the selection window, a camp other than 1 counts as camp 2.
    Show(camp == 1 ? camp1Effects : camp2Effects, true);
    Replay(camp == 1 ? camp1Tweens : camp2Tweens);
}

void UIcampJoined_panel::OnFadeFinished() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CampMgr::JoinedPanelName, false); }

}  // namespace zt
