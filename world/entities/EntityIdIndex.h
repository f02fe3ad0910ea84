#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {

class EntityBase;

// Entities by id in one flat open-addressed table: a thousand entities
// coming and going make no node each. Only look-ups go through it, so it
// has no order.
class EntityIdIndex {
public:
    EntityBase* Find(int id) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(id);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.entity) return nullptr;
            if (slot.id == id) return slot.entity;
        }
    }

    // Adds the id or points it at `entity` (never null).
    void Set(int id, EntityBase* entity) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        std::size_t i = Home(id);
        while (slots_[i].entity && slots_[i].id != id) i = (i + 1) & mask_;
        if (!slots_[i].entity) ++count_;
        slots_[i] = {id, entity};
    }

    // Drops the id only while it still names `entity`.
    void Erase(int id, const EntityBase* entity) {
        if (slots_.empty()) return;
        std::size_t hole = Home(id);
        while (slots_[hole].entity && slots_[hole].id != id) hole = (hole + 1) & mask_;
        if (!slots_[hole].entity || slots_[hole].entity != entity) return;
        // Later entries of the run move up into the hole unless they would
        // then sit before their home slot.
        for (std::size_t j = (hole + 1) & mask_; slots_[j].entity; j = (j + 1) & mask_) {
            const std::size_t home = Home(slots_[j].id);
            const bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
            if (stays) continue;
            slots_[hole] = slots_[j];
            hole = j;
        }
        slots_[hole] = {};
        --count_;
    }

    void Clear() {
        for (Slot& slot : slots_) slot = {};
        count_ = 0;
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        int id = 0;
        EntityBase* entity = nullptr;
    };

    std::size_t Home(int id) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                         0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const std::size_t size = old.empty() ? 64 : old.size() * 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        shift_ = 64;
        for (std::size_t s = size; s > 1; s >>= 1) --shift_;
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.entity) Set(slot.id, slot.entity);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
    std::size_t count_ = 0;
};

}  // namespace zt
