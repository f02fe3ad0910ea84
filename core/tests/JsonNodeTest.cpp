/*
 * Checks the tree node that holds one JSON value of a changeable kind, and the helper that
 * forwards attribute calls to a bound node. Setting a value switches the kind and drops what was
 * held before, whereas setting attributes works only once the node is an object. Getters do not
 * fail: a missing entry or an unsuitable kind gives the caller's default or a null pointer.
 */
#include "core/JsonNode.h"

#include <gtest/gtest.h>

#include "core/JsonAttributesHelper.h"

namespace zt {
namespace {

using Kind = JsonNodeType;

TEST(JsonNodeTest, AttributeSettersNeedAnObject) {
    JsonNode node;
    // On a node without a kind this is ignored, and the node does not turn into an object.
    node.SetAttributeInt("hp", 5);
    EXPECT_EQ(node.get_NodeType(), Kind::None);
    EXPECT_EQ(node.get_AttributeCount(), 0);

    // Asking for an attribute with creation allowed is what makes the node an object, after which
    // the setters below can add attributes themselves.
    ASSERT_NE(node.GetAttribute("hp", true), nullptr);
    EXPECT_EQ(node.get_NodeType(), Kind::Object);
    node.SetAttributeInt("hp", 5);
    node.SetAttributeString("name", "Ann");
    node.SetAttributeBool("alive", true);
    node.SetAttributeLong("gold", 1LL << 40);
    node.SetAttributeNumber("speed", 1.5);
    EXPECT_EQ(node.get_AttributeCount(), 5);
    EXPECT_EQ(node.GetAttributeInt("hp", 0), 5);
    EXPECT_EQ(node.GetAttributeString("name", ""), "Ann");
    EXPECT_TRUE(node.GetAttributeBool("alive", false));
    EXPECT_EQ(node.GetAttributeLong("gold", 0), 1LL << 40);
    EXPECT_EQ(node.GetAttributeNumber("speed", 0), 1.5);
    // Of another kind, or missing: the default.
    EXPECT_EQ(node.GetAttributeInt("name", -1), -1);
    EXPECT_EQ(node.GetAttributeString("hp", "d"), "d");
    EXPECT_EQ(node.GetAttributeInt("nothing", -2), -2);
    // An empty name creates nothing, even with creation allowed.
    EXPECT_EQ(node.GetAttribute("", true), nullptr);
    EXPECT_EQ(node.GetAttribute("nothing", false), nullptr);
}

TEST(JsonNodeTest, ChangingTheKindReleasesTheOldData) {
    JsonNode node;
    node.NewArrayItem()->SetIntValue(1);
    node.NewArrayItem()->SetIntValue(2);
    EXPECT_EQ(node.get_ArraySize(), 2);
    node.SetStringValue("now text");
    EXPECT_EQ(node.get_NodeType(), Kind::String);
    EXPECT_EQ(node.get_ArraySize(), 0);
    EXPECT_EQ(node.GetArrayItem(0), nullptr);

    node.SetIntValue(7);
    // An integer can also be read as a number, but not as text, so the default comes back on the
    // next line.
    EXPECT_EQ(node.GetNumberValue(0), 7.0);
    EXPECT_EQ(node.GetStringValue("gone"), "gone");
    node.SetNumberValue(-2.75);
    EXPECT_EQ(node.get_NodeType(), Kind::Number);
    // Reading a fraction as an integer cuts towards zero, so -2.75 gives -2 and not -3.
    EXPECT_EQ(node.GetIntValue(0), -2);
    EXPECT_EQ(node.GetLongValue(0), -2);
    node.SetNumberValue(1e300);
    // A number too large for int stops at the limit. A long is narrowed differently: 2^32 + 3
    // keeps its low 32 bits, which gives 3.
    EXPECT_EQ(node.GetIntValue(0), INT32_MAX);
    node.SetLongValue((1LL << 32) + 3);
    EXPECT_EQ(node.GetIntValue(0), 3);
    node.SetBoolValue(true);
    EXPECT_TRUE(node.GetBoolValue(false));
    // A boolean does not count as 1 or 0; the default is returned.
    EXPECT_EQ(node.GetIntValue(-1), -1);
    node.SetNullValue();
    EXPECT_EQ(node.get_NodeType(), Kind::Null);
    EXPECT_FALSE(node.GetBoolValue(false));

    node.set_Name("n");
    node.Release();
    // Release leaves an empty name, while setting a null name falls back to DefaultName.
    EXPECT_EQ(node.get_Name(), "");
    node.set_Name(nullptr);
    EXPECT_EQ(node.get_Name(), JsonNode::DefaultName);
}

TEST(JsonNodeTest, ArraysAndLookups) {
    JsonNode node;
    // A null item is ignored and does not even turn the node into an array.
    node.AddArrayItem(nullptr);
    EXPECT_EQ(node.get_NodeType(), Kind::None);
    node.AddArrayItem(std::make_unique<JsonNode>());
    EXPECT_EQ(node.get_ArraySize(), 1);
    // Indexes below zero or past the end give null, so a caller must check before using the
    // result.
    EXPECT_EQ(node.GetArrayItem(-1), nullptr);
    EXPECT_EQ(node.GetArrayItem(1), nullptr);
    EXPECT_EQ(node.get_AttributeCount(), 0);
    EXPECT_EQ(node.GetAttributeAt(0), nullptr);

    JsonNode object;
    object.GetAttribute("a", true)->SetIntValue(1);
    object.GetAttribute("b", true)->SetIntValue(2);
    EXPECT_EQ(object.FindChildNode("b")->GetIntValue(0), 2);
    EXPECT_EQ(object.FindChildNode(""), nullptr);
    EXPECT_TRUE(object.ContainsAttribute("a"));
    // Names are matched with regard to case.
    EXPECT_FALSE(object.ContainsAttribute("A"));
    EXPECT_EQ(object.GetAttributeAt(1)->get_Name(), "b");
}

TEST(JsonNodeTest, ObjectValueHoldsOneNestedNode) {
    JsonNode node;
    EXPECT_EQ(node.GetObjectValue(false), nullptr);
    JsonNode* nested = node.GetObjectValue(true);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(node.get_NodeType(), Kind::ObjectValue);
    EXPECT_EQ(node.GetObjectValue(false), nested);
    auto replacement = std::make_unique<JsonNode>();
    // The move below empties the smart pointer, so the address is noted first. Finding it again
    // shows that the node took over this very object and made no copy.
    JsonNode* raw = replacement.get();
    node.SetObjectValue(std::move(replacement));
    EXPECT_EQ(node.GetObjectValue(true), raw);
}

TEST(JsonAttributesHelperTest, ForwardsToTheBoundNode) {
    JsonAttributesHelper helper;
    // With no node bound, setters do nothing and getters return the default.
    helper.SetAttributeInt("x", 1);
    EXPECT_EQ(helper.GetAttributeInt("x", 9), 9);
    EXPECT_FALSE(helper.ContainsAttribute("x"));

    JsonNode node;
    // Turns the node into an object first, since forwarded setters would otherwise be ignored.
    node.GetAttribute("x", true);
    helper.BindJsonNode(&node);
    helper.SetAttributeInt("x", 1);
    helper.SetAttributeFloat("f", 0.1f);
    helper.SetAttributeLong("l", -5);
    helper.SetAttributeBool("b", true);
    helper.SetAttributeString("s", "v");
    EXPECT_TRUE(helper.ContainsAttribute("x"));
    EXPECT_EQ(helper.GetAttributeInt("x", 0), 1);
    EXPECT_EQ(helper.GetAttributeFloat("f", 0), 0.1f);
    // The float is stored widened to double, which is exact, so the stored value equals 0.1f and
    // not the double 0.1. Narrowing it again gives back the same float.
    EXPECT_EQ(node.GetAttributeNumber("f", 0), static_cast<double>(0.1f));
    EXPECT_EQ(helper.GetAttributeLong("l", 0), -5);
    EXPECT_TRUE(helper.GetAttributeBool("b", false));
    EXPECT_EQ(helper.GetAttributeString("s", ""), "v");
}

}  // namespace
}  // namespace zt
