/*
 * Fills one carousel card from a boxed ConstellationLuckyInfo and forwards taps on its award to
 * the star-sign manager. Awake looks up the widgets once, and OnInitItem then writes texts,
 * picture and own-sign marks each time the card is given data. The card stores no sign of its own:
 * the player's sign and the activated state are read from the managers during OnInitItem, so a
 * later change shows only after another call.
 */
#include "features/growth/starsign/UIConstellationCardItem.h"

#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// The same second text as the own-sign page's.
constexpr const char* SecondTextKeyPattern = "ConstellationText_{0}";

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The base wakes first. A child that is not found leaves its reference empty, and the later uses
// test for that, so a prefab without one part still shows the rest.
void UIConstellationCardItem::Awake() {
    EnhanceItem::Awake();
    engine::GameObject* root = gameObject();
    slot_ = engine::Ref<UIItemNormalScr>(root->GetComponent<UIItemNormalScr>());
    if (engine::GameObject* picture = ObjectCommon::GetChild(root, TexturePath))
        texture_ = engine::Ref<UITextureController>(ObjectCommon::GetComponentAddIfNotExist<UITextureController>(picture));
    own_ = engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, OwnPath));
    award_ = engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, AwardPath));
    taken_ = engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, TakenPath));
    // The handler is appended, not assigned, so each run of Awake adds one more call per tap.
    if (auto* button = ObjectCommon::GetChildComponent<UIButton>(root, AwardPath))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickAwardBtn(); }));
}

// A box holding another type yields null, and the card then keeps what it showed before.
void UIConstellationCardItem::OnInitItem(const runtime::Box& data) {
    const ConstellationLuckyInfo* lucky = data.Get<ConstellationLuckyInfo>();
    if (!lucky) return;
    ConstellationManager* stars = Singleton<ConstellationManager>::GetInstance();
    if (slot_) {
        slot_->SetScrMemberInfo(13, true, StringEnricherUtils::GetConstellationName(lucky->starSign), false);
        // The sign's number completes the key: sign 3 looks up "ConstellationText_3".
        slot_->SetScrMemberInfo(7, true,
                                Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
                                    EStaticStringType::StarSign, runtime::Format(SecondTextKeyPattern, lucky->starSign)),
                                false);
        slot_->SetScrMemberInfo(5, true, ConstellationManager::GetEventText(lucky->luckyEvent), false);
    }
    if (texture_) texture_->SetTextureRes(TextureFolder, stars->GetConstellationIcon(lucky->starSign));
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const pb::PBEntity* own = user ? user->get_pbEntity() : nullptr;
    // Without a user entity or its data no card counts as the player's own.
    if (own && own->star_sign() == lucky->starSign) {
        Show(own_.get(), true);
        Show(award_.get(), !stars->eventActivated);
        Show(taken_.get(), stars->eventActivated);
    } else {
        // The award and the taken mark are children of this object by their paths, so hiding it
        // hides both and their own flags can stay as they were.
        Show(own_.get(), false);
    }
}

void UIConstellationCardItem::OnClickAwardBtn() { Singleton<ConstellationManager>::GetInstance()->OnClickActivateLuckyAward(); }

}  // namespace zt
