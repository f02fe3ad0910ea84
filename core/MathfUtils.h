#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Single-precision helpers shared by movement, entities, camera and weather:
// a table-driven sine/cosine, a cyclic table of pseudo-random values, cheap
// distance approximations and tolerance tests. Class-wide and main-thread only.
class MathfUtils {
public:
    static constexpr int TableSize = 4095;
    static constexpr int RandomTableSize = 120;

    // Outputs of SinAndCos.
    static float sinValue;
    static float cosValue;

    static void InitOptimizeTable();
    static float Sin(float radians);
    static float Cos(float radians);
    static void SinAndCos(float radians);
    // The table slot an angle reads; only even slots are ever read.
    static int TableIndex(float radians);
    static float TableSin(int index);
    static float TableCos(int index);

    static float RandomValue();
    static float RandomBeteen(float a, float b);
    static int RandomInt(int n);
    static float RandomTableValue(int index);
    static int randomIndex();
    static void SetRandomIndex(int index);

    // `swaps` -1: as many swaps as elements. A draw of i == j still counts.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& array, int swaps = -1) {
        const int n = static_cast<int>(array.size());
        const int k = swaps == -1 ? n : swaps;
        for (int s = 0; s < k; ++s) {
            const int i = RandomInt(n);
            const int j = RandomInt(n);
            if (i != j) std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
        }
        return array;
    }

    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }

    // Newton iteration; 0 gives NaN as it always did, a negative input gives
    // NaN instead of iterating for ever.
    static float Sqrt(float x);

    static bool inScope(const engine::Vector2& a, const engine::Vector2& b, float rangeX, float rangeY);
    static float fastApproxDistance(const engine::Vector2& a, const engine::Vector2& b);
    static float fastApproxDeltaDistance(float dx, float dy);
    static float fastApproxDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float fastApproxDeltaDistance(float dx, float dy, float dz);

    static float atan2(float x, float y);

    static float LerpFloat(float from, float to, float t);
    static bool Lerp(float& current, float target, float speed, float deltaTime);
    static bool LerpDelta(float& current, float target, float step);

    static float RegularDirection(float radians);
    static float RegularAngle(float degrees);
    static bool Approximately(float a, float b);
    static bool UpdateRotation(float current, float target, float step, float& result);

    static float GetDistanceEx(const engine::Vector3& a, const engine::Vector3& b);
    static float GetDistance(const engine::Vector3& a, const engine::Vector3& b);
    static bool IsXZEqual(const engine::Vector3& a, const engine::Vector3& b);
    static bool IsEqualEx(const engine::Vector3& a, const engine::Vector3& b);
};

// Records of material texture settings; carried for their callers, no
// operation of the helpers reads them.
struct MaterialTexturePropertyData {};
struct MaterialTextureData {
    std::vector<MaterialTexturePropertyData> properties;
};

}  // namespace zt
