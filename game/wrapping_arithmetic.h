#pragma once

#include <cstdint>

namespace game {

// Signed 32-bit arithmetic that wraps as two's-complement machines do, instead of overflowing
// into undefined behaviour: computed in 64 bits, then narrowed (modular since C++20).
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) + b);
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) - b);
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
}

}  // namespace game
