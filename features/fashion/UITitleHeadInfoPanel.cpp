/*
 * Shows or hides an entity's title element and passes text and backdrop to its widgets.
 */
#include "features/fashion/UITitleHeadInfoPanel.h"

#include "platform/engine/ScriptRegistry.h"
#include "world/entities/EntityBase.h"

namespace zt {

ZT_SCRIPT(UITitleHeadInfoPanel, engine::MonoBehaviour) {}

// The base must take the entity id first, since RefreshTitle reads the bound entity.
void UITitleHeadInfoPanel::Init(int entityId) {
    UIRoamHeadInfoBase::Init(entityId);
    RefreshTitle();
}

void UITitleHeadInfoPanel::RefreshTitle() {
    // An entity out of view shows no title.
    const EntityBase* bound = get_entity();
    // Either id is enough: title id 0 with node id 5 still shows the element.
    SetActive(bound && (bound->get_TitleId() > 0 || bound->get_TitleChildId() > 0));
}

void UITitleHeadInfoPanel::SetTitleText(const std::string& text) {
    if (mTextTitleName) mTextTitleName->text = text;
}

void UITitleHeadInfoPanel::SetTitleBackGround(const std::string& sprite) {
    if (mImageTitleBackGround) mImageTitleBackGround->sprite = sprite;
}

}  // namespace zt
