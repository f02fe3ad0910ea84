// The optional warm-ups of start-up: every row of the three warmed sheets is
// read, 50 rows a frame; the record types of the sheet-type list are
// registered with the record codec, a frame's pause after every fifth.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/ProtoBufInheritSupport.h"
#include "config/RecordTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "shell/GameInitController.h"
#include "shell/tests/ShellConfig.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::RowMessage;

class SheetPreparationTest : public testing::DataRootTest {
protected:
    // 60 + 30 integer-keyed rows and 20 text-keyed rows: 110 in all.
    void InstallSheets(testing::ShellConfig& config) {
        config.sheets.IdSheet(GameInitController::WarmSheetA);
        for (int id = 1; id <= 60; ++id) config.sheets.Row(id, "ConfItemBase", RowMessage().Int32(1, id).bytes());
        config.sheets.IdSheet(GameInitController::WarmSheetB);
        for (int id = 1; id <= 30; ++id) config.sheets.Row(id, "ConfSkill", RowMessage().Int32(1, id).bytes());
        config.sheets.KeySheet(GameInitController::WarmSheetKeyed);
        for (int i = 0; i < 20; ++i) {
            const std::string key = "key" + std::to_string(i);
            config.sheets.Row(key, "PBSEntitySheet", RowMessage().String(1, key).bytes());
        }
    }
    void InstallTypeList(testing::ShellConfig& config, const std::vector<std::string>& typeNames) {
        RowMessage all;
        all.String(1, GameInitController::AllSheetProtoName);
        for (const std::string& name : typeNames) all.Message(11, RowMessage().String(1, name));
        config.objects.Add(GameInitController::AllSheetProtoName, "ConfAllSheetProto", all.bytes());
    }
    // Runs start-up with both warm-ups and notes the frame of every change of
    // the two progresses (both start at -1, so their first value counts).
    void Run() {
        init = engine::GameObject::Create("init")->AddComponent<GameInitController>();
        init->initSheetConfig = true;
        init->compileSheetProto = true;
        init->progress_sheet = -1.0f;
        init->progress_sheet_proto = -1.0f;
        bool done = false;
        init->Init(GameInitController::Action([&] { done = true; }));
        float sheet = -1.0f, proto = -1.0f;
        for (int frame = 0; frame < 200 && !done; ++frame) {
            if (init->progress_sheet != sheet) sheetChanges.push_back({frame, sheet = init->progress_sheet});
            if (init->progress_sheet_proto != proto) protoChanges.push_back({frame, proto = init->progress_sheet_proto});
            frames.Step();
        }
        ASSERT_TRUE(done);
        if (init->progress_sheet != sheet) sheetChanges.push_back({-1, init->progress_sheet});
        if (init->progress_sheet_proto != proto) protoChanges.push_back({-1, init->progress_sheet_proto});
    }
    static std::vector<float> Values(const std::vector<std::pair<int, float>>& changes) {
        std::vector<float> values;
        for (const auto& change : changes) values.push_back(change.second);
        return values;
    }
    // Each change one frame after the one before.
    static bool FrameByFrame(const std::vector<std::pair<int, float>>& changes) {
        for (size_t i = 1; i < changes.size(); ++i)
            if (changes[i].first != -1 && changes[i].first != changes[i - 1].first + 1) return false;
        return true;
    }

    testing::FrameStepper frames;
    GameInitController* init = nullptr;
    std::vector<std::pair<int, float>> sheetChanges, protoChanges;
};

TEST_F(SheetPreparationTest, RowsAreReadFiftyAFrameAndTypesFiveAFrame) {
    testing::ShellConfig config;
    InstallSheets(config);
    // Twelve names; the sixth names no record class and costs no frame.
    const std::vector<std::string> types = {
        "ConfItemBase",      "ConfSkill",         "ConfAudio",          "ConfQuality",
        "ConfAudioConfig",   "NoSuchRecord",      "ConfStaticString",   "ConfClientSetting",
        "ConfAnimationFxSet", "ConfHardWareConfig", "ConfDeviceInfoConfig", "ConfLayerDistanceSetting",
    };
    InstallTypeList(config, types);
    config.Install();
    Run();

    EXPECT_EQ(Values(sheetChanges), (std::vector<float>{50.0f / 110, 100.0f / 110, 1.0f}));
    EXPECT_TRUE(FrameByFrame(sheetChanges));
    // A pause after index 0, then the next after index 10 (5 was not found).
    EXPECT_EQ(Values(protoChanges), (std::vector<float>{0.0f, 10.0f / 12, 1.0f}));
    EXPECT_TRUE(FrameByFrame(protoChanges));

    EXPECT_EQ(init->GetAllSheetProto(), types);
    for (const std::string& name : types) {
        const RecordClass* type = RecordTypeRegistry::Instance().Find(name);
        if (name == "NoSuchRecord") {
            EXPECT_EQ(type, nullptr);
        } else {
            EXPECT_TRUE(type && ProtoBufInheritSupport::IsRegistered(type)) << name;
        }
    }
}

TEST_F(SheetPreparationTest, NothingToWarmFinishesAtOnce) {
    testing::ShellConfig config;
    config.Install();
    Run();
    EXPECT_TRUE(init->GetAllSheetProto().empty());
    EXPECT_EQ(Values(sheetChanges), std::vector<float>{1.0f});
    EXPECT_EQ(Values(protoChanges), std::vector<float>{1.0f});
}

}  // namespace
}  // namespace zt
