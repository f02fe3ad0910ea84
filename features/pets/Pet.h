#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zt {

// A pet of the player; only what its users read so far.
class Pet {
public:
    int32_t get_level() const { return level_; }
    void set_level(int32_t level) { level_ = level; }

    int64_t get_power() const { return power_; }
    void set_power(int64_t power) { power_ = power; }

    // 0 without an aptitude table; wraps like a 32-bit int sum.
    int32_t GetZizhiSum() const {
        if (!zizhi_) return 0;
        uint32_t sum = 0;
        for (int32_t value : *zizhi_) sum += static_cast<uint32_t>(value);
        return static_cast<int32_t>(sum);
    }
    void SetZizhi(std::optional<std::vector<int32_t>> values) { zizhi_ = std::move(values); }

private:
    int32_t level_ = 0;
    int64_t power_ = 0;
    std::optional<std::vector<int32_t>> zizhi_;
};

}  // namespace zt
