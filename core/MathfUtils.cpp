/*
 * Implements the shared float helpers: table lookups for sine and cosine, a cyclic draw sequence,
 * approximate distances, stepping towards a target and angle wrapping. The trigonometric tables
 * are filled on the first lookup and kept from then on, while the draw position and the SinAndCos
 * outputs are static state put back by a reset hook. Every random helper advances the same
 * position, so an extra draw anywhere shifts the values that later callers get. None of this state
 * is locked.
 */
#include "core/MathfUtils.h"

#include <chrono>
#include <climits>
#include <cmath>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

constexpr float kTableStep = 0.0015343555f;    // 2*pi / 4095
constexpr float kIndexScale = 651.7395f;       // 4095 / (2*pi)
// Clears the lowest bit and everything above bit 11, so an index is even and at most 4094, the
// last slot of the tables.
constexpr int kIndexMask = 0xFFE;
constexpr float kTwoPi = 6.2831855f;

bool needInitTable = true;
std::array<float, MathfUtils::TableSize> sinTable{};
std::array<float, MathfUtils::TableSize> cosTable{};

// Fixed values in [0, 1); the order of every draw follows from them.
constexpr std::array<float, MathfUtils::RandomTableSize> randomTable = {
    0.6078f, 0.7709f, 0.2588f, 0.1498f, 0.7182f, 0.8650f, 0.3347f, 0.2316f, 0.6780f, 0.9013f,
    0.1243f, 0.0499f, 0.3581f, 0.2994f, 0.6017f, 0.1817f, 0.0310f, 0.3267f, 0.2349f, 0.3011f,
    0.4151f, 0.2101f, 0.9738f, 0.6218f, 0.7302f, 0.3744f, 0.9355f, 0.8398f, 0.2466f, 0.7109f,
    0.9451f, 0.5714f, 0.3704f, 0.3771f, 0.8340f, 0.5342f, 0.9351f, 0.6865f, 0.8182f, 0.6658f,
    0.3761f, 0.3290f, 0.9591f, 0.6988f, 0.4062f, 0.0953f, 0.4152f, 0.7170f, 0.3312f, 0.8790f,
    0.1165f, 0.6033f, 0.6840f, 0.0623f, 0.6606f, 0.6700f, 0.7137f, 0.7264f, 0.7023f, 0.9751f,
    0.9123f, 0.3344f, 0.5420f, 0.9501f, 0.2483f, 0.3594f, 0.7719f, 0.7262f, 0.4259f, 0.0456f,
    0.7667f, 0.9158f, 0.8909f, 0.7431f, 0.8708f, 0.7710f, 0.2627f, 0.6244f, 0.4538f, 0.6219f,
    0.6187f, 0.0866f, 0.8588f, 0.3144f, 0.4389f, 0.3759f, 0.0780f, 0.2219f, 0.4931f, 0.9824f,
    0.6917f, 0.1856f, 0.2850f, 0.0578f, 0.8833f, 0.5551f, 0.9633f, 0.0514f, 0.4454f, 0.7574f,
    0.7928f, 0.6737f, 0.8104f, 0.3752f, 0.8899f, 0.0978f, 0.6957f, 0.0027f, 0.7095f, 0.1671f,
    0.3229f, 0.9173f, 0.4072f, 0.9094f, 0.5971f, 0.0747f, 0.5955f, 0.4255f, 0.9069f, 0.0794f,
};

// The system tick count in milliseconds, as the draw position started from it.
int TickCountStart() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // The remainder is a valid table position, 0 to 119.
    return static_cast<int>(ms % MathfUtils::RandomTableSize);
}

int currentRandomIndex = TickCountStart();

// Advances before reading, so position 4 yields entry 5 (0.8650), and position 119 wraps to entry
// 0. The range test also covers a negative position set through SetRandomIndex.
float NextRandom() {
    ++currentRandomIndex;
    if (currentRandomIndex >= MathfUtils::RandomTableSize || currentRandomIndex < 0) currentRandomIndex = 0;
    return randomTable[static_cast<size_t>(currentRandomIndex)];
}

// Float-to-int as the managed runtime converts: truncation, and the
// minimum int for anything it cannot represent.
int TruncateToInt(float value) {
    // Written as a negated range test so that NaN, which fails both comparisons, also takes this
    // branch; casting such values directly would be undefined.
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(value);
}

// Repeated addition or subtraction, on purpose; a value so large
// that a step no longer changes it is reduced with fmod first so the loop ends.
float Regularize(float value, float period) {
    // Subtracting a period from infinity leaves infinity, so without this exit the loop would not
    // end.
    if (!std::isfinite(value)) return value;
    // The remainder keeps the sign of the value, so a large negative input still needs the adding
    // loop below. Ordinary inputs just step: 725 with period 360 goes to 365, then 5, and -30
    // becomes 330.
    if (std::fabs(value) > period * 65536.0f) value = std::fmod(value, period);
    while (value >= period) value -= period;
    while (value < 0.0f) value += period;
    return value;
}

// Initialising this constant registers the hook at load time. The tables are not reset, as
// refilling them would give the same numbers.
const bool registered = [] {
    engine::StaticState::AddResetHook([] {
        MathfUtils::sinValue = 0.0f;
        MathfUtils::cosValue = 0.0f;
        currentRandomIndex = TickCountStart();
    });
    return true;
}();

}  // namespace

float MathfUtils::sinValue = 0.0f;
float MathfUtils::cosValue = 0.0f;

void MathfUtils::InitOptimizeTable() {
    if (!needInitTable) return;
    needInitTable = false;
    float angle = 0.0f;
    for (int i = 0; i < TableSize; ++i) {
        sinTable[static_cast<size_t>(i)] = static_cast<float>(std::sin(static_cast<double>(angle)));
        cosTable[static_cast<size_t>(i)] = static_cast<float>(std::cos(static_cast<double>(angle)));
        // The angle is a running float sum, so rounding builds up along the table. Computing i *
        // kTableStep instead could change entries slightly, and with them the results of Sin and
        // Cos.
        angle += kTableStep;
    }
}

// Scales the angle to a slot and wraps it by masking. For pi/2 the product is about 1023.75,
// truncated to 1023 and masked to 1022.
int MathfUtils::TableIndex(float radians) {
    int raw;
    if (radians >= 0.0f) {
        raw = TruncateToInt(radians * kIndexScale);
    } else {
        // The complement counts backwards from the end of the table: -pi/2 gives ~1023 = -1024,
        // whose masked low bits are 3072, the slot near 3*pi/2.
        raw = ~TruncateToInt(-radians * kIndexScale);
    }
    return raw & kIndexMask;
}

float MathfUtils::TableSin(int index) {
    InitOptimizeTable();
    // The checked access throws std::out_of_range for an index outside 0 to 4094; a negative one
    // turns into a huge unsigned value and is refused too.
    return sinTable.at(static_cast<size_t>(index));
}

float MathfUtils::TableCos(int index) {
    InitOptimizeTable();
    return cosTable.at(static_cast<size_t>(index));
}

float MathfUtils::Sin(float radians) {
    InitOptimizeTable();
    return sinTable[static_cast<size_t>(TableIndex(radians))];
}

float MathfUtils::Cos(float radians) {
    InitOptimizeTable();
    return cosTable[static_cast<size_t>(TableIndex(radians))];
}

// One index computation serves both values. They stay in sinValue and cosValue until the next call
// overwrites them, so read both before anything else can call this.
void MathfUtils::SinAndCos(float radians) {
    InitOptimizeTable();
    const auto index = static_cast<size_t>(TableIndex(radians));
    sinValue = sinTable[index];
    cosValue = cosTable[index];
}

float MathfUtils::RandomValue() { return NextRandom(); }

// The bounds may come in either order, and b itself is not drawn as table values stay below 1. A
// draw of 0.2588 between 10 and 20 gives about 12.588.
float MathfUtils::RandomBeteen(float a, float b) { return a + (b - a) * NextRandom(); }

// Truncates towards zero: a draw of 0.8650 with n = 10 gives 8, and n = 0 gives 0.
int MathfUtils::RandomInt(int n) { return TruncateToInt(NextRandom() * static_cast<float>(n)); }

float MathfUtils::RandomTableValue(int index) { return randomTable.at(static_cast<size_t>(index)); }

int MathfUtils::randomIndex() { return currentRandomIndex; }

void MathfUtils::SetRandomIndex(int index) { currentRandomIndex = index; }

float MathfUtils::Sqrt(float x) {
    if (x < 0.0f) return std::nanf("");
    // A quarter of x is the first guess; each round averages it with x / guess and stops once the
    // two nearly agree. For x = 4 the estimates run 1, 2.5, 2.05 and on towards 2. With x = 0 the
    // quotient is NaN, which fails the loop test and ends it after one round.
    float a = x / 4.0f;
    float r = a;
    float e;
    // Near the top of the float range the estimate can oscillate by one unit
    // in the last place for ever; a bounded count keeps the call finite.
    int rounds = 0;
    do {
        const float quotient = x / a;
        r = (a + quotient) / 2.0f;
        e = r - quotient;
        a = r;
    } while (std::fabs(static_cast<double>(e)) > 0.00001 && ++rounds < 100);
    return r;
}

bool MathfUtils::inScope(const engine::Vector2& a, const engine::Vector2& b, float rangeX, float rangeY) {
    // Both limits are strict, so a point exactly rangeX or rangeY away is outside.
    return std::fabs(a.x - b.x) < rangeX && std::fabs(a.y - b.y) < rangeY;
}

float MathfUtils::fastApproxDeltaDistance(float dx, float dy) {
    dx = std::fabs(dx);
    dy = std::fabs(dy);
    // The longer leg plus 0.42 of the shorter avoids a square root: (3, 4) gives 5.26 where the
    // exact length is 5.
    return dx > dy ? dx + 0.42f * dy : dy + 0.42f * dx;
}

float MathfUtils::fastApproxDistance(const engine::Vector2& a, const engine::Vector2& b) {
    return fastApproxDeltaDistance(a.x - b.x, a.y - b.y);
}

float MathfUtils::fastApproxDeltaDistance(float dx, float dy, float dz) {
    // Folds two axes into one length, then combines that with dz by the same rule.
    const float m = fastApproxDeltaDistance(dx, dy);
    dz = std::fabs(dz);
    return m > dz ? m + 0.42f * dz : dz + 0.42f * m;
}

float MathfUtils::fastApproxDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return fastApproxDeltaDistance(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Takes x first, the reverse of std::atan2. When |x| is 0.01 or less the direction counts as
// vertical and only the sign of y matters; y = 0 falls on the negative side.
float MathfUtils::atan2(float x, float y) {
    constexpr float halfPi = static_cast<float>(3.141592653589793 / 2.0);
    if (std::fabs(x) > 0.01f) return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    return y > 0.0f ? halfPi : -halfPi;
}

float MathfUtils::LerpFloat(float from, float to, float t) {
    if (t < 0.0f) return from;
    if (t >= 1.0f) return to;
    return from + (to - from) * t;
}

// Moves at a constant rate of speed per unit of time, not by a fraction of the remaining distance.
bool MathfUtils::Lerp(float& current, float target, float speed, float deltaTime) {
    return LerpDelta(current, target, speed * deltaTime);
}

// Moves current by at most |step| and returns true on arrival. From 0 to 10 with step 4 it gives
// 4, then 8, then lands on 10 instead of 12. The sign of step is ignored, since the direction
// comes from the target.
bool MathfUtils::LerpDelta(float& current, float target, float step) {
    if (std::fabs(current - target) <= 1e-6f) return true;
    step = std::fabs(step);
    float next;
    bool reached;
    if (target > current) {
        next = current + step;
        reached = target - next < 1e-6f;
    } else {
        next = current - step;
        reached = next - target < 1e-6f;
    }
    current = reached ? target : next;
    return reached;
}

float MathfUtils::RegularDirection(float radians) { return Regularize(radians, kTwoPi); }

float MathfUtils::RegularAngle(float degrees) { return Regularize(degrees, 360.0f); }

bool MathfUtils::Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f; }

// Picks the shorter way round for degrees, expecting both angles within one turn. From 350 to 10
// the difference is 340, so it adds: a step of 5 gives 355. The result is neither wrapped nor
// stopped at the target, and false means the two already agree.
bool MathfUtils::UpdateRotation(float current, float target, float step, float& result) {
    const float d = std::fabs(target - current);
    if (d < 1e-6f) {
        result = current;
        return false;
    }
    const bool add = (d < 180.0f && current < target) || (d >= 180.0f && current >= target);
    result = add ? current + step : current - step;
    return true;
}

// The larger of the x and z gaps, ignoring y: gaps of 3 and 4 give 4. IsXZEqual relies on this, so
// its tolerance applies to each axis separately.
float MathfUtils::GetDistanceEx(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = std::fabs(a.x - b.x);
    const float dz = std::fabs(a.z - b.z);
    return dx > dz ? dx : dz;
}

float MathfUtils::GetDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Distance(a, b);
}

bool MathfUtils::IsXZEqual(const engine::Vector3& a, const engine::Vector3& b) { return GetDistanceEx(a, b) < 1e-4f; }

bool MathfUtils::IsEqualEx(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) <= 1e-4f && std::fabs(a.y - b.y) <= 1e-4f && std::fabs(a.z - b.z) <= 1e-4f;
}

}  // namespace zt
