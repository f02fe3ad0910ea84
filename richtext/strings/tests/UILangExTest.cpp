/*
 * Checks the label translation helper: the path key built for an object, the XML table looked up
 * by that key, and the comment stripper. A loaded table answers only after the current language
 * type has been changed from its default, and stays loaded until it is cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "richtext/strings/UILangEx.h"

namespace zt {
namespace {

// Names are joined with '/' from the topmost parent down, and a root has no leading separator.
TEST(UILangExTest, KeyRunsFromTheRootToTheObject) {
    auto* root = engine::GameObject::Create("R");
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(UILangEx::GetGameObjectKey(b), "R/A/B");
    EXPECT_EQ(UILangEx::GetGameObjectKey(root), "R");
}

TEST(UILangExTest, TableAnswersOnlyOutsideTheDefaultLanguageAndTheFirstEntryWins) {
    UILangEx* lang = UILangEx::GetInstance();
    // Besides the duplicate key, the input has an item without a key and an element that is not an
    // item, which must be ignored.
    ASSERT_TRUE(lang->LoadLangUIXmlFromFile(R"(<lang><item key="R/A" value="first"/><item key="R/A" value="second"/>)"
                                            R"(<item value="keyless"/><other key="R/B" value="no"/></lang>)"));
    EXPECT_TRUE(lang->IsZhCn());
    EXPECT_EQ(lang->GetLabelValueByKey("R/A"), "");  // default language: labels keep their own text

    lang->set_CurLangType("");
    EXPECT_FALSE(lang->IsZhCn());
    EXPECT_EQ(lang->GetLabelValueByKey("R/A"), "first");
    // The keyless item is stored under the empty key, yet a look-up by that key does not return
    // its value.
    EXPECT_EQ(lang->GetLabelValueByKey(""), "");
    EXPECT_EQ(lang->GetLabelValueByKey("R/B"), "");
    EXPECT_EQ(lang->GetLangUIDic()->count(""), 1u);  // a missing key attribute reads as empty

    // A malformed file leaves the loaded table in use.
    EXPECT_FALSE(lang->LoadLangUIXmlFromFile("<lang><item key='x'"));
    EXPECT_EQ(lang->GetLabelValueByKey("R/A"), "first");

    lang->ClearLangUIData();
    EXPECT_EQ(lang->GetLangUIDic(), nullptr);
    EXPECT_EQ(lang->GetLabelValueByKey("R/A"), "");
}

TEST(UILangExTest, CommentsAreRemovedOutsideBrackets) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a//x\nb", "ab"},
        {"[a://b]//c", "[a://b]"},
        {"a/*x*/b", "ab"},
        {"a/*/b", "ab"},
        {"a/b", "a/b"},
        {"a/", "a/"},
        {"a/*open", "a"},
        {"[open//", "[open//"},
        {"x//[y]\nz", "xz"},
        {"/[a//b", "/[a"},  // a '[' right after a lone '/' opens no span
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        UILangEx::removeCComment(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

}  // namespace
}  // namespace zt
