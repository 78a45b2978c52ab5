#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdint>

// What a player who cannot see the board hears of it: each change a sighted player sees at a
// glance, and the reason when a press changes nothing. Brief, in the game's own words.
class SpokenMessages {
    Q_DECLARE_TR_FUNCTIONS(SpokenMessages)

  public:
    // A ticket just drawn, shortest news first.
    struct Outcome {
        std::int32_t hits = 0;
        std::int32_t gameSize = 0;
        QList<int> hitNumbers;  // the player's numbers that were drawn, ascending
        QString prize;          // the prize read-out as it reads once the ticket is settled
        std::int32_t money = 0;
        std::int32_t day = 0;
        QList<int> drawn;  // the twenty drawn numbers, ascending
    };
    static QString outcome(const Outcome& ticket);
    // The repeat key before the first draw.
    static QString noOutcomeYet();

    static QString quickPick(const QList<int>& numbers);
    // The stake selector's text after the player changed it.
    static QString stake(const QString& text);
    // A new ticket: whether the board had anything to clear, and how many numbers to choose.
    static QString newTicket(bool boardCleared, std::int32_t toChoose);

    static QString chosen(int number);
    static QString alreadyChosen(int number);
    static QString allChosen();
    static QString stillToChoose(std::int32_t picksLeft);
    static QString alreadyDrawn();
    static QString partlyChosen();
};
