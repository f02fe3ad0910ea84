/*
 * Checks how special effects are read from config text and what playing them does. The parser
 * tests feed descriptions straight into the shake and transformation effects and compare the
 * fields, the return value and the number of logged errors. The play tests send whole strings, a
 * kind and its parameters joined by a hash, through the manager and watch the camera rig's
 * runners. A failed parse does not mean nothing was read: entries before the break are kept and
 * still played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/SpecialEffectManager.h"
#include "combat/effects/tests/EffectFixture.h"
#include "testing/CameraRig.h"
#include "testing/LogRecorder.h"

namespace zt::effecttest {
namespace {

// Amplitudes per axis (x, y, z); 0 for an empty slot.
std::vector<float> Amplitudes(const ShakeCameraSpecialEffect& shake) {
    std::vector<float> out;
    // One value comes out per slot, so a shake whose slots were never created gives an empty list,
    // not three zeros. The rows for empty text and for a bad axis differ in just that.
    for (const auto& slot : shake.shakeParams) out.push_back(slot ? slot->Amplitude : 0.0f);
    return out;
}

// The parse result and the error count are separate columns because an entry with too few numbers
// fails silently, while a malformed number fails and is logged.
struct ShakeRow {
    const char* name;
    const char* text;
    bool parsed;
    std::vector<float> amplitudes;
    float delay;   // of the first filled slot
    int errors;
};

class ShakeDescriptions : public ::testing::TestWithParam<ShakeRow> {};

TEST_P(ShakeDescriptions, FillTheAxisSlotsInOrderAndStopAtTheFirstBadEntry) {
    const ShakeRow& row = GetParam();
    testing::LogRecorder log;
    ShakeCameraSpecialEffect shake;
    EXPECT_EQ(shake.Parse(row.text), row.parsed);
    EXPECT_EQ(Amplitudes(shake), row.amplitudes);
    // Only the first filled slot is compared; a row that fills none has no delay to check.
    for (const auto& slot : shake.shakeParams)
        if (slot) {
            EXPECT_FLOAT_EQ(slot->Delay, row.delay);
            break;
        }
    EXPECT_EQ(log.Errors(), row.errors);
}

// An entry is amplitude, change per cycle, cycle count, cycle length and axis, with an optional
// delay. In the row with four numbers the first entry sets x to 1, the second ends the list, and
// the third is never read, so y stays 0 instead of 2. An axis out of range drops only its own
// entry, and reading goes on. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Parse, ShakeDescriptions,
    ::testing::Values(ShakeRow{"OneAxis", "1:0:2:0.5:1", true, {0, 1, 0}, 0, 0},
                      ShakeRow{"ALaterEntryForTheSameAxisWins", "1:0:2:0.5:1,3:0:2:0.5:1", true, {0, 3, 0}, 0, 0},
                      ShakeRow{"AxesThreeAndMinusOneAreDropped", "1:0:2:0.5:3,2:0:2:0.5:-1,4:0:2:0.5:0", true,
                               {4, 0, 0}, 0, 0},
                      ShakeRow{"SixNumbersDelayInMilliseconds", "1:500:2:0.5:2:250", true, {0, 0, 1}, 0.25f, 0},
                      ShakeRow{"SevenNumbersHaveNoDelay", "1:0:2:0.5:2:250:9", true, {0, 0, 1}, 0, 0},
                      ShakeRow{"FourNumbersStopTheList", "1:0:2:0.5:0,1:0:2:0.5,2:0:2:0.5:1", false, {1, 0, 0}, 0, 0},
                      ShakeRow{"AMalformedNumberIsLoggedAndStops", "1:0:2:0.5:0,x:0:2:0.5:1", false, {1, 0, 0}, 0, 1},
                      ShakeRow{"TheAxisMustBeAWholeNumber", "1:0:2:0.5:1.5", false, {0, 0, 0}, 0, 1},
                      ShakeRow{"EmptyEntriesAreSkipped", ",,1:0:2:0.5:1", true, {0, 1, 0}, 0, 0},
                      ShakeRow{"NothingToRead", "", false, {}, 0, 0}),
    [](const ::testing::TestParamInfo<ShakeRow>& info) { return std::string(info.param.name); });

TEST(ShakeParameters, TheChangePerCycleIsReadInThousandths) {
    ShakeCameraSpecialEffect shake;
    // Asserted, so the test stops here on a failed parse instead of dereferencing an empty slot
    // below.
    ASSERT_TRUE(shake.Parse("2:-250:3:0.4:0"));
    const CameraShakeParam& x = *shake.shakeParams[0];
    EXPECT_FLOAT_EQ(x.Amplitude, 2);
    EXPECT_FLOAT_EQ(x.AmpAcceleration, -0.25f);
    EXPECT_FLOAT_EQ(x.CycleCount, 3);
    EXPECT_FLOAT_EQ(x.CycleDelta, 0.4f);
}

struct TransformRow {
    const char* text;
    bool parsed;
    int id;
    float seconds;
    int errors;
};

TEST(TransformationDescriptions, ReadAnIdAndMilliseconds) {
    // The id is stored before the time is read, so 1001 remains when the time is malformed,
    // whereas a bad id leaves both at 0. A wrong number of parts fails without a log entry. 5000
    // milliseconds become 5 seconds.
    const TransformRow rows[] = {
        {"1001:5000", true, 1001, 5.0f, 0}, {"1001", false, 0, 0, 0},     {"1:2:3", false, 0, 0, 0},
        {"1001:abc", false, 1001, 0, 1},    {"x:5000", false, 0, 0, 1},  {"", false, 0, 0, 0},
    };
    for (const TransformRow& row : rows) {
        testing::LogRecorder log;
        TransformationSpecialEffect effect;
        EXPECT_EQ(effect.Parse(row.text), row.parsed) << row.text;
        EXPECT_EQ(effect.get_TransformationID(), row.id) << row.text;
        EXPECT_FLOAT_EQ(effect.get_DuringTime(), row.seconds) << row.text;
        EXPECT_EQ(log.Errors(), row.errors) << row.text;
    }
}

class SpecialEffectPlayTest : public EffectFixture {
protected:
    // The rig runs one frame before its shake component is fetched, and the assertion ends the
    // set-up if there is none, since the tests read through that pointer.
    void SetUp() override {
        EffectFixture::SetUp();
        rig = testing::MakeCameraRig({}, {.shake = true});
        Frame();
        shake = rig->GetCameraShake();
        ASSERT_NE(shake, nullptr);
    }
    // The axis is the index of the runner, 0 to 2 for x, y and z, the same number that ends a
    // shake entry.
    bool Shaking(int axis) const {
        const auto& runner = (*shake->runners)[static_cast<std::size_t>(axis)];
        return runner && runner->IsShake();
    }
    TPCamera* rig = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(SpecialEffectPlayTest, TheKindWordIsMatchedInAnyCaseAndOnlyOneHashIsAccepted) {
    testing::LogRecorder log;
    SpecialEffectManager* effects = SpecialEffectManager::GetInstance();
    effects->PlaySpecialEffectByDesString(1, "shake#1:500:2:0:0#x");
    effects->PlaySpecialEffectByDesString(1, "wobble#1:500:2:0:0");
    EXPECT_FALSE(Shaking(0));
    EXPECT_EQ(log.Errors("wobble"), 1);
    effects->PlaySpecialEffectByDesString(1, "SHAKE#1:500:2:0:0");
    EXPECT_TRUE(Shaking(0));
    Frame(0.125f);
    Frame(0.125f);
    // The expected offset is that of 0.125 s, a quarter of the cycle, where the swing reaches its
    // full amplitude of 1, although two such frames have been run.
    EXPECT_NEAR(shake->transform()->localPosition().x, 1.0f, 1e-4f) << "a quarter of its 0.5 s cycle";
    // Each successful shake in this test uses an axis of its own, so a runner still moving from an
    // earlier string cannot satisfy a later check.
    effects->PlaySpecialEffectByDesString(1, "0#1:500:2:0:1");
    EXPECT_TRUE(Shaking(1)) << "a kind by its number";
    // A list broken part-way still shakes what was read before the break.
    effects->PlaySpecialEffectByDesString(1, "Shake#1:500:2:0:2,1:0:2");
    EXPECT_TRUE(Shaking(2));
    // No entity 7 exists here, so the text parses but the effect has nobody to act on, and the
    // error names the entity.
    effects->PlaySpecialEffectByDesString(7, "transformation#5:5000");
    EXPECT_EQ(log.Errors("entity 7"), 1) << "no character to transform";
}

}  // namespace
}  // namespace zt::effecttest
