/*
 * Assembles a tree view on a given object: first the child row template, then the main row
 * template that points to it, and last the view that points to the main one. Both templates end up
 * inactive, so they serve as patterns and are not rows on show. The spacing constants go into the
 * row items, which ties the layout to the collider size set here.
 */
#include "testing/TreeViewBuilder.h"

#include "platform/engine/Collider.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIToggle.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

namespace {
// At 50 high, child rows 50 apart touch without overlapping, and main rows 60 apart leave a gap of
// 10.
void RowBox(engine::GameObject* row) {
    row->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200.0f, 50.0f, 1.0f);
}
}  // namespace

UITreeView* TreeViewBuilder::Build(engine::GameObject* object, int toggleGroup) {
    engine::GameObject* child = EnsureChild(object, "ChildTemplate");
    RowBox(child);
    EnsureChild(child, UITreeChildItem::LabelPath)->AddComponent<UILabel>();
    EnsureChild(child, UITreeChildItem::SelectMarkPath);
    child->AddComponent<UIButton>();
    auto* childItem = child->AddComponent<UITreeChildItem>();
    childItem->set_OffSetY(ChildRowHeight);
    child->SetActive(false);

    engine::GameObject* main = EnsureChild(object, "MainTemplate");
    RowBox(main);
    // The toggle hears a click before the play-tween, as on the prefab.
    main->AddComponent<UIToggle>()->group = toggleGroup;
    main->AddComponent<UIPlayTween>();
    EnsureChild(main, UITreeMainItem::LabelPath)->AddComponent<UILabel>();
    EnsureChild(main, UITreeMainItem::ChildRootPath)->transform()->SetLocalPosition({ChildRootOffsetX, 0.0f, 0.0f});
    auto* mainItem = main->AddComponent<UITreeMainItem>();
    mainItem->childItemTemplate = childItem;
    mainItem->set_OffSetY(MainRowHeight);
    main->SetActive(false);

    // A view already on the object is kept and pointed to the new template, so a second one is not
    // added.
    auto* view = object->GetComponent<UITreeView>();
    if (!view) view = object->AddComponent<UITreeView>();
    view->mainItemTemplate = mainItem;
    return view;
}

}  // namespace zt::testing
