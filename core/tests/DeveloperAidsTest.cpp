/*
 * Tests three developer aids: a frame-rate counter, a log collector with a debug grid, and a
 * profiler that compares object snapshots. Components are added to game objects and driven by a
 * FrameStepper, or their handlers are called directly. Log lines wait in a pending list until the
 * next frame writes them to the file. Profiler snapshots come in pairs, current and previous, so
 * the order of the Take calls decides what a comparison sees.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/FPSCounter.h"
#include "core/ZtDebug.h"
#include "core/ZtProfilerTools.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveObjects.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Texture.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {
namespace {

// Binary mode keeps the byte order mark and line ends as written. A file that cannot be opened
// gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FPSCounterTest, OneSamplePerSecondCatchingUpAfterAStallAndTheDelayOnceInstalled) {
    FrameStepper frames;
    auto* go = engine::GameObject::Create("fps");
    auto* counter = go->AddComponent<FPSCounter>();
    counter->fpsLabel = engine::GameObject::Create("fpsLabel")->AddComponent<UILabel>();
    counter->delayLabel = engine::GameObject::Create("delayLabel")->AddComponent<UILabel>();
    counter->delayLabel->set_text("waiting");
    frames.Step(1.0f / 60.0f);  // Start, and the first frame counted
    frames.StepFrames(60, 1.0f / 60.0f);
    // The first step and the sixty after it make 61 frames in the first sample; the next window
    // has 60.
    EXPECT_EQ(counter->CurrentFps(), 61);
    frames.StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(counter->CurrentFps(), 60);
    EXPECT_EQ(counter->fpsLabel->text(), "60");
    EXPECT_EQ(counter->delayLabel->text(), "waiting");  // no delay source yet
    EXPECT_EQ(FPSCounter::instance.get(), counter);

    float delay = 87.9f;
    // The delegate reads the local variable by reference, so later changes to delay show up at the
    // next sample.
    FPSCounter::getDelay = FPSCounter::FloatDelegate([&] { return delay; });
    frames.Step(3.0f);  // one long frame, then a sample on each of the next two frames
    frames.Step(1.0f / 60.0f);
    // Each catch-up sample covers just one frame, so the rate reads 1.
    EXPECT_EQ(counter->fpsLabel->text(), "1");
    // 87.9 is cut to 87, not rounded to 88.
    EXPECT_EQ(counter->delayLabel->text(), "87");
    delay = 12.0f;
    frames.Step(1.0f / 60.0f);
    EXPECT_EQ(counter->CurrentFps(), 1);
    EXPECT_EQ(counter->delayLabel->text(), "12");
    frames.Step(1.0f / 60.0f);
    // One frame counted since the last sample means that no sample was taken on this one.
    EXPECT_EQ(counter->frames, 1);  // caught up: counting again
}

class ZtDebugTest : public DataRootTest {};

TEST_F(ZtDebugTest, EveryLineGoesToTheFileAndErrorsToTheRecentList) {
    const std::string path = engine::Application::persistentDataPath() + "/" + ZtDebug::LogFileName;
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    // Plants a file from an earlier run; the component must remove it by the end of its first
    // frame.
    std::ofstream(path) << "old run";
    FrameStepper frames;
    auto* debug = engine::GameObject::Create("debug")->AddComponent<ZtDebug>();
    frames.Step();
    EXPECT_FALSE(std::filesystem::exists(path));

    debug->HandleLog("careful", "at here", engine::LogType::Warning);
    // Message and stack trace are queued as two separate lines. A warning goes to the pending list
    // but not to the recent one.
    EXPECT_EQ(ZtDebug::pendingLines(), (std::vector<std::string>{"careful", "at here"}));
    EXPECT_TRUE(ZtDebug::recentLines().empty());
    debug->HandleLog("broken", "at there", engine::LogType::Error);
    EXPECT_EQ(ZtDebug::recentLines(), (std::vector<std::string>{"broken", "at there"}));
    frames.Step();
    EXPECT_TRUE(ZtDebug::pendingLines().empty());
    const std::string text = FileText(path);
    // A match at position 0 is a test for "starts with", so later lines do no harm. The literal is
    // split after \xBF because the c of "careful" would otherwise be read as another hex digit.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF" "careful\nat here\nbroken\nat there\n", 0), 0u) << text;

    for (int i = 0; i < 30; ++i)
        debug->HandleLog(std::string("e").append(std::to_string(i)), std::string("s").append(std::to_string(i)), engine::LogType::Exception);
    // The last ten pairs, e20 to s29, make 20 lines. The 21st is s19, so the list starts with a
    // stack trace whose message is gone.
    ASSERT_EQ(ZtDebug::recentLines().size(), 21u);  // one more than its bound, as it always kept
    EXPECT_EQ(ZtDebug::recentLines().back(), "s29");
    EXPECT_EQ(ZtDebug::recentLines().front(), "s19");
    ZtDebug::Log("a", 2, 3.5);
    EXPECT_EQ(ZtDebug::recentLines().back(), "a | 2 | 3.5");
}

TEST_F(ZtDebugTest, TheGridIsDrawnAsGreenLinesBelowItsSize) {
    auto* debug = engine::GameObject::Create("grid")->AddComponent<ZtDebug>();
    // Three lines each way, at offsets 0, 1 and 2, make 6 lines or 12 vertices; no line is drawn
    // at offset 3 to close the grid.
    debug->gridSize = 3;
    debug->transform()->SetPosition({10, 0, 0});
    debug->OnRenderObject();
    EXPECT_TRUE(engine::RenderLog::entries().empty());  // showGrid is off
    debug->showGrid = true;
    debug->OnRenderObject();
    ASSERT_EQ(engine::RenderLog::entries().size(), 1u);
    const auto& vertices = engine::RenderLog::entries().front().vertices;
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].position, engine::Vector3(10, 0, 0));
    // The first six vertices run along z at x = 10, 11 and 12, so vertex 5 ends the third line.
    // The other six run along x and end at 13 with z = 2.
    EXPECT_EQ(vertices[5].position, engine::Vector3(12, 0, 3));
    EXPECT_EQ(vertices[11].position, engine::Vector3(13, 0, 2));
    EXPECT_EQ(vertices[3].color, engine::Color::green());
    EXPECT_EQ(ZtDebug::lineMaterial()->hideFlags, engine::HideFlags::HideAndDontSave);
}

class ProfilerTest : public DataRootTest {
protected:
    // A missing snapshot, category or object list counts as "not listed", so a false result alone
    // does not prove that the category was recorded.
    static bool Lists(const std::shared_ptr<TotalObjectInfo>& snapshot, ObjectType type, const std::string& name) {
        if (!snapshot || !snapshot->Of(type) || !snapshot->Of(type)->objects) return false;
        for (const auto& entry : *snapshot->Of(type)->objects)
            if (entry.name == name) return true;
        return false;
    }
    // A missing category or list counts as 0, but the snapshot itself must not be null.
    static size_t Count(const std::shared_ptr<TotalObjectInfo>& snapshot, ObjectType type) {
        const auto& category = snapshot->Of(type);
        return category && category->objects ? category->objects->size() : 0;
    }
};

TEST_F(ProfilerTest, SnapshotsReportWhatCameAndWent) {
    auto kept = std::make_shared<engine::Texture2D>(4, 4);
    kept->SetName("kept");
    engine::LiveObjects::SetRuntimeMemorySize(kept.get(), 64);
    auto released = std::make_shared<engine::Texture2D>(4, 4);
    released->SetName("released");
    // Sizes are set by hand to make the total predictable: 2048 * 1024 bytes are 2 MB, and the 64
    // bytes of the other texture vanish in two decimals.
    engine::LiveObjects::SetRuntimeMemorySize(released.get(), 2048 * 1024);
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    engine::LiveObjects::SetRuntimeMemorySize(child, 10);

    // Each Take makes the last snapshot the previous one and stores a new one as current.
    ZtProfilerTools::Take();
    ModifeTotalObjectInfo first(ZtProfilerTools::current, ZtProfilerTools::previous);
    EXPECT_EQ(first.removed, nullptr);  // no earlier snapshot: all is added
    // Game objects are listed by their path from the root, hence root/child.
    EXPECT_TRUE(Lists(first.added, ObjectType::GameObject, "root/child"));
    EXPECT_EQ(ZtProfilerTools::current->Of(ObjectType::Texture2D)->totalSizeText, "2.00 MB");

    ZtProfilerTools::Take();
    ModifeTotalObjectInfo same(ZtProfilerTools::current, ZtProfilerTools::previous);
    for (auto type : TotalObjectInfo::Categories) {
        EXPECT_EQ(Count(same.added, type), 0u) << ObjectTypeName(type);
        EXPECT_EQ(Count(same.removed, type), 0u) << ObjectTypeName(type);
    }

    // Gives up the test's only reference, so the texture is gone before the next snapshot.
    released.reset();
    // With size part of the match, the child would appear as both added and removed.
    engine::LiveObjects::SetRuntimeMemorySize(child, 999);  // game objects are matched by path alone
    ZtProfilerTools::Take();
    ModifeTotalObjectInfo changed(ZtProfilerTools::current, ZtProfilerTools::previous);
    EXPECT_TRUE(Lists(changed.removed, ObjectType::Texture2D, "released"));
    EXPECT_FALSE(Lists(changed.added, ObjectType::Texture2D, "released"));
    EXPECT_EQ(Count(changed.added, ObjectType::GameObject), 0u);
    EXPECT_EQ(Count(changed.removed, ObjectType::GameObject), 0u);
    EXPECT_EQ(changed.removed->Of(ObjectType::Texture2D)->totalSizeText, "2.00 MB");
    EXPECT_EQ(changed.added->Of(ObjectType::Texture2D)->totalSizeText, TotalTypeObjectsInfo::EmptyTotalText);

    // A category missing on one side reports the other side whole.
    auto current = std::make_shared<TotalObjectInfo>(*ZtProfilerTools::current);
    // A category whose object list is null is treated as missing.
    current->Of(ObjectType::Texture2D) = std::make_shared<TotalTypeObjectsInfo>(ObjectType::Texture2D, nullptr);
    ModifeTotalObjectInfo missingNow(current, ZtProfilerTools::previous);
    EXPECT_EQ(missingNow.added->Of(ObjectType::Texture2D), nullptr);
    const size_t before = Count(ZtProfilerTools::previous, ObjectType::Texture2D);
    // The previous snapshot was taken before the release, so it still holds both textures.
    EXPECT_GE(before, 2u);
    EXPECT_EQ(Count(missingNow.removed, ObjectType::Texture2D), before);
    // The first argument is the newer side. With the two swapped, the same textures count as
    // added.
    ModifeTotalObjectInfo missingBefore(ZtProfilerTools::previous, current);
    EXPECT_EQ(Count(missingBefore.added, ObjectType::Texture2D), before);
    EXPECT_EQ(missingBefore.removed->Of(ObjectType::Texture2D), nullptr);
}

TEST_F(ProfilerTest, ReportsAreWrittenInAscii) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetName("t\xC3\xA9xture");
    ZtProfilerTools::Take();
    ModifeTotalObjectInfo report(ZtProfilerTools::current, ZtProfilerTools::previous);
    ASSERT_EQ(report.WriteToFile(), 0);
    const std::string text = FileText(report.lastPath);
    // The accented letter is two bytes in UTF-8 but becomes a single question mark, so replacement
    // works by character.
    EXPECT_NE(text.find("t?xture"), std::string::npos);
    for (unsigned char c : text) ASSERT_LT(c, 0x80);
    EXPECT_EQ(ZtProfilerTools::PrintObjectsInfo(), 0);
}

}  // namespace
}  // namespace zt::testing
