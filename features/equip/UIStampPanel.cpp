/*
 * Draws the stamp view for the equipment piece selected in the shared EquipPromoteController and
 * passes button clicks on to that controller. Awake finds the widgets, wires the buttons and draws
 * once; after that Show rebuilds the view from the selected piece's current data.
 * PlayStampParticle plays the effect of the visible button group and sets isPlaying, which holds
 * back redraws and further stamps until a coroutine clears it and calls Show. The handlers work on
 * currentItem_, the piece stored by the last Show that found one.
 */
#include "features/equip/UIStampPanel.h"

#include <vector>

#include "core/services/GameHost.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/bag.pb.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// The result points into the message's own attribute list, so it is valid only as long as that
// message lives and its list is not changed.
std::vector<const pb::PBRefineAttr*> AttrsOf(const pb::PBEquipRefine& refine) {
    std::vector<const pb::PBRefineAttr*> attrs;
    for (const pb::PBRefineAttr& attr : refine.attr_list()) attrs.push_back(&attr);
    return attrs;
}
// A missing child is skipped, leaving that button without a handler. The handler is assigned, not
// added, so wiring the same path again replaces the earlier action.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (engine::GameObject* go = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(go)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
}  // namespace

// Looks below content_, which must be set first. If the side is missing its pointers stay null,
// and the code that draws the sides checks them before use.
void UIStampPanel::BindSide(Side& side, const char* path) {
    engine::GameObject* root = ObjectCommon::GetChild(content_, path);
    if (!root) return;
    side.quality = ObjectCommon::GetChildComponent<UISprite>(root, "Quality");
    side.grid = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(root, "Grid");
    side.content = ObjectCommon::GetChild(root, "Content");
    side.placeholder = ObjectCommon::GetChild(root, "Placeholder");
}

void UIStampPanel::Awake() {
    // Must be false before the Show call at the end, which returns at once while an effect is
    // playing.
    isPlaying = false;
    engine::GameObject* go = gameObject();
    content_ = ObjectCommon::GetChild(go, "Content");
    empty_ = ObjectCommon::GetChild(go, "Empty");
    if (content_) {
        name_ = ObjectCommon::GetChildComponent<UILabel>(content_, "Name");
        equipSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(content_, "EquipSlot");
        costSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(content_, "CostSlot");
        cost_ = ObjectCommon::GetChildComponent<NewUIRichLabel>(content_, "Cost");
        count_ = ObjectCommon::GetChildComponent<UILabel>(content_, "Count");
        first_ = ObjectCommon::GetChild(content_, "First");
        firstEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(content_, "First/Effect");
        again_ = ObjectCommon::GetChild(content_, "Again");
        saveBtn_ = ObjectCommon::GetChildComponent<UIButton>(content_, "Again/SaveBtn");
        stampLabel_ = ObjectCommon::GetChildComponent<UILabel>(content_, "Again/StampBtn/Label");
        mark1_ = ObjectCommon::GetChild(content_, "Again/Mark1");
        mark2_ = ObjectCommon::GetChild(content_, "Again/Mark2");
        againEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(content_, "Again/Effect");
        BindSide(committed_, "Committed");
        BindSide(rolled_, "Rolled");
        compare_ = ObjectCommon::GetChild(content_, "CompareBtn");
        better_ = ObjectCommon::GetChild(content_, "CompareBtn/Better");
        OnClick(content_, "First/Btn", [this] { OnFirstStamp(); });
        // Both re-stamp buttons share one handler, so the play lock and the cost check apply to
        // either.
        OnClick(content_, "Again/StampBtn", [this] { OnReStamp(); });
        OnClick(content_, "Again/StampBtn2", [this] { OnReStamp(); });
        OnClick(content_, "Again/SaveBtn", [this] { OnSaveStamp(); });
        OnClick(content_, "CompareBtn", [this] { OnCompareEquip(); });
        OnClick(content_, "RuleBtn", [this] { OnIntroductionBtnClick(); });
    }
    Show();
}

// Stopping the coroutine also stops the only code that would clear isPlaying after an effect, so
// it is cleared here; otherwise Show and the stamp buttons would stay blocked. The redraw waiting
// in the coroutine is dropped with it, so the next one has to come from a caller. Nothing is done
// once the host is no longer running.
void UIStampPanel::StopPlaying() {
    if (!services::GameHost().running()) return;
    StopAllCoroutines();
    isPlaying = false;
}

void UIStampPanel::OnDisable() { StopPlaying(); }
void UIStampPanel::OnDestroy() { StopPlaying(); }

// Grades a set by level, item class, multi mask and attribute count, then maps the grade to a
// sprite name. A grade missing from the map leaves the sprite as it was.
void UIStampPanel::SetQuality(UISprite* sprite, std::int32_t level, std::int32_t itemClass, std::int32_t multi,
                              std::int32_t count) {
    if (!sprite) return;
    const auto& sprites = EquipPromotePredefine::stampQualitySprites();
    const auto found = sprites.find(ConfEquipPromoteDataEx::GetStampLevelInfo(level, itemClass, multi, count));
    if (found != sprites.end()) sprite->set_spriteName(found->second);
}

void UIStampPanel::Show() {
    // A stamp result that arrives during the effect is not drawn yet; RefreshAfterEffect calls
    // Show again once the time is up.
    if (isPlaying) return;
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    const bool empty = !row || !row->get_PackItem() || !row->get_PackItem()->get_PBItem();
    SetActive(empty_, empty);
    SetActive(content_, !empty);
    if (!row || !row->get_PackItem()) return;
    // Kept as a member because the button handlers run later and need the same piece that is on
    // display.
    currentItem_ = row->get_PackItem();
    const PackItem& item = *currentItem_;
    const std::int32_t level = item.Lv(), itemClass = item.ItemClass();

    if (name_) name_->set_text(PackPredefine::GetClassColorCode(itemClass) + item.ItemName());
    if (equipSlot_) {
        PackItemHelpFunction::FreshUINormalItemByEquipItem(equipSlot_, row.get(), -1);
        // The slot number is ignored: a click opens the message for whatever currentItem_ holds at
        // that moment.
        equipSlot_->SetScrButtonCallBack([this](std::int32_t) { OnItemClick(); });
    }

    // Null means the piece has never been stamped. This one test chooses between the first-stamp
    // group and the re-stamp group, so the two are never active together, and it also decides
    // whether the cost slot is shown.
    const pb::PBEquipRebuildData* data = item.get_EquipRebuildData();
    SetActive(first_, data == nullptr);
    SetActive(again_, data != nullptr);
    if (costSlot_) costSlot_->gameObject()->SetActive(data != nullptr);

    if (count_) {
        const std::int32_t a = ConfEquipPromoteDataEx::GetAdditionPropsMaxCount(level, itemClass);
        const std::int32_t m = ConfEquipPromoteDataEx::GetMultiPropsMaxCount(level, itemClass);
        const std::string format =
            StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::EquipStar, CountKey);
        // Wraps a maximum in the opening and closing marks, so 4 becomes "[4]".
        auto coloured = [](std::int32_t count) {
            std::string text = CountOpen;
            text += std::to_string(count);
            text += CountClose;
            return text;
        };
        std::string text = CountPrefix;
        // The format receives six values in a fixed order: marked maximum, current count and plain
        // maximum, first for the additional attributes and then for the multi ones. With 3 of 4
        // and 1 of 2 they are "[4]", 3, 4, "[2]", 1, 2. A translated string has to keep to these
        // positions.
        text += runtime::Format(format, coloured(a), row->GetCurRefineCount(), a, coloured(m),
                                row->GetCurMultiRefineCount(), m);
        count_->set_text(text);
    }

    // Stays empty when the tables have no cost for this level and class, and is then handed on as
    // a null pointer.
    std::optional<std::vector<ConsumeInfo>> cost;
    if (!data) {
        cost = ConfEquipPromoteDataEx::GetStampFirstConsume(level, itemClass);
    } else {
        cost = ConfEquipPromoteDataEx::GetStampConsume(level, itemClass);
        if (data->has_refine()) {
            // Each side is graded and drawn with its own attributes and its
            // own multi mask: the committed set is not the rolled one.
            const pb::PBEquipRefine& committed = data->attr();
            const pb::PBEquipRefine& rolled = data->refine();
            SetQuality(committed_.quality, level, itemClass, committed.attr_multi(), committed.attr_list_size());
            SetQuality(rolled_.quality, level, itemClass, rolled.attr_multi(), rolled.attr_list_size());
            // The committed set may hold no attributes, and then its placeholder takes the place
            // of the content. The rolled side always shows its content, since this branch is
            // entered only when a roll exists.
            SetActive(committed_.content, committed.attr_list_size() > 0);
            SetActive(committed_.placeholder, committed.attr_list_size() == 0);
            SetActive(rolled_.content, true);
            SetActive(rolled_.placeholder, false);
            // These vectors are locals, so the addresses given to the grids are good only until
            // the end of this block.
            const auto committedAttrs = AttrsOf(committed);
            const auto rolledAttrs = AttrsOf(rolled);
            if (committed_.grid) committed_.grid->SetStampRefineData(committed.attr_multi(), &committedAttrs, 0, nullptr);
            if (rolled_.grid) rolled_.grid->SetStampRefineData(rolled.attr_multi(), &rolledAttrs, 0, nullptr);
            SetActive(mark1_, true);
            SetActive(mark2_, false);
            if (stampLabel_)
                stampLabel_->set_text(
                    StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::EquipStar, ReStampKey));
            // There is a roll to save, so the button is drawn as usable; OnSaveStamp tests
            // has_refine again on its own.
            if (saveBtn_) saveBtn_->SetGray(false);
        }
    }
    // The pointer refers to the local optional, so it is valid only until Show returns.
    Hub()->SetConsumes(cost_, costSlot_, cost ? &*cost : nullptr);

    SetActive(compare_, !Hub()->refineOnEquip);
    // The "better" mark is a child of the compare button, so it is seen only while the button
    // itself is active.
    SetActive(better_, Hub()->CheckShowBetterEquip());
}

void UIStampPanel::PlayStampParticle() {
    // The last Show left one of the two groups active, and only the effect of that group is
    // played. Stop comes before Play so that an effect still running starts again from the
    // beginning.
    for (auto [group, effect] : {std::pair{first_, firstEffect_}, std::pair{again_, againEffect_}})
        if (group && group->activeSelf() && effect) {
            effect->Stop();
            effect->Play();
        }
    // The lock is set even if no effect was found, so the redraw comes after the same 0.4 seconds
    // either way.
    isPlaying = true;
    StartCoroutine(RefreshAfterEffect());
}

engine::IEnumerator UIStampPanel::RefreshAfterEffect() {
    co_yield engine::WaitForSeconds{EffectSeconds};
    // Has to be cleared before Show, which would otherwise return without drawing the new result.
    isPlaying = false;
    Show();
}

void UIStampPanel::OnFirstStamp() {
    // A click during the effect is dropped, not queued.
    if (isPlaying) return;
    Hub()->OnFirstStamp();
}

void UIStampPanel::OnReStamp() {
    if (isPlaying || !currentItem_) return;
    // Uses the level and class of the displayed piece, the same keys Show uses for the cost it
    // draws. The request goes to the controller only if the check reports enough material.
    const auto consume = ConfEquipPromoteDataEx::GetStampConsumeInfo(currentItem_->Lv(), currentItem_->ItemClass());
    if (ItemUtils::IsConsumeEnough(consume.value_or(std::string()), true, false, false)) Hub()->OnReStamp();
}

void UIStampPanel::OnSaveStamp() {
    // The roll is looked up at click time instead of being remembered from the last draw, so a
    // click after the roll is gone does nothing. The tests run from left to right, each guarding
    // the next access.
    if (!currentItem_ || !currentItem_->get_EquipRebuildData() || !currentItem_->get_EquipRebuildData()->has_refine())
        return;
    Hub()->OnSaveStamp();
}

void UIStampPanel::OnCompareEquip() { Hub()->OnCompareEquipBtn(); }

void UIStampPanel::OnItemClick() { Hub()->OnShowEquipMessage(currentItem_); }

void UIStampPanel::OnIntroductionBtnClick() {
    // An id of 0 stands for no rule, and no rule window is opened then.
    if (const std::int32_t id = Hub()->GetRuleId(); id != 0) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

}  // namespace zt
