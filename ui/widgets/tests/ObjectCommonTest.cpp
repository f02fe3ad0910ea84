#include <gtest/gtest.h>

#include "richtext/NewUIRichLabel.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// Root
//   First / Deep / Inner / Target      (great-grandchild under the first child)
//   Second / Target                    (grandchild under the second child)
//   Second / Same ; Same               (a direct child named like a deeper one)
TEST(ObjectCommonTest, GetChildPrefersNearerAndEarlier) {
    auto* root = engine::GameObject::Create("Root");
    engine::GameObject* deepTarget = testing::EnsureChild(root, "First/Deep/Inner/Target");
    testing::EnsureChild(root, "Second/Target");
    testing::EnsureChild(root, "Second/Same");
    engine::GameObject* directSame = testing::EnsureChild(root, "Same");
    engine::GameObject* inner = root->transform()->Find("First/Deep/Inner")->gameObject();

    struct Case {
        const char* path;
        engine::GameObject* want;
    };
    const Case cases[] = {
        {"Target", deepTarget},         // first sub-tree wins over a shallower later one
        {"Same", directSame},           // a direct child wins over anything deeper
        {"First/Deep/Inner", inner},    // a path is anchored at the root
        {"Deep/Inner", nullptr},        // its first segment must be a direct child
        {"", nullptr},
        {"Missing", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectCommon::GetChild(root, c.path), c.want) << c.path;
    EXPECT_EQ(ObjectCommon::GetChild(nullptr, "Target"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(root, "Root", true), root);
    EXPECT_EQ(ObjectCommon::GetParentGameObject(deepTarget, "First"), root->transform()->Find("First")->gameObject());
    EXPECT_EQ(ObjectCommon::GetParentGameObject(root, "Root"), nullptr);
}

TEST(ObjectCommonTest, ComponentLookUpsAndSubTrees) {
    auto* root = engine::GameObject::Create("Root");
    engine::GameObject* label = testing::EnsureChild(root, "A/Label");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(root, "Label"), nullptr);
    EXPECT_EQ(label->GetComponents<UILabel>().size(), 0u);  // the look-up adds nothing
    UILabel* added = ObjectCommon::AddChildComponent<UILabel>(root, "Label");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ObjectCommon::AddChildComponent<UILabel>(root, "Label"), added);
    EXPECT_EQ(ObjectCommon::AddChildComponent<UILabel>(root, "Missing"), nullptr);
    // A rich label is a label too; the rich look-ups find only their own kind.
    auto* rich = testing::EnsureChild(root, "B/Rich")->AddComponent<NewUIRichLabel>();
    EXPECT_EQ(ObjectCommon::GetChildUILabel(root, "Rich"), rich);
    EXPECT_EQ(ObjectCommon::GetNewUIRichLabel(root, "Rich"), rich);
    EXPECT_EQ(ObjectCommon::GetNewUIRichLabel(root, "Label"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChildRichLabel(root, "Rich"), nullptr);

    // Deactivating an inactive object still deactivates what is below it.
    engine::GameObject* a = root->transform()->Find("A")->gameObject();
    a->SetActive(false);
    ObjectCommon::SetActive(a, false);
    EXPECT_FALSE(label->activeSelf());

    auto* prefab = engine::GameObject::Create("Row");
    prefab->SetActive(false);
    testing::EnsureChild(prefab, "Part");
    engine::GameObject* clone = ObjectCommon::Instantiate(prefab, root);
    EXPECT_TRUE(clone->activeSelf());
    EXPECT_EQ(clone->transform()->parent(), root->transform());
    EXPECT_NE(clone->transform()->Find("Part"), nullptr);

    ObjectCommon::DestoryChildren(label);  // nothing below: nothing happens
    EXPECT_FALSE(label->IsDestroying());
    ObjectCommon::DestoryChildren(root);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace zt
