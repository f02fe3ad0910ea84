/*
 * Checks how settings and graphics quality get from configuration and store into the running game.
 * Test rows are encoded field by field, installed through ShellConfig and picked up by
 * ZtQualitySetting::Init, which takes the tier's limits, fills or loads the settings and applies
 * the graphic record. Changed settings go to PlayerPrefs and on to managers such as EntityManager
 * and SoundManager, so the checks read both ends. Restart imitates a new process with the same
 * store. The last part covers device tiers and the matching of hardware names.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ParticleManager.h"
#include "combat/render/BloomSetting.h"
#include "config/ConfDeviceInfoConfig.h"
#include "core/PlayerPrefsUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/Device.h"
#include "resources/runtime/SceneResMgr.h"
#include "resources/loading/SimpleLoaderManager.h"
#include "shell/DevicesQuality.h"
#include "shell/QualityInfoConfigManager.h"
#include "shell/SoundManager.h"
#include "shell/ZtQualitySetting.h"
#include "shell/ZtSystemSetting.h"
#include "shell/tests/ShellConfig.h"
#include "testing/TempDataRoot.h"
#include "combat/ui/UIScreenFxControl.h"
#include "world/entities/EntityManager.h"
#include "testing/CameraRig.h"
#include "world/camera/TPCamera.h"

namespace zt {
namespace {

using testing::RowMessage;

// The numbers are protobuf field numbers: 1 is the row's name, and 11, 12 and 13 are the display,
// audio and op groups. The three volumes differ, so one read from the wrong field shows.
RowMessage SystemSettingRow() {
    RowMessage display, audio, op;
    display.Bool(1, true).Bool(2, true).Bool(3, false).Bool(4, true);
    audio.Bool(1, false).Float(2, 0.5f).Bool(3, true).Float(4, 0.25f).Bool(5, false).Float(6, 0.75f)
        .Bool(7, false).Bool(8, true).Bool(9, false).Bool(10, true).Bool(11, false);
    op.Bool(1, false).Bool(2, false).Bool(3, true);
    RowMessage row;
    row.String(1, ZtSystemSetting::defaultSettingName).Message(11, display).Message(12, audio).Message(13, op);
    return row;
}

// One tier's limits: the most players allowed, the count to start with and the most pets, nested
// as field 2. The 8 and 4 are the maximum and normal load counts that the first-start test finds
// in SimpleLoaderManager.
RowMessage TierRecord(int graphicLevel, int playerMax, int playerCur, int petMax) {
    RowMessage entity;
    entity.Int32(1, playerMax).Int32(2, playerCur).Int32(3, petMax);
    RowMessage tier;
    tier.Int32(1, graphicLevel).Message(2, entity).Int32(3, 8).Int32(4, 4);
    return tier;
}

// The effect numbers are derived from the level, so a check can tell which record was applied.
// Level 1 gives the active count 10 + 1 = 11, and the scene effects flag is set for level 0 only.
RowMessage GraphicRecord(int engineLevel, int lod, bool bloom, int shadow, int fxLevel) {
    RowMessage basic, fx, g;
    basic.Int32(1, engineLevel).Int32(3, lod).Bool(4, bloom).Int32(5, shadow);
    fx.Int32(1, fxLevel).Int32(2, 10 + fxLevel).Int32(3, 20 + fxLevel).Bool(4, fxLevel == 0);
    g.Message(1, basic).Message(2, fx);
    return g;
}

// A quality table whose tier records differ per tier and whose graphic
// records tell the levels apart (engine level = 10 + level).
RowMessage QualityRow(bool withTierRecords = true) {
    RowMessage q;
    q.String(1, "ConfQuality");
    // Fields 11, 12 and 13 hold the high, medium and low tier. Leaving them out imitates a table
    // that knows levels but no tiers.
    if (withTierRecords) {
        q.Message(11, TierRecord(1, 200, 50, 5));
        q.Message(12, TierRecord(2, 100, 20, 3));
        q.Message(13, TierRecord(3, 40, 10, 1));
    }
    // Level 1 lands in field 22 with engine level 11, shader LOD 100 * 2 = 200, bloom on and
    // shadow 1. Bloom is off from level 2 on.
    for (int level = 0; level < 4; ++level)
        q.Message(21 + level, GraphicRecord(10 + level, 100 * (level + 1), level < 2, level, level));
    return q;
}

class SystemSettingTest : public testing::DataRootTest {
protected:
    void InstallConfig(bool withSystemSetting = true, bool withTierRecords = true) {
        testing::ShellConfig config;
        if (withSystemSetting) config.objects.Add(ZtSystemSetting::defaultSettingName, "ConfSystemSetting", SystemSettingRow().bytes());
        config.objects.Add("ConfQuality", "ConfQuality", QualityRow(withTierRecords).bytes());
        // Field 11 is the list used by level 0 and field 13 the one used by level 3. The medium
        // list is left out, so level 1 finds it empty.
        RowMessage layers;
        layers.String(1, "ConfLayerDistanceSetting").PackedFloats(11, {100, 200}).PackedFloats(13, {30});
        config.objects.Add("ConfLayerDistanceSetting", "ConfLayerDistanceSetting", layers.bytes());
        config.Install();
    }
    // A new run of the client on the same device: process state is gone,
    // the stored settings stay.
    void Restart() {
        // Saving comes first, as the steps after it drop what the process holds in memory and
        // later reads have to come from the saved data. The tests install the configuration again
        // before the next start.
        engine::PlayerPrefs::Save();
        engine::StaticState::ResetAll();
        engine::PlayerPrefs::ResetForTest();
    }
    static ZtSystemDisplaySetting* display() { return ZtSystemSetting::get_display_setting(); }
    static ZtSystemAudioSetting* audio() { return ZtSystemSetting::get_audio_setting(); }
    static ZtSystemOpSetting* op() { return ZtSystemSetting::get_op_setting(); }
};

TEST_F(SystemSettingTest, FirstStartTakesConfigAndTierRecordAndAppliesThem) {
    InstallConfig();
    // The camera lock acts on the TPCamera of this rig, while the layer distances go to the camera
    // tagged MainCamera, so the test needs both.
    testing::MakeCameraRig();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();

    ZtQualitySetting::Init();

    EXPECT_TRUE(ZtSystemSetting::get_save());
    EXPECT_EQ(PlayerPrefsUtils::Read(ZtSystemSetting::saveKey, false), true);
    // The tier (generation 0: high) gives the limits and the first graphic level and count.
    EXPECT_EQ(display()->get_player_maxCount(), 200);
    EXPECT_EQ(display()->get_player_count(), 50);
    EXPECT_EQ(display()->get_graphic_level(), 1);
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_maxPlayerCount(), 50);
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_maxPetCount(), 5);
    EXPECT_EQ(SimpleLoaderManager::maxLoadCount(), 8);
    EXPECT_EQ(SimpleLoaderManager::normalLoadCount(), 4);
    // The switches come from the configuration and are applied.
    EXPECT_TRUE(Singleton<EntityManager>::GetInstance()->disableHeadInfo);
    EXPECT_TRUE(Singleton<ParticleManager>::GetInstance()->disableEffect());
    EXPECT_TRUE(UIScreenFxControl::get_disableScreenEffect());
    auto* sound = SingleBase<SoundManager>::GetInstance();
    EXPECT_FALSE(sound->get_enable_music());
    EXPECT_FLOAT_EQ(sound->get_music_volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->get_sound_volume(), 0.25f);
    EXPECT_FALSE(audio()->get_voice_auto());
    EXPECT_TRUE(audio()->get_voice_guild());
    // The configured lock is off, which means view 1; a locked camera is view 2, as the next test
    // shows.
    EXPECT_EQ(TPCamera::get_instance()->get_cameraView(), 1);
    EXPECT_FALSE(op()->get_enable_rocker());
    // Level 1's graphic record is applied to the engine.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 11);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    EXPECT_TRUE(BloomSetting::bloomAllowed());
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_ShowRuntimeShadow(), 1);
    EXPECT_EQ(Singleton<ParticleManager>::GetInstance()->fxLevel(), 1);
    EXPECT_EQ(Singleton<ParticleManager>::GetInstance()->otherActiveCount(), 11);
    EXPECT_EQ(SceneResMgr::get_sceneQuality(), 1);
    EXPECT_FALSE(SceneResMgr::get_enableSceneFx());
    // Level 1 uses the medium list, which is empty, so the camera keeps its 32 zero distances.
    EXPECT_TRUE(camera->layerCullDistances().size() == 32 && camera->layerCullDistances()[0] == 0.0f);
}

TEST_F(SystemSettingTest, LaterStartReadsTheStoreAndNotTheConfiguration) {
    InstallConfig();
    ZtQualitySetting::Init();
    // The count, the volume and the lock differ from what a first start sets, which is 50, 0.5 and
    // off, so a first start repeated after Restart would be noticed.
    display()->set_player_count(120);
    audio()->set_music_volume(0.9f);
    op()->set_lock_camera(true);
    audio()->set_voice_team(true);

    Restart();
    InstallConfig(/*withSystemSetting=*/true);
    testing::MakeCameraRig();
    ZtQualitySetting::Init();

    // The tier's bound (200) is set before the store is read and must not
    // overwrite the stored count.
    EXPECT_EQ(display()->get_player_count(), 120);
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_maxPlayerCount(), 120);
    EXPECT_FLOAT_EQ(audio()->get_music_volume(), 0.9f);
    EXPECT_FLOAT_EQ(SingleBase<SoundManager>::GetInstance()->get_music_volume(), 0.9f);
    EXPECT_TRUE(audio()->get_voice_team());
    EXPECT_EQ(TPCamera::get_instance()->get_cameraView(), 2);
    // Values never changed keep what the first start stored.
    EXPECT_TRUE(display()->get_disable_head());
    EXPECT_FALSE(op()->get_enable_rocker());
}

// Without the tier's quality record the first start still marks the
// settings as stored, so the next start keeps what the player chose.
TEST_F(SystemSettingTest, MissingTierRecordDoesNotMakeEveryStartAFirstStart) {
    InstallConfig(/*withSystemSetting=*/true, /*withTierRecords=*/false);
    ZtQualitySetting::Init();
    EXPECT_TRUE(ZtSystemSetting::get_save());
    // Both switches are set against the configuration, where the head switch is on and music is
    // off. A repeated first start would bring those back.
    display()->set_disable_head(false);
    audio()->set_enable_music(true);

    Restart();
    InstallConfig(true, false);
    ZtQualitySetting::Init();

    EXPECT_FALSE(display()->get_disable_head());
    EXPECT_TRUE(audio()->get_enable_music());
    // No tier record supplies a count, so the initial 30 stands.
    EXPECT_EQ(display()->get_player_count(), 30);
}

TEST_F(SystemSettingTest, MissingConfigurationKeepsInitialValuesAndStoresNothing) {
    // No configuration was installed, so there is no row to copy from. Nothing is written, and the
    // later Init returns false because it finds no stored settings.
    ZtSystemSetting::InitDefaultFromConfig();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZtSystemSetting::saveKey + ".audio.enable_music"));
    EXPECT_TRUE(audio()->get_enable_music());
    EXPECT_FALSE(ZtSystemSetting::Init());
}

// A damaged quality record once threw out of start-up, so the managers after it never started.
TEST_F(SystemSettingTest, DamagedQualityRecordsAreLoggedAndReadAsMissing) {
    const std::string damaged = "\x0a\x7f";  // a text field running past its record
    testing::ShellConfig config;
    // This row stays intact, so start-up can still finish with the settings and set the stored
    // mark, which the test looks for.
    config.objects.Add(ZtSystemSetting::defaultSettingName, "ConfSystemSetting", SystemSettingRow().bytes());
    config.objects.Add(QualityInfoConfigManager::QualityName, "ConfQuality", damaged);
    config.objects.Add(QualityInfoConfigManager::LayerDistanceName, "ConfLayerDistanceSetting", damaged);
    config.objects.Add(QualityInfoConfigManager::HardWareName, "ConfHardWareConfig", damaged);
    config.objects.Add(QualityInfoConfigManager::DeviceInfoName, "ConfDeviceInfoConfig", damaged);
    config.Install();
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    EXPECT_NO_THROW(ZtQualitySetting::Init());
    EXPECT_EQ(ZtQualitySetting::curQuality(), nullptr);
    EXPECT_TRUE(ZtSystemSetting::get_save()) << "start-up went on past the quality tables";
    EXPECT_EQ(QualityInfoConfigManager::GetGraphicSetting(0), nullptr);
    EXPECT_EQ(QualityInfoConfigManager::GetLayerDistances(0), std::nullopt);
    EXPECT_EQ(QualityInfoConfigManager::GetInstance()->GetCPUHardWareByName("mt6750"), nullptr);
    EXPECT_EQ(QualityInfoConfigManager::GetInstance()->GetSpecialDeviceLst(), nullptr);
    for (const char* name : {QualityInfoConfigManager::QualityName, QualityInfoConfigManager::LayerDistanceName,
                             QualityInfoConfigManager::HardWareName, QualityInfoConfigManager::DeviceInfoName}) {
        // The name is searched with its quotes, so a message about a table whose name merely
        // contains this one does not count.
        const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& m) {
            return m.find(std::string("\"") + name + "\"") != std::string::npos;
        });
        EXPECT_TRUE(named) << name;
    }
}

TEST_F(SystemSettingTest, PlayerCountIsClampedToTheMaximum) {
    struct Case { int maxCount; int requested; int stored; };
    for (Case c : {Case{1000, -5, 0}, Case{1000, 5000, 1000}, Case{1000, 30, 30}, Case{50, 80, 50}}) {
        // Static state is reset for each case, or an earlier maximum or count would carry over.
        // The maximum starts at 1000, so it is set only where a case wants another.
        engine::StaticState::ResetAll();
        ZtSystemSetting::Init();
        if (c.maxCount != 1000) display()->set_player_maxCount(c.maxCount);
        display()->set_player_count(c.requested);
        EXPECT_EQ(display()->get_player_count(), c.stored) << c.requested;
        // The clamped number is what gets stored: -5 is kept as 0, and 80 under a maximum of 50 as
        // 50.
        EXPECT_EQ(PlayerPrefsUtils::Read(ZtSystemSetting::saveKey + ".display.player_count", -1), c.stored);
        EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_maxPlayerCount(), c.stored);
    }
}

TEST_F(SystemSettingTest, LoweringTheMaximumLowersTheCountRaisingItDoesNot) {
    ZtSystemSetting::Init();
    display()->set_player_count(300);
    display()->set_player_maxCount(100);
    EXPECT_EQ(display()->get_player_count(), 100);
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()->get_maxPlayerCount(), 100);
    // Lowering the maximum replaced the 300 for good, so no earlier wish is left to return to when
    // it rises.
    display()->set_player_maxCount(500);
    EXPECT_EQ(display()->get_player_count(), 100);
}

TEST_F(SystemSettingTest, StoredBooleanOtherThanOneReadsFalse) {
    // Marks the settings as stored, so that Init reads the two switches below from the store. The
    // 2 is treated as off, not as any non-zero number would be in C++.
    engine::PlayerPrefs::SetInt(ZtSystemSetting::saveKey, 1);
    engine::PlayerPrefs::SetInt(ZtSystemSetting::saveKey + ".display.disable_fx", 2);
    engine::PlayerPrefs::SetInt(ZtSystemSetting::saveKey + ".display.disable_head", 1);
    EXPECT_TRUE(ZtSystemSetting::Init());
    EXPECT_FALSE(display()->get_disable_fx());
    EXPECT_TRUE(display()->get_disable_head());
}

TEST_F(SystemSettingTest, ServerSwitchesByTypeAndNeverStored) {
    op()->SetServerSetting(1, true);
    op()->SetServerSetting(2, true);
    // 0 and 4 lie just outside the types 1 to 3, where 1 is pk, 2 team and 3 hug. They must not
    // touch the hug switch, which is still unset.
    op()->SetServerSetting(0, true);
    op()->SetServerSetting(4, true);
    EXPECT_TRUE(op()->get_disable_pk());
    EXPECT_TRUE(op()->get_disable_team());
    EXPECT_FALSE(op()->get_disable_hug());
    op()->SetServerSetting(3, true);
    EXPECT_TRUE(op()->get_disable_hug());
    engine::PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(op()->get_disable_pk());
}

TEST_F(SystemSettingTest, SetSaveWritesOnlyOnAChange) {
    ZtSystemSetting::set_save(true);
    // Deleting the key behind the setter's back makes a second write visible. The setter finds
    // true already in memory and leaves the store alone.
    engine::PlayerPrefs::DeleteKey(ZtSystemSetting::saveKey);
    ZtSystemSetting::set_save(true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZtSystemSetting::saveKey));
}

// --- quality levels and device tiers ---------------------------------------

TEST(DeviceTierTest, GenerationTable) {
    // Tier 0 is the high one and 2 the low one. The mapping does not move evenly: 13 gives 1, 14
    // and 15 give 2, 16 and 18 give 1, and 19 gives 2 again, so a simple threshold cannot replace
    // it. The unknown devices count as high.
    struct Case { int generation; int tier; };
    for (Case c : {Case{0, 0}, Case{3, 2}, Case{12, 2}, Case{13, 1}, Case{14, 2}, Case{15, 2}, Case{16, 1},
                   Case{18, 1}, Case{19, 2}, Case{20, 1}, Case{23, 1}, Case{24, 0}, Case{33, 0}, Case{40, 0},
                   Case{iOS::Device::iPhoneUnknown, 0}, Case{iOS::Device::iPodTouchUnknown, 0}}) {
        iOS::Device::SetGeneration(c.generation);
        DevicesQuality::Init();
        EXPECT_EQ(DevicesQuality::get_DeviceLevel(), c.tier) << "generation " << c.generation;
        EXPECT_EQ(DevicesQuality::cpuQuality, c.tier);
    }
}

TEST(DeviceTierTest, CanChangeByTier) {
    // The answer is 0 for a free choice, 1 for one that needs a confirmation and 2 for a refusal.
    // A smaller level means higher quality. On tier 2, level 1 is one step above the device and
    // gives 1, while level 0 is two steps above and gives 2.
    struct Case { int tier; int level; int answer; };
    for (Case c : {Case{2, 2, 0}, Case{2, 3, 0}, Case{2, 1, 1}, Case{2, 0, 2}, Case{1, 0, 1}, Case{1, 1, 0},
                   Case{0, 0, 0}, Case{0, 3, 0}, Case{3, 0, 2}}) {
        DevicesQuality::set_DeviceLevel(c.tier);
        EXPECT_EQ(ZtQualitySetting::CanChange(c.level), c.answer) << c.tier << "/" << c.level;
    }
}

TEST_F(SystemSettingTest, SetCurLevelStoresAndAppliesTheGraphicRecord) {
    InstallConfig();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();

    // Level 0 picks field 21, engine level 10, and the high distance list {100, 200}, so layer 1
    // gets 200.
    ZtQualitySetting::SetCurLevel(0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 10);
    EXPECT_TRUE(engine::QualitySettings::lastApplyExpensiveChanges());
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[1], 200.0f);

    // Level 3 takes the low distances; the medium list is empty, so level 1 keeps them.
    ZtQualitySetting::SetCurLevel(3);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 13);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[0], 30.0f);
    ZtQualitySetting::SetCurLevel(1);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[0], 30.0f);
    EXPECT_EQ(PlayerPrefsUtils::Read(ZtSystemSetting::saveKey + ".display.graphic_level", -1), 1);

    // On tier 3 a request for level 2 is stored as 3, while on tier 2 it stays 2.
    DevicesQuality::set_DeviceLevel(3);
    ZtQualitySetting::SetCurLevel(2);
    EXPECT_EQ(display()->get_graphic_level(), 3);
    DevicesQuality::set_DeviceLevel(2);
    ZtQualitySetting::SetCurLevel(2);
    EXPECT_EQ(display()->get_graphic_level(), 2);
}

TEST(HardwareNameTest, HeadNameAndVersion) {
    // The head is the text before the first digit, with its trailing space kept, and the version
    // is the first run of digits: 530, not the 2 of v2. A name starting with a digit has an empty
    // head.
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareHeadName("adreno 530 v2"), "adreno ");
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareHeadName("7mali"), "");
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareVer("adreno 530 v2"), 530);
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareVer("mali"), 0);
    // 99999999999 does not fit a 32-bit int, and such a version reads as 0, the same as a name
    // without digits.
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareVer("x99999999999"), 0);
}

class HardwareTableTest : public testing::DataRootTest {
protected:
    static RowMessage Cpu(const std::string& name, const std::string& adjust) {
        return RowMessage().String(1, name).Int32(2, 1).String(3, adjust);
    }
    static RowMessage Gpu(const std::string& name, const std::string& adjust) {
        return RowMessage().String(1, name).Int32(2, 1).Bool(3, true).Int32(4, 1280).String(5, adjust);
    }
    void InstallTables() {
        testing::ShellConfig config;
        RowMessage hardware;
        // CPU entries are repeated in field 11 and GPU entries in field 12, and their order gives
        // the indices the tests compare. The entry without a name matters because an empty text is
        // contained in any device name and has to be skipped.
        hardware.String(1, QualityInfoConfigManager::HardWareName)
            .Message(11, Cpu("", ""))
            .Message(11, Cpu("Kirin 970", ""))
            .Message(11, Cpu("MT67", QualityInfoConfigManager::AdjustUp))
            .Message(11, Cpu("Snapdragon 835", QualityInfoConfigManager::AdjustDown))
            .Message(11, Cpu("Exynos", "sideways"))
            .Message(12, Gpu("Adreno (TM) 540", ""))
            .Message(12, Gpu("Mali-G7", QualityInfoConfigManager::AdjustUp));
        config.objects.Add(QualityInfoConfigManager::HardWareName, "ConfHardWareConfig", hardware.bytes());
        RowMessage devices;
        devices.String(1, QualityInfoConfigManager::DeviceInfoName)
            .Message(11, RowMessage().String(1, "iPad6,3").Int32(2, 0).Int32(3, 1920));
        config.objects.Add(QualityInfoConfigManager::DeviceInfoName, "ConfDeviceInfoConfig", devices.bytes());
        config.Install();
    }
    static QualityInfoConfigManager* manager() { return QualityInfoConfigManager::GetInstance(); }
};

TEST_F(HardwareTableTest, NamesMatchByContainmentThenByVersionRule) {
    InstallTables();
    ASSERT_NE(manager()->GetCPUHardWare(), nullptr);
    const auto& cpus = *manager()->GetCPUHardWare();
    ASSERT_EQ(cpus.size(), 5u);  // the first entry has no name and matches nothing
    // The first pass looks for an entry's name inside the device's name. The second compares
    // families, the text before the digits, and then versions: 6795 against 67 passes under "up",
    // 820 against 835 under "down". For "9810" the family is empty and fits each entry, so the
    // first whose marker accepts the version wins. That is MT67, since Kirin 970 has no marker.
    // Addresses are compared, so a case names the exact entry.
    struct Case {
        const char* name;
        const ConfCPUHardWare* expected;
    } cases[] = {
        {"HiSilicon KIRIN 970", &cpus[1]},  // contained, case ignored
        {"Exynos 9810", &cpus[4]},          // the first pass ignores adjust
        {"MT6795", &cpus[2]},               // same family, later version, "up"
        {"MT60", nullptr},                  // earlier version under "up"
        {"MTK6795", nullptr},               // the device's family must lie inside the entry's
        {"Snapdragon 820", &cpus[3]},       // earlier version, "down"
        {"Snapdragon 845", nullptr},        // later version under "down"
        {"9810", &cpus[2]},                 // no family: every family contains it
        {"Kirin", nullptr},                 // an entry without adjust never widens
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(manager()->GetCPUHardWareByName(c.name), c.expected) << c.name;

    const auto& gpus = *manager()->GetGPUHardWare();
    ASSERT_EQ(gpus.size(), 2u);
    EXPECT_EQ(manager()->GetGPUHardWareByName("adreno (tm) 540"), &gpus[0]);
    // The family is Mali-G and 8 is above 7, so "up" accepts it, while the Mali-G5 below is under
    // 7 and is refused.
    EXPECT_EQ(manager()->GetGPUHardWareByName("Mali-G8 MP10"), &gpus[1]);
    EXPECT_EQ(manager()->GetGPUHardWareByName("Mali-G5"), nullptr);
    EXPECT_EQ(manager()->GetGPUHardWareByName("PowerVR GT7600"), nullptr);
    // An unknown marker accepts nothing.
    EXPECT_FALSE(manager()->AdjustCpuWare(cpus[4], "exynos9"));

    ASSERT_NE(manager()->GetSpecialDeviceLst(), nullptr);
    ASSERT_EQ(manager()->GetSpecialDeviceLst()->size(), 1u);
    EXPECT_EQ(manager()->GetSpecialDeviceLst()->front().maxresolution(), 1920);
}

TEST_F(HardwareTableTest, MissingTablesGiveNothing) {
    // The configuration is installed but holds no hardware rows, so the lookups by name have to
    // cope with absent tables and give null.
    testing::ShellConfig().Install();
    EXPECT_EQ(manager()->GetCPUHardWare(), nullptr);
    EXPECT_EQ(manager()->GetGPUHardWare(), nullptr);
    EXPECT_EQ(manager()->GetSpecialDeviceLst(), nullptr);
    EXPECT_EQ(manager()->GetCPUHardWareByName("Kirin 970"), nullptr);
    EXPECT_EQ(manager()->GetGPUHardWareByName("Mali-G76"), nullptr);
}

}  // namespace
}  // namespace zt
