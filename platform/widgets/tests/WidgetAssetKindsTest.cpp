/*
 * Builds an asset bundle in memory, loads it back and checks that font and atlas data come out as
 * objects of their own classes with their fields filled in. Data makes the serialized object, the
 * builder files it under a path and a kind, and LoadAsset finds it by its short name. One entry is
 * filed under a kind that its data contradicts, and it must be refused with a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/LogRecorder.h"

using zt::testing::AssetBundleBuilder;
using zt::testing::PrefabValue;

namespace {

// The type written into the data is separate from the kind given to bundle.Add, so a test can make
// the two disagree.
engine::pb::ScriptableObjectData Data(const std::string& type,
                                      std::initializer_list<std::pair<const char*, PrefabValue>> fields) {
    engine::pb::ScriptableObjectData data;
    data.set_type(type);
    *data.mutable_fields() = PrefabValue::Record(fields).value().record().fields();
    return data;
}

TEST(WidgetAssetKindsTest, FontsAndAtlasesLoadFromBundlesAsTheirOwnKinds) {
    // Makes the kit's classes known before the bundle is loaded, since its data names them by
    // type.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
    // Index 65 is the character code of "A", the only glyph this font has.
    const PrefabValue glyph = PrefabValue::Record({{"index", 65}, {"advance", 9}, {"width", 8}, {"height", 16}});
    AssetBundleBuilder bundle("ui/common");
    bundle.Add("assets/ui/mono.asset", "UIFont",
               Data("UIFont", {{"mFont", PrefabValue::Record({{"charSize", 16}, {"glyphs", PrefabValue::List({glyph})}})},
                               {"mLineHeight", 18}}));
    bundle.Add("assets/ui/common.asset", "UIAtlas",
               Data("UIAtlas", {{"mSprites", PrefabValue::List({PrefabValue::Record(
                                                   {{"name", "bg"}, {"width", 40}, {"height", 20}, {"borderLeft", 4}})})},
                                {"texWidth", 256},
                                {"texHeight", 256}}));
    // Filed as a UIFont, while its data says UIAtlas.
    bundle.Add("assets/ui/sneaky.asset", "UIFont", Data("UIAtlas", {}));
    auto loaded = engine::AssetBundle::LoadFromMemory(bundle.Bytes());
    ASSERT_NE(loaded, nullptr);

    auto font = loaded->LoadAsset<zt::UIFont>("mono");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->defaultSize(), 16);
    EXPECT_EQ(font->lineHeight(), 18);
    zt::NGUIText::bitmapFont = font.get();
    zt::NGUIText::fontSize = 16;
    // Comes after font and size are set and before measuring, so that the measurement uses them.
    zt::NGUIText::Update();
    // Two advances of 9 make 18; the glyph width of 8 plays no part. The height is the line height
    // of 18, not the font size of 16.
    EXPECT_EQ(zt::NGUIText::CalculatePrintedSize("AA"), engine::Vector2(18.0f, 18.0f));

    auto atlas = loaded->LoadAsset<zt::UIAtlas>("common");
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->GetSprite("bg"), nullptr);
    EXPECT_TRUE(atlas->GetSprite("bg")->hasBorder());
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    // Created only now, so the count covers this one load.
    zt::testing::LogRecorder log;
    EXPECT_EQ(loaded->LoadAsset("sneaky"), nullptr) << "a font asset makes only a font";
    EXPECT_EQ(log.Warnings("holds a UIAtlas"), 1);
}

}  // namespace
