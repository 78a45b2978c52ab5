/*
 * Supplies the help texts, each translated anew when its function is called, so the result follows
 * the translators installed at that moment.
 */
#include "help_window/help_texts.h"

#include <QCoreApplication>

namespace help_texts {

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or no entry is found.
// Without an entry Qt returns the source text, and editing a literal changes its lookup key.
QString translated(const char* text) {
    return QCoreApplication::translate("HelpTexts", text);
}
}  // namespace

QString introduction() {
    // The runs of spaces set the heading on a line of its own; each language sets its own.
    return translated(QT_TRANSLATE_NOOP(
        "HelpTexts",
        "Игра написана зимой 2026 года. Она повторяет настоящую лотерею."
        "               Основные правила."
        "                  Все заключаеться в том что нужно угадывать числа. Есть варианты игры "
        "от которых меняются ваши шансы. "));
}

// The range 2-10 is typed in by hand and has to agree with PrizeTable's limits.
QString choosing() {
    return translated(QT_TRANSLATE_NOOP(
        "HelpTexts",
        "Выберите игру  2-10 чисел. От вида игры зависит выгрыш чем больше чисел в игре тем больше "
        "может быть выгрыш, что видно на рисунке. Далее выберите ставку, чем больше ставка тем "
        "больше может быть выгрыш. Например выгрыш 100 а ставка 3 значит выгрыш составит"));
}

// The goal of 100000 repeats kGoal of the settlement, and the price of 1 per unit of stake matches
// what SettleTicket charges.
QString playing() {
    return translated(QT_TRANSLATE_NOOP(
        "HelpTexts",
        "100*3=300 гривень. Как только вариант игры и ставка выбраны выберите числа. Когда все "
        "числа будут выбраны то нажмите результат.  При каждой игре вы имеете затраты на лоторею. "
        "Цена лотореи 1 гривня умноженная на ставку. Цель выграть 100000 . Удачи!!!"));
}

QString credits() {
    return translated(QT_TRANSLATE_NOOP(
        "HelpTexts",
        "Вирола. Программа и рисунки: команда Виролы, 2026. Рисунки нарисованы самой "
        "программой."));
}

// The 20 is part of the text and does not follow a change of game::kDrawSize.
QString draw() {
    return translated(QT_TRANSLATE_NOOP(
        "HelpTexts", "Компьютер выберает случайным образои 20 чисел. Шансы у тебя есть."));
}

}  // namespace help_texts
