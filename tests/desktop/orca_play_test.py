#!/usr/bin/python3
"""A blind player plays a ticket of three numbers of their own, with the keyboard only, while the
real Orca runs; what Orca said is read back from its debug log ("SPEECH OUTPUT" lines).

orca_play_test.py GAME_BINARY, run under with_desktop.sh (its own X server, window manager and
D-Bus session with the accessibility bus) by the interpreter python3-pyatspi is installed for.
Orca gets a HOME of its own and no speech server, so it speaks nothing aloud and logs every
utterance. It is never started with --replace, which would end other Orca processes of the user.
"""
import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import pyatspi

import checks
from checks import check, failures

TIMEOUT_SECONDS = 20
SKIPPED = 77

wait_until = functools.partial(checks.wait_for, seconds=TIMEOUT_SECONDS)


# An utterance as the debug log holds it: the text in quotes, then the voice it was said in.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?:[\[{].*)?\s*$")


class Speech:
    """What Orca has said so far, and what it said since the last step.

    Orca writes its debug log through a buffer that a file would only receive in blocks, long
    after the words; a terminal gets it line by line. So the log goes to a pseudo-terminal that
    a thread drains into the log file as Orca writes.
    """

    def __init__(self, log):
        self.log = log
        self.heard = []
        self.step_start = 0
        self.lock = threading.Lock()
        self.text = ""
        master, terminal = os.openpty()
        tty.setraw(terminal)  # no line discipline: the bytes as Orca writes them
        self.terminal_name = os.ttyname(terminal)
        self.terminal = terminal
        threading.Thread(target=self._drain, args=(master,), daemon=True).start()

    def _drain(self, master):
        with open(self.log, "wb") as copy:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                with self.lock:
                    self.text += chunk.decode("utf-8", errors="replace")

    def read(self):
        with self.lock:
            lines = self.text.split("\n")[:-1]
        self.heard = [m.group(1).strip() for m in map(UTTERANCE.search, lines) if m]
        return self.heard

    def since_step(self):
        return self.read()[self.step_start:]

    def next_step(self):
        self.step_start = len(self.read())

    def wait_for(self, *texts):
        """Waits until Orca has said each of texts, in this order, since the step began."""
        def said():
            position = 0
            spoken = self.since_step()
            for text in texts:
                while position < len(spoken) and spoken[position] != text:
                    position += 1
                if position == len(spoken):
                    return False
                position += 1
            return True
        return wait_until(said)

    def wait_for_match(self, pattern):
        """Waits until Orca has said something matching pattern since the step began."""
        regex = re.compile(pattern)

        def found():
            return next((m for m in map(regex.fullmatch, self.since_step()) if m), None)
        return wait_until(found)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


class Unheard(Exception):
    """Orca did not say what a step expects; the steps after it would only wait in vain."""


def say_step(speech, what, keys_to_press, *expected):
    """Presses the keys and checks that Orca said the expected utterances, in order."""
    speech.next_step()
    keys(*keys_to_press)
    heard = speech.wait_for(*expected)
    if not check(what, heard, speech.since_step()):
        raise Unheard(what)


def start_orca(home, log):
    """Starts Orca on this session's buses; another Orca of this user (a test of another tree)
    makes it refuse to start, so it is tried again until that one has ended."""
    environment = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"),
                       # No speech server: Orca logs what it would say and says nothing.
                       SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "no-speech-server"),
                       SPEECHD_CMD="/bin/false")
    deadline = time.monotonic() + 120
    output_path = os.path.join(home, "orca-output.txt")
    while True:
        speech = Speech(log)
        with open(output_path, "w") as output_file:
            orca = subprocess.Popen(["orca", "--debug-file=" + speech.terminal_name],
                                    env=environment, stdout=output_file,
                                    stderr=subprocess.STDOUT)
        started = wait_until(lambda: orca.poll() is not None or "Screen reader on." in speech.read())
        if orca.poll() is None and started:
            return orca, speech
        if orca.poll() is not None:
            with open(output_path, encoding="utf-8", errors="replace") as output_file:
                output = output_file.read()
        else:
            output = "no word from Orca"
        if "already running" not in output or time.monotonic() > deadline:
            stop(orca)
            check("Orca started", False, output)
            return None, None
        time.sleep(1)


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if shutil.which("orca") is None:
        if os.environ.get("VIROLA_DESKTOP_REQUIRED") == "1":
            print("FAILED: this system has no orca, and the desktop tests must run")
            return 1
        print("SKIPPED: this system has no orca (scripts/install-deps.sh installs it)")
        return SKIPPED
    # Orca 43 (Debian 12) logs every utterance even with no speech server; Orca 46 (Ubuntu 24.04)
    # logs none without one, so there is nothing to read back and this test cannot judge it.
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
    if not version.startswith("43."):
        print(f"SKIPPED: Orca {version} logs no speech without a speech server; this test reads"
              " Orca 43's log")
        return SKIPPED
    home = tempfile.mkdtemp(prefix="virola-orca-")
    orca = game = speech = None
    try:
        orca, speech = start_orca(home, os.path.join(home, "orca-debug.log"))
        if orca is None:
            return 1
        speech.next_step()
        game = subprocess.Popen([sys.argv[1]])
        try:
            play(game, speech)
        except Unheard as step:
            print("the play stops at:", step)
    finally:
        for process in (game, orca):
            if process is not None:
                stop(process)
        if failures and speech is not None:
            print("What Orca said:", *speech.read(), sep="\n  ")
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


GAME_SIZE = ("1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем. "
             "editable combo box.")
STAKE = "2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10 editable combo box."
# What a ticket of three numbers pays for a stake of 1, by hits.
PRIZES_OF_THREE = {2: 2, 3: 17}
TICKET = (7, 42, 80)


def cell_states(window):
    """The board's states as the accessibility bus gives them, number by number."""
    board = next((child for child in window if child is not None and child.name == "Числа"), None)
    if board is None:
        return {}
    return {int(cell.name): cell.description for cell in board if cell is not None}


def game_window(game):
    def found():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == game.pid:
                for window in application:
                    if window is not None and window.name == "Вирола":
                        return window
        return None
    return wait_until(found)


def play(game, speech):
    check("the main window and the game-size selector are spoken by name and value",
          speech.wait_for("Вирола frame.", GAME_SIZE, "2."), speech.since_step())
    window_id = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Вирола$"],
        capture_output=True, text=True, timeout=TIMEOUT_SECONDS).stdout.split()
    if not check("the main window is on the screen", window_id):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=True)
    window = game_window(game)

    # A ticket of three: the size typed, then Tab through the stake and the buttons to the board.
    speech.next_step()
    keys("3")
    speech.wait_for("3")
    say_step(speech, "the stake selector is spoken by its instruction and value", ["Tab"],
             STAKE, "1.")
    for name, description in (("Помощь", "Открыть правила игры и таблицу выигрышей."),
                              ("Результат игры +1 день", "Разыграть 20 чисел и подсчитать выигрыш."),
                              ("играть еще", "Начать новый билет."),
                              ("Авто", "Компьютер выберет числа за вас.")):
        say_step(speech, f"«{name}» is spoken with what it does", ["Tab"],
                 f"{name} push button.", description)
    say_step(speech, "the board is reached after the buttons, at its first number", ["Tab"],
             "Числа panel.", "1 push button.", "свободно.")

    # The player's own numbers, by their digits and by the arrows.
    say_step(speech, "typing 7 goes to 7, free", ["7"], "7 push button.", "свободно.")
    say_step(speech, "Space chooses 7 and says so", ["space"], "notification 7 выбрано.")
    say_step(speech, "typing 4 goes to 4", ["4"], "4 push button.", "свободно.")
    say_step(speech, "typing 2 after it goes to 42", ["2"], "42 push button.", "свободно.")
    say_step(speech, "Enter chooses 42 and says so", ["Return"], "notification 42 выбрано.")
    for key, number, state in (("Left", 41, "свободно"), ("Down", 51, "свободно"),
                               ("Up", 41, "свободно"), ("Right", 42, "выбрано"),
                               ("End", 50, "свободно"), ("Next", 80, "свободно")):
        say_step(speech, f"{key} goes to {number}, {state}", [key], f"{number} push button.",
                 f"{state}.")
    say_step(speech, "Space chooses 80 and says so", ["space"], "notification 80 выбрано.")

    # Back to the result button, and the ticket's outcome without another key.
    for name in ("Авто", "играть еще", "Результат игры +1 день"):
        say_step(speech, f"Shift+Tab goes back to «{name}»", ["shift+Tab"], f"{name} push button.")
    speech.next_step()
    keys("Return")
    outcome = speech.wait_for_match(
        r"notification Угадано (\d) из 3\. выгрыш=(\d*)\. Ваши деньги (\d+)\.|alert ВИРОЛА\.")
    if outcome and outcome.group(0) == "alert ВИРОЛА.":
        check("a win is told by its message box",
              speech.wait_for("Невероятно но вы выграли !!!", "OK push button."),
              speech.since_step())
        keys("Return")
        outcome = speech.wait_for_match(
            r"notification Угадано (\d) из 3\. выгрыш=(\d*)\. Ваши деньги (\d+)\.")
    if not check("the ticket's outcome is spoken after the draw", outcome, speech.since_step()):
        return
    hits = int(outcome.group(1))
    states = wait_until(lambda: cell_states(window)) if window is not None else {}
    if not check("the board's states are on the accessibility bus", len(states) == 80, states):
        return
    check("the hits spoken are the numbers drawn of the ticket",
          hits == [states[n] for n in TICKET].count("угадано"), [states[n] for n in TICKET])
    factor = PRIZES_OF_THREE.get(hits, 0)
    check("the prize spoken is the prize of the hits", outcome.group(2) == (str(factor) if factor
                                                                            else ""))
    money = 99 + factor
    check("the purse spoken is 100 less the stake plus the prize", outcome.group(3) == str(money))

    # Each number of the ticket with its state after the draw, and a drawn one not chosen.
    say_step(speech, "Tab goes on to the board", ["Tab"] * 3, "80 push button.")
    for number in TICKET + (next(n for n in range(1, 81) if states[n] == "неугадал"),):
        digits = list(str(number))
        say_step(speech, f"{number} is spoken as {states[number]}", ["Home"] + digits,
                 f"{number} push button.", f"{states[number]}.")

    # Flat review of the window, from its top line to its bottom one, on a button where keypad
    # keys Orca is slow to take do nothing.
    speech.next_step()
    keys("shift+Tab")
    speech.wait_for("Авто push button.")
    lines = review_window(speech)
    check("flat review reads the purse's value", any(re.search(rf"\b{money}\b", line)
                                                     for line in lines), lines)
    check("flat review reads the day's value", any("день-1" in line for line in lines), lines)
    prize = f"выгрыш={factor}" if factor else "выгрыш="
    check("flat review reads the prize's value",
          any(re.search(rf"{prize}(\s|$)", line) for line in lines), lines)

    say_step(speech, "F1 opens the help window", ["F1"], "Помощь frame.")
    lines = review_window(speech)
    check("flat review reads the first prize table as text",
          any("Игра из 2 чисел: угадано 2 — 8. Игра из 3 чисел: угадано 2 — 2, угадано 3 — 17."
              in line for line in lines), lines)
    check("flat review reads the second prize table as text",
          any("Игра из 10 чисел: угадано 0 — 2, угадано 5 — 2, угадано 6 — 10, угадано 7 — 55, "
              "угадано 8 — 500, угадано 9 — 5000, угадано 10 — 100000." in line
              for line in lines), lines)


def review_window(speech):
    """Reads the focused window by flat review, line by line from its top; returns the lines."""
    speech.next_step()
    keys("KP_Subtract")
    check("flat review starts", speech.wait_for("Entering flat review."), speech.since_step())
    # The last line first, so the walk from the top knows where to stop.
    speech.next_step()
    keys("KP_Insert+KP_Page_Up")
    last = wait_until(lambda: speech.since_step()[-1:])
    speech.next_step()
    keys("KP_Insert+KP_Home")
    lines = wait_until(lambda: speech.since_step()[-1:])
    for _ in range(40):
        if not last or not lines or lines[-1] == last[0]:
            break
        speech.next_step()
        keys("KP_Page_Up")
        line = wait_until(lambda: speech.since_step()[-1:])
        if not line:
            break
        lines += line
    speech.next_step()
    keys("KP_Subtract")
    speech.wait_for("Leaving flat review.")
    return lines


if __name__ == "__main__":
    sys.exit(main())
