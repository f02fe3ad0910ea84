#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace zt {

// Floating combat texts over characters. The head-info views are not built
// yet: each text is kept (newest last, at most `MaxKept`) and written to the
// log, so a fight can be followed without a screen.
class HeadInfoMgr : public Singleton<HeadInfoMgr> {
public:
    static constexpr std::size_t MaxKept = 256;
    struct Shown {
        std::int32_t attackerId, targetId, kind, value, hpAfter;
    };

    // The texts kept, oldest first. A ring: once full, each new text takes
    // the oldest one's place and nothing moves, however long the fight.
    class Kept {
    public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Shown& operator[](std::size_t i) const { return ring_[(first_ + i) % MaxKept]; }
        const Shown& back() const { return (*this)[count_ - 1]; }
        void push_back(const Shown& text);

    private:
        std::array<Shown, MaxKept> ring_{};
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };

    void ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                      std::int32_t hpAfter);

    Kept shown;

private:
    std::string line_;  // the log line, its storage kept from text to text
};

}  // namespace zt
