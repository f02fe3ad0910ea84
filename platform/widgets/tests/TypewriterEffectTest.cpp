/*
 * Checks how many characters of a label a typing effect has revealed after a given time, and how
 * often it reports the end. Effect builds a label with the effect beside it, a frame of zero
 * length starts the typing, and Run then lets measured time pass. The label and the finish count
 * belong to the fixture and follow the latest object built.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/TypewriterEffect.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

class TypewriterEffectTest : public ::testing::Test {
protected:
    // Each call makes a new object and points label at its label, while finished goes on counting
    // across calls unless the test resets it.
    TypewriterEffect* Effect(const std::string& text, int charsPerSecond) {
        engine::GameObject* go = engine::GameObject::Create("Text");
        label = go->AddComponent<UILabel>();
        label->set_text(text);
        auto* effect = go->AddComponent<TypewriterEffect>();
        effect->charsPerSecond = charsPerSecond;
        effect->onFinished.emplace_back(kit::EventDelegate::Callback([this] { ++finished; }));
        return effect;
    }
    // Frames of 1/8 s, exact in binary, so the typed counts are too.
    void Run(float seconds) {
        // The small margin keeps a rounding error from adding a frame: 0.5 s is four frames, 1.625
        // s thirteen.
        for (float t = 0; t < seconds - 1e-4f; t += 0.125f) frames.Step(0.125f);
    }

    UILabel* label = nullptr;
    int finished = 0;
    testing::FrameStepper frames;
};

TEST_F(TypewriterEffectTest, TypesAtItsRateInUtf16UnitsAndFinishesOncePerText) {
    // The visible count is rate times time, cut to whole units and to the length: 4/s for 0.5 s
    // gives 2, and for 1.625 s gives 6.5, so all 6 are out. A rate of 0 means no typing at all.
    struct Case {
        const char* name;
        std::string text;
        int charsPerSecond;
        float after;
        int visible;
        bool active;
    } cases[] = {
        {"Halfway", "abcdef", 4, 0.5f, 2, true},
        {"TypedOut", "abcdef", 4, 1.625f, 6, false},
        // é is one unit, the emoji two: three in all, so 2/s is still typing after one second.
        {"SurrogatesCountTwice", "\xC3\xA9\xF0\x9F\x98\x80", 2, 1.0f, 2, true},
        {"SurrogatesTypedOut", "\xC3\xA9\xF0\x9F\x98\x80", 2, 1.625f, 3, false},
        {"NoRateShowsAllAtOnce", "abc", 0, 0.125f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        TypewriterEffect* effect = Effect(c.text, c.charsPerSecond);
        // Lets the effect take up its text without any typing time passing, so Run alone decides
        // the count.
        frames.Step(0.0f);
        Run(c.after);
        EXPECT_EQ(effect->visibleCharacters(), c.visible);
        EXPECT_EQ(effect->isActive(), c.active);
        EXPECT_EQ(finished, c.active ? 0 : 1);
        EXPECT_EQ(label->text(), c.text) << "the label keeps its whole text";
        Run(2.0f);
        EXPECT_EQ(finished, 1) << "once";
        // Removed at once, so that this case's effect is gone before the next case steps the
        // shared frames.
        engine::Object::DestroyImmediate(effect->gameObject());
    }
}

TEST_F(TypewriterEffectTest, ANewTextStartsOverAndFinishShowsTheRestAtOnce) {
    TypewriterEffect* effect = Effect("abcdefgh", 4);
    frames.Step(0.0f);
    Run(1.0f);
    ASSERT_EQ(effect->visibleCharacters(), 4);
    // Changed with 4 of 8 characters shown. The effect has to notice the new text on its next
    // frame, since nothing here tells it.
    label->set_text("xyz");
    frames.Step(0.0f);
    EXPECT_EQ(effect->visibleCharacters(), 0) << "the new text from its start";
    EXPECT_TRUE(effect->isActive());
    EXPECT_EQ(finished, 0) << "the cut-off text never finished";
    effect->Finish();
    EXPECT_EQ(effect->visibleCharacters(), 3);
    EXPECT_EQ(finished, 1);
    effect->Finish();
    Run(1.0f);
    EXPECT_EQ(finished, 1) << "nothing more once shown";
    // A reset allows one more finish: 1 s at 4/s is enough for the three characters of "xyz".
    effect->ResetToBeginning();
    frames.Step(0.0f);
    EXPECT_TRUE(effect->isActive()) << "started over";
    Run(1.0f);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace zt
