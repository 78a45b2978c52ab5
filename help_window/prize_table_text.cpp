#include "help_window/prize_table_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/prize_table.h"

QStringList prizeTableLines(std::int32_t smallestGame, std::int32_t largestGame) {
    QStringList lines{QCoreApplication::translate("PrizeTableText", "Выигрыш при ставке 1.")};
    for (std::int32_t size = smallestGame; size <= largestGame; ++size) {
        QStringList prizes;
        for (std::int32_t hits = 0; hits <= size; ++hits) {
            const std::int32_t factor = game::PrizeTable::factor(size, hits);
            if (factor > 0) {
                prizes.append(QCoreApplication::translate("PrizeTableText", "угадано %1 — %2")
                                  .arg(hits)
                                  .arg(factor));
            }
        }
        lines.append(QCoreApplication::translate("PrizeTableText", "Игра из %1 чисел: %2.")
                         .arg(size)
                         .arg(prizes.join(", ")));
    }
    return lines;
}

QString prizeTableText(std::int32_t smallestGame, std::int32_t largestGame) {
    return prizeTableLines(smallestGame, largestGame).join(' ');
}
