/*
 * Lets the player fill the furnace slots, see the cost and gains, and send the melt. FurnaceMgr
 * owns the selection, the candidates and the rules; the panel keeps only widgets and redraws them
 * from the manager. InitUI must run first, since the refreshes work on the widgets it finds. After
 * that, a slot change leads to Flush, a rebuilt candidate list to ResetEquipListCount, and a
 * successful melt to FlushEffect, which plays the effects and empties the selection.
 */
#include "features/equip/UIFurnacePanel.h"

#include "core/ClientEventManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/FurnaceMgr.h"
#include "features/equip/UIEquipListItem.h"
#include "features/equip/UIGainListItem.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(UIFurnacePanel, UIPanelBase) {}

namespace {
FurnaceMgr* Furnace() { return FurnaceMgr::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(UIFurnacePanel::TextType, key);
}
// A template so that it takes any panel class with a matching handler; a null object is ignored.
template <class Panel>
void OnClick(engine::GameObject* go, Panel* panel, void (Panel::*handler)(engine::GameObject*)) {
    if (go) ZtUIEventListener::Get(go)->onClick = ZtUIEventListener::VoidDelegate(panel, handler);
}
}  // namespace

void UIFurnacePanel::InitUI() {
    engine::GameObject* go = gameObject();
    frameRoot = ObjectCommon::GetChild(go, FramePath);
    // A missing root ends the setup. The widgets after it stay empty, and the refreshes test for
    // that before they use them.
    if (!frameRoot) return;
    closeButton = ObjectCommon::GetChildUIButton(frameRoot.get(), CloseButtonPath);
    if (closeButton) OnClick(closeButton->gameObject(), this, &UIFurnacePanel::OnCloseBtnClick);
    equipListView = ObjectCommon::GetChildUIListView(frameRoot.get(), EquipListPath);
    // The row script is put on the template here, before ResetEquipListCount asks the list for
    // rows of that type.
    if (equipListView && equipListView->itemTemplate)
        ObjectCommon::GetComponentAddIfNotExist<UIEquipListItem>(equipListView->itemTemplate.get());

    furnaceRoot = ObjectCommon::GetChild(go, FurnacePath);
    if (!furnaceRoot) return;
    engine::GameObject* furnace = furnaceRoot.get();
    // Setup fills slotWidgets by appending, so old entries are dropped first to keep positions in
    // step with slot numbers.
    slotWidgets.clear();
    UIItemNormalScr* slotTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(furnace, SlotTemplatePath);
    for (int i = 0; i < FurnaceMgr::SlotCount && slotTemplate; ++i) {
        // The anchor's name comes from the slot number: 3 gives "Slot3". Anchors mark positions
        // only; the visible widget is a copy of the template.
        engine::GameObject* anchor = ObjectCommon::GetChild(furnace, runtime::Format(SlotAnchorFormat, i));
        engine::GameObject* copy =
            NGUITools::AddChild(slotTemplate->transform()->parent()->gameObject(), slotTemplate->gameObject());
        if (!copy || !anchor) continue;
        // A local position is copied, so the anchor and the template's parent must use the same
        // local space for the copy to land on the anchor.
        copy->transform()->SetLocalPosition(anchor->transform()->localPosition());
        // Switched on explicitly, so the slot shows even if the template is kept inactive.
        copy->SetActive(true);
        slotWidgets.emplace_back(copy->GetComponent<UIItemNormalScr>());
    }
    batchInButton = ObjectCommon::GetChildUIButton(furnace, BatchInButtonPath);
    if (batchInButton) OnClick(batchInButton->gameObject(), this, &UIFurnacePanel::OnBatchInBtnClick);
    refineButton = ObjectCommon::GetChildUIButton(furnace, RefineButtonPath);
    if (refineButton) OnClick(refineButton->gameObject(), this, &UIFurnacePanel::OnRefineBtnClick);
    costIcon = ObjectCommon::GetChildUISprite(furnace, CostIconPath);
    costLabel = ObjectCommon::GetChildUILabel(furnace, CostLabelPath);
    gainRows.clear();
    gainScrollView = ObjectCommon::GetChildUIScrollView(furnace, GainScrollPath);
    if (gainScrollView) {
        gainGrid = gainScrollView->gameObject()->GetComponentInChildren<UIGrid>(true);
        gainRowTemplate = ObjectCommon::AddChildComponent<UIGainListItem>(gainScrollView->gameObject(), GainRowPath);
        // The row serves only as the pattern for FlushGain's rows, so it is hidden itself.
        if (gainRowTemplate) gainRowTemplate->gameObject()->SetActive(false);
    }
    furnaceEffect = ObjectCommon::GetChildComponent<UIParticleController>(furnace, EffectPath);
    if (furnaceEffect) {
        // Set before LoadEffect, so a load that finishes at once is still reported. The effect's
        // children are looked up only in that callback.
        furnaceEffect->onLoaded = [this] { OnLoadEffectFinish(); };
        furnaceEffect->LoadEffect();
    }
}

void UIFurnacePanel::OnRegisterEvent() {
    // These two go straight to the event manager and are removed by hand in OnRemove. The melt
    // event goes through the panel's own RegisterEvent instead.
    Events()->RegisterEvent(FurnaceMgr::SlotChangedEvent, ZT_DELEGATE(this, &UIFurnacePanel::OnSlotChanged));
    Events()->RegisterEvent(FurnaceMgr::CandidatesRebuiltEvent, ZT_DELEGATE(this, &UIFurnacePanel::OnCandidatesRebuilt));
    RegisterEvent(2, FurnaceMgr::MeltSucceededEvent, ZT_DELEGATE(this, &UIFurnacePanel::OnMelted));
}

void UIFurnacePanel::OnRemove() {
    // Each removal must name the same event and method as its registration in OnRegisterEvent.
    Events()->UnRegisterEvent(FurnaceMgr::SlotChangedEvent, ZT_DELEGATE(this, &UIFurnacePanel::OnSlotChanged));
    Events()->UnRegisterEvent(FurnaceMgr::CandidatesRebuiltEvent,
                              ZT_DELEGATE(this, &UIFurnacePanel::OnCandidatesRebuilt));
}

void UIFurnacePanel::OnShow() {
    FurnaceMgr* furnace = Furnace();
    // Only an opening with a parameter restarts the selection; without one, whatever FurnaceMgr
    // still holds is shown.
    if (!args.empty()) {
        const std::int32_t* asked = args[0].Get<std::int32_t>();
        // A null result from Get counts as position 0.
        const std::int32_t position = asked ? *asked : 0;
        furnace->InitSelectedItemDict();
        furnace->SelectedItemDictAdd(furnace->GetEquipItemByPos(position));
    }
    // Comes before Flush, because Flush only refreshes rows that exist and does not change their
    // number.
    ResetEquipListCount();
    Flush();
    // Hides effects that an earlier melt left on.
    InitEffect();
}

// Refreshes -------------------------------------------------------------------------

void UIFurnacePanel::Flush(const ClientEvent* event) {
    // Only this step looks at the event, to limit itself to one slot. The list, button, cost and
    // gains depend on the whole selection and are refreshed each time.
    FlushEquipFurnace(event);
    FlushListView();
    FlushBtnRefine();
    FlushCostAndGain();
    FlushGain();
}

void UIFurnacePanel::FlushEquipFurnace(const ClientEvent* event) {
    // The event's first parameter is the slot number. AllSlots or a higher value, or no event at
    // all, redraws every slot.
    const std::uint8_t slot = event ? event->GetParameter<std::uint8_t>(0) : FurnaceMgr::AllSlots;
    if (event && slot < FurnaceMgr::AllSlots) {
        FlushEquipFurnaceByIndex(slot);
        return;
    }
    for (std::uint8_t i = 0; i < FurnaceMgr::SlotCount; ++i) FlushEquipFurnaceByIndex(i);
}

void UIFurnacePanel::FlushEquipFurnaceByIndex(std::uint8_t slot) {
    // slotWidgets can hold fewer entries than SlotCount, for instance when the template was not
    // found, so both limits are tested.
    if (slot >= FurnaceMgr::SlotCount || slot >= slotWidgets.size() || !slotWidgets[slot]) return;
    UIItemNormalScr* widget = slotWidgets[slot].get();
    ZtUIEventListener* listener = ZtUIEventListener::Get(widget->gameObject());
    const PackItemPtr& piece = Furnace()->get_SelectedItemDict()[slot];
    if (!piece) {
        PackItemHelpFunction::FreshUIPackNormalItem(widget, PackItemPtr(), -1, false);
        // An empty handler replaces the old one; otherwise a click on the emptied slot would still
        // open the tips of the piece that was there.
        listener->onClick = ZtUIEventListener::VoidDelegate();
        return;
    }
    PackItemHelpFunction::FreshUIPackNormalItem(widget, piece, -1, false);
    // Only the sign counts: above 0 sets the better mark, below 0 the worse mark, and 0 neither.
    // Both marks are written each time, so one left by a previous piece is cleared.
    const std::int8_t better = FurnaceMgr::IsBetterThanEquiped(piece);
    widget->SetScrMemberInfo(BetterMember, better > 0, "", false);
    widget->SetScrMemberInfo(WorseMember, better < 0, "", false);
    widget->SetScrMemberInfo(UnboundMember, !piece->Bind(), "", false);
    // The piece is captured by value, so the tips show the piece that was drawn even if the
    // selection changes before the click. The worn piece to compare with is looked up at the
    // click.
    listener->onClick = ZtUIEventListener::VoidDelegate([piece](engine::GameObject*) {
        Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(
            true, piece, FurnaceMgr::GetEquipedByPackItem(piece), false, false, false, false, false);
    });
}

void UIFurnacePanel::FlushListView() {
    // Redraws the present rows, for example after the selection has changed; a new number of
    // candidates needs ResetEquipListCount.
    if (equipListView) equipListView->ChangeAllItem();
}

void UIFurnacePanel::ResetEquipListCount(const ClientEvent*) {
    if (!equipListView) return;
    // Cleared first, so the list ends with exactly one row per candidate.
    equipListView->Clear();
    equipListView->AddItem<UIEquipListItem>(static_cast<int>(Furnace()->get_EquipItemList().size()), false);
}

void UIFurnacePanel::FlushBtnRefine() {
    // One filled slot is enough: with six slots, five empty ones enable the button and six disable
    // it.
    if (refineButton) refineButton->set_isEnabled(Furnace()->SelectedItemDictNullCount() < FurnaceMgr::SlotCount);
}

void UIFurnacePanel::FlushCostAndGain() {
    if (costLabel) costLabel->set_text(std::to_string(Furnace()->GetCost()));
    if (costIcon)
        costIcon->set_spriteName(Furnace()->GetConsumeType() == FurnaceMgr::SilverType ? SilverSprite
                                                                                       : OtherCurrencySprite);
}

void UIFurnacePanel::FlushGain() {
    if (!gainGrid || !gainScrollView) return;
    const auto& gains = Furnace()->get_GainItemList();
    const int n = static_cast<int>(gains.size());
    // Takes the address of gainRows so that the rows can be matched to the number of gains, using
    // the hidden template and the grid as parent.
    EquipPromoteController::InitUIEquipPropertyInfo<UIGainListItem>(&gainRows, n, gainRowTemplate.get(),
                                                                     gainGrid->gameObject(), gainGrid.get());
    for (std::size_t i = 0; i < gainRows.size(); ++i) {
        // These rows sit in a plain grid, not in a UIListView, so their index and fill are done by
        // hand.
        gainRows[i]->index = static_cast<int>(i);
        gainRows[i]->OnInitItem();
    }
    // Pivot and scroll position depend on the laid-out rows, so they wait for the grid's callback.
    gainGrid->onReposition = UIGrid::OnReposition(this, &UIFurnacePanel::OnGainsRepositioned);
}

void UIFurnacePanel::OnGainsRepositioned() {
    if (!gainScrollView) return;
    // Three rows are centred, four start from the left. The pivot is set before ResetPosition,
    // which uses it to place the content.
    gainScrollView->contentPivot =
        static_cast<int>(gainRows.size()) < CentredGainLines ? UIWidget::Center : UIWidget::Left;
    gainScrollView->ResetPosition();
}

// Effects ----------------------------------------------------------------------------

void UIFurnacePanel::InitEffect() {
    // Before the effect has loaded, these references are empty and the call does nothing.
    if (finishEffect) finishEffect->SetActive(false);
    for (const auto& effect : slotEffects)
        if (effect) effect->gameObject()->SetActive(false);
}

void UIFurnacePanel::OnLoadEffectFinish() {
    if (!furnaceEffect) return;
    engine::GameObject* root = furnaceEffect->gameObject();
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i)
        slotEffects[i] = ObjectCommon::GetChildComponent<engine::ParticleSystem>(root, runtime::Format(SlotEffectFormat, i));
    finishEffect = ObjectCommon::GetChild(root, FinishEffectPath);
    // Freshly loaded effects are switched off, so they stay hidden until a melt succeeds.
    InitEffect();
}

void UIFurnacePanel::FlushEffect(const ClientEvent* event) {
    if (!event) return;
    FurnaceMgr* furnace = Furnace();
    if (furnaceEffect) furnaceEffect->Play();
    // Lights only the slots that held a piece. This has to read the selection before
    // InitSelectedItemDict empties it below.
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i)
        if (slotEffects[i]) slotEffects[i]->gameObject()->SetActive(furnace->get_SelectedItemDict()[i] != nullptr);
    if (finishEffect) finishEffect->SetActive(true);
    furnace->InitSelectedItemDict();
}

// Buttons ----------------------------------------------------------------------------

void UIFurnacePanel::OnCloseBtnClick(engine::GameObject*) {
    ZtUIManager::GetInstance()->ShowPanel(FurnaceMgr::PanelName, false);
}

void UIFurnacePanel::OnBatchInBtnClick(engine::GameObject*) {
    FurnaceMgr* furnace = Furnace();
    const auto batch = furnace->SomeClassEquip();
    if (!batch || batch->empty()) {
        // The inner text is put into the outer one to form a single prompt.
        const std::string text = runtime::Format(Text(BatchEmptyKey), Text(BatchEmptyClassKey));
        Events()->PushEvent(PromptEvent, true, 0.0f, text);
        return;
    }
    // The batch replaces pieces chosen by hand and does not fill up around them.
    furnace->InitSelectedItemDict();
    // With six slots, nine candidates put in the first six, and four put in all four.
    const std::size_t count = std::min<std::size_t>(batch->size(), FurnaceMgr::SlotCount);
    for (std::size_t i = 0; i < count; ++i) furnace->SelectedItemDictAdd((*batch)[i]);
    Flush();
}

void UIFurnacePanel::OnRefineBtnClick(engine::GameObject*) {
    // Hides the previous melt's effects first, even if this attempt stops at the currency check or
    // the dialog.
    InitEffect();
    FurnaceMgr* furnace = Furnace();
    if (!furnace->IsCurrencyEnough(true, true)) return;
    if (furnace->HasBetter()) {
        // The answer comes later, when the panel may be gone, so the callback keeps a Ref and
        // tests it before the call.
        const engine::Ref<UIFurnacePanel> self(this);
        DialogBoxManager::GetInstance()->ShowCancelAndOK(
            0, Text(MeltBetterKey), "", nullptr, DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
                if (self) self->ConfirmRefine();
            }));
        return;
    }
    furnace->SendEquipFurnace();
}

// Called by the dialog that OnRefineBtnClick shows when the selection holds a better piece; other
// melts are sent directly.
void UIFurnacePanel::ConfirmRefine() { Furnace()->SendEquipFurnace(); }

}  // namespace zt
