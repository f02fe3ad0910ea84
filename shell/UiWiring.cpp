/*
 * Connects the interfaces through which the ui folder asks for box tips, item slots, award texts,
 * promotion candidates, particles and the camera view to the managers that hold the answers. The
 * adapter classes keep no data of their own and look their manager up at the moment of the call,
 * so a panel gets the manager's present state. InstallUiHooks places the adapters in their service
 * slots, and hands plain callbacks to the grid viewer and the rich text click handler, which take
 * functions instead of an interface.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/effects/ParticleInstance.h"
#include "combat/effects/ParticleManager.h"
#include "core/services/GameCamera.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/AwardTip.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "richtext/strings/UILabelOnClickEvent.h"
#include "shell/GameServices.h"
#include "ui/controls/BoxTips.h"
#include "ui/controls/ItemSlots.h"
#include "ui/dialogs/AwardTexts.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/gm/UITestCommond.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UiParticles.h"
#include "world/camera/TPCamera.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

namespace {

// Each answer below is the call the interface's panels made themselves
// before they reached the game through the ui folder's interfaces.

class ItemBoxTips final : public IBoxTips {
public:
    std::string text() override { return ItemTipsManager::GetInstance()->boxtips(); }
    engine::Vector3 position() override { return ItemTipsManager::GetInstance()->boxPosition; }
    // The delegate binds the manager and its member function together, so a panel can pass the
    // hiding on without knowing ItemTipsManager.
    UICamera::VoidDelegate hideHandler() override {
        return UICamera::VoidDelegate(ItemTipsManager::GetInstance(), &ItemTipsManager::OnHideBoxTipsPanel,
                                      "ItemTipsManager::OnHideBoxTipsPanel");
    }
};

class NormalItemSlots final : public IItemSlots {
public:
    // A null object gives an empty slot instead of a call through null, so a caller can pass on a
    // lookup that found nothing.
    SlotRef SlotOn(engine::GameObject* object) override {
        return object ? object->GetComponent<UIItemNormalScr>() : nullptr;
    }
    // The way back from SlotOn. An empty slot gives null, so the two can be chained without a
    // check between them: ObjectOf(SlotOn(nullptr)) is nullptr.
    engine::GameObject* ObjectOf(const SlotRef& slot) override {
        const UIItemNormalScr* item = slot.get();
        return item ? item->gameObject() : nullptr;
    }
    void ShowCost(const SlotRef& slot, const ConsumeInfo& cost) override {
        PackItemHelpFunction::FreshUICostItem(slot.get(), &cost, 0, false);
    }
    void ShowItem(const SlotRef& slot, std::int32_t templateId, std::int64_t count) override {
        PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), templateId, count, 0);
    }
};

// The waiting awards come from the AwardTipsUIMgr instance; the ids, keys, money label and colour
// code are static lookups that do not depend on which award is waiting.
class ItemAwardTexts final : public IAwardTexts {
public:
    const AwardTipData* FirstNormal() override { return AwardTipsUIMgr::GetInstance()->GetFirstNormalData(); }
    void RemoveFirstNormal() override { AwardTipsUIMgr::GetInstance()->RomoveFirstNormalData(); }
    const AwardTipData* FirstBetter() override { return AwardTipsUIMgr::GetInstance()->GetFirstBetterData(); }
    void RemoveFirstBetter() override { AwardTipsUIMgr::GetInstance()->RomoveFirstBetterData(); }
    // Hands out the address of the list the getter refers to, without copying it. The pointer is
    // therefore never null, and having no such awards can only show as an empty list.
    const std::vector<AwardTipData>* ExcellentList() override {
        return &AwardTipsUIMgr::GetInstance()->get_ExcelletDataList();
    }
    std::int32_t NumericalItemId(std::int32_t kind) override { return AwardTip::GetNumericalItemId(kind); }
    const char* GuildAwardKey(std::int32_t kind) override { return AwardTip::GuildAwardKey(kind); }
    const char* TitleSheetName() override { return AwardTip::TitleSheetName; }
    std::string MoneyRichLabel(const ConfItemBase* item, int size) override {
        return CurrencyDataMgr::GetMoneyRichLabel(item, size);
    }
    std::string ClassColorCode(std::int32_t quality) override { return PackPredefine::GetClassColorCode(quality); }
};

class BagAdvanceCandidates final : public IAdvanceCandidates {
public:
    PackItemList ItemsOfTemplate(std::int32_t templateId) override {
        return PackDataManager::GetInstance()->GetItemsByTplId(templateId);
    }
    // Asked only of a promotion already under way: the question makes none.
    const PackItem* PromotedItem() override {
        if (!SingleBase<EquipPromoteController>::HasInstance()) return nullptr;
        const EquipItemPtr chosen = SingleBase<EquipPromoteController>::GetInstance()->GetSelectEquipItem();
        // Nothing selected gives the same null as no promotion at all, so callers cannot tell the
        // two apart. The result is a bare pointer that the caller does not own.
        return chosen ? chosen->get_PackItem().get() : nullptr;
    }
};

// IsAlive is the test to make first: IsEmpty, ObjectOf, Play, Duration and OnLoaded go straight
// through the reference and need it to be set.
class EffectParticles final : public IUiParticles {
public:
    // The manager may have no instance to give, a case ZtGame::InitEnd also checks for, so test
    // the result with IsAlive before using it.
    engine::Ref<ParticleInstance> Take(std::string_view name, int particleType, int layer) override {
        return ParticleManager::GetInstance()->GetParticleInstance(name, particleType, layer);
    }
    bool IsAlive(const engine::Ref<ParticleInstance>& instance) const override { return instance.get() != nullptr; }
    bool IsEmpty(const engine::Ref<ParticleInstance>& instance) const override { return instance->empty(); }
    engine::GameObject* ObjectOf(const engine::Ref<ParticleInstance>& instance) const override {
        return instance->gameObject();
    }
    void Play(const engine::Ref<ParticleInstance>& instance) override { instance->Play(); }
    float Duration(const engine::Ref<ParticleInstance>& instance) const override { return instance->Duration(); }
    void OnLoaded(const engine::Ref<ParticleInstance>& instance, Loaded callback) override {
        instance->AddLoadedCallBack(std::move(callback));
    }
    // The instance goes to the manager's cache and is not destroyed by this adapter. IsAlive looks
    // only at the pointer, so it cannot tell a caller that the instance was given back; the caller
    // has to stop using it.
    void GiveBack(const engine::Ref<ParticleInstance>& instance) override {
        ParticleManager::GetInstance()->AddCache(instance.get());
    }
};

// The game camera's view, while the camera rig is there.
class RigCameraView final : public services::ICameraView {
public:
    // 0 is the answer when there is no rig; the camera lock setting itself uses only views 1 and
    // 2.
    int cameraView() const override {
        const TPCamera* camera = TPCamera::get_instance();
        return camera ? camera->get_cameraView() : 0;
    }
    // Without a rig the request is dropped, not kept for a rig that appears later.
    void set_cameraView(int view) override {
        if (TPCamera* camera = TPCamera::get_instance()) camera->set_cameraView(view);
    }
};

}  // namespace

void InstallUiHooks() {
    services::Slot<IBoxTips>::InstallAdapter<ItemBoxTips>();
    services::Slot<IItemSlots>::InstallAdapter<NormalItemSlots>();
    services::Slot<IAwardTexts>::InstallAdapter<ItemAwardTexts>();
    services::Slot<IAdvanceCandidates>::InstallAdapter<BagAdvanceCandidates>();
    services::Slot<IUiParticles>::InstallAdapter<EffectParticles>();
    services::Slot<services::ICameraView>::InstallAdapter<RigCameraView>();
    // The plus sign turns the lambda into a plain function pointer, which works because it
    // captures nothing. SimpleWorld is looked up when the viewer is called, so installing the hook
    // does not touch the world.
    UITestCommond::SetGridViewer(+[] { SimpleWorld::GetInstance()->Show(); });
    // The first function finds the label beside the click component, and the second reads the link
    // under the last pointer position from it. The return type is spelled out because the two
    // return statements have different types, which the compiler could not reconcile by itself.
    UILabelOnClickEvent::SetLabelReader(
        {+[](const engine::MonoBehaviour& owner) { return engine::Ref<UILabel>(owner.GetComponent<UILabel>()); },
         +[](const engine::Ref<UILabel>& label) -> std::optional<std::string> {
             // The reference may be empty, either because the owner has no label or because the
             // label is gone by now; the answer is then nullopt.
             UILabel* target = label.get();
             if (!target) return std::nullopt;
             return target->GetUrlAtCharacterIndex(
                 target->GetCharacterIndexAtPosition(UICamera::lastWorldPosition(), true));
         }});
}

}  // namespace zt
