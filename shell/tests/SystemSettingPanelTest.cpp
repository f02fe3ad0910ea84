/*
 * Runs the system settings panel against a hand-built widget tree and checks what it shows, when
 * it writes settings back and what it sends. OnShow fills the widgets from ZtSystemSetting, widget
 * changes go to the panel's handlers, and OnClose applies what was held back. Display switches and
 * the player count wait for the close, the audio page is written at each change, and the shield
 * switches become server requests. Dialogs, the scene reload and the return to login are observed
 * through the singletons they touch or the log.
 */
#include <gtest/gtest.h>

#include "login/flow/LoginManager.h"
#include "net/NetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "resources/runtime/SceneResMgr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/DevicesQuality.h"
#include "shell/SoundManager.h"
#include "shell/UISystemSettingPanel.h"
#include "shell/ZtSystemSetting.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "net/tests/LoopbackPump.h"
#include "ui/DialogBoxManager.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

// The panel's object with every widget under its child path.
class SystemSettingPanelTest : public testing::DataRootTest {
protected:
    // Builds the whole tree before OnStart, because the panel works on the widgets under these
    // paths and has to find them there.
    void SetUp() override {
        root = engine::GameObject::Create(UISystemSettingPanel::PanelName);
        for (const char* path : {"Display/Low", "Display/Medium", "Display/High", "Display/Head", "Display/Fx",
                                 "Display/Fashion", "Display/ScreenFx", "Audio/Music", "Audio/Sound", "Audio/Voice",
                                 "Audio/AutoPlay", "Audio/Team", "Audio/Guild", "Audio/Camp", "Audio/World",
                                 "Op/LockCamera", "Op/FreeCamera", "Op/RockerOn", "Op/RockerOff", "Op/Push", "Op/Hug",
                                 "Op/Pk", "Op/Team"})
            Child(path)->AddComponent<UIToggle>();
        for (const char* path : {"Display/PlayerSlider", "Audio/MusicSlider", "Audio/SoundSlider", "Audio/VoiceSlider"})
            Child(path)->AddComponent<UISlider>();
        Child("Display/PlayerCount")->AddComponent<UILabel>();
        Child("Display/Recommend")->AddComponent<UILabel>();
        // The buttons get no listener from the test, so the one that ReturnLoginButton clicks has
        // to come from the panel.
        for (const char* path : {"Buttons/Close", "Buttons/ReturnLogin"}) Child(path);
        // Hooks are driven by hand here: the object stays inactive.
        root->SetActive(false);
        panel = root->AddComponent<UISystemSettingPanel>();
        panel->OnStart();
    }
    engine::GameObject* Child(const std::string& path) { return testing::EnsureChild(root, path); }
    // The path has to be one built in SetUp, holding a component of type T, since neither lookup
    // is checked.
    template <class T>
    T* W(const std::string& path) { return root->transform()->Find(path)->gameObject()->GetComponent<T>(); }

    engine::GameObject* root = nullptr;
    UISystemSettingPanel* panel = nullptr;
};

TEST_F(SystemSettingPanelTest, ShowsTheSettingsAndAppliesThemOnClose) {
    auto* display = ZtSystemSetting::get_display_setting();
    ZtSystemSetting::Init();
    // The slider covers 0 to 1000 players, so 40 shows as 40 / 1000 = 0.04, while the label
    // carries the count itself. Level 1 below is the Medium toggle.
    display->set_player_count(40);
    display->set_graphic_level(1);
    panel->OnShow();
    EXPECT_TRUE(W<UIToggle>("Display/Medium")->value());
    EXPECT_FALSE(W<UIToggle>("Display/High")->value());
    EXPECT_FLOAT_EQ(W<UISlider>("Display/PlayerSlider")->value(), 0.04f);
    EXPECT_EQ(W<UILabel>("Display/PlayerCount")->text(), "40");
    EXPECT_TRUE(W<UIToggle>("Op/LockCamera")->value());
    EXPECT_FALSE(W<UIToggle>("Op/FreeCamera")->value());

    // Display switches and the count wait for the close.
    W<UISlider>("Display/PlayerSlider")->set_value(1.0f);
    W<UIToggle>("Display/Head")->set_value(true);
    EXPECT_EQ(W<UILabel>("Display/PlayerCount")->text(), "1000");
    // The label followed the slider at once, but the stored count is still the one shown first.
    EXPECT_EQ(display->get_player_count(), 40);
    EXPECT_FALSE(display->get_disable_head());
    W<UIToggle>("Op/LockCamera")->set_value(false);
    panel->OnClose();
    EXPECT_EQ(display->get_player_count(), 1000);
    EXPECT_TRUE(display->get_disable_head());
    EXPECT_FALSE(ZtSystemSetting::get_op_setting()->get_lock_camera());
}

TEST_F(SystemSettingPanelTest, ShowingKeepsTheAudioSettingsAndSlidersApplyAtOnce) {
    auto* audio = ZtSystemSetting::get_audio_setting();
    audio->set_enable_music(false);
    audio->set_music_volume(0.3f);
    panel->OnShow();
    EXPECT_FALSE(audio->get_enable_music());
    EXPECT_FLOAT_EQ(audio->get_music_volume(), 0.3f);
    EXPECT_FALSE(W<UIToggle>("Audio/Music")->value());

    W<UISlider>("Audio/SoundSlider")->set_value(0.2f);
    EXPECT_FLOAT_EQ(SingleBase<SoundManager>::GetInstance()->get_sound_volume(), 0.2f);
    // Moving the sound slider writes the whole audio page, so the music switch goes along and has
    // to arrive as the stored off.
    EXPECT_FALSE(SingleBase<SoundManager>::GetInstance()->get_enable_music());
}

// Filling the page fires the sliders' and toggles' change handlers one by one;
// none of them may write back a widget not filled yet.
TEST_F(SystemSettingPanelTest, ShowingTheAudioPageStoresNothingStale) {
    // Ties a toggle to its setting through member pointers, so one loop can set, show and check
    // each of them. The key is the last part of the stored name.
    struct Field {
        const char* widget;
        bool (ZtSystemAudioSetting::*get)() const;
        void (ZtSystemAudioSetting::*set)(bool);
        const char* key;
    };
    const Field toggles[] = {
        {"Audio/Music", &ZtSystemAudioSetting::get_enable_music, &ZtSystemAudioSetting::set_enable_music, "enable_music"},
        {"Audio/Sound", &ZtSystemAudioSetting::get_enable_sound, &ZtSystemAudioSetting::set_enable_sound, "enable_sound"},
        {"Audio/Voice", &ZtSystemAudioSetting::get_enable_voice, &ZtSystemAudioSetting::set_enable_voice, "enable_voice"},
        {"Audio/AutoPlay", &ZtSystemAudioSetting::get_voice_auto, &ZtSystemAudioSetting::set_voice_auto, "voice_auto"},
        {"Audio/Team", &ZtSystemAudioSetting::get_voice_team, &ZtSystemAudioSetting::set_voice_team, "voice_team"},
        {"Audio/Guild", &ZtSystemAudioSetting::get_voice_guild, &ZtSystemAudioSetting::set_voice_guild, "voice_guild"},
        {"Audio/Camp", &ZtSystemAudioSetting::get_voice_camp, &ZtSystemAudioSetting::set_voice_camp, "voice_camp"},
        {"Audio/World", &ZtSystemAudioSetting::get_voice_world, &ZtSystemAudioSetting::set_voice_world, "voice_world"},
    };
    struct Volume {
        const char* widget;
        float (ZtSystemAudioSetting::*get)() const;
        void (ZtSystemAudioSetting::*set)(float);
    };
    const Volume sliders[] = {
        {"Audio/MusicSlider", &ZtSystemAudioSetting::get_music_volume, &ZtSystemAudioSetting::set_music_volume},
        {"Audio/SoundSlider", &ZtSystemAudioSetting::get_sound_volume, &ZtSystemAudioSetting::set_sound_volume},
        {"Audio/VoiceSlider", &ZtSystemAudioSetting::get_voice_volume, &ZtSystemAudioSetting::set_voice_volume},
    };
    auto* audio = ZtSystemSetting::get_audio_setting();
    // Every widget starts opposite to its setting, the first fill and a refill alike.
    for (bool on : {true, false}) {
        // Widgets first: setting one writes the whole page back.
        for (const Field& f : toggles) W<UIToggle>(f.widget)->set_value(!on);
        for (const Volume& v : sliders) W<UISlider>(v.widget)->set_value(on ? 0.0f : 1.0f);
        for (const Field& f : toggles) (audio->*f.set)(on);
        // Each slider gets its own volume, 0.25, 0.375 and 0.5 in the first round and 0.75, 0.875
        // and 1 in the second, so a mix-up between sliders shows. These values are exact in
        // binary, and adding 0.125 loses nothing.
        float volume = on ? 0.25f : 0.75f;
        for (const Volume& v : sliders) {
            (audio->*v.set)(volume);
            volume += 0.125f;
        }
        panel->OnShow();
        for (const Field& f : toggles) {
            EXPECT_EQ(W<UIToggle>(f.widget)->value(), on) << f.widget;
            EXPECT_EQ((audio->*f.get)(), on) << f.widget;
            // The stored number is checked too, as it could differ from the value in memory. The
            // default -1 stands for a key that was never written and differs from both 1 and 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(ZtSystemSetting::saveKey + ".audio." + f.key, -1), on ? 1 : 0)
                << f.key;
        }
        volume = on ? 0.25f : 0.75f;
        for (const Volume& v : sliders) {
            EXPECT_FLOAT_EQ(W<UISlider>(v.widget)->value(), volume) << v.widget;
            EXPECT_FLOAT_EQ((audio->*v.get)(), volume) << v.widget;
            volume += 0.125f;
        }
    }
    // Moving a slider afterwards still writes the whole page at once.
    W<UIToggle>("Audio/World")->set_value(true);
    W<UISlider>("Audio/MusicSlider")->set_value(0.5f);
    EXPECT_TRUE(audio->get_voice_world());
    EXPECT_FLOAT_EQ(audio->get_music_volume(), 0.5f);
}

TEST_F(SystemSettingPanelTest, QualityChoiceByTier) {
    auto* display = ZtSystemSetting::get_display_setting();
    // Level 2 is the Low toggle, and tier 2 below is the low tier. The three taps ask for levels
    // 2, 0 and 1, for which ZtQualitySetting::CanChange answers 0, 2 and 1 on that tier.
    display->set_graphic_level(2);
    panel->OnShow();
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();

    // The toggle already on does nothing.
    DevicesQuality::set_DeviceLevel(2);
    W<UIToggle>("Display/Low")->Tap();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
    // High on a low tier is refused without a dialog.
    W<UIToggle>("Display/High")->Tap();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);
    // Medium warns; confirming reloads the scene and applies the level.
    W<UIToggle>("Display/Medium")->Tap();
    ASSERT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    // Right is the confirming button. It applies level 1 and reloads the scene once.
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(display->get_graphic_level(), 1);
    EXPECT_EQ(SceneResMgr::GetInstance()->reloadCount(), 1);
    // The bools add up to the number of toggles that are on. The refused High tap above must not
    // leave its toggle set beside the chosen one.
    const int on = W<UIToggle>("Display/Low")->value() + W<UIToggle>("Display/Medium")->value() +
                   W<UIToggle>("Display/High")->value();
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(W<UIToggle>("Display/Medium")->value());
}

TEST_F(SystemSettingPanelTest, RecommendationNamesTheTier) {
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    // {0} takes the tier's text, while the doubled braces are an escape that comes out as a
    // literal {0}. Tier 2 then selects the text under LowKey.
    texts->AddStaticString(0, UISystemDiplaySetting::RecommendKey, "Suggested: {0} ({{0}} is the tier)");
    texts->AddStaticString(0, UISystemDiplaySetting::LowKey, "low");
    DevicesQuality::set_DeviceLevel(2);
    panel->OnShow();
    EXPECT_EQ(W<UILabel>("Display/Recommend")->text(), "Suggested: low ({0} is the tier)");
}

TEST_F(SystemSettingPanelTest, ReturnLoginButton) {
    testing::LogRecorder log;
    root->transform()->Find("Buttons/ReturnLogin")->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: back to the login screen"), 1);
    root->transform()->Find("Buttons/Close")->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    // Makes sure the manager knows the panel, so that "not shown" below speaks of a real panel and
    // not of an unknown name.
    ASSERT_NE(ui->GetPanelInfo(UISystemSettingPanel::PanelName), nullptr);
    EXPECT_FALSE(ui->IsPanelShown(UISystemSettingPanel::PanelName));
}

TEST_F(SystemSettingPanelTest, EveryCloseSendsTheThreeShieldRequests) {
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    auto* net = MonoBehaviourSingle<NetManager>::GetInstance();
    // The callback writes to this local while frames are pumped, so the wait below ends once the
    // connection is reported.
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }));

    panel->OnShow();
    W<UIToggle>("Op/Pk")->set_value(true);
    panel->OnClose();
    // The requests arrive over a real connection, so frames must run until the server has seen
    // three of them.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(pb::ID_C2S_SHIELD_REQUEST).size() >= 3; }));
    auto sent = server.ReceivedWithId(pb::ID_C2S_SHIELD_REQUEST);
    std::vector<std::pair<int, bool>> requests;
    for (const auto& frame : sent) {
        pb::PBMsgC2SShieldRequest r;
        ASSERT_TRUE(r.ParseFromString(frame.body));
        requests.emplace_back(r.shield_type(), r.shield());
    }
    // The order on the wire is fixed: type 3 for hug, 1 for pk, 2 for team, the numbers
    // SetServerSetting takes. Just pk is true, as just its toggle was set, yet the other two are
    // sent as well.
    EXPECT_EQ(requests, (std::vector<std::pair<int, bool>>{{3, false}, {1, true}, {2, false}}));
    EXPECT_FALSE(ZtSystemSetting::get_op_setting()->get_disable_pk());  // only the answer changes it
    // The network object goes while the server and the captured local still exist; both end with
    // this scope.
    engine::Object::DestroyImmediate(net->gameObject());
}

}  // namespace
}  // namespace zt
