/*
 * Tries the small shared parts of the account screens one at a time, from rectangles read out of
 * text files to tips, alerts, fonts and the terms page. The tests set the inputs these parts read,
 * namely the screen size, files in the resource bundle and user defaults, and then look at the
 * outcome. Tips live on stepped frames, going from Appearing to Shown to Fading with a completion
 * at the end, while the terms page waits for the main queue.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "native/account/views/HbAlertView.h"
#include "native/account/views/HbFont.h"
#include "native/account/views/RvServiceRuleView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvUnderLineButton.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UITextField.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using iOS::CGRectMake;
using iOS::CGRectZero;

void SetScreen(double width, double height) {
    iOS::DeviceProfile::current().screenWidth = width;
    iOS::DeviceProfile::current().screenHeight = height;
}

class ScreenKit : public testing::AccountFixture {
protected:
    // Binary mode keeps carriage returns as written, which the CRLF test needs. The stream
    // replaces an earlier file but creates no folder, so the bundle has to exist already. Being a
    // temporary, it is closed before the next statement, so a following read sees the whole text.
    static void WriteFrames(const char* file, const std::string& text) {
        auto path = iOS::FileManager::applicationDirectory() / "RvSDKResource.bundle" / file;
        std::ofstream(path, std::ios::binary) << text;
    }
    static RvTipsManager& Tips() { return RvTipsManager::defaultManager(); }
    testing::FrameStepper frames;
};

TEST_F(ScreenKit, TheSmallScreenFileServesScreensOfAtMost320PointsInBothOrientations) {
    WriteFrames("frame_config.cfg", "loginView_frame={{0, 0}, {380, 300}}\n");
    WriteFrames("frame_config_5_portrait.cfg", "loginView_frame={{0, 0}, {300, 250}}\n");
    struct Case {
        double width, height, frameWidth;
    };
    // The shorter side decides: 320 in either order takes the small file, 375 and above the normal
    // one.
    for (auto c : {Case{568, 320, 300}, Case{320, 568, 300}, Case{667, 375, 380}, Case{736, 414, 380},
                   Case{1024, 768, 380}}) {
        SetScreen(c.width, c.height);
        EXPECT_EQ(RvTipsHelper::frameWithKey("loginView_frame"), CGRectMake(0, 0, c.frameWidth, c.frameWidth == 380 ? 300 : 250))
            << c.width << "x" << c.height;
    }
}

TEST_F(ScreenKit, FrameLinesAreTakenAsWrittenAndACrlfFileStillGivesItsRectangles) {
    SetScreen(667, 375);
    WriteFrames("frame_config.cfg",
                "a=b=c\r\n loginView_frame={{1, 1}, {1, 1}}\r\nloginView_frame={{0, 0}, {380, 300}}\r\n"
                "registView_account_fame={{0, 0}, {320, 340}}\r\nentranceView_frame={{0, 0}, {9, 9}}\r\n"
                "entranceView_frame={{10, 20}, {300, 200}}\r\n\r\n");
    // The value ends at the second equals sign; the rest of the line is dropped.
    EXPECT_EQ(RvTipsHelper::frameGetConfigWithKey("a"), "b");
    // The blank belongs to the key; the later of two lines wins; the CR stays in the value.
    EXPECT_EQ(RvTipsHelper::frameGetConfigWithKey(" loginView_frame"), "{{1, 1}, {1, 1}}\r");
    EXPECT_EQ(RvTipsHelper::frameWithKey("loginView_frame"), CGRectMake(0, 0, 380, 300));
    EXPECT_EQ(RvTipsHelper::frameWithKey("entranceView_frame"), CGRectMake(10, 20, 300, 200));
    EXPECT_EQ(RvTipsHelper::frameWithKey("registView_account_fame"), CGRectMake(0, 0, 320, 340));
    EXPECT_FALSE(RvTipsHelper::frameGetConfigWithKey("userCenterView_frame"));
    EXPECT_EQ(RvTipsHelper::frameWithKey("userCenterView_frame"), CGRectZero);
    std::filesystem::remove(iOS::FileManager::applicationDirectory() / "RvSDKResource.bundle" / "frame_config.cfg");
    // The key was found a moment ago, so the zero rectangle shows that the file is read again and
    // not remembered.
    EXPECT_EQ(RvTipsHelper::frameWithKey("loginView_frame"), CGRectZero);
}

TEST_F(ScreenKit, ATipStaysOneSecondAndAFifthPerFourCharactersThenFades) {
    // Ten characters give 1 + 10 / 4 * 0.2 = 1.5 s. The checks sit on both sides of that: 0.01 +
    // 1.45 = 1.46 s is still Shown, 1.56 s is Fading.
    Tips().showFailureProgressHUDWithTitle_andMessage(std::nullopt, "0123456789");
    EXPECT_EQ(Tips().phase(), RvTipsManager::Phase::Appearing);
    frames.Step(0.01f);
    EXPECT_EQ(Tips().phase(), RvTipsManager::Phase::Shown);
    frames.Run(1.45f, 0.05f);
    EXPECT_EQ(Tips().phase(), RvTipsManager::Phase::Shown);
    frames.Run(0.1f, 0.05f);
    EXPECT_EQ(Tips().phase(), RvTipsManager::Phase::Fading);
    frames.Run(0.2f, 0.05f);
    EXPECT_FALSE(Tips().current());

    struct Case {
        std::function<void()> call;
        std::optional<std::string> text;
    };
    auto& t = Tips();
    // An absent message gives way to the title. For an empty one it depends on the call:
    // hideAfteShowFailure and the success form with a completion fall back to the title, while the
    // other calls here keep the empty text.
    const Case cases[] = {
        {[&] { t.showFailureProgressHUDWithTitle_andMessage("T", std::nullopt); }, "T"},
        {[&] { t.showFailureProgressHUDWithTitle_andMessage("T", "M"); }, "M"},
        {[&] { t.showSuccessProgressHUDWithTitle_andMessage("T", ""); }, ""},
        {[&] { t.hideAfteShowFailureWithTitle_andMessage("T", ""); }, "T"},
        {[&] { t.hideAfteShowSuccessWithTitle_andMessage("T", ""); }, ""},
        {[&] { t.hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete("T", "", nullptr, {}); }, "T"},
    };
    for (const auto& c : cases) {
        c.call();
        frames.Step(0.01f);
        EXPECT_EQ(t.shown().back().message, c.text) << c.text.value_or("(null)");
    }
}

TEST_F(ScreenKit, AResultAfterTheLoadingViewRunsItsCompletionOnceWhateverStateTheViewWasIn) {
    enum class Before { FullyShown, StillAppearing, Absent };
    for (Before before : {Before::FullyShown, Before::StillAppearing, Before::Absent}) {
        if (before != Before::Absent) Tips().showRequestLoadingMMProgressHUD();
        // One step takes the loading view from Appearing to Shown; without it the result meets a
        // view that is still appearing.
        if (before == Before::FullyShown) frames.Step(0.01f);
        int completions = 0;
        Tips().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(std::nullopt, "ok", nullptr,
                                                                                [&] { ++completions; });
        // Two characters hold the tip for 1 + 2 / 4 * 0.2 = 1.1 s, so at this point the completion
        // is still due; the next 0.2 s cover the fade.
        frames.Run(1.1f, 0.05f);
        EXPECT_EQ(completions, 0) << int(before);
        EXPECT_EQ(Tips().current()->kind, RvTipsManager::Kind::Success) << int(before);
        frames.Run(0.2f, 0.05f);
        EXPECT_EQ(completions, 1) << int(before);
        EXPECT_FALSE(Tips().current()) << int(before);
        frames.Run(2.0f, 0.1f);
        EXPECT_EQ(completions, 1) << int(before);
    }
    // A tip that replaces a waiting one still lets its completion run, and so
    // does a result waiting for a loading view that is dismissed.
    int completions = 0;
    Tips().hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(std::nullopt, "x", nullptr, [&] { ++completions; });
    Tips().showRequestLoadingMMProgressHUD();
    // No frame has run, so the replacement itself must have called the completion.
    EXPECT_EQ(completions, 1);
    Tips().hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(std::nullopt, "y", nullptr, [&] { ++completions; });
    // No frame has run since the loading view was asked for, so it is still appearing when
    // dismissed, and the waiting result takes its place at once.
    Tips().dismissLoadinghud();
    EXPECT_EQ(Tips().current()->message, "y");
    frames.Run(1.3f, 0.05f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ScreenKit, TheGuestAlertStoresATickedCancelOnlyAndClosesItself) {
    struct Case {
        // 1 is the cancel button and 0 the other. Below, ticks counts taps on the tick box, so two
        // of them leave it unticked.
        int button;
        int ticks;
        std::optional<std::string> stored;
    };
    const Case cases[] = {{1, 1, "close"}, {1, 2, std::nullopt}, {0, 1, std::nullopt}, {1, 0, std::nullopt}};
    for (const auto& c : cases) {
        // A "close" stored by an earlier round would leave the alert switched off.
        iOS::UserDefaults::standard().removeObjectForKey("openAlert");
        std::vector<int> answers;
        auto backdrop = HbAlertView::initWithFrame_andDelegate(CGRectMake(0, 0, 300, 180),
                                                               [&](HbAlertView&, int index) { answers.push_back(index); });
        ASSERT_TRUE(backdrop);
        auto panel = backdrop->panel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->center(), (iOS::CGPoint{187.5, 333.5}));
        for (int i = 0; i < c.ticks; ++i) panel->selectedBtn.lock()->tap();
        // An odd number of taps shows the ticked picture and an even number the unticked one. With
        // no taps the comparison must fail, because the untouched button does not carry the
        // unticked picture yet.
        EXPECT_EQ(panel->selectedBtn.lock()->backgroundImageForState(iOS::UIControlStateNormal).ends_with(
                      c.ticks % 2 ? "rvsdk_account_reg_cb_selected.png" : "rvsdk_account_uncheck_bg.png"),
                  c.ticks > 0);
        (c.button == 0 ? panel->ensureBtn : panel->cancelBtn).lock()->tap();
        EXPECT_EQ(answers, std::vector<int>{c.button});
        EXPECT_EQ(iOS::UserDefaults::standard().stringForKey("openAlert"), c.stored);
        EXPECT_EQ(HbAlertView::status(), !c.stored);
        // Read without stepping a frame, so these are the values the closing animation ends on.
        EXPECT_DOUBLE_EQ(panel->transformScale(), 0.7);
        EXPECT_DOUBLE_EQ(backdrop->alpha(), 0.0);
    }
}

TEST_F(ScreenKit, LayoutFontsShrinkOnNarrowScreensUnlessTagged) {
    HbFont::Install();
    // The fonts are changed on views that a layout makes, so the probe is a registered layout and
    // not views built by hand.
    iOS::NibLoader::registerNib("FontProbe", [](iOS::NibContext& nib) {
        auto root = nib.Make<iOS::UIView>();
        auto label = nib.Make<iOS::UILabel>();
        auto kept = nib.Make<iOS::UILabel>();
        kept->setTag(HbFont::KeepTag);
        auto button = nib.Make<iOS::UIButton>();
        // For a button the tag goes on the title label, since that is what holds the font.
        button->titleLabel().setTag(HbFont::KeepTag);
        auto field = nib.Make<iOS::UITextField>();
        field->font = iOS::UIFont::boldSystemFontOfSize(17);
        for (const std::shared_ptr<iOS::UIView>& v : std::vector<std::shared_ptr<iOS::UIView>>{label, kept, button, field})
            root->addSubview(v);
        return std::vector<std::shared_ptr<iOS::UIView>>{root};
    });
    // Sizes scale by the shorter side over 375: 17 * 320 / 375 is about 14.51, and at 375 the size
    // stays 17.
    for (auto [width, size] : {std::pair{568.0, 17.0 * 320 / 375}, std::pair{667.0, 17.0}}) {
        SetScreen(width, width == 568 ? 320 : 375);
        auto root = iOS::NibLoader::loadNibNamed("FontProbe", nullptr).front();
        const auto& children = root->subviews();
        EXPECT_NEAR(static_cast<iOS::UILabel&>(*children[0]).font.pointSize, size, 1e-9);
        EXPECT_NEAR(size, width == 568 ? 14.51 : 17.0, 0.01);
        EXPECT_EQ(static_cast<iOS::UILabel&>(*children[1]).font.pointSize, 17.0);
        EXPECT_EQ(static_cast<iOS::UIButton&>(*children[2]).titleLabel().font.pointSize, 17.0);
        // The regular system font replaces a bold one.
        const auto& font = static_cast<iOS::UITextField&>(*children[3]).font;
        EXPECT_EQ(font.fontName, iOS::UIFont::systemFontOfSize(size).fontName);
        EXPECT_NEAR(font.pointSize, size, 1e-9);
    }
}

TEST_F(ScreenKit, AnUnderlinedButtonDimsItsTitleWhilePressed) {
    auto button = iOS::UIView::Make<RvUnderLineButton>(CGRectMake(0, 0, 100, 30));
    const iOS::UIColor red{1, 0, 0, 1};
    button->setTitleColor(red, iOS::UIControlStateNormal);
    button->beginTracking();
    // The dimming goes into the Normal colour itself, so the release has to put the full one back.
    EXPECT_EQ(button->titleColorForState(iOS::UIControlStateNormal), (iOS::UIColor{1, 0, 0, 0.3}));
    EXPECT_EQ(button->drawRect(button->bounds()).color.alpha, 0.3);
    button->endTracking();
    EXPECT_EQ(button->titleColorForState(iOS::UIControlStateNormal), red);
    EXPECT_TRUE(button->tap());
    EXPECT_EQ(button->titleColorForState(iOS::UIControlStateNormal), red);
}

TEST_F(ScreenKit, TheTermsPageLoadsOnlyWebAddresses) {
    RvServiceRuleView::RegisterLayout();
    struct Case {
        std::optional<std::string> address;
        bool loaded;
        const char* log;
    };
    // The scheme decides and its letter case does not matter, as the HTTP row shows. A refused
    // address gives a warning that names its key, a missing one an ordinary log line.
    const Case cases[] = {{"https://terms.example.test/a.shtml", true, nullptr},
                          {"HTTP://terms.example.test/", true, nullptr},
                          {"file:///etc/passwd", false, "fenmoor.service.protocol.url"},
                          {"javascript:alert(1)", false, "fenmoor.service.protocol.url"},
                          {std::nullopt, false, "ruler_url_str is nil"}};
    for (const auto& c : cases) {
        // Removing the key matters for the last row, which would otherwise find the address of the
        // row before.
        if (c.address)
            iOS::UserDefaults::standard().setString("fenmoor.service.protocol.url", *c.address);
        else
            iOS::UserDefaults::standard().removeObjectForKey("fenmoor.service.protocol.url");
        testing::LogRecorder log;
        auto view = std::dynamic_pointer_cast<RvServiceRuleView>(
            iOS::NibLoader::loadNibNamed(RvServiceRuleView::LayoutName, nullptr).front());
        auto web = view->ruleView.lock();
        // Loading the layout sends no request yet; that happens when the main queue runs.
        EXPECT_TRUE(web->loadedURLs().empty());
        iOS::MainQueue::RunPending();
        EXPECT_EQ(web->loadedURLs().size(), c.loaded ? 1u : 0u) << c.address.value_or("(none)");
        if (c.log) { EXPECT_GE(log.Count(c.address ? engine::LogType::Warning : engine::LogType::Log, c.log), 1); }
    }
}

}  // namespace
}  // namespace zt
