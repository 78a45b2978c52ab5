#!/usr/bin/python3
"""A blind player plays a ticket of three numbers of their own, a quick-pick ticket and tickets of
a stake the purse cannot bear, with the keyboard only, while the real Orca runs; what Orca said is
read back from its debug log ("SPEECH OUTPUT" lines) and judged against what the board shows, and
any traceback Orca logs fails the test.

orca_play_test.py GAME_BINARY [LANGUAGE], run under with_desktop.sh (its own X server, window
manager and D-Bus session with the accessibility bus) by the interpreter python3-pyatspi is
installed for.
Orca gets a HOME of its own and a speech server of its own (speech-dispatcher with its dummy
output, so nothing is heard and no sound card is needed): Orca 46 and later set up no speech, and
log none, without one. It is never started with --replace, which would end other Orca processes
of the user. With VIROLA_ORCA_LOCK naming a file, Orca runs only while the test holds a lock on
it, so that Orca tests of other trees or roots on this machine wait their turn.
The game speaks its own Russian with no locale; LANGUAGE "en" starts it under en_US.UTF-8, where
every word it gives Orca is English. Orca itself runs with no locale, so its own words (the roles,
"notification") are English in both.
VIROLA_ORCA_LOG=PATH keeps a copy of Orca's debug log there.
"""
import fcntl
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

# Every wait ends as soon as what it waits for holds. A step fails when Orca has not said what it
# should within a minute: a loaded machine has lost a key event to a D-Bus timeout of some 25 s,
# more than the twenty seconds steps had. Orca's and the speech server's start are waited for
# until they answer or end. The test as a whole, from the moment it may start Orca, stays below
# CTest's 480 s, so that a failure still says what Orca said.
STEP_SECONDS = 60
TEST_SECONDS = 420
test_deadline = time.monotonic() + TEST_SECONDS
SKIPPED = 77


def wait_until(condition, seconds=STEP_SECONDS):
    """Polls condition until it is true, or for so many seconds (None: as long as the test may
    run); returns its last value."""
    deadline = test_deadline if seconds is None else min(test_deadline, time.monotonic() + seconds)
    return checks.wait_for(condition, max(0.0, deadline - time.monotonic()))


# An utterance as the debug log holds it: the text in quotes, then the voice it was said in
# (Orca 48 writes a space before it).
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*[\[{].*)?\s*$")
# Where Orca 48's debug log begins and ends its handling of an event, and which event it is
# ("vvvvv START PRIORITY-4 OBJECT EVENT OBJECT:ANNOUNCEMENT (queue size: 1) vvvvv").
EVENT_START = re.compile(r"^vvvvv START .*OBJECT EVENT (\S+)")
EVENT_END = re.compile(r"^\^\^\^\^\^ FINISHED .*OBJECT EVENT")
# Orca 48's words for an editable selector: its name, its value, its role and its value again.
COMBO_BOX = re.compile(r"(.*) (\S+) editable combo box \2\.")


def in_orca_43_words(utterance, announced):
    """What Orca 43, in whose words the play is written, says where a later Orca said this:
    Orca 48 says "button" for "push button", ends a window's or a panel's name and role with no
    full stop, says a selector's value within one utterance, and speaks the text of an
    announcement (which Qt 6.8 sends where older Qt shows a notification) bare."""
    if announced:
        return [f"notification {utterance}" + ("" if utterance.endswith(".") else ".")]
    selector = COMBO_BOX.fullmatch(utterance)
    if selector:
        return [f"{selector.group(1)} editable combo box.", f"{selector.group(2)}."]
    if utterance.endswith(" button."):
        return [utterance[:-len("button.")] + "push button."]
    if re.search(r" (frame|panel)$", utterance):
        return [utterance + "."]
    return [utterance]


def utterances(lines, orca_43):
    """The utterances of the debug log's lines, in Orca 43's words."""
    heard = []
    event = None
    for line in lines:
        started = EVENT_START.search(line)
        if started:
            event = started.group(1)
        elif EVENT_END.search(line):
            event = None
        said = UTTERANCE.search(line)
        if said:
            text = said.group(1).strip()
            heard += [text] if orca_43 else in_orca_43_words(text, event == "OBJECT:ANNOUNCEMENT")
    return heard


class Speech:
    """What Orca has said so far, and what it said since the last step.

    Orca writes its debug log through a buffer that a file would only receive in blocks, long
    after the words; a terminal gets it line by line. So the log goes to a pseudo-terminal that
    a thread drains into the log file as Orca writes.
    """

    def __init__(self, log, orca_43):
        self.log = log
        self.orca_43 = orca_43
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
        self.heard = utterances(lines, self.orca_43)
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


# The speech server's set-up: its dummy output module, which ships with it, playing through
# libao's null driver, so that no sound card or sound server is needed.
SPEECH_SERVER_CONFIGURATION = ('DefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\n'
                               'AudioOutputMethod "libao"\n')


def start_speech_server(home):
    """Starts speech-dispatcher for this test alone; returns it and the address to give Orca."""
    configuration = os.path.join(home, "speech-dispatcher")
    os.makedirs(os.path.join(configuration, "modules"))
    with open(os.path.join(configuration, "speechd.conf"), "w") as conf:
        conf.write(SPEECH_SERVER_CONFIGURATION)
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    socket = os.path.join(home, "speechd.sock")
    with open(os.path.join(home, "speech-server-output.txt"), "w") as output_file:
        server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", configuration,
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--pid-file", os.path.join(home, "speechd.pid"), "--log-dir", home],
            env=dict(os.environ, HOME=home), stdout=output_file, stderr=subprocess.STDOUT)
    # It listens or ends; a loaded machine may take long to do either.
    wait_until(lambda: server.poll() is not None or os.path.exists(socket), seconds=None)
    if server.poll() is not None:
        with open(os.path.join(home, "speech-server-output.txt"), errors="replace") as output_file:
            check("the speech server started", False, output_file.read())
        stop(server)
        return None, None
    return server, "unix_socket:" + socket


def start_orca(home, log, speech_address, orca_43):
    """Starts Orca on this session's buses; another Orca of this user (a test of another tree)
    makes it refuse to start, so it is tried again until that one has ended."""
    environment = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"),
                       # Our own speech server, never one started on the side.
                       SPEECHD_ADDRESS=speech_address, SPEECHD_CMD="/bin/false")
    deadline = time.monotonic() + 120
    output_path = os.path.join(home, "orca-output.txt")
    while True:
        speech = Speech(log, orca_43)
        with open(output_path, "w") as output_file:
            orca = subprocess.Popen(["orca", "--debug-file=" + speech.terminal_name],
                                    env=environment, stdout=output_file,
                                    stderr=subprocess.STDOUT)
        # Orca says it is on or ends, however long a loaded machine makes it take.
        started = wait_until(
            lambda: orca.poll() is not None or "Screen reader on." in speech.read(), seconds=None)
        if orca.poll() is None and started:
            return orca, speech
        with open(output_path, encoding="utf-8", errors="replace") as output_file:
            output = output_file.read() or "no word from Orca"
        if "already running" not in output or time.monotonic() > deadline:
            stop(orca)
            check("Orca started", False, output)
            return None, None
        time.sleep(1)


# Where Orca's tracebacks of a machine with no braille display and no speech server arise; any
# other is an error in Orca's handling of what the game sent.
NO_DEVICE_FRAMES = re.compile(r'File ".*/(braille|speechdispatcherfactory|speechd/client)\.py"'
                              r'|File "brlapi\.pyx"')


def tracebacks_with_context(log):
    """The tracebacks of the log that did not arise from a missing device, each with its error."""
    found = []
    lines = log.split("\n")
    for index, line in enumerate(lines):
        if not line.startswith("Traceback"):
            continue
        end = index + 1
        while end < len(lines) and (lines[end].startswith(" ") or not lines[end].strip()):
            end += 1
        frames = [frame for frame in lines[index + 1:end] if frame.lstrip().startswith("File ")]
        if any(not NO_DEVICE_FRAMES.search(frame) for frame in frames):
            found.append("\n".join(lines[index:end + 1]))
    return found


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    missing = [tool for tool in ("orca", "speech-dispatcher") if shutil.which(tool) is None]
    if missing:
        if os.environ.get("VIROLA_DESKTOP_REQUIRED") == "1":
            print(f"FAILED: this system has no {' '.join(missing)}, and the desktop tests must run")
            return 1
        print(f"SKIPPED: this system has no {' '.join(missing)}"
              " (scripts/install-deps.sh installs it)")
        return SKIPPED
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
    print(version)
    # Orca 43 prints "43.1", Orca 48 "Orca version 48.1, AT-SPI2 version: 2.56.2".
    major = re.search(r"(\d+)\.\d+", version)
    if not check("Orca tells its version", major, version):
        return 1
    lock = None
    if os.environ.get("VIROLA_ORCA_LOCK"):
        # Read-only will do for a lock, and another user's lock file allows no more.
        lock = os.open(os.environ["VIROLA_ORCA_LOCK"], os.O_RDONLY | os.O_CREAT, 0o666)
        waited = time.monotonic()
        fcntl.flock(lock, fcntl.LOCK_EX)
        print(f"waited {time.monotonic() - waited:.0f} s for the Orca lock")
    global test_deadline
    test_deadline = time.monotonic() + TEST_SECONDS
    home = tempfile.mkdtemp(prefix="virola-orca-")
    orca = game = speech = server = None
    try:
        server, speech_address = start_speech_server(home)
        if server is None:
            return 1
        orca, speech = start_orca(home, os.path.join(home, "orca-debug.log"), speech_address,
                                  int(major.group(1)) <= 43)
        if orca is None:
            return 1
        speech.next_step()
        words = WORDS[sys.argv[2] if len(sys.argv) > 2 else "ru"]
        game = subprocess.Popen([sys.argv[1]], env=dict(os.environ, **words["locale"]))
        try:
            play(game, speech, words)
        except Unheard as step:
            print("the play stops at:", step)
        # Orca survives an error in its handler of an event, but the event is lost to the player.
        with speech.lock:
            tracebacks = tracebacks_with_context(speech.text)
        check("Orca logged no traceback", not tracebacks, tracebacks)
    finally:
        for process in (game, orca, server):
            if process is not None:
                stop(process)
        if lock is not None:
            os.close(lock)
        if failures and speech is not None:
            print("What Orca said:", *speech.read(), sep="\n  ")
        if speech is not None and os.environ.get("VIROLA_ORCA_LOG"):
            shutil.copyfile(speech.log, os.environ["VIROLA_ORCA_LOG"])
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


# The game's words, in each language it speaks.
WORDS = {
    "ru": {
        "locale": {},
        "window": "Вирола", "help": "Помощь", "board": "Числа",
        "game size": "1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем.",
        "stake": "2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10",
        "buttons": (("Помощь", "Открыть правила игры и таблицу выигрышей."),
                    ("Результат игры +1 день", "Разыграть 20 чисел и подсчитать выигрыш."),
                    ("играть еще", "Начать новый билет."),
                    ("Авто", "Компьютер выберет числа за вас.")),
        "free": "свободно", "chosen": "выбрано", "guessed": "угадано", "missed": "неугадал",
        # The outcome said after a draw: hits, the numbers hit, prize, purse, day, the drawn.
        "outcome": r"notification Угадано (?P<hits>\d+) из (?P<size>\d+)"
                   r"(?:: (?P<hit_numbers>[\d, ]+))?\. выгрыш=(?P<prize>-?\d*)\. "
                   r"Ваши деньги (?P<money>-?\d+)\. День (?P<day>\d+)\. "
                   r"Выпали: (?P<drawn>[\d, ]+)\.",
        "title": "ВИРОЛА", "win": "Невероятно но вы выграли !!!",
        "goal": "100.000 Очень хорошо вы победитель. Поздравляю.", "bankrupt": "вы банкрот.",
        "no outcome": "Билет ещё не разыгран.", "choose 3": "Выберите 3 из 80.",
        "cleared": "Поле очищено. Выберите 3 из 80.", "all chosen": "Все числа выбраны.",
        "drawn already": "Билет уже разыгран.", "picked": r"Компьютер выбрал: ([\d, ]+)\.",
        "stake 99999": "Ставка 99999.", "rules text": "Текст правил",
        # The help's first two lines as its first label shows them; Orca ends a line with a full
        # stop of its own where it has none.
        "help lines": ("Игра написана зимой 2026 года. Она.", "повторяет настоящую лотерею."),
        "prize": "выгрыш=", "day": "день-",
        "small prizes": "Игра из 2 чисел: угадано 2 — 8. Игра из 3 чисел: угадано 2 — 2, "
                        "угадано 3 — 17.",
        "large prizes": "Игра из 10 чисел: угадано 0 — 2, угадано 5 — 2, угадано 6 — 10, "
                        "угадано 7 — 55, угадано 8 — 500, угадано 9 — 5000, угадано 10 — 100000.",
    },
    "en": {
        "locale": {"LANG": "en_US.UTF-8"},
        "window": "Virola", "help": "Help", "board": "Numbers",
        "game size": "1-Choose the game: 2,3,4,5,6,7,8,9,10 numbers to mark.",
        "stake": "2-Place your stake 1,2,3,4,5,6,7,8,9,10",
        "buttons": (("Help", "Open the rules of the game and the prize table."),
                    ("Game result +1 day", "Draw 20 numbers and count the prize."),
                    ("play again", "Start a new ticket."),
                    ("Auto", "The computer chooses the numbers for you.")),
        "free": "free", "chosen": "chosen", "guessed": "guessed", "missed": "missed",
        "outcome": r"notification Guessed (?P<hits>\d+) of (?P<size>\d+)"
                   r"(?:: (?P<hit_numbers>[\d, ]+))?\. prize=(?P<prize>-?\d*)\. "
                   r"Your money (?P<money>-?\d+)\. Day (?P<day>\d+)\. Drawn: (?P<drawn>[\d, ]+)\.",
        "title": "VIROLA", "win": "Incredible, but you won!!!",
        "goal": "100,000! Very good, you are the winner. Congratulations.",
        "bankrupt": "You are bankrupt.",
        "no outcome": "The ticket is not drawn yet.", "choose 3": "Choose 3 of 80.",
        "cleared": "Board cleared. Choose 3 of 80.", "all chosen": "All numbers are chosen.",
        "drawn already": "The ticket is already drawn.",
        "picked": r"The computer chose: ([\d, ]+)\.",
        "stake 99999": "Stake 99999.", "rules text": "Text of the rules",
        "help lines": ("This game was written in the winter of.",
                       "2026. It follows a lottery that really"),
        "prize": "prize=", "day": "day-",
        "small prizes": "Game of 2 numbers: 2 hits — 8. Game of 3 numbers: 2 hits — 2, "
                        "3 hits — 17.",
        "large prizes": "Game of 10 numbers: 0 hits — 2, 5 hits — 2, 6 hits — 10, 7 hits — 55, "
                        "8 hits — 500, 9 hits — 5000, 10 hits — 100000.",
    },
}
# What a ticket of three numbers pays for a stake of 1, by hits.
PRIZES_OF_THREE = {2: 2, 3: 17}
TICKET = (7, 42, 80)


def numbers(text):
    return [int(number) for number in text.split(", ")] if text else []


def cell_states(window, words):
    """The board's states as the accessibility bus gives them, number by number."""
    board = next((child for child in window if child is not None and child.name == words["board"]),
                 None)
    if board is None:
        return {}
    return {int(cell.name): cell.description for cell in board if cell is not None}


def game_window(game, words):
    def found():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == game.pid:
                for window in application:
                    if window is not None and window.name == words["window"]:
                        return window
        return None
    return wait_until(found)


def numbers_in(states, *wanted):
    return sorted(n for n, state in states.items() if state in wanted)


def draw(speech, key, words):
    """Presses key on the result button and returns the outcome Orca said; a win's box and the
    goal's that follow it are heard and closed with Enter."""
    speech.next_step()
    keys(key)
    outcome = speech.wait_for_match(words["outcome"])
    if not check("the ticket's outcome is spoken after the draw", outcome, speech.since_step()):
        raise Unheard("the outcome")
    if int(outcome["prize"] or 0) > 0:
        check("a win is told by its box after the outcome",
              speech.wait_for(outcome[0], f"alert {words['title']}.", words["win"],
                              "OK push button."),
              speech.since_step())
        speech.next_step()
        keys("Return")
    if int(outcome["money"]) > 100000:
        check("the goal is told by its box after the outcome",
              speech.wait_for(f"alert {words['title']}.", words["goal"]), speech.since_step())
        speech.next_step()
        keys("Return")
    return outcome


def check_outcome(outcome, states, ticket, money, day, words):
    """Judges a spoken outcome by the board a sighted player sees and the purse and day of the
    ticket; returns the purse after it."""
    hit = [n for n in ticket if states[n] == words["guessed"]]
    check("the hits spoken are the numbers drawn of the ticket",
          int(outcome["hits"]) == len(hit) and numbers(outcome["hit_numbers"]) == hit,
          (outcome[0], hit))
    drawn = numbers_in(states, words["guessed"], words["missed"])
    check("the twenty drawn numbers spoken are those the board shows drawn",
          len(drawn) == 20 and numbers(outcome["drawn"]) == drawn, (outcome[0], drawn))
    factor = PRIZES_OF_THREE.get(len(hit), 0)
    check("the prize spoken is the prize of the hits",
          outcome["prize"] == (str(factor) if factor else ""), outcome[0])
    money += factor - 1
    check("the purse spoken is the purse less the stake plus the prize",
          outcome["money"] == str(money), outcome[0])
    check("the day spoken is the day of the ticket", outcome["day"] == str(day), outcome[0])
    return money


def play(game, speech, words):
    check("the main window and the game-size selector are spoken by name and value",
          speech.wait_for(f"{words['window']} frame.",
                          f"{words['game size']} editable combo box.", "2."),
          speech.since_step())
    window_id = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{words['window']}$"],
        capture_output=True, text=True, timeout=STEP_SECONDS).stdout.split()
    if not check("the main window is on the screen", window_id):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=True)
    window = game_window(game, words)
    if not check("the game's window is on the accessibility bus", window is not None):
        return

    _, result, again, auto = (name for name, _ in words["buttons"])
    say_step(speech, "F2 before any draw says there is no outcome yet", ["F2"],
             f"notification {words['no outcome']}")
    # A ticket of three: the size typed, then Tab through the stake and the buttons to the board.
    say_step(speech, "a typed game size says how many numbers to choose", ["3"],
             f"notification {words['choose 3']}")
    say_step(speech, "the stake selector is spoken by its instruction and value", ["Tab"],
             f"{words['stake']} editable combo box.", "1.")
    for name, description in words["buttons"]:
        say_step(speech, f"«{name}» is spoken with what it does", ["Tab"],
                 f"{name} push button.", description)
    say_step(speech, "the board is reached after the buttons, at its first number", ["Tab"],
             f"{words['board']} panel.", "1 push button.", f"{words['free']}.")

    # The player's own numbers, by their digits and by the arrows.
    free, chosen = words["free"], words["chosen"]
    say_step(speech, "typing 7 goes to 7, free", ["7"], "7 push button.", f"{free}.")
    say_step(speech, "Space chooses 7 and says so", ["space"], f"notification 7 {chosen}.")
    say_step(speech, "typing 4 goes to 4", ["4"], "4 push button.", f"{free}.")
    say_step(speech, "typing 2 after it goes to 42", ["2"], "42 push button.", f"{free}.")
    say_step(speech, "Enter chooses 42 and says so", ["Return"], f"notification 42 {chosen}.")
    for key, number, state in (("Left", 41, free), ("Down", 51, free), ("Up", 41, free),
                               ("Right", 42, chosen), ("End", 50, free), ("Next", 80, free)):
        say_step(speech, f"{key} goes to {number}, {state}", [key], f"{number} push button.",
                 f"{state}.")
    say_step(speech, "Space chooses 80 and says so", ["space"], f"notification 80 {chosen}.")
    say_step(speech, "Left goes to 79", ["Left"], "79 push button.", f"{free}.")
    say_step(speech, "a fourth number is refused with its reason", ["space"],
             f"notification {words['all chosen']}")

    # Back to the result button, and the ticket's outcome without another key.
    for name in [name for name, _ in reversed(words["buttons"])][:3]:
        say_step(speech, f"Shift+Tab goes back to «{name}»", ["shift+Tab"], f"{name} push button.")
    outcome = draw(speech, "Return", words)
    states = wait_until(lambda: cell_states(window, words))
    if not check("the board's states are on the accessibility bus", len(states) == 80, states):
        return
    money = check_outcome(outcome, states, TICKET, 100, 1, words)
    say_step(speech, "F2 says the outcome again", ["F2"], outcome[0])
    say_step(speech, "a second press of the result is refused with its reason", ["Return"],
             f"notification {words['drawn already']}")

    # Each number of the ticket with its state after the draw, and a drawn one not chosen.
    say_step(speech, "Tab goes on to the board", ["Tab"] * 3, "79 push button.")
    for number in TICKET + (next(n for n in range(1, 81) if states[n] == words["missed"]),):
        digits = list(str(number))
        say_step(speech, f"{number} is spoken as {states[number]}", ["Home"] + digits,
                 f"{number} push button.", f"{states[number]}.")

    # Flat review of the window, from its top line to its bottom one, on a button where keypad
    # keys Orca is slow to take do nothing.
    speech.next_step()
    keys("shift+Tab")
    speech.wait_for(f"{words['buttons'][-1][0]} push button.")
    lines = review_window(speech)
    check("flat review reads the purse's value", any(re.search(rf"\b{money}\b", line)
                                                     for line in lines), lines)
    check("flat review reads the day's value",
          any(f"{words['day']}1" in line for line in lines), lines)
    factor = PRIZES_OF_THREE.get(int(outcome["hits"]), 0)
    prize = f"{words['prize']}{factor}" if factor else words["prize"]
    check("flat review reads the prize's value",
          any(re.search(rf"{prize}(\s|$)", line) for line in lines), lines)
    for number in TICKET + tuple(numbers_in(states, words["missed"])[:1]):
        check(f"flat review reads {number} with its state",
              any(re.search(rf"(^|\s){number} {states[number]}(\s|$)", line) for line in lines),
              lines)
    free = next(n for n in range(1, 80) if n % 10 and states[n] == words["free"])
    check(f"flat review reads a free number, {free}, by itself",
          any(re.search(rf"(^|\s){free} {free + 1}(\s|$)", line) for line in lines), lines)

    # The help opens in its text, which the arrows read line by line; Esc closes it.
    speech.next_step()
    keys("F1")
    check("F1 opens the help window and reads its first line",
          speech.wait_for(f"{words['help']} frame.", f"{words['rules text']} read only text.",
                          words["help lines"][0]),
          speech.since_step())
    say_step(speech, "Down reads the help's next line", ["Down"], words["help lines"][1])
    lines = review_window(speech)
    check("flat review reads the first prize table as text",
          any(words["small prizes"] in line for line in lines), lines)
    check("flat review reads the second prize table as text",
          any(words["large prizes"] in line for line in lines), lines)
    say_step(speech, "Esc closes the help, back on the quick pick", ["Escape"],
             f"{words['window']} frame.", f"{auto} push button.")

    # A quick-pick ticket: the board cleared, the computer's numbers said, then the outcome.
    say_step(speech, "play again clears the board and says so", ["shift+Tab", "space"],
             f"{again} push button.", f"notification {words['cleared']}")
    speech.next_step()
    keys("Tab", "space")
    picked = speech.wait_for_match(f"notification {words['picked']}")
    if not check("the quick pick says the numbers it chose", picked, speech.since_step()):
        raise Unheard("the quick pick")
    states = wait_until(lambda: cell_states(window, words))
    quick = numbers(picked[1])
    check("the numbers said are the ones the board shows chosen",
          len(quick) == 3 and quick == numbers_in(states, chosen), (quick, states))
    say_step(speech, "a second quick pick is refused with its reason", ["space"],
             f"notification {words['all chosen']}")
    for name in (again, result):
        say_step(speech, f"Shift+Tab goes back to «{name}»", ["shift+Tab"], f"{name} push button.")
    outcome = draw(speech, "space", words)
    money = check_outcome(outcome, wait_until(lambda: cell_states(window, words)), quick, money, 2,
                          words)

    # A stake the purse cannot bear: the last outcome comes before the bankruptcy box.
    say_step(speech, "Tab goes round to the stake", ["Tab"] * 5,
             f"{words['stake']} editable combo box.")
    say_step(speech, "a typed stake is said as the box's new value", list("99999"),
             f"notification {words['stake 99999']}")
    tabs = 3  # from the stake, then from the result button
    for day in range(3, 20):
        say_step(speech, "Tab goes on to play again", ["Tab"] * tabs, f"{again} push button.")
        tabs = 1
        say_step(speech, "play again clears the board", ["space"],
                 f"notification {words['cleared']}")
        speech.next_step()
        keys("Tab", "space")
        if not check("the quick pick chooses",
                     speech.wait_for_match(f"notification {words['picked']}"),
                     speech.since_step()):
            raise Unheard("the quick pick")
        for name in (again, result):
            say_step(speech, f"Shift+Tab goes back to «{name}»", ["shift+Tab"],
                     f"{name} push button.")
        outcome = draw(speech, "space", words)
        check("the day spoken is the day of the ticket", outcome["day"] == str(day), outcome[0])
        if int(outcome["money"]) < 1:
            check("the last outcome comes before the bankruptcy box",
                  speech.wait_for(outcome[0], f"alert {words['title']}.", words["bankrupt"]),
                  speech.since_step())
            keys("Return")
            check("the game ends when the bankruptcy box is closed",
                  wait_until(lambda: game.poll() is not None))
            return
    check("the game ends in bankruptcy", False)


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
