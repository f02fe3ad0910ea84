#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/bundle/AssetKinds.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/ExUIDynamicSprite.h"
#include "ui/widgets/ExUIFont.h"

namespace zt {
namespace {

constexpr const char* FontKind = "TestTrueTypeFont";

// True-type fonts as resource assets of a kind of the test's own, whose
// decodes are counted.
class RichTextFontRecordTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        decodes = 0;
        if (!engine::AssetKinds::Has(FontKind))
            engine::AssetKinds::Register(FontKind, [](const engine::pb::Asset& asset, engine::AssetContext&) {
                ++decodes;
                return std::make_shared<engine::Font>(asset.name());
            });
    }
    static void WriteAsset(const std::string& name, const std::string& kind) {
        const std::filesystem::path folder =
            std::filesystem::path(engine::Application::dataPath()) / "Resources" / ExUIFont::TrueTypeFolder;
        std::filesystem::create_directories(folder);
        engine::pb::Asset asset;
        asset.set_name(name);
        asset.set_kind(kind);
        std::ofstream(folder / (name + ".asset"), std::ios::binary) << asset.SerializeAsString();
    }
    static ExUIFont Record(const std::string& name) {
        ExUIFont record;
        record.trueTypeFontName = name;
        return record;
    }

    static inline int decodes = 0;
};

TEST_F(RichTextFontRecordTest, RecordsNamingOneFontShareOneLoadAndADeadEntryIsLoadedAgain) {
    WriteAsset("Song", FontKind);
    const ExUIFont first = Record("Song");
    const ExUIFont second = Record("Song");
    engine::FontPtr font = first.TrueColorFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(second.TrueColorFont(), font);
    EXPECT_EQ(first.TrueColorFont(), font);
    EXPECT_EQ(decodes, 1);

    engine::Resources::UnloadAsset(font);
    engine::FontPtr again = second.TrueColorFont();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, font);
    EXPECT_EQ(first.TrueColorFont(), again);
    EXPECT_EQ(decodes, 2);
}

TEST_F(RichTextFontRecordTest, AMissIsLookedUpAgainOnEveryAccess) {
    EXPECT_EQ(Record("").TrueColorFont(), nullptr);
    const ExUIFont record = Record("Hei");
    EXPECT_EQ(record.TrueColorFont(), nullptr);
    WriteAsset("Hei", FontKind);
    EXPECT_NE(record.TrueColorFont(), nullptr) << "no miss was remembered";

    // Something other than a font at the name is no font either.
    WriteAsset("Plain", "TextAsset");
    EXPECT_EQ(Record("Plain").TrueColorFont(), nullptr);
}

TEST(ExUIDynamicSpriteTest, BothNamesAreNeededToChangeTheSpriteInfo) {
    auto* info = engine::GameObject::Create("Icon")->AddComponent<ExUIDynamicSprite>();
    info->SetSpriteInfo("Items", "sword");
    for (const auto& [atlas, sprite] : {std::pair{"", "shield"}, std::pair{"Skills", ""}}) {
        info->SetSpriteInfo(atlas, sprite);
        EXPECT_EQ(info->atlasName, "Items");
        EXPECT_EQ(info->spriteName, "sword");
    }
    info->SetSpriteInfo("Skills", "fire");
    EXPECT_EQ(info->atlasName, "Skills");
    EXPECT_EQ(info->spriteName, "fire");
}

}  // namespace
}  // namespace zt
