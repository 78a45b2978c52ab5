/*
 * Pins down which texts core::strToInt converts and what it reports for the rest. One table pairs
 * each text with its number or with a failure, and the first test walks it, expecting either that
 * value or a core::ConvertError. The second test catches that error and compares its whole
 * message, using string views so that texts with embedded NULs reach the conversion at full
 * length.
 */
#include "core/str_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;  // nullopt: the conversion fails
};

// Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1 where decimal 2147483648 already
// fails. A minus then negates that pattern: -$FFFFFFFF is 1, and -$80000000 stays INT32_MIN.
// Leading zeros don't count towards the width, so nine-digit $000000001 is 1 but $100000000 fails.
const Case kCases[] = {
    // Decimal, with blanks and signs.
    {"0", 0},
    {"7", 7},
    {"  42", 42},
    {"\t 42", 42},
    {"+5", 5},
    {"-5", -5},
    {"007", 7},
    {"-0", 0},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // Hexadecimal with each prefix and either case.
    {"$1F", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"0x10", 16},
    {"0XfF", 255},
    {" $A", 10},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"$000000001", 1},
    {"$100000000", std::nullopt},
    {"-$10", -16},
    {"+0x10", 16},
    {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1},
    // Everything else fails.
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"5 ", std::nullopt},
    {"5\t", std::nullopt},
    {"1a", std::nullopt},
    {"a1", std::nullopt},
    {"1.5", std::nullopt},
    {"1,5", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    {"-$", std::nullopt},
    {"$-1", std::nullopt},
    {"$ 1", std::nullopt},
    {"0x1g", std::nullopt},
    {"00x1", std::nullopt},
    {"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", std::nullopt},  // Cyrillic "пять"
    {"1\n", std::nullopt},
};

TEST(StrToInt, AcceptsExactlyTheIntegerForms) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        // Tests whether a value is present, not whether it is nonzero, so an expected 0 still
        // takes this branch.
        if (c.value) {
            EXPECT_EQ(core::strToInt(c.text), *c.value);
        } else {
            EXPECT_THROW(core::strToInt(c.text), core::ConvertError);
        }
    }
}

TEST(StrToInt, ErrorQuotesTheWholeOriginalTextWithEachNulShownAsItsSign) {
    using namespace std::string_view_literals;
    struct Refusal {
        std::string_view text;
        std::string_view message;
    };
    // The sv suffix keeps the NULs a plain C string would lose: "42\0"sv has three characters. An
    // octal escape takes at most three digits, so "1\0002" is 1, NUL, 2.
    const Refusal cases[] = {
        {""sv, "'' is not a valid integer value"},
        {" 12 "sv, "' 12 ' is not a valid integer value"},
        {"abc"sv, "'abc' is not a valid integer value"},
        {"\xD0\xB0"sv, "'\xD0\xB0' is not a valid integer value"},
        // A NUL would end the C string that what() is; it appears as U+2400 instead.
        {"\0"sv, "'\u2400' is not a valid integer value"},
        {"1\0002"sv, "'1\u24002' is not a valid integer value"},
        {"42\0"sv, "'42\u2400' is not a valid integer value"},
        {"\0\0 $1F"sv, "'\u2400\u2400 $1F' is not a valid integer value"},
        {"-\0\x01\xFF"sv, "'-\u2400\x01\xFF' is not a valid integer value"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        try {
            core::strToInt(c.text);
            // Reached only when the conversion returns; the failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const core::ConvertError& error) {
            EXPECT_EQ(std::string_view(error.what()), c.message);
        }
    }
}

}  // namespace
