/*
 * Builds the Russian sentences that tell a listener what happened to the ticket and the board. The
 * functions keep no state: they fill translatable text with the values given, and lists of numbers
 * go through one helper that joins them with commas in the order they arrive.
 */
#include "main_window/spoken_messages.h"

#include <QStringList>

namespace {
QString listed(const QList<int>& numbers) {
    QStringList texts;
    for (int number : numbers) {
        texts.append(QString::number(number));
    }
    return texts.join(QStringLiteral(", "));
}
}  // namespace

QString SpokenMessages::outcome(const Outcome& ticket) {
    // With no hit numbers the sentence ends after the count, so no colon is left dangling. Hits 5
    // and 17 of three give "Угадано 2 из 3: 5, 17."
    const QString hits = ticket.hitNumbers.isEmpty()
                             ? tr("Угадано %1 из %2.").arg(ticket.hits).arg(ticket.gameSize)
                             : tr("Угадано %1 из %2: %3.")
                                   .arg(ticket.hits)
                                   .arg(ticket.gameSize)
                                   .arg(listed(ticket.hitNumbers));
    // The first arg call fills %1, the next %2 and so on, so the calls must keep the order of the
    // numbers.
    return hits + ' ' +
           tr("%1. Ваши деньги %2. День %3. Выпали: %4.")
               .arg(ticket.prize)
               .arg(ticket.money)
               .arg(ticket.day)
               .arg(listed(ticket.drawn));
}

QString SpokenMessages::noOutcomeYet() {
    return tr("Билет ещё не разыгран.");
}

QString SpokenMessages::quickPick(const QList<int>& numbers) {
    return tr("Компьютер выбрал: %1.").arg(listed(numbers));
}

QString SpokenMessages::stake(const QString& text) {
    return tr("Ставка %1.").arg(text);
}

QString SpokenMessages::newTicket(bool boardCleared, std::int32_t toChoose) {
    // The 80 is written into the text, so a board of another size needs it changed here too.
    const QString choose = tr("Выберите %1 из 80.").arg(toChoose);
    return boardCleared ? tr("Поле очищено.") + ' ' + choose : choose;
}

QString SpokenMessages::chosen(int number) {
    return tr("%1 выбрано").arg(number);
}

QString SpokenMessages::alreadyChosen(int number) {
    return tr("%1 уже выбрано").arg(number);
}

QString SpokenMessages::allChosen() {
    return tr("Все числа выбраны.");
}

QString SpokenMessages::stillToChoose(std::int32_t picksLeft) {
    return tr("Не все числа выбраны: осталось %1.").arg(picksLeft);
}

QString SpokenMessages::alreadyDrawn() {
    return tr("Билет уже разыгран.");
}

QString SpokenMessages::partlyChosen() {
    return tr("Часть чисел уже выбрана.");
}
