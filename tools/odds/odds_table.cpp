#include "tools/odds/odds_table.h"

#include <cstdio>
#include <string>

namespace odds {

namespace {

// A non-negative number with two decimals and its thousands set apart by commas.
std::string Grouped(long double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2Lf", value);
    std::string text = digits;
    const std::size_t point = text.find('.');
    for (std::size_t group = point; group > 3; group -= 3) {
        text.insert(group - 3, ",");
    }
    return text;
}

std::string OneIn(const Fraction& chance) {
    if (chance.numerator == 0) {
        return "never";
    }
    return "1 in " + Grouped(1.0L / chance.Value());
}

std::string Percent(const Fraction& chance, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, chance.Value() * 100.0L);
    return text;
}

}  // namespace

std::string MarkdownTable(const std::vector<GameOdds>& games) {
    std::string table =
        "| game size | any prize | any prize, % | return per unit stake | top prize factor "
        "| top prize |\n"
        "|---:|---:|---:|---:|---:|---:|\n";
    for (const GameOdds& game : games) {
        table += "| " + std::to_string(game.gameSize) + " | " + OneIn(game.anyPrize) + " | " +
                 Percent(game.anyPrize, "%.4Lf %%") + " | " +
                 Percent(game.expectedReturn, "%.2Lf %%") + " | " + std::to_string(game.topFactor) +
                 " | " + OneIn(game.topPrize) + " |\n";
    }
    return table;
}

}  // namespace odds
