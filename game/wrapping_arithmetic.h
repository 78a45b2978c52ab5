#pragma once

#include <cstdint>

namespace game {

// Signed 32-bit arithmetic that wraps as two's-complement machines do, instead of overflowing
// into undefined behaviour: computed in 64 bits, then narrowed (modular since C++20).
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) + b);
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) - b);
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
}

}  // namespace game
