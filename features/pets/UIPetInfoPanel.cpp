/*
 * Draws the player's pet from the pet manager's current record and turns button presses into pet
 * requests or other windows. OnStart looks up the children and wires the clicks; showing the panel
 * or a pet data event runs RefreshUI, which redraws everything, while the level-up event redraws
 * the power alone. The only pet state kept here is the appearance id last handed to the avatar.
 * The fight button changes no text itself: its label follows at the next RefreshUI.
 */
#include "features/pets/UIPetInfoPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "combat/skills/SkillDataManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/UIUseItemListPanel.h"
#include "features/pets/Pet.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UIPetModifyNamePanel.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIPetInfoPanel, UIPanelBase) {}

namespace {

// Panel names of the windows this one opens.
constexpr const char* BianYiPanelName = "UIPetBianYiPanel";
// Must stay equal to UIPetHuanhuaPanel::PanelName. The name is repeated here as text, so the
// compiler won't notice if only one of the two is changed.
constexpr const char* HuanhuaPanelName = "UIPetHuanhuaPanel";

using petwindow::Pets;
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

std::string InfoText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(UIPetInfoPanel::TextGroup, key);
}

// Binds a click on the child at `path`. A child that isn't found is skipped, so the remaining
// buttons still get their handlers. The handler is assigned rather than added, so a second binding
// on the same object replaces the first.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    engine::GameObject* go = ObjectCommon::GetChild(root, path);
    if (!go) return;
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIPetInfoPanel::OnStart() {
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(go, NameLabelPath);
    powerLabel = ObjectCommon::GetChildUILabel(go, PowerLabelPath);
    energyLabel = ObjectCommon::GetChildUILabel(go, EnergyLabelPath);
    skinNameLabel = ObjectCommon::GetChildUILabel(go, SkinNameLabelPath);
    fightLabel = ObjectCommon::GetChildUILabel(go, FightLabelPath);
    bianYiBtn = ObjectCommon::GetChildUIButton(go, BianYiBtnPath);
    // The order matters: UpdateHuoli picks a face by index, 0 for high, 1 for middle and 2 for low
    // energy.
    for (int i = 0; i < 3; ++i) faces[i] = ObjectCommon::GetChildUISprite(go, FacePaths[i]);
    avatar = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, AvatarPath);
    skinRedPoint = ObjectCommon::GetChild(go, SkinRedPointPath);
    OnClick(go, RenameBtnPath, [this] { OnChangeNameButtonClicked(); });
    OnClick(go, BianYiBtnPath, [this] { OnBianYiButtonClicked(); });
    OnClick(go, EnergyFaceBtnPath, [this] { OnHuoliFaceButtonClicked(); });
    OnClick(go, SkinBtnPath, [this] { OnHuanhuaButtonClicked(); });
    OnClick(go, FightBtnPath, [this] { OnFightButtonClicked(); });
}

void UIPetInfoPanel::OnRegisterEvent() {
    RegisterEvent(2, EventPetLevelUp, EventDelegate([this](const ClientEvent&) { FlushPower(); }));
    RegisterEvent(2, UserPetMgr::EventPetData, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
}

// Without a pet the panel returns at once and keeps whatever it showed before. With one, each
// widget is checked separately, so one absent label doesn't stop the others from being filled.
void UIPetInfoPanel::RefreshUI() {
    UserPetMgr* pets = Pets();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    if (nameLabel) nameLabel->set_text(pet->get_ColoredName());
    // A rank without a name clears the caption instead of leaving the previous rank's.
    if (bianYiBtn) bianYiBtn->set_text(pet->GetColoredJieName(pet->get_curJie()).value_or(std::string()));
    if (skinNameLabel)
        skinNameLabel->set_text(FormatConfigText(InfoText(SkinNameKey), pets->GetColoredPetSkinName(pet->get_appearanceId())));
    // This runs on every pet data event, so the model is loaded only when the appearance differs
    // from the last one. With appearance 7 on show, an energy change finds 7 == 7 and leaves the
    // avatar alone. OnClose sets the field back to 0, so the next opening loads the model again.
    if (pet->get_appearanceId() != lastAppearanceId) {
        lastAppearanceId = pet->get_appearanceId();
        if (avatar) avatar->ShowAvatarByNpcId(lastAppearanceId);
    }
    UpdateHuoli(pet->get_curEnergy());
    if (fightLabel) fightLabel->set_text(InfoText(pet->get_isFight() ? FightingKey : RestingKey));
    // Asked once, so the manager's indicator flag and the red point on the skin button agree.
    const bool canUnlock = pets->CanUnlockSkin();
    pets->set_showPetIndicator(canUnlock);
    if (skinRedPoint) skinRedPoint->SetActive(canUnlock);
    FlushPower();
}

// Picks the face and text color by energy band: 100 gives the high face in white, 99 and 50 the
// middle one, 49 the low one. If a face or the label is absent nothing is changed, so the display
// is never half updated.
void UIPetInfoPanel::UpdateHuoli(int energy) {
    if (!faces[0] || !faces[1] || !faces[2] || !energyLabel) return;
    // All faces are hidden first, so exactly one is visible after the branches below.
    for (UISprite* face : faces) face->gameObject()->SetActive(false);
    if (energy >= HighEnergy) {
        faces[0]->gameObject()->SetActive(true);
        energyLabel->set_color(engine::Color::white());
    } else if (energy >= MiddleEnergy) {
        faces[1]->gameObject()->SetActive(true);
        energyLabel->set_color(SkillDataManager::GetColorByClass(MiddleColorClass));
    } else {
        faces[2]->gameObject()->SetActive(true);
        energyLabel->set_color(SkillDataManager::GetColorByClass(LowColorClass));
    }
    const Pet* pet = Pets()->get_userPet();
    // The number comes from the pet itself; the argument stands in only when there is no pet. The
    // face above always follows the argument, so callers should pass the pet's current energy, as
    // RefreshUI does.
    energyLabel->set_text(FormatConfigText(InfoText(EnergyKey), pet ? pet->get_curEnergy() : energy));
}

// Checks for the pet itself because the level-up event calls it directly, without passing
// RefreshUI's check.
void UIPetInfoPanel::FlushPower() {
    const Pet* pet = Pets()->get_userPet();
    if (!powerLabel || !pet) return;
    powerLabel->set_text(FormatConfigText(InfoText(PowerKey), pet->get_power()));
}

void UIPetInfoPanel::OnFightButtonClicked() {
    const Pet* pet = Pets()->get_userPet();
    if (!pet) return;
    // Only sending out needs energy: a fighting pet without any can still rest.
    if (pet->get_isFight()) {
        PetMsgHandler::SendPetRestRequest(pet->get_entityId());
        return;
    }
    if (pet->get_curEnergy() <= 0) {
        // At 0 energy the player gets a message and no request is sent; 1 is enough to pass.
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(UserPetMgr::NoEnergyCode, runtime::BoxArray{});
        return;
    }
    PetMsgHandler::SendPetFightRequest(pet->get_entityId());
}

void UIPetInfoPanel::OnHuoliFaceButtonClicked() {
    // The item list window gets the use flag as a boxed int, hence the cast from the enum.
    Panels()->ShowPanel(UIUseItemListPanel::PanelName, true, {}, runtime::MakeBoxArray(static_cast<int>(UIUseItemListPanel::EUseFlag::Energy)));
}

void UIPetInfoPanel::OnChangeNameButtonClicked() { Panels()->ShowPanel(UIPetModifyNamePanel::PanelName, true); }

void UIPetInfoPanel::OnBianYiButtonClicked() { Panels()->ShowPanel(BianYiPanelName, true); }

void UIPetInfoPanel::OnHuanhuaButtonClicked() {
    // The skin window replaces the pet window: the first call shows one, the second hides the
    // other.
    Panels()->ShowPanel(HuanhuaPanelName, true);
    Panels()->ShowPanel(UserPetMgr::PetPanelName, false);
}

}  // namespace zt
