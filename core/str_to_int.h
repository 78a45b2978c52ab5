#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// Raised when a text is not a whole number; the application's error box shows what().
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(std::string_view text);
};

// Reads a selector's text as a signed 32-bit integer.
//
// Accepted: leading blanks (space, tab), then an optional "+" or "-", then either decimal digits
// whose value lies in [-2147483648, 2147483647], or a hexadecimal number introduced by "$", "x",
// "X", "0x" or "0X". Nothing may follow the digits, not even a blank.
//
// Hexadecimal is a 32-bit pattern: any number of leading zeros, at most eight significant digits,
// read as two's complement ("$FFFFFFFF" is -1, "$80000000" is -2147483648); a ninth significant
// digit fails. A sign before the prefix negates that pattern modulo 2^32 ("-$10" is -16,
// "-$80000000" stays -2147483648).
//
// Everything else throws ConvertError, whose message quotes the whole original text, a NUL in it
// written as U+2400 ("␀") so that the message does not end there.
std::int32_t strToInt(std::string_view text);

}  // namespace core
