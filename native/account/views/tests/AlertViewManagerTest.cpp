#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvPlatform.h"
#include "native/account/views/RvAlertViewManager.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIView.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using namespace iOS;

// Notices over a landscape root view, with each callback's clock time kept.
class AlertViews : public testing::DataRootTest {
protected:
    void SetUp() override {
        MainQueue::Attach();
        start = MainQueue::Now();
        root = UIView::Make<UIView>(CGRectMake(0, 0, 568, 320));
    }
    static RvAlertViewManager& Alerts() { return RvAlertViewManager::defaultAlertManager(); }
    std::function<void()> Mark(const std::string& what) {
        return [this, what] {
            char at[16];
            std::snprintf(at, sizeof at, "%.1f", std::round((MainQueue::Now() - start) * 10) / 10);
            events.push_back(what + "@" + at);
        };
    }
    void Show(const std::string& name, int type, bool showCallback, double delay) {
        Alerts().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
            "Title", "Message " + name, root.get(), type, showCallback ? Mark(name + " shown") : nullptr, delay,
            Mark(name + " gone"));
    }
    // Runs frames of 0.05 s up to `seconds` after the start, noting when the notice leaves the screen.
    void RunTo(double seconds) {
        while (MainQueue::Now() - start < seconds - 1e-6) {
            bool up = Alerts().alertView() != nullptr;
            frames.Step(0.05f);
            if (up && !Alerts().alertView()) Mark("left")();
        }
    }
    std::string Events() const {
        std::string text;
        for (const auto& event : events) text += (text.empty() ? "" : ", ") + event;
        return text;
    }

    double start = 0.0;
    std::shared_ptr<UIView> root;
    std::vector<std::string> events;
    testing::FrameStepper frames;
};

TEST_F(AlertViews, EachKindOfNoticeAppearsAndLeavesOnItsOwnTimeline) {
    struct Case {
        int type;
        bool showCallback;
        double delay;
        std::string events;
    };
    // The dismiss callback is stored by the delayed step only.
    const std::vector<Case> cases{
        // Slides in for 0.3 s, stays 3 s, slides out for 0.3 s.
        {0, false, 0.0, "left@3.6"},
        // A show callback keeps it up until it is dismissed.
        {0, true, 0.0, "a shown@0.3"},
        // The delay only stores the callback: the slide-out still takes it.
        {0, false, 1.0, "a gone@3.6, left@3.6"},
        // A short delay counts as 0.5 s, then the 0.3 s fade.
        {1, true, 0.2, "a shown@0.3, a gone@0.8, left@0.8"},
        {1, true, 2.0, "a shown@0.3, a gone@2.3, left@2.3"},
        // No delay: it stays.
        {1, true, 0.0, "a shown@0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " show callback " << c.showCallback << " delay "
                                        << c.delay);
        start = MainQueue::Now();
        events.clear();
        Show("a", c.type, c.showCallback, c.delay);
        auto notice = Alerts().alertView();
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isDescendantOfView(root.get()));
        if (c.type == 0) {
            EXPECT_EQ(notice->frame(), CGRectMake((568 - 240) / 2.0, 10, 240, 80));
        } else {
            EXPECT_EQ(notice->center(), (CGPoint{284, 160}));
            auto fade = std::dynamic_pointer_cast<CAAnimationGroup>(notice->layer().animationForKey("animation"));
            ASSERT_TRUE(fade);
            EXPECT_DOUBLE_EQ(fade->duration, 0.3);
        }
        RunTo(6.0);
        EXPECT_EQ(Events(), c.events);
        bool stays = c.events.find("left") == std::string::npos;
        EXPECT_EQ(Alerts().show(), stays);
        EXPECT_EQ(notice->isDescendantOfView(root.get()), stays);
        if (stays) {
            Alerts().dismiss();
            RunTo(6.4);
            EXPECT_FALSE(Alerts().alertView());
        }
    }
}

TEST_F(AlertViews, ASecondMessageTakesTheFirstAwayAndTheFirstOnesSlideOutHidesItEarly) {
    // Short delays store the dismiss callbacks and move nothing.
    Show("a", 0, false, 0.5);
    RunTo(1.0);
    Show("b", 0, false, 0.5);
    EXPECT_EQ(Alerts().current()->message, "Message b");
    RunTo(1.3);
    EXPECT_EQ(Events(), "a gone@1.3");
    auto second = Alerts().alertView();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->frame().origin.y, 10);
    // The first message's pending slide-out (due at 3.3) acts on the second.
    RunTo(5.0);
    EXPECT_EQ(Events(), "a gone@1.3, b gone@3.6, left@3.6");
    EXPECT_FALSE(Alerts().current());
}

TEST_F(AlertViews, EveryCallbackStoredWhileANoticeLeavesRunsOnceWhenItHasLeft) {
    // Two dismissals of a status-bar message, the second while it slides out.
    Show("a", 0, true, 0.0);
    RunTo(0.5);
    Alerts().dismissWithDismissComplete(Mark("first dismissal done"));
    RunTo(0.6);
    RvPlatform::defaultPlatform().dismissAlertViewWithComplete(Mark("second dismissal done"));
    RunTo(2.0);
    EXPECT_EQ(Events(), "a shown@0.3, first dismissal done@0.8, second dismissal done@0.8, left@0.8");

    // A new request while a centred alert fades out after its delay ends the
    // fade there; the alert's own callback still runs before the new one shows.
    start = MainQueue::Now();
    events.clear();
    Show("c", 1, false, 1.0);
    RunTo(1.1);
    Show("d", 1, true, 0.0);
    RunTo(2.0);
    EXPECT_EQ(Events(), "c gone@1.1, d shown@1.4");
    EXPECT_EQ(Alerts().alertView()->alpha(), 1);
    EXPECT_EQ(Alerts().current()->message, "Message d");

    // Nothing up: at once.
    Alerts().dismiss();
    RunTo(2.5);
    events.clear();
    Alerts().dismissWithDismissComplete(Mark("nothing to dismiss"));
    EXPECT_EQ(Events(), "nothing to dismiss@2.5");
}

TEST_F(AlertViews, WithoutARootViewNothingIsShownAndNoCallbackRuns) {
    Alerts().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        "", "m", nullptr, 1, Mark("shown"), 0.2, Mark("gone"));
    RunTo(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Alerts().alertView());
}

TEST_F(AlertViews, ATitleAloneIsCentredAndLongerMessagesGrowDownwards) {
    // The picture first, then the content with its labels.
    auto labels = [](const std::shared_ptr<UIView>& notice) { return notice->subviews().at(1); };
    Alerts().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        "Only a title", std::string(), root.get(), 1, nullptr, 0.0, nullptr);
    auto content = labels(Alerts().alertView());
    ASSERT_EQ(content->subviews().size(), 2u);
    double titleHeight = content->subviews()[0]->frame().size.height;
    EXPECT_GT(titleHeight, 0);
    EXPECT_EQ(content->subviews()[1]->frame().size.height, 0);
    EXPECT_EQ(content->frame().origin.y, (100 - titleHeight) / 2);

    Alerts().dismiss();
    RunTo(0.5);
    Alerts().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        "T", "line one\nline two\nline three", root.get(), 1, nullptr, 0.0, nullptr);
    content = labels(Alerts().alertView());
    auto message = content->subviews().at(1);
    EXPECT_EQ(message->frame().origin.y, titleHeight);
    EXPECT_GT(message->frame().size.height, 2 * titleHeight);
}

TEST_F(AlertViews, ATurnOfTheStatusBarSwapsTheNoticesCentreSoItStaysInTheMiddle) {
    Show("a", 1, false, 0.0);
    ASSERT_EQ(Alerts().alertView()->center(), (CGPoint{284, 160}));
    NotificationCenter::defaultCenter().post("UIApplicationDidChangeStatusBarOrientationNotification");
    EXPECT_EQ(Alerts().alertView()->center(), (CGPoint{160, 284}));
}

}  // namespace
}  // namespace zt
