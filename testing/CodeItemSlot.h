#pragma once

#include <cstdint>
#include <string>

#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

// An object made a child of `parent` (kept on the parent's local origin).
inline engine::GameObject* CodeChild(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// An item slot built by code on `go`: members 0 to 19 on inactive children
// "M<id>", labels for the texts (4, 13, 19), sprites for the rest.
inline UIItemNormalScr* CodeItemSlot(engine::GameObject* go) {
    auto* slot = go->AddComponent<UIItemNormalScr>();
    for (int id = 0; id <= 19; ++id) {
        std::string name = "M";  // appended: GCC 12 warns falsely on "lit" + to_string here
        name += std::to_string(id);
        engine::GameObject* member = CodeChild(go, name);
        member->SetActive(false);
        const bool label = id == 4 || id == 13 || id == 19;
        engine::Component* widget = label ? static_cast<engine::Component*>(member->AddComponent<UILabel>())
                                          : member->AddComponent<UISprite>();
        slot->m_itemMembers.push_back({static_cast<std::uint8_t>(id),
                                       static_cast<std::uint8_t>(label ? UIItemMemberInfo::Label : UIItemMemberInfo::Sprite),
                                       engine::Ref<engine::Component>(widget)});
    }
    return slot;
}

}  // namespace zt::testing
