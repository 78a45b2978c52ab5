#include "core/str_to_int.h"

#include <optional>

namespace core {

namespace {

// The message is read as a C string, so a NUL in the text would end it there: each NUL is written
// as the sign for it, U+2400, and every other byte as it is. Appended into one buffer: prepending
// the quote would move the text, a copy GCC 12 at -O3 misreads as overlapping.
std::string conversionMessage(std::string_view text) {
    constexpr std::string_view kNulSign = "\u2400";
    constexpr std::string_view kTail = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + text.size() + kTail.size());
    message += '\'';
    for (const char c : text) {
        if (c == '\0') {
            message += kNulSign;
        } else {
            message += c;
        }
    }
    message += kTail;
    return message;
}

std::optional<int> digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    if (value < 0) {
        return std::nullopt;
    }
    return value;
}

// Accumulates digits into a value no larger than limit; fails on a stray character or overflow.
std::optional<std::int64_t> readDigits(std::string_view digits, int base, std::int64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        std::optional<int> digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        value = value * base + *digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

std::string_view stripHexPrefix(std::string_view text, bool& isHex) {
    isHex = true;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return text.substr(1);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return text.substr(2);
    }
    isHex = false;
    return text;
}

}  // namespace

ConvertError::ConvertError(std::string_view text) : std::runtime_error(conversionMessage(text)) {}

std::int32_t strToInt(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
        rest.remove_prefix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    bool isHex = false;
    rest = stripHexPrefix(rest, isHex);

    constexpr std::int64_t kMaxPattern = 0xFFFF'FFFF;
    constexpr std::int64_t kMaxMagnitude = 2'147'483'648;  // |INT32_MIN|
    std::optional<std::int64_t> magnitude =
        isHex ? readDigits(rest, 16, kMaxPattern) : readDigits(rest, 10, kMaxMagnitude);
    if (!magnitude) {
        throw ConvertError(text);
    }
    if (isHex) {
        // Negation modulo 2^32 of the pattern; the narrowing conversion is defined as modular.
        const auto pattern = static_cast<std::uint32_t>(*magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value > INT32_MAX) {
        throw ConvertError(text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace core
