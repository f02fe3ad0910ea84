#include "net/secondary/BitSet.h"

#include <algorithm>

#include "platform/runtime/Exceptions.h"

namespace zt::secondary {

void BitSet::ResizeNoReset(int32_t n, bool value) {
    if (n == 0) ClearAll();
    auto grown = std::make_shared<std::vector<bool>>(static_cast<size_t>(n < 0 ? 0 : n), value);
    std::copy_n(bits_->begin(), std::min(bits_->size(), grown->size()), grown->begin());
    bits_ = std::move(grown);
}

bool BitSet::Get(int32_t i) const {
    if (i < 0 || i >= Size()) throw runtime::IndexOutOfRangeException("bit index outside the set");
    return (*bits_)[static_cast<size_t>(i)];
}

void BitSet::SetAll() { std::fill(bits_->begin(), bits_->end(), true); }
void BitSet::ClearAll() { std::fill(bits_->begin(), bits_->end(), false); }
void BitSet::Flip() { bits_->flip(); }

void BitSet::SetUint(uint32_t word, int32_t start, int32_t count) {
    if (count <= 0 || start < 0 || int64_t{start} + count > Size()) return;
    for (int32_t i = 0; i < count; ++i) (*bits_)[static_cast<size_t>(start + i)] = GetFromUint(word, i);
}

void BitSet::CheckSize(const BitSet& other) const {
    if (Size() != other.Size()) throw runtime::ArgumentException("bit sets of different sizes");
}

BitSet& BitSet::operator&=(const BitSet& other) {
    CheckSize(other);
    for (int32_t i = 0; i < Size(); ++i) (*bits_)[static_cast<size_t>(i)] = (*bits_)[static_cast<size_t>(i)] && other.Get(i);
    return *this;
}
BitSet& BitSet::operator|=(const BitSet& other) {
    CheckSize(other);
    for (int32_t i = 0; i < Size(); ++i) (*bits_)[static_cast<size_t>(i)] = (*bits_)[static_cast<size_t>(i)] || other.Get(i);
    return *this;
}
BitSet& BitSet::operator^=(const BitSet& other) {
    CheckSize(other);
    for (int32_t i = 0; i < Size(); ++i) (*bits_)[static_cast<size_t>(i)] = (*bits_)[static_cast<size_t>(i)] != other.Get(i);
    return *this;
}

bool BitSet::CompareRestrict(const BitSet& other) const {
    int32_t n = std::min(Size(), other.Size());
    for (int32_t i = 0; i < n; ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

bool BitSet::AllSet() const { return Size() > 0 && std::all_of(bits_->begin(), bits_->end(), [](bool b) { return b; }); }
bool BitSet::AllCleared() const {
    return Size() > 0 && std::none_of(bits_->begin(), bits_->end(), [](bool b) { return b; });
}

std::string BitSet::BitsToString() const {
    std::string out;
    for (bool b : *bits_) out += b ? '1' : '0';
    return out;
}

}  // namespace zt::secondary
