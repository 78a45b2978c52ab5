#include "platform/str_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;  // nullopt: the conversion fails
};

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
        if (c.value) {
            EXPECT_EQ(platform::StrToInt(c.text), *c.value);
        } else {
            EXPECT_THROW(platform::StrToInt(c.text), platform::ConvertError);
        }
    }
}

TEST(StrToInt, ErrorQuotesTheWholeOriginalText) {
    const char* texts[] = {"", " 12 ", "abc", "\xD0\xB0"};
    for (const char* text : texts) {
        try {
            platform::StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const platform::ConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("'") + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
