/*
 * Checks that destroying a running countdown also stops the timer that ticks into it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "native/account/screens/RvCodeCountdown.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/UIView.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using namespace iOS;

TEST(CodeCountdown, AGoneCountdownTakesItsTimerWithIt) {
    MainQueue::Attach();
    testing::FrameStepper frames;
    auto button = UIView::Make<UIButton>(CGRectZero);
    auto countdown = std::make_unique<RvCodeCountdown>(true);
    countdown->setButton(button);
    countdown->startCount();
    frames.Step(1.0f);
    EXPECT_EQ(countdown->count, 59);
    // Held beyond the countdown's life, so that the timer can still be asked whether it is valid.
    auto timer = countdown->timer;
    countdown.reset();
    EXPECT_FALSE(timer->isValid());
    // No tick reaches the freed countdown (the sanitizer would see it).
    button->setTitle("kept", UIControlStateDisabled);
    // Two more seconds pass; a timer still running would write its own title over "kept".
    frames.Step(1.0f);
    frames.Step(1.0f);
    EXPECT_EQ(button->titleForState(UIControlStateDisabled), "kept");
}

}  // namespace
}  // namespace zt
