#include "help_window/prize_table_text.h"

#include <QStringList>

#include "game/prize_table.h"

QString prizeTableText(std::int32_t smallestGame, std::int32_t largestGame) {
    QStringList games;
    for (std::int32_t size = smallestGame; size <= largestGame; ++size) {
        QStringList prizes;
        for (std::int32_t hits = 0; hits <= size; ++hits) {
            const std::int32_t factor = game::PrizeTable::factor(size, hits);
            if (factor > 0) {
                prizes.append(QStringLiteral("угадано %1 — %2").arg(hits).arg(factor));
            }
        }
        games.append(QStringLiteral("Игра из %1 чисел: %2.").arg(size).arg(prizes.join(", ")));
    }
    return QStringLiteral("Выигрыш при ставке 1. ") + games.join(' ');
}
