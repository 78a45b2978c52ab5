#!/usr/bin/python3
"""A screen-reader user plays the real game through the accessibility bus until a ticket wins.

atspi_play_test.py GAME_BINARY, run under with_desktop.sh by the distribution's own interpreter,
the one python3-pyatspi is installed for. Everything is found, read and pressed as a screen
reader does it, by role, name and relation over the bus; only the game size is typed as keys.
"""
import functools
import re
import subprocess
import sys

import pyatspi

import checks
from checks import check, failures, pump

TIMEOUT_SECONDS = 15

wait_for = functools.partial(checks.wait_for, seconds=TIMEOUT_SECONDS)


def descendants(node, depth=3):
    for child in node:
        if child is None:
            continue
        yield child
        if depth > 1:
            yield from descendants(child, depth - 1)


def find(node, role, name=None, description=None, depth=3):
    for candidate in descendants(node, depth):
        if candidate.getRole() != role:
            continue
        if name is not None and candidate.name != name:
            continue
        if description is not None and candidate.description != description:
            continue
        return candidate
    return None


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def press(accessible):
    actions = accessible.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    check(f"{accessible.name!r} has a press action", "Press" in names, names)
    if "Press" in names:
        actions.doAction(names.index("Press"))


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(index).name for index in range(relation.getNTargets())]
    return []


def game_application(process):
    def found():
        if process.poll() is not None:
            return None
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == process.pid:
                return application
        return None

    return wait_for(found)


def main():
    description_changes = []
    pyatspi.Registry.registerEventListener(
        lambda event: description_changes.append(event.source.name),
        "object:property-change:accessible-description")

    game = subprocess.Popen([sys.argv[1]])
    try:
        play(game, description_changes)
    finally:
        game.terminate()
        game.wait()
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


def play(game, description_changes):
    application = game_application(game)
    check("the game is on the accessibility bus", application is not None)
    if application is None:
        return
    window = wait_for(lambda: find(application, pyatspi.ROLE_FRAME, "Вирола"))
    check("the main window is a frame named Вирола", window is not None,
          [(child.getRoleName(), child.name) for child in application])
    if window is None:
        return

    # The read-outs: what each one is, and what it shows.
    day = find(window, pyatspi.ROLE_LABEL, "День")
    prize = find(window, pyatspi.ROLE_LABEL, "Выигрыш")
    purse = find(window, pyatspi.ROLE_LABEL, "Ваши деньги", "что неверите")
    check("the day, prize and purse read-outs are found by name",
          None not in (day, prize, purse))
    if None in (day, prize, purse):
        return
    check("the day read-out shows день-", text_of(day) == "день-", text_of(day))
    check("the prize read-out shows выгрыш=", text_of(prize) == "выгрыш=", text_of(prize))
    check("the purse is empty before the first ticket", text_of(purse) == "", text_of(purse))
    clock = find(window, pyatspi.ROLE_LABEL, "Часы")
    check("the clock shows the time as HH:MM:SS",
          clock is not None and re.fullmatch(r"\d\d:\d\d:\d\d", text_of(clock)),
          clock and text_of(clock))

    # The selectors, each labelled by its instruction.
    selectors = [child for child in descendants(window, 1)
                 if child.getRole() == pyatspi.ROLE_COMBO_BOX]
    check("three selectors", len(selectors) == 3, len(selectors))
    if len(selectors) == 3:
        check("the game-size selector is labelled by its instruction",
              labelled_by(selectors[0]) ==
              ["1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем."],
              labelled_by(selectors[0]))
        check("the stake selector is labelled by its instruction",
              labelled_by(selectors[1]) == ["2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10"],
              labelled_by(selectors[1]))

    # The board: a group of eighty buttons named 1 ... 80, all free, none holding the focus.
    board = find(window, pyatspi.ROLE_PANEL, "Числа")
    check("the board is a group named Числа", board is not None)
    if board is None:
        return
    cells = {}
    for child in descendants(board, 1):
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name.isdigit():
            cells[int(child.name)] = child
    check("eighty cells named 1 to 80", sorted(cells) == list(range(1, 81)), sorted(cells))
    if sorted(cells) != list(range(1, 81)):
        return
    check("every cell is free", {cell.description for cell in cells.values()} == {"свободно"})
    check("no cell holds the focus",
          not any(cell.getState().contains(pyatspi.STATE_FOCUSED) for cell in cells.values()))

    # Game size 2 at start-up: press two cells and hear them turn chosen.
    for number in (17, 64):
        press(cells[number])
        wait_for(lambda: cells[number].description == "выбрано")
        check(f"cell {number} turned chosen", cells[number].description == "выбрано",
              cells[number].description)
        check(f"cell {number} reported its new state",
              wait_for(lambda: str(number) in description_changes), description_changes)

    # A reader picks the game size with the keyboard: 4, where two hits of four already win. The
    # game-size selector has had the focus since start-up; pressing cells does not take it away.
    check("the game-size selector has the focus",
          selectors[0].getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "--delay", "50", "ctrl+a", "4"], check=True)
    check("the game-size selector shows 4",
          wait_for(lambda: text_of(game_size_text(selectors[0])) == "4"),
          text_of(game_size_text(selectors[0])))
    check("the new game size freed the chosen cells",
          wait_for(lambda: cells[17].description == cells[64].description == "свободно"))

    result = find(window, pyatspi.ROLE_PUSH_BUTTON, "Результат игры +1 день")
    again = find(window, pyatspi.ROLE_PUSH_BUTTON, "играть еще")
    check("the result and play-again buttons are found by name", None not in (result, again))
    if None in (result, again):
        return
    play_until_a_win(application, cells, result, again, day, prize, purse)
    read_help(application, window)


def game_size_text(selector):
    return find(selector, pyatspi.ROLE_TEXT)


# What a ticket of four numbers pays for a stake of 1, by hits.
PRIZES_OF_FOUR = {2: 1, 3: 4, 4: 40}
TICKET = (17, 64, 3, 80)


def play_until_a_win(application, cells, result, again, day, prize, purse):
    """Plays tickets of four until one wins, checking every read-out after each."""
    money = 100
    for ticket in range(1, 51):
        for number in TICKET:
            press(cells[number])
        if not wait_for(lambda: all(cells[n].description == "выбрано" for n in TICKET)):
            check("the ticket's cells turned chosen", False,
                  [cells[n].description for n in TICKET])
            return
        press(result)
        if not wait_for(lambda: text_of(day) == f"день-{ticket}"):
            check(f"the day read-out shows день-{ticket}", False, text_of(day))
            return
        pump()  # the drawn cells' new states came before the day's
        states = [cell.description for cell in cells.values()]
        check(f"ticket {ticket} drew twenty cells",
              states.count("угадано") + states.count("неугадал") == 20, states)
        hits = [cells[n].description for n in TICKET].count("угадано")
        factor = PRIZES_OF_FOUR.get(hits, 0)
        money += factor - 1
        if factor:
            # The win message is closed as a reader closes it, by pressing its OK button.
            box = wait_for(lambda: find(application, pyatspi.ROLE_ALERT))
            check("the win message is on the bus", box is not None)
            if box is None:
                return
            check("the win message says so",
                  find(box, pyatspi.ROLE_LABEL, "Невероятно но вы выграли !!!") is not None)
            ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
            check("the win message has an OK button", ok is not None)
            if ok is None:
                return
            press(ok)
        expected_prize = f"выгрыш={factor}" if factor else "выгрыш="
        check(f"after ticket {ticket} the purse shows {money}",
              wait_for(lambda: text_of(purse) == str(money)), text_of(purse))
        check(f"after ticket {ticket} the prize read-out shows {expected_prize}",
              wait_for(lambda: text_of(prize) == expected_prize), text_of(prize))
        if factor:
            return
        press(again)
        wait_for(lambda: all(cells[n].description == "свободно" for n in TICKET))
    check("a ticket of four won within fifty tickets", False)


def read_help(application, window):
    """The help window: a frame of its own, its prize pictures read as text."""
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Помощь"))
    help_window = wait_for(lambda: find(application, pyatspi.ROLE_FRAME, "Помощь"))
    check("the help window is a frame named Помощь", help_window is not None)
    if help_window is not None:
        # On the page the help scrolls: in its scroll pane, past the pane's viewport.
        small = find(help_window, pyatspi.ROLE_IMAGE, "Таблица выигрышей, игры из 2–7 чисел", depth=4)
        large = find(help_window, pyatspi.ROLE_IMAGE, "Таблица выигрышей, игры из 8–10 чисел", depth=4)
        check("the first prize picture reads as its table", small is not None and
              small.description.startswith(
                  "Выигрыш при ставке 1. Игра из 2 чисел: угадано 2 — 8. "),
              small and small.description)
        check("the second prize picture reads as its table", large is not None and
              large.description.endswith(
                  "Игра из 10 чисел: угадано 0 — 2, угадано 5 — 2, угадано 6 — 10, "
                  "угадано 7 — 55, угадано 8 — 500, угадано 9 — 5000, угадано 10 — 100000."),
              large and large.description)


if __name__ == "__main__":
    sys.exit(main())
