/*
 * Paints the player's own sign, the divinations and the fates, and runs the change view in which a
 * new sign is picked. The own sign is read from the user entity's record, while fates, counts and
 * config come from ConstellationManager. Picking on the dial alters just the local selection; the
 * change button hands it to the manager, and OwnSignChangedEvent later repaints the page and
 * closes the view. InitUI must come first, because the refresh methods work on the widgets it
 * finds.
 */
#include "features/growth/starsign/UISelfConstellationPanel.h"

#include "config/ConfConstellationConfig.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UISelfConstellationPanel, UIPanelBase) {}

namespace {

ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }

std::string StarText(const std::string& key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::StarSign, key);
}

// Builds the key from the sign number, so sign 3 reads ConstellationText_3.
std::string SecondText(std::int32_t sign) {
    return StarText(runtime::Format(UISelfConstellationPanel::SecondTextKeyPattern, sign));
}

// Gives null while there is no user entity, so callers need a fallback for the own sign.
const pb::PBEntity* OwnRecord() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_pbEntity() : nullptr;
}

void Bind(engine::GameObject* root, const char* path, kit::EventDelegate::Callback callback) {
    if (auto* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(std::move(callback));
}

}  // namespace

void UISelfConstellationPanel::InitUI() {
    engine::GameObject* root = gameObject();
    ownSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, OwnSlotPath);
    // The texture controller is added if the picture object has none, so the prefab needs to
    // supply just the object.
    if (engine::GameObject* picture = ObjectCommon::GetChild(root, PicturePath))
        picture_ = ObjectCommon::GetComponentAddIfNotExist<UITextureController>(picture);
    divineLabel_ = ObjectCommon::GetChildUILabel(root, DivineLabelPath);
    divineRedPoint_ = ObjectCommon::GetChild(root, DivineRedPointPath);
    if (divineRedPoint_) divineRedPoint_->SetActive(false);
    for (int i = 0; i < FateCount; ++i) {
        engine::GameObject* part = ObjectCommon::GetChild(root, runtime::Format(FatePathPattern, i));
        // Remembers whether the part exists, because InitUI is called on the item even with null.
        // RefreshFateInfo uses the flag to leave out items that have no part.
        fateFound_[i] = part != nullptr;
        fateItems_[i].InitUI(part);
    }
    change_ = ObjectCommon::GetChild(root, ChangePath);
    // Starts hidden; OnUpdateItem also reads this object's active state to tell whether the view
    // is open.
    if (change_) change_->SetActive(false);
    if (engine::GameObject* pointer = ObjectCommon::GetChild(root, PointerPath)) pointer_ = pointer->transform();
    changeName_ = ObjectCommon::GetChildUILabel(root, ChangeNamePath);
    changeText_ = ObjectCommon::GetChildUILabel(root, ChangeTextPath);
    changeSprite_ = ObjectCommon::GetChildComponent<UISprite>(root, ChangeSpritePath);
    changeCost_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ChangeCostPath);
    Bind(root, ShowChangePath, [this] { OnClickShowChangeBtn(); });
    Bind(root, DivineButtonPath, [this] { OnClickDivineBtn(); });
    for (const char* path : ClosePaths) Bind(root, path, [this] { OnClickCloseChangeBtn(); });
    Bind(root, ChangeButtonPath, [this] { OnClickChangeBtn(); });
    // Signs count from 1, unlike the fates above, so the button's number can be passed on directly
    // as the sign. Capturing j by value gives each handler its own number.
    for (int j = 1; j <= SignCount; ++j)
        Bind(root, runtime::Format(SignButtonPattern, j).c_str(), [this, j] { OnClickSelConstellationBtn(j); });
}

// The page is painted before the change view is opened over it. A missing or non-bool argument
// leaves the view as it is.
void UISelfConstellationPanel::OnShow() {
    RefreshStarInfo();
    RefreshFateInfo();
    // The window passes true when it was opened on the change view.
    if (!args.empty())
        if (const bool* openChange = args[0].Get<bool>(); openChange && *openChange) OnClickShowChangeBtn();
}

void UISelfConstellationPanel::OnRegisterEvent() {
    RegisterEvent(2, ConstellationManager::OwnSignChangedEvent, ZT_DELEGATE(this, &UISelfConstellationPanel::OnRefreshStarInfo));
    RegisterEvent(2, ConstellationManager::FateChangedEvent, ZT_DELEGATE(this, &UISelfConstellationPanel::OnRefreshFateInfo));
    RegisterEvent(2, 41, ZT_DELEGATE(this, &UISelfConstellationPanel::OnUpdateItem));
    RegisterEvent(2, ConstellationManager::FateEffectEvent, ZT_DELEGATE(this, &UISelfConstellationPanel::OnPlayFateEffect));
}

// Without an own record the name and second text are set to blanks, which clears what an earlier
// sign left there, and the picture is requested for sign 0.
void UISelfConstellationPanel::RefreshStarInfo() {
    const pb::PBEntity* own = OwnRecord();
    const std::int32_t sign = own ? own->star_sign() : 0;
    const std::string name = own ? StringEnricherUtils::GetConstellationName(sign) : std::string();
    const std::string second = own ? SecondText(sign) : std::string();
    if (ownSlot_) {
        ownSlot_->SetScrMemberInfo(13, true, name, false);
        ownSlot_->SetScrMemberInfo(19, true, second, false);
    }
    if (picture_) picture_->SetTextureRes(TextureFolder, Stars()->GetConstellationIcon(sign));
}

void UISelfConstellationPanel::RefreshFateInfo() {
    const ConstellationManager* stars = Stars();
    // The red point follows the remaining divinations: it shows at 1 or more and disappears at 0.
    if (divineRedPoint_) divineRedPoint_->SetActive(stars->remainTime > 0);
    if (divineLabel_)
        divineLabel_->set_text(runtime::Format(StarText(DivineKey), stars->remainTime, stars->totalTime, stars->refreshTime));
    // A slot without fate data is passed over, so its item keeps what it showed before.
    for (int i = 0; i < FateCount; ++i)
        if (fateFound_[i] && stars->constellationFateInfos()[i]) fateItems_[i].OnInitItem(&*stars->constellationFateInfos()[i]);
}

// Starts the pointer on the player's own sign, discarding a pick left from an earlier opening.
// Without an own record the previous selection stays, which is 1 at first.
void UISelfConstellationPanel::OnClickShowChangeBtn() {
    if (change_) change_->SetActive(true);
    if (const pb::PBEntity* own = OwnRecord()) selected_ = own->star_sign();
    RefreshChangeInfo();
    RefreshChangeConsumeInfo();
}

// Repaints the dial and the texts from selected_, so that must be set before the call. Sign 3
// turns the pointer to -90 degrees, and sign 12 to -360, which is the upright position again.
void UISelfConstellationPanel::RefreshChangeInfo() {
    if (pointer_) pointer_->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(selected_) * DegreesPerSign));
    if (changeName_) changeName_->set_text(StringEnricherUtils::GetConstellationName(selected_));
    if (changeText_) changeText_->set_text(SecondText(selected_));
    if (changeSprite_) changeSprite_->set_spriteName(runtime::Format(SignSpritePattern, selected_));
}

// Shows the first entry of the configured cost. With no config or an empty cost list the slot
// keeps its former content.
void UISelfConstellationPanel::RefreshChangeConsumeInfo() {
    const ConfConstellationConfig* conf = Stars()->constellationConfig();
    if (!conf || !changeCost_) return;
    if (const auto costs = ConsumeManager::GetConsumeInfoList(conf->change_consume()); costs && !costs->empty())
        PackItemHelpFunction::FreshUICostItem(changeCost_, &costs->front(), 0, false);
}

// Changes the preview alone; nothing reaches the manager until the change button is pressed.
void UISelfConstellationPanel::OnClickSelConstellationBtn(std::int32_t starSign) {
    selected_ = starSign;
    RefreshChangeInfo();
}

// The view stays open after this call. OnRefreshStarInfo closes it once the manager reports the
// new sign.
void UISelfConstellationPanel::OnClickChangeBtn() { Stars()->OnClickChangeConstellation(selected_); }

void UISelfConstellationPanel::OnClickCloseChangeBtn() {
    if (change_) change_->SetActive(false);
}

void UISelfConstellationPanel::OnClickDivineBtn() { Stars()->OnClickDivine(); }

// Runs for any change of the own sign, so a view that is open at that moment closes even if the
// player was still choosing.
void UISelfConstellationPanel::OnRefreshStarInfo(const ClientEvent&) {
    RefreshStarInfo();
    OnClickCloseChangeBtn();
}

void UISelfConstellationPanel::OnRefreshFateInfo(const ClientEvent&) { RefreshFateInfo(); }

// The cost is refreshed only while the view is open, since opening it refreshes the cost anyway.
void UISelfConstellationPanel::OnUpdateItem(const ClientEvent&) {
    RefreshFateInfo();
    if (change_ && change_->activeSelf()) RefreshChangeConsumeInfo();
}

// A slot from 0 to 3 plays the effect on that fate alone, so 2 means the third item. A missing,
// non-int or out-of-range slot plays it on all four.
void UISelfConstellationPanel::OnPlayFateEffect(const ClientEvent& event) {
    const int* slot = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    if (slot && *slot >= 0 && *slot < FateCount) {
        fateItems_[*slot].PlayFateEffect();
        return;
    }
    for (UIConstellationFateItem& item : fateItems_) item.PlayFateEffect();
}

}  // namespace zt
