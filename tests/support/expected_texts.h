#pragma once

// What the player must see, written once, byte for byte, from the game's rules: the tests compare
// the program with these and never with the program's own constants. Double spaces and trailing
// spaces are part of the texts.
namespace expected {

// Texts.
inline constexpr char kTitle[] = "ВИРОЛА";
inline constexpr char kMainCaption[] = "Вирола";
inline constexpr char kHelpCaption[] = "Помощь";
inline constexpr char kPrizePrefix[] = "выгрыш=";
inline constexpr char kDayPrefix[] = "день-";
inline constexpr char kWin[] = "Невероятно но вы выграли !!!";
inline constexpr char kGoal[] = "100.000 Очень хорошо вы победитель. Поздравляю.";
inline constexpr char kBankrupt[] = "вы банкрот";
// The conversion error's message, the refused text in place of %s; the error box adds a full stop.
inline constexpr char kNotAnInteger[] = "'%s' is not a valid integer value";
// The help window's first text ends with this, after two sentences of the program's own.
inline constexpr char kHelpRulesTail[] =
    "               Основные правила."
    "                  Все заключаеться в том что нужно угадывать числа. Есть варианты игры от "
    "которых меняются ваши шансы. ";
inline constexpr char kHelpChoosing[] =
    "Выберите игру  2-10 чисел. От вида игры зависит выгрыш чем больше чисел в игре тем больше "
    "может быть выгрыш, что видно на рисунке. Далее выберите ставку, чем больше ставка тем больше "
    "может быть выгрыш. Например выгрыш 100 а ставка 3 значит выгрыш составит";
inline constexpr char kHelpPlaying[] =
    "100*3=300 гривень. Как только вариант игры и ставка выбраны выберите числа. Когда все числа "
    "будут выбраны то нажмите результат.  При каждой игре вы имеете затраты на лоторею. Цена "
    "лотореи 1 гривня умноженная на ставку. Цель выграть 100000 . Удачи!!!";
inline constexpr char kHelpDraw[] =
    "Компьютер выберает случайным образои 20 чисел. Шансы у тебя есть.";

// Numbers.
inline constexpr int kStartPurse = 100;
inline constexpr int kGoalPurse = 100000;
inline constexpr int kWinPauseMs = 26;
inline constexpr unsigned kWinSound = 220;
inline constexpr int kDrawSize = 20;
inline constexpr int kHighestNumber = 80;

}  // namespace expected
