// core::strToInt on arbitrary bytes, against a reference reader written from the interface
// comment alone: digits are counted instead of accumulated under a limit, so the two share no
// overflow logic. Any disagreement, in value, in failing or in the error text, aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/str_to_int.h"

namespace {

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDecimal(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

std::optional<std::int32_t> reference(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const std::string_view digits = text.substr(i);
    if (digits.empty()) {
        return std::nullopt;
    }

    if (hex) {
        for (char c : digits) {
            if (hexValue(c) < 0) {
                return std::nullopt;
            }
        }
        const std::string_view significant = withoutLeadingZeros(digits);
        if (significant.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t pattern = 0;
        for (char c : significant) {
            pattern = pattern * 16 + static_cast<std::uint32_t>(hexValue(c));
        }
        if (negative) {
            pattern = 0U - pattern;
        }
        const std::int64_t value = pattern;
        return static_cast<std::int32_t>(
            value >= (std::int64_t{1} << 31) ? value - (std::int64_t{1} << 32) : value);
    }

    for (char c : digits) {
        if (!isDecimal(c)) {
            return std::nullopt;
        }
    }
    const std::string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : significant) {
        magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < -(std::int64_t{1} << 31) || value > (std::int64_t{1} << 31) - 1) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void mismatch(std::string_view text, const std::string& what) {
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            shown += escaped;
        }
    }
    std::fprintf(stderr, "StrToInt: on \"%s\": %s\n", shown.c_str(), what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = core::strToInt(text);
        if (!expected) {
            mismatch(text, "accepted as " + std::to_string(value) + ", the reference refuses it");
        }
        if (value != *expected) {
            mismatch(text, "read as " + std::to_string(value) + ", the reference reads " +
                               std::to_string(*expected));
        }
    } catch (const core::ConvertError& error) {
        if (expected) {
            mismatch(text, "refused, the reference reads " + std::to_string(*expected));
        }
        // The whole text, each NUL written as U+2400 so that what(), a C string, is not cut there.
        std::string message = "'";
        for (const char c : text) {
            message += c == '\0' ? std::string("\u2400") : std::string(1, c);
        }
        message += "' is not a valid integer value";
        if (std::strcmp(error.what(), message.c_str()) != 0) {
            mismatch(text, std::string("refused with the message ") + error.what());
        }
    }
    return 0;
}
