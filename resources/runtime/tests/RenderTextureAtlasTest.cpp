/*
 * Tests the atlas that packs icons into one render texture, the widgets that hold references into
 * it, the managers that build atlases from configuration, and the per-level table of group
 * settings. Icon loads go to a hand-driven loader that parks each request until a test answers it,
 * so a test decides whether an image arrives before or after its cell changes hands. What the
 * atlas draws is read back from the render log as an image name plus a cell rectangle. The widget
 * tests route the static loadAtlas hook to atlases of their own, while the manager tests write a
 * config file first and then look atlases up through the hook that Init installs.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/AtlasChecker.h"
#include "resources/runtime/AtlasManager.h"
#include "resources/runtime/RenderTextureAtlas.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "resources/HotfixManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

// Icon loads that wait until the test answers them.
struct ManualLoader {
    struct Request {
        std::string path;
        CustomLoaderCallbackDelegate finalCallback;
    };
    // Kept in request order and not trimmed by Answer, so an index stays valid for the whole test
    // and the size counts the loads started so far.
    std::vector<Request> requests;

    // The returned delegate captures this loader by pointer, so the loader must outlive every
    // atlas built with it. Of the two callbacks only the last is kept; the other is dropped.
    CustomLoaderDelegate Delegate() {
        return [this](const std::string& path, CustomLoaderCallbackDelegate, CustomLoaderCallbackDelegate final) {
            requests.push_back({path, std::move(final)});
        };
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(r.path);
        return out;
    }
    void Answer(std::size_t i, const std::string& imageName) {
        auto image = std::make_shared<engine::Texture2D>(4, 4);
        // This name comes back as the source name in the render log, which is how Draws tells the
        // images apart.
        image->SetName(imageName);
        requests.at(i).finalCallback(image);
    }
};

// Writes a cell as its minimum and maximum corners, the same text the atlas logs for the rectangle
// of a draw, so expected and logged cells can be compared as strings.
std::string RectText(const engine::Rect& uv) {
    return engine::Vector4(uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()).ToString();
}

// The images drawn into the atlas since the log was last cleared, with their cells.
std::vector<std::string> Draws() {
    std::vector<std::string> out;
    for (const auto& entry : engine::RenderLog::entries()) {
        if (entry.kind != engine::RenderLogEntry::Kind::Blit) continue;
        std::string rect;
        // An entry without this property leaves the text after the @ empty, so it cannot match an
        // expected cell.
        for (const auto& [name, value] : entry.properties)
            if (name == RenderTextureAtlas::RectPropertyName) rect = value;
        out.push_back(entry.sourceName + "@" + rect);
    }
    return out;
}

class RenderTextureAtlasTest : public ::testing::Test {
protected:
    // Builds a square atlas for square icons with a gap of 1 pixel between the cells and before
    // the first one.
    std::unique_ptr<RenderTextureAtlas> Make(int size, int icon) {
        return std::make_unique<RenderTextureAtlas>(size, size, engine::RenderTextureFormat::ARGB32, icon, icon, 1,
                                                    loader.Delegate());
    }
    // Requests an icon and checks the outcome. Each successful call takes one more reference on
    // the path, so a test must count its calls to Get against its releases. With expect set to
    // false the returned rectangle carries no meaning.
    engine::Rect Get(RenderTextureAtlas& atlas, const std::string& path, bool expect = true) {
        engine::MaterialPtr material;
        engine::Rect uv;
        EXPECT_EQ(atlas.GetIcon(path, {}, material, uv), expect) << path;
        if (expect) {
            EXPECT_EQ(material, atlas.GetDefaultMaterial());
        }
        return uv;
    }
    ManualLoader loader;
};

// Cells are handed out along x first, then along y. Each starts one icon plus one gap after the
// last: with 64-pixel icons that is 1, 66 and 131, and a fourth at 196 would end at 260, past 256,
// so the atlas holds 3 by 3 cells.
TEST_F(RenderTextureAtlasTest, CellsFollowEachOtherWithTheirSpacingUntilTheAtlasIsFull) {
    struct Case {
        int size, icon;
        std::vector<std::pair<int, int>> cells;  // pixel corners of the cells, in hand-out order
    } cases[] = {
        {256, 64, {{1, 1}, {66, 1}, {131, 1}, {1, 66}, {66, 66}, {131, 66}, {1, 131}, {66, 131}, {131, 131}}},
        // One cell with its trailing gap would end at 129.
        {128, 63, {{1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto atlas = Make(c.size, c.icon);
        // Rectangles are in texture coordinates, so pixel corners are scaled by the atlas size:
        // pixel 66 of 256 becomes 0.2578125.
        const float texel = 1.0f / static_cast<float>(c.size);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            // Asked before each request, so the atlas may report full only once the last listed
            // cell is gone.
            EXPECT_FALSE(atlas->isFull()) << i;
            engine::Rect uv = Get(*atlas, "icon" + std::to_string(i));
            EXPECT_FLOAT_EQ(uv.x, static_cast<float>(c.cells[i].first) * texel) << i;
            EXPECT_FLOAT_EQ(uv.y, static_cast<float>(c.cells[i].second) * texel) << i;
            EXPECT_FLOAT_EQ(uv.width, static_cast<float>(c.icon) * texel);
        }
        EXPECT_TRUE(atlas->isFull());
        // A full atlas without released icons refuses a new one.
        Get(*atlas, "one more", false);
        // icon0 has a single reference, so one release is enough to make its cell available. The
        // next new icon evicts it and gets the cell at pixel 1, which is one texel.
        ASSERT_TRUE(atlas->ReleaseIcon("icon0"));
        engine::Rect reused = Get(*atlas, "one more");
        EXPECT_FLOAT_EQ(reused.x, texel);
        EXPECT_FALSE(atlas->releasedIcons().Contains("icon0"));
    }
}

TEST_F(RenderTextureAtlasTest, ReleasedIconsComeBackWithoutALoadAndEvictionDropsTheStaleLoad) {
    // This size gives exactly one cell, so each new path has to take over the cell of a released
    // one.
    auto atlas = Make(128, 63);
    const engine::Rect cell = Get(*atlas, "sword");
    loader.Answer(0, "sword.png");
    ASSERT_TRUE(atlas->usedIcons().Find("sword")->isLoaded);

    // Two holders, then none: the pixels stay and the next request takes them.
    Get(*atlas, "sword");
    EXPECT_TRUE(atlas->ReleaseIcon("sword"));
    EXPECT_TRUE(atlas->usedIcons().Contains("sword"));
    EXPECT_TRUE(atlas->ReleaseIcon("sword"));
    EXPECT_TRUE(atlas->releasedIcons().Contains("sword"));
    // With no reference left to give back, a further release reports false.
    EXPECT_FALSE(atlas->ReleaseIcon("sword"));
    // Cleared here so that Draws covers only the revival, which must reuse the pixels without
    // drawing.
    engine::RenderLog::Clear();
    EXPECT_EQ(RectText(Get(*atlas, "sword")), RectText(cell));
    EXPECT_EQ(loader.requests.size(), 1u);
    EXPECT_TRUE(Draws().empty());

    // A released icon whose load is still running gives its cell to a new one.
    atlas->ReleaseIcon("sword");
    Get(*atlas, "shield");
    atlas->ReleaseIcon("shield");
    engine::RenderLog::Clear();
    Get(*atlas, "bow");
    // The revived sword added no request, so index 1 is the shield and index 2 the bow.
    ASSERT_EQ(loader.paths(), (std::vector<std::string>{"sword", "shield", "bow"}));
    loader.Answer(1, "shield.png");  // stale: the cell now belongs to the bow
    loader.Answer(2, "bow.png");
    const std::string at = RectText(cell);
    // The cell is wiped once before the bow's image lands in it, and the shield's late image is
    // never drawn. Both entries carry the sword's rectangle because there is only one cell.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"RenderTextureAtlasCleared@" + at, "bow.png@" + at}));
    EXPECT_TRUE(atlas->usedIcons().Find("bow")->isLoaded);
}

TEST_F(RenderTextureAtlasTest, ALostTextureRedrawsWhatIsInUseAndForgetsReleasedPixels) {
    auto atlas = Make(256, 64);
    const engine::Rect first = Get(*atlas, "a");
    Get(*atlas, "b");
    loader.Answer(0, "a.png");
    loader.Answer(1, "b.png");
    atlas->ReleaseIcon("b");
    testing::FrameStepper stepper;
    // The test never creates the checker itself; it only requires that one exists before the frame
    // in which the loss is handled.
    ASSERT_NE(AtlasChecker::instance(), nullptr);

    engine::RenderTexture::LoseAllContentsForTest();
    stepper.Step();
    EXPECT_TRUE(atlas->texture()->IsCreated());
    // Only cells that were given back are counted here: the atlas has room for nine, yet the count
    // is 1, the cell of the released b.
    EXPECT_EQ(atlas->freeCellCount(), 1u);
    EXPECT_TRUE(atlas->releasedIcons().empty());
    EXPECT_FALSE(atlas->usedIcons().Find("a")->isLoaded);
    // The step itself asks for a again, as request 2. Nobody holds b, so it is not reloaded.
    ASSERT_EQ(loader.paths(), (std::vector<std::string>{"a", "b", "a"}));
    engine::RenderLog::Clear();
    loader.Answer(2, "a.png");
    // The image must return to the same cell, because holders keep using the rectangle they got at
    // first.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"a.png@" + RectText(first)}));

    // The released icon's pixels are gone: asking again loads it into a free cell.
    Get(*atlas, "b");
    EXPECT_EQ(loader.paths().back(), "b");
    // The returned cell is used up before the atlas moves on to a cell it has not handed out yet.
    EXPECT_EQ(atlas->freeCellCount(), 0u);
}

class AtlasIconWidgetTest : public RenderTextureAtlasTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        atlases["items"] = Make(256, 64);
        atlases["heads"] = Make(256, 64);
        // The widget gets a borrowed pointer; the map keeps ownership. An unknown group answers
        // null, which the test uses to leave a widget without an atlas.
        UIRenderTextureAtlasIcon::loadAtlas = [this](const std::string& group) -> RenderTextureAtlas* {
            auto it = atlases.find(group);
            return it == atlases.end() ? nullptr : it->second.get();
        };
    }
    // The hook captures this fixture, so it has to be dropped before the fixture is destroyed.
    void TearDown() override { UIRenderTextureAtlasIcon::loadAtlas = nullptr; }
    UIRenderTextureAtlasIcon* Widget(bool polygon = false) {
        auto* go = engine::GameObject::Create("Icon");
        go->AddComponent<UITexture>();
        if (polygon) go->AddComponent<UITexturePolygonClip>();
        auto* icon = go->AddComponent<UIRenderTextureAtlasIcon>();
        icon->group = "items";
        return icon;
    }
    // Reads the references on a path, with 0 for a path that is not in use, including a released
    // one. The group must be one that SetUp created, as the map lookup would otherwise add an
    // empty pointer.
    int Count(const std::string& group, const std::string& path) {
        const IconUsageData* used = atlases[group]->usedIcons().Find(path);
        return used ? used->refCount() : 0;
    }
    // Destroyed before the inherited loader, since derived members go first, so no atlas outlives
    // the loader its delegate points to.
    std::map<std::string, std::unique_ptr<RenderTextureAtlas>> atlases;
};

TEST_F(AtlasIconWidgetTest, EachEnabledWidgetHoldsOneReference) {
    UIRenderTextureAtlasIcon* a = Widget();
    UIRenderTextureAtlasIcon* b = Widget(true);
    a->SetIcon("sword");
    b->SetIcon("sword");
    // Both widgets asked for the same path, so a single load serves them and one answer is enough.
    loader.Answer(0, "sword.png");
    EXPECT_EQ(Count("items", "sword"), 2);
    EXPECT_EQ(b->texturePolygonClip()->uvRect().x, a->texture()->uvRect().x);
    EXPECT_EQ(a->texture()->material(), atlases["items"]->GetDefaultMaterial());

    // Deactivating the object and disabling the component must both give the reference back: the
    // count goes from 2 to 1, then the icon moves to the released ones.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Count("items", "sword"), 1);
    b->SetEnabled(false);
    EXPECT_TRUE(atlases["items"]->releasedIcons().Contains("sword"));
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Count("items", "sword"), 1);
    EXPECT_EQ(loader.requests.size(), 1u);  // the released, loaded cell came back without a load

    // A disabled widget only remembers the path; an object waking up takes it once.
    b->SetIcon("shield");
    EXPECT_FALSE(atlases["items"]->usedIcons().Contains("shield"));
    b->SetEnabled(true);
    EXPECT_EQ(Count("items", "shield"), 1);
    auto* sleeping = engine::GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<UITexture>();
    auto* c = sleeping->AddComponent<UIRenderTextureAtlasIcon>();
    c->group = "items";
    c->SetIcon("shield");
    sleeping->SetActive(true);
    // b holds one reference and c adds one; a count of 3 would mean that c took it twice while
    // waking up.
    EXPECT_EQ(Count("items", "shield"), 2);

    // Another group: given back in the old atlas, taken in the new one.
    b->set_Group("heads");
    EXPECT_EQ(Count("items", "shield"), 1);
    EXPECT_EQ(Count("heads", "shield"), 1);
    // A group without an atlas still gives back the old reference but takes no new one.
    b->set_Group("nowhere");
    EXPECT_EQ(Count("heads", "shield"), 0);

    // The gray state is carried by this colour, which must reach both drawing components even
    // though the widget has no atlas at this point.
    b->SetGray(true);
    EXPECT_EQ(b->texture()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(b->texturePolygonClip()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

class AtlasManagerTest : public testing::DataRootTest {};

TEST_F(AtlasManagerTest, EachGroupGetsTheAtlasOfItsFirstEntryAtTheLevelInForce) {
    using testing::RowMessage;
    // Builds one level entry: field 1 is the level it applies to, fields 2 and 3 the atlas sides,
    // fields 4 and 5 the icon sides.
    auto level = [](int value, int size, int icon) {
        return RowMessage().Int32(1, value).Int32(2, size).Int32(3, size).Int32(4, icon).Int32(5, icon);
    };
    RowMessage config;
    // At level 0 the items atlas must be 128 wide: the 512 entry belongs to level 1, and of the
    // two entries for level 0 the first wins over the 256 one. heads has an entry for level 2
    // only, so it gets no atlas.
    config.Message(11, RowMessage().String(1, "items").Message(5, level(1, 512, 32)))
        .Message(11, RowMessage().String(1, "items").Message(5, level(0, 128, 63)).Message(5, level(0, 256, 64)))
        .Message(11, RowMessage().String(1, "heads").Message(5, level(2, 256, 64)));
    testing::ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add(AtlasManager::ConfigName, "PBAtlasGroupConfig", config.bytes());
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // The container has to be on disk before this runs, and the configuration has to be ready
    // before the atlas manager starts.
    XmlConfigManager::GetInstance()->Init();

    AtlasManager::Init();
    EXPECT_EQ(AtlasManager::LoadRenderTextureAtlas(""), nullptr);
    EXPECT_EQ(AtlasManager::GetAtlas("heads"), nullptr);
    RenderTextureAtlas* items = UIRenderTextureAtlasIcon::loadAtlas("items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(AtlasManager::GetAtlas("items"), items);
    EXPECT_EQ(items->texture()->width(), 128);
    engine::MaterialPtr material;
    engine::Rect uv;
    EXPECT_TRUE(items->GetIcon("sword", {}, material, uv));
    EXPECT_TRUE(items->isFull());  // 128/63: one cell

    // The manager-class form keeps atlases of its own and releases them on Clear.
    auto* second = mgr::AtlasManager::GetInstance();
    // Init points the same static hook at this manager, so the next lookup gives this manager's
    // atlas and not the one from above.
    second->Init();
    RenderTextureAtlas* own = UIRenderTextureAtlasIcon::loadAtlas("items");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, items);
    EXPECT_EQ(second->GetAtlas("items"), own);
    EXPECT_EQ(second->LoadRenderTextureAtlas(""), nullptr);
    EXPECT_EQ(second->GetAtlas("heads"), nullptr);
    EXPECT_TRUE(own->GetIcon("sword", {}, material, uv));
    EXPECT_TRUE(own->isFull());
    // The pointer in own must not be used after this call; the next GetAtlas builds an empty atlas
    // in its place.
    second->Clear();
    EXPECT_FALSE(second->GetAtlas("items")->isFull()) << "a fresh atlas after the release";
    EXPECT_TRUE(AtlasManager::GetAtlas("items")->isFull()) << "the static form keeps its own";
}

TEST(GroupSettingsTest, TheEntryAtTheLevelOfAKnownGroup) {
    // The expected pointers refer to elements of this list, so the lookup must return entries of
    // the very list that was added, not copies.
    auto levels = std::make_shared<std::vector<GroupSettings>>(3);
    GroupSettings::AddGroup("items", levels);
    // A second list under a known name is ignored: it would have an entry at level 3, but the
    // lookup there must still give null.
    GroupSettings::AddGroup("items", std::make_shared<std::vector<GroupSettings>>(5));
    GroupSettings::AddGroup("none", nullptr);
    struct Case {
        const char* name;
        int level;
        const GroupSettings* expected;
    } cases[] = {{"items", 0, &(*levels)[0]}, {"items", 2, &(*levels)[2]}, {"items", 3, nullptr},
                 {"items", -1, nullptr},      {"none", 0, nullptr},         {"heads", 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.level));
        GroupSettings::level = c.level;
        EXPECT_EQ(GroupSettings::GetGroupSettings(c.name), c.expected);
    }
    // The level is static and outlives this test, so it is put back for whatever runs next.
    GroupSettings::level = 0;
}

}  // namespace
}  // namespace zt
