/*
 * Hands out values from the front of a fuzz input through one shared cursor, which moves forward
 * and stops at the end. Byte and Value fill up with zeros there, while Bytes and Text return fewer
 * bytes than asked for. The order of a target's calls therefore decides what each input byte
 * means, and changing it gives saved inputs and seeds another meaning.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace zt::fuzz {

// Takes typed values off the front of a fuzz input; past the end every
// value is zero, so a target never needs to count.
class FuzzInput {
public:
    explicit FuzzInput(Input input) : input_(input) {}

    bool Empty() const { return pos_ >= input_.size(); }
    std::size_t Remaining() const { return input_.size() - pos_; }

    std::uint8_t Byte() { return pos_ < input_.size() ? input_[pos_++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }
    template <class T>
    T Value() {
        // A value cut off by the end keeps its leading bytes: with 01 02 left, a 32-bit read gives
        // 0x0201 on a little-endian machine.
        T value{};
        std::uint8_t raw[sizeof(T)] = {};
        const std::size_t take = std::min(sizeof(T), Remaining());
        if (take > 0) std::memcpy(raw, input_.data() + pos_, take);
        pos_ += take;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    // A count in [0, limit].
    std::size_t Count(std::size_t limit) { return limit == 0 ? 0 : Value<std::uint16_t>() % (limit + 1); }
    std::vector<std::uint8_t> Bytes(std::size_t count) {
        count = std::min(count, Remaining());
        std::vector<std::uint8_t> out(input_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                      input_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
        pos_ += count;
        return out;
    }
    std::string Text(std::size_t count) {
        const auto bytes = Bytes(count);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::uint8_t> Rest() { return Bytes(Remaining()); }
    std::string RestText() { return Text(Remaining()); }

private:
    Input input_;
    std::size_t pos_ = 0;
};

}  // namespace zt::fuzz
