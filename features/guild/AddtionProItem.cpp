/*
 * Fills one attribute group of the window: a title with the level the group needs, and a grid of
 * rows cloned from a hidden template. Initialization() must have found the widgets before Init()
 * runs; a widget that is missing is skipped.
 */
#include "features/guild/AddtionProItem.h"

#include <vector>

#include "config/ConfGuildActivity.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/GuildController.h"
#include "features/team/TeamText.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(AddtionProItem, engine::MonoBehaviour) {}

void AddtionProItem::Initialization() {
    label = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    grid = ObjectCommon::GetChildComponent<UIGrid>(gameObject(), GridPath);
    itemTemplate = ObjectCommon::GetChild(gameObject(), TemplatePath);
    if (itemTemplate) itemTemplate->SetActive(false);
}

void AddtionProItem::Init(const ConfJiJianTaiBaseList& group) {
    if (label) {
        const std::string suffix = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(LevelTextGroup, LevelTextKey);
        label->set_text(group.des() + TeamTextFormat(suffix, {std::to_string(group.jijiantai_level())}));
    }
    if (!grid) return;
    engine::Transform* parent = grid->transform();
    // The children are collected first, because destroying one at once shortens the list being
    // indexed.
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < parent->childCount(); ++i) old.push_back(parent->GetChild(i)->gameObject());
    for (engine::GameObject* child : old) engine::Object::DestroyImmediate(child);
    const auto details = Singleton<GuildController>::GetInstance()->GetConfJiJianTaiSlotDetailList(&group.basedetail());
    if (details && itemTemplate)
        for (const ConfJiJianTaiSlotDetail* detail : *details) {
            engine::GameObject* row = engine::Instantiate(itemTemplate.get(), parent);
            if (!row) continue;
            // A slot without detail loses its clone again, so that no empty row takes up a grid
            // cell.
            if (!detail) {
                engine::Object::DestroyImmediate(row);
                continue;
            }
            // The clone copies the template's inactive state and has to be switched on.
            row->SetActive(true);
            row->AddComponent<PropertyItem>()->Init(detail);
        }
    grid->repositionNow = true;
    grid->Reposition();
}

}  // namespace zt
