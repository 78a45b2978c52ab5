<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Application</name>
    <message>
        <source>ВИРОЛА</source>
        <translation>VIROLA</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Числа</source>
        <translation>Numbers</translation>
    </message>
</context>
<context>
    <name>CellState</name>
    <message>
        <source>свободно</source>
        <translation>free</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>угадано</source>
        <translation>guessed</translation>
    </message>
    <message>
        <source>неугадал</source>
        <translation>missed</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Игра написана зимой 2026 года. Она повторяет настоящую лотерею.               Основные правила.                  Все заключаеться в том что нужно угадывать числа. Есть варианты игры от которых меняются ваши шансы. </source>
        <translation>This game was written in the winter of 2026. It follows a lottery that really exists.
Basic rules.
It is all about guessing numbers. The kinds of game change your chances.</translation>
    </message>
    <message>
        <source>Выберите игру  2-10 чисел. От вида игры зависит выгрыш чем больше чисел в игре тем больше может быть выгрыш, что видно на рисунке. Далее выберите ставку, чем больше ставка тем больше может быть выгрыш. Например выгрыш 100 а ставка 3 значит выгрыш составит</source>
        <translation>Choose a game of 2-10 numbers. The prize depends on the kind of game: the more numbers in the game, the bigger the prize can be, as the picture shows. Then choose a stake: the bigger the stake, the bigger the prize can be. For example, a prize of 100 at a stake of 3 makes a prize of</translation>
    </message>
    <message>
        <source>100*3=300 гривень. Как только вариант игры и ставка выбраны выберите числа. Когда все числа будут выбраны то нажмите результат.  При каждой игре вы имеете затраты на лоторею. Цена лотореи 1 гривня умноженная на ставку. Цель выграть 100000 . Удачи!!!</source>
        <translation>100*3=300 hryvnias. Once the kind of game and the stake are chosen, choose the numbers. When all the numbers are chosen, press the result. Every game costs you a lottery ticket. A ticket costs 1 hryvnia times the stake. The goal is to win 100000. Good luck!!!</translation>
    </message>
    <message>
        <source>Вирола. Программа и рисунки: команда Виролы, 2026. Рисунки нарисованы самой программой.</source>
        <translation>Virola. Program and pictures: the Virola team, 2026. The pictures are drawn by the program itself.</translation>
    </message>
    <message>
        <source>Компьютер выберает случайным образои 20 чисел. Шансы у тебя есть.</source>
        <translation>The computer draws 20 numbers at random. You do have a chance.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ВИРОЛА</source>
        <translation>VIROLA</translation>
    </message>
    <message>
        <source>ИГРАЙ</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>угадано</source>
        <translation>hits</translation>
    </message>
    <message>
        <source>игра</source>
        <translation>game</translation>
    </message>
    <message>
        <source>выигрыш</source>
        <translation>prize</translation>
    </message>
    <message>
        <source>Выигрыш равен ставке, умноженной на число после знака «×».</source>
        <translation>The prize is the stake times the number after the “×” sign.</translation>
    </message>
    <message>
        <source>Выигрыши</source>
        <translation>Prizes</translation>
    </message>
</context>
<context>
    <name>PrizeTableText</name>
    <message>
        <source>угадано %1 — %2</source>
        <translation>%1 hits — %2</translation>
    </message>
    <message>
        <source>Игра из %1 чисел: %2.</source>
        <translation>Game of %1 numbers: %2.</translation>
    </message>
    <message>
        <source>Выигрыш при ставке 1.</source>
        <translation>Prize for a stake of 1.</translation>
    </message>
</context>
<context>
    <name>SettleTicket</name>
    <message>
        <source>выгрыш=</source>
        <translation>prize=</translation>
    </message>
    <message>
        <source>день-</source>
        <translation>day-</translation>
    </message>
    <message>
        <source>Невероятно но вы выграли !!!</source>
        <translation>Incredible, but you won!!!</translation>
    </message>
    <message>
        <source>100.000 Очень хорошо вы победитель. Поздравляю.</source>
        <translation>100,000! Very good, you are the winner. Congratulations.</translation>
    </message>
    <message>
        <source>вы банкрот</source>
        <translation>You are bankrupt.</translation>
    </message>
</context>
<context>
    <name>SpokenMessages</name>
    <message>
        <source>Угадано %1 из %2.</source>
        <translation>Guessed %1 of %2.</translation>
    </message>
    <message>
        <source>Угадано %1 из %2: %3.</source>
        <translation>Guessed %1 of %2: %3.</translation>
    </message>
    <message>
        <source>%1. Ваши деньги %2. День %3. Выпали: %4.</source>
        <translation>%1. Your money %2. Day %3. Drawn: %4.</translation>
    </message>
    <message>
        <source>Билет ещё не разыгран.</source>
        <translation>The ticket is not drawn yet.</translation>
    </message>
    <message>
        <source>Компьютер выбрал: %1.</source>
        <translation>The computer chose: %1.</translation>
    </message>
    <message>
        <source>Ставка %1.</source>
        <translation>Stake %1.</translation>
    </message>
    <message>
        <source>Выберите %1 из 80.</source>
        <translation>Choose %1 of 80.</translation>
    </message>
    <message>
        <source>Поле очищено.</source>
        <translation>Board cleared.</translation>
    </message>
    <message>
        <source>%1 выбрано</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>%1 уже выбрано</source>
        <translation>%1 already chosen</translation>
    </message>
    <message>
        <source>Все числа выбраны.</source>
        <translation>All numbers are chosen.</translation>
    </message>
    <message>
        <source>Не все числа выбраны: осталось %1.</source>
        <translation>Not all numbers are chosen: %1 left.</translation>
    </message>
    <message>
        <source>Билет уже разыгран.</source>
        <translation>The ticket is already drawn.</translation>
    </message>
    <message>
        <source>Часть чисел уже выбрана.</source>
        <translation>Some numbers are already chosen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Вирола</source>
        <translation>Virola</translation>
    </message>
    <message>
        <source>Весёлый шарик</source>
        <translation>Cheerful ball</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Лотерейный барабан</source>
        <translation>Lottery drum</translation>
    </message>
    <message>
        <source>Играй!</source>
        <translation>Play!</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем.</source>
        <translation>1-Choose the game: 2,3,4,5,6,7,8,9,10 numbers to mark.</translation>
    </message>
    <message>
        <source>2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10</source>
        <translation>2-Place your stake 1,2,3,4,5,6,7,8,9,10</translation>
    </message>
    <message>
        <source>Ваши деньги</source>
        <translation>Your money</translation>
    </message>
    <message>
        <source>что неверите</source>
        <translation>Can&apos;t believe it?</translation>
    </message>
    <message>
        <source>угадано</source>
        <translation>guessed</translation>
    </message>
    <message>
        <source>неугадал</source>
        <translation>missed</translation>
    </message>
    <message>
        <source>выбор</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>Выигрыш</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Число розыгрышей</source>
        <translation>Number of draws</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Результат игры +1 день</source>
        <translation>Game result +1 day</translation>
    </message>
    <message>
        <source>проверить лоторею</source>
        <translation>check the lottery</translation>
    </message>
    <message>
        <source>играть еще</source>
        <translation>play again</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Открыть правила игры и таблицу выигрышей</source>
        <translation>Open the rules of the game and the prize table</translation>
    </message>
    <message>
        <source>Разыграть 20 чисел и подсчитать выигрыш</source>
        <translation>Draw 20 numbers and count the prize</translation>
    </message>
    <message>
        <source>Начать новый билет</source>
        <translation>Start a new ticket</translation>
    </message>
    <message>
        <source>Компьютер выберет числа за вас</source>
        <translation>The computer chooses the numbers for you</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Таблица выигрышей, игры из %1–%2 чисел</source>
        <translation>Prize table, games of %1–%2 numbers</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Текст правил</source>
        <translation>Text of the rules</translation>
    </message>
</context>
<context>
    <name>platform::Announcer</name>
    <message>
        <source>Сообщения игры</source>
        <translation>Game messages</translation>
    </message>
</context>
<context>
    <name>platform::FocusRing</name>
    <message>
        <source>Рамка фокуса</source>
        <translation>Focus ring</translation>
    </message>
</context>
</TS>
