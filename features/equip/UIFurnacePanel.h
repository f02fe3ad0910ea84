/*
 * Declares the furnace panel with the child paths, text keys and widget references it works with.
 * The refresh methods are separate so that an event can redraw just the part it affects, and Flush
 * runs the usual set together. The private handlers only pass their event on to these methods.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class ParticleSystem;
}

namespace zt {

class ClientEvent;
class UIButton;
class UIGainListItem;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIParticleController;
class UIScrollView;
class UISprite;

// The furnace window: the melt candidates, the six furnace slots, the cost
// and the merged gains, the batch put-in and the melt. The rules and the
// selection are FurnaceMgr's; opened with a bag position, the window starts
// a fresh selection with that piece.
class UIFurnacePanel : public UIPanelBase {
public:
    // FramePath and FurnacePath are looked up from the panel's own object, the other paths from
    // one of the objects they lead to.
    static constexpr const char* FramePath = "Frame";
    static constexpr const char* CloseButtonPath = "Close";
    static constexpr const char* EquipListPath = "EquipList";
    static constexpr const char* FurnacePath = "Furnace";
    static constexpr const char* SlotTemplatePath = "SlotTemplate";
    static constexpr const char* SlotAnchorFormat = "Slot{0}";
    static constexpr const char* BatchInButtonPath = "BatchIn";
    static constexpr const char* RefineButtonPath = "Refine";
    static constexpr const char* CostIconPath = "CostIcon";
    static constexpr const char* CostLabelPath = "Cost";
    static constexpr const char* GainScrollPath = "Gains";
    static constexpr const char* GainRowPath = "GainRow";
    static constexpr const char* EffectPath = "Effect";
    // The same pattern as SlotAnchorFormat, but looked up under the loaded effect and not under
    // the furnace root.
    static constexpr const char* SlotEffectFormat = "Slot{0}";
    static constexpr const char* FinishEffectPath = "Finish";
    static constexpr const char* SilverSprite = "furnace_silver";
    static constexpr const char* OtherCurrencySprite = "furnace_currency";
    static constexpr int TextType = 0;
    static constexpr const char* BatchEmptyKey = "Furnace_BatchEmpty";
    static constexpr const char* BatchEmptyClassKey = "Furnace_BatchEmptyClass";
    static constexpr const char* MeltBetterKey = "Furnace_MeltBetter";
    static constexpr int PromptEvent = 107;
    // Member numbers of the slot widget; each is switched on its own for the piece in the slot.
    static constexpr int BetterMember = 11, WorseMember = 12, UnboundMember = 10;
    // Gain lines fewer than this centre the gain area.
    static constexpr int CentredGainLines = 4;

    void OnStart() override { InitUI(); }
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    // Without an event every slot is redrawn; with one, its first parameter may narrow that to a
    // single slot.
    void Flush(const ClientEvent* event = nullptr);
    void FlushEquipFurnace(const ClientEvent* event = nullptr);
    void FlushEquipFurnaceByIndex(std::uint8_t slot);
    void FlushListView();
    void ResetEquipListCount(const ClientEvent* event = nullptr);
    void FlushBtnRefine();
    void FlushCostAndGain();
    void FlushGain();
    void InitEffect();
    void OnLoadEffectFinish();
    void FlushEffect(const ClientEvent* event);

    void OnCloseBtnClick(engine::GameObject* = nullptr);
    void OnBatchInBtnClick(engine::GameObject* = nullptr);
    void OnRefineBtnClick(engine::GameObject* = nullptr);
    void ConfirmRefine();

    engine::Ref<engine::GameObject> frameRoot;
    engine::Ref<UIButton> closeButton;
    engine::Ref<UIListView> equipListView;
    // Indexed by furnace slot, like FurnaceMgr's selection.
    std::vector<engine::Ref<UIItemNormalScr>> slotWidgets;
    engine::Ref<engine::GameObject> furnaceRoot;
    engine::Ref<UIButton> batchInButton;
    engine::Ref<UIButton> refineButton;
    engine::Ref<UISprite> costIcon;
    engine::Ref<UILabel> costLabel;
    engine::Ref<UIScrollView> gainScrollView;
    engine::Ref<UIGrid> gainGrid;
    engine::Ref<UIGainListItem> gainRowTemplate;
    // Plain pointers to the rows in gainGrid; FlushGain brings them up to date before it uses
    // them.
    std::vector<UIGainListItem*> gainRows;
    engine::Ref<engine::GameObject> finishEffect;
    // Filled in OnLoadEffectFinish and empty until then. The loops over it run to
    // FurnaceMgr::SlotCount, so its size must not be smaller than that.
    std::array<engine::Ref<engine::ParticleSystem>, 6> slotEffects;
    engine::Ref<UIParticleController> furnaceEffect;

private:
    void InitUI();
    // Any slot change goes through the full Flush, since cost, gains and the melt button change
    // with the selection.
    void OnSlotChanged(const ClientEvent& event) { Flush(&event); }
    // Rebuilds the rows only; the slots and the cost are not redrawn.
    void OnCandidatesRebuilt(const ClientEvent& event) { ResetEquipListCount(&event); }
    void OnMelted(const ClientEvent& event) { FlushEffect(&event); }
    // Runs from the grid's callback that FlushGain sets.
    void OnGainsRepositioned();
};

}  // namespace zt
