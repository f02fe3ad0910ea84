/*
 * Holds a run of bits behind a shared pointer, so a copied or assigned set is a second handle on
 * the same bits, and a write through either shows in both. Resize ends that sharing for the handle
 * it is called on. The equality operators go by content, while Equals tells whether two handles
 * use one vector.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zt::secondary {

// A fixed-length vector of bits. A copy shares the other set's bits.
class BitSet {
public:
    BitSet() : bits_(std::make_shared<std::vector<bool>>()) {}
    explicit BitSet(int32_t n) : BitSet() { Resize(n); }
    BitSet(const BitSet& other) = default;  // shares
    BitSet& operator=(const BitSet& other) = default;

    // Installs a new vector of cleared bits instead of changing the old one, so copies made
    // earlier keep the old bits and size. A negative n counts as 0.
    void Resize(int32_t n) { bits_ = std::make_shared<std::vector<bool>>(static_cast<size_t>(n < 0 ? 0 : n), false); }
    void ResizeNoReset(int32_t n, bool value);
    int32_t Size() const { return static_cast<int32_t>(bits_->size()); }
    bool Get(int32_t i) const;  // throws outside the set
    void set(int32_t i, bool v) {
        if (i >= 0 && i < Size()) (*bits_)[static_cast<size_t>(i)] = v;
    }
    void Set(int32_t i) { set(i, true); }
    void Clear(int32_t i) { set(i, false); }
    void SetAll();
    void Clear() { ClearAll(); }
    void ClearAll();
    void Flip();
    void SetUint(uint32_t word, int32_t start, int32_t count);
    // The range test comes first because shifting by 32 or more, or by a negative count, is
    // undefined. For word 6 (binary 110), bits 1 and 2 give true and bit 0 gives false.
    static bool GetFromUint(uint32_t word, int32_t bit) { return bit >= 0 && bit < 32 && ((word >> bit) & 1u) != 0; }

    // In place into the left operand, which is returned; sizes must match.
    BitSet& operator&=(const BitSet& other);
    BitSet& operator|=(const BitSet& other);
    BitSet& operator^=(const BitSet& other);
    friend BitSet& operator&(BitSet& left, const BitSet& right) { return left &= right; }
    friend BitSet& operator|(BitSet& left, const BitSet& right) { return left |= right; }
    friend BitSet& operator^(BitSet& left, const BitSet& right) { return left ^= right; }

    // Over the first min(size) bits only.
    bool CompareRestrict(const BitSet& other) const;
    friend bool operator==(const BitSet& a, const BitSet& b) { return a.CompareRestrict(b); }
    friend bool operator!=(const BitSet& a, const BitSet& b) { return !a.CompareRestrict(b); }
    bool AllSet() const;
    bool AllCleared() const;
    const std::vector<bool>& GetVector() const { return *bits_; }
    std::string BitsToString() const;
    // Identity, not content.
    bool Equals(const BitSet& other) const { return bits_ == other.bits_; }

private:
    void CheckSize(const BitSet& other) const;
    std::shared_ptr<std::vector<bool>> bits_;
};

}  // namespace zt::secondary
