/*
 * Styles one map dot from its icon row and then updates its position, angle and hp bar.
 * InitComponents has to find the children first; after that SetDotInfo sets the icon id, which
 * CanDeathRemove later uses to look up the row again. Missing children or rows are skipped, so a
 * dot may be only partly styled.
 */
#include "world/map/UIDotItem.h"

#include "config/ConfMail.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"

namespace zt {

ZT_SCRIPT(UIDotItem, engine::MonoBehaviour) {}

const ConfMiniMapIcon* UIDotItem::GetIconRow(int iconId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMiniMapIcon>(iconId, IconSheetName);
}

void UIDotItem::InitComponents() {
    cachedTransform = transform();
    engine::GameObject* root = gameObject();
    iconSprite = ObjectCommon::AddChildComponent<UISprite>(root, IconPath);
    nameLabel = ObjectCommon::AddChildComponent<UILabel>(root, NamePath);
    hpBar = ObjectCommon::AddChildComponent<UIProgressBar>(root, HpBarPath);
}

void UIDotItem::SetDotInfo(int icon, const std::string& name, bool isAreaMap) {
    // Stored before the row is looked up, so an id without a row is kept although the look stays
    // as it was.
    iconId = icon;
    SetIcon(icon, isAreaMap);
    if (!nameLabel) return;
    if (name.empty()) {
        nameLabel->gameObject()->SetActive(false);
    } else {
        nameLabel->gameObject()->SetActive(true);
        nameLabel->set_text(name);
    }
}

void UIDotItem::SetIcon(int icon, bool isAreaMap) {
    const ConfMiniMapIcon* row = GetIconRow(icon);
    if (!row) return;
    const engine::Vector2 size = isAreaMap ? row->size() : row->mini_size();
    if (iconSprite) {
        iconSprite->set_spriteName(row->sprite());
        iconSprite->set_depth(row->layer());
        iconSprite->set_width(engine::Mathf::RoundToInt(size.x));
        iconSprite->set_height(engine::Mathf::RoundToInt(size.y));
    }
    // The bar needs both the row's flag and the HUD minimap; on the area map it is switched off.
    SetDotHpBar(row, row->is_show_hpbar() && !isAreaMap);
}

void UIDotItem::SetDotHpBar(const ConfMiniMapIcon* row, bool show) {
    if (!hpBar || !row) return;
    hpBar->gameObject()->SetActive(show);
    if (!show) return;
    // Starts full, because a reused dot would otherwise show its last reading until UpdateHp runs.
    hpBar->set_value(1.0f);
    const int w = engine::Mathf::RoundToInt(row->hp_bar_size().x);
    const int h = engine::Mathf::RoundToInt(row->hp_bar_size().y);
    if (UIWidget* fg = hpBar->foregroundWidget()) fg->SetDimensions(w, h);
    if (UIWidget* bg = hpBar->backgroundWidget()) bg->SetDimensions(w, h);
    hpBar->transform()->SetLocalPosition(row->hp_bar_pos());
}

void UIDotItem::UpdatePos(const engine::Vector3& mapPoint) {
    if (cachedTransform) cachedTransform->SetLocalPosition(mapPoint);
}

void UIDotItem::UpdateAngle(const engine::Vector3& facing) {
    if (!cachedTransform) return;
    // World x-z becomes screen x-y, then the map's -45° turn is added. Facing (0, 0, 1) gives 0°
    // and ends at -45°, pointing up and right, the way ToFrame moves a point as its z grows.
    cachedTransform->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), {facing.x, facing.z, 0.0f}));
    cachedTransform->SetLocalEulerAngles(cachedTransform->localEulerAngles() + engine::Vector3(0.0f, 0.0f, -45.0f));
}

void UIDotItem::UpdateHp(int entityId) {
    auto* npc = Singleton<EntityManager>::GetInstance()->GetEntity<NPCEntity>(entityId);
    if (!npc || !hpBar) return;
    const AttributeAbility* attributes = npc->get_Attributes();
    if (!attributes) return;
    const int current = attributes->get_currentHp();
    // Cast before dividing, as integer division would drop the fraction: 30 of 120 gives 0.25.
    hpBar->set_value(static_cast<float>(current) / static_cast<float>(attributes->get_maxHp()));
    if (current != 0) return;
    if (hpBar->gameObject()->activeSelf()) hpBar->gameObject()->SetActive(false);
    // Called for its side effect of switching to the destroy sprite; the answer is not used, so
    // the dot itself stays here.
    CanDeathRemove();
}

bool UIDotItem::CanDeathRemove() {
    // Without an icon or its row nothing says to keep the dot, so it may go. Otherwise this is
    // more than a query: a dot that stays can have its sprite changed.
    if (iconId == 0) return true;
    const ConfMiniMapIcon* row = GetIconRow(iconId);
    if (!row) return true;
    if (iconSprite && !row->is_dead_remove() && !row->destroy_sprite().empty())
        iconSprite->set_spriteName(row->destroy_sprite());
    return row->is_dead_remove();
}

}  // namespace zt
