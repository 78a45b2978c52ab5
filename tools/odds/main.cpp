// Prints the exact odds of every game size as a Markdown table, for the README.
#include <iostream>
#include <vector>

#include "game/prize_table.h"
#include "tools/odds/odds.h"
#include "tools/odds/odds_table.h"

int main() {
    std::vector<odds::GameOdds> games;
    for (int size = game::PrizeTable::kSmallestGame; size <= game::PrizeTable::kLargestGame;
         ++size) {
        games.push_back(odds::oddsOf(size));
    }
    std::cout << odds::markdownTable(games);
    return std::cout ? 0 : 1;
}
