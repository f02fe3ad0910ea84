/*
 * Creates single pet property rows as live objects, so tests can use a row without its whole
 * window. Each function gets the row object from MakeRow, adds the widgets at the row class's own
 * child paths and attaches the row script last. The returned script is the handle to the finished
 * row.
 */
#include "testing/PetPropertyRowBuilder.h"

#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

namespace {

engine::GameObject* MakeRow(engine::GameObject* parent, const std::string& name) {
    // An existing child of that name is reused, so two rows under one parent need different names.
    // Without a parent each call creates a new root object.
    if (parent) return EnsureChild(parent, name);
    return engine::GameObject::Create(name);
}

}  // namespace

PetPropertyTabItem* BuildPetPropertyTabItem(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* row = MakeRow(parent, name);
    EnsureChild(row, PetPropertyTabItem::NameLabelPath)->AddComponent<UILabel>();
    EnsureChild(row, PetPropertyTabItem::ValueLabelPath)->AddComponent<UILabel>();
    // The script is added after the labels, so they already exist when it is attached.
    return row->AddComponent<PetPropertyTabItem>();
}

PetPropertyZizhiTemplate* BuildPetPropertyZizhiTemplate(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* row = MakeRow(parent, name);
    // The progress bar sits on the row object itself, not on a child.
    row->AddComponent<UIProgressBar>();
    EnsureChild(row, PetPropertyZizhiTemplate::NameLabelPath)->AddComponent<UILabel>();
    EnsureChild(row, PetPropertyZizhiTemplate::ValueLabelPath)->AddComponent<UILabel>();
    return row->AddComponent<PetPropertyZizhiTemplate>();
}

PetPropertyPriviewItem* BuildPetPropertyPriviewItem(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* row = MakeRow(parent, name);
    EnsureChild(row, PetPropertyPriviewItem::NameLabelPath)->AddComponent<UILabel>();
    EnsureChild(row, PetPropertyPriviewItem::ValueLabelPath)->AddComponent<UILabel>();
    EnsureChild(row, PetPropertyPriviewItem::AddLabelPath)->AddComponent<UILabel>();
    EnsureChild(row, PetPropertyPriviewItem::BackgroundPath)->AddComponent<UISprite>();
    EnsureChild(row, PetPropertyPriviewItem::ArrowPath)->AddComponent<UISprite>();
    return row->AddComponent<PetPropertyPriviewItem>();
}

}  // namespace zt::testing
