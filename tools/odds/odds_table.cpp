#include "tools/odds/odds_table.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace odds {

namespace {

// A non-negative number with two decimals and its thousands set apart by commas. Written left to
// right: inserting commas would move the tail each time, a copy GCC 12 at -O3 misreads as
// overlapping.
std::string grouped(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    const std::string_view digits = buffer;
    const std::size_t point = digits.find('.');
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i < point && (point - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string oneIn(const Fraction& chance) {
    if (chance.numerator == 0) {
        return "never";
    }
    return "1 in " + grouped(1.0L / chance.value());
}

std::string percent(const Fraction& chance, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, chance.value() * 100.0L);
    return text;
}

}  // namespace

std::string markdownTable(const std::vector<GameOdds>& games) {
    std::string table =
        "| game size | any prize | any prize, % | return per unit stake | top prize factor "
        "| top prize |\n"
        "|---:|---:|---:|---:|---:|---:|\n";
    for (const GameOdds& game : games) {
        table += "| " + std::to_string(game.gameSize) + " | " + oneIn(game.anyPrize) + " | " +
                 percent(game.anyPrize, "%.4Lf %%") + " | " +
                 percent(game.expectedReturn, "%.2Lf %%") + " | " + std::to_string(game.topFactor) +
                 " | " + oneIn(game.topPrize) + " |\n";
    }
    return table;
}

}  // namespace odds
