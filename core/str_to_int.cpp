#include "core/str_to_int.h"

#include <charconv>
#include <optional>
#include <system_error>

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

// Reads the whole of digits as a number in base no larger than limit; fails on an empty text, a
// stray character (a sign included) or overflow.
std::optional<std::int64_t> readDigits(std::string_view digits, int base, std::uint64_t limit) {
    std::uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end || value > limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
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

    constexpr std::uint64_t kMaxPattern = 0xFFFF'FFFF;
    constexpr std::uint64_t kMaxMagnitude = 2'147'483'648;  // |INT32_MIN|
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
