#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/cell_state.h"
#include "main_window/tform1.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"
#include "tests/support/expected_texts.h"
#include "tests/support/key_typing.h"
#include "tests/support/scripted_random.h"
#include "tests/windows/message_box_watcher.h"
#include "tests/windows/painted.h"

// A box of the game's own: its title as caption, the text, no icon and one OK button.
inline MessageBoxWatcher::Expected gameMessage(const char* text) {
    return {expected::kTitle, QString::fromUtf8(text), QMessageBox::NoIcon, {"OK"}};
}
// The default error box for a selector text the conversion refuses.
inline MessageBoxWatcher::Expected notAnIntegerBox(const QString& text) {
    return {expected::kTitle,
            QString::fromUtf8(expected::kNotAnInteger).replace("%s", text) + ".",
            QMessageBox::Critical,
            {"OK"}};
}

// A fresh game as start-up makes it: the hidden help window and the main window that shows it,
// playing on a game of their own, with the generator scripted and every message box closed by a
// watcher. A box the test did not take, a script that ran dry, or the game ending the process
// where the test did not let it, fails the test.
class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form2 = std::make_unique<TForm2>();
        form1 = std::make_unique<TForm1>(game, *form2, random, [this] { terminate(); });
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    }
    void TearDown() override {
        for (const std::string& fault : random.faults()) {
            ADD_FAILURE() << fault;
        }
        form1.reset();
        form2.reset();
    }

    game::GameState& state() { return game; }

    // Lets the game end the process for real when it goes bankrupt, as in the real program.
    void allowTheProcessToEnd() { processMayEnd = true; }

    template <typename Control>
    Control* control(const char* name, QWidget* window = nullptr) {
        auto* found = (window ? window : form1.get())->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    platform::Selector* selector(const char* name) { return control<platform::Selector>(name); }
    platform::ColourLabel* label(const char* name) { return control<platform::ColourLabel>(name); }
    QString labelText(const char* name) { return label(name)->text(); }

    // Focuses a selector as the Tab key does, which selects all of its text.
    QLineEdit* focusSelector(const char* name) {
        QLineEdit* edit = selector(name)->lineEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        return edit;
    }
    // Types into the selector's current text, one key event per character.
    void type(const char* name, const QString& text) {
        testing_support::typeText(selector(name)->lineEdit(), text);
    }
    // Replaces a selector's text by typing, as a player who tabs into it and types.
    void typeInto(const char* name, const QString& text) {
        focusSelector(name);
        type(name, text);
    }

    void clickCell(int number) { QTest::mouseClick(form1->cellAt(number), Qt::LeftButton); }
    // Clicks a control of a window as the window system delivers a user's click: to the window,
    // at the control's place, through Qt's modality check.
    static void clickThroughWindow(QWidget* control) {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window, control->rect().center()));
    }
    void clickButton(const char* name) {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }

    // The board as 80 characters, read off the colours the cells are painted in: '.' free (the
    // classic scheme's inactive-caption text colour, D4D0C8), 'c' chosen (pure green), 'g'
    // guessed (pure blue), 'm' missed (pure yellow), '?' any other colour.
    std::string board() {
        std::string cells;
        for (int number = 1; number <= 80; ++number) {
            const QRgb shown = paintedAt(*form1->cellAt(number), {1, 1});
            cells += shown == 0xD4D0C8   ? '.'
                     : shown == 0x00FF00 ? 'c'
                     : shown == 0x0000FF ? 'g'
                     : shown == 0xFFFF00 ? 'm'
                                         : '?';
        }
        return cells;
    }

    // A mark and the cells that bear it, built in place: copying a one-number vector out of a
    // pair trips GCC 13's array-bounds check.
    struct Marked {
        char mark;
        std::vector<int> numbers;
    };

    // A board with the given numbers in the given state and all others free.
    static std::string boardWith(std::initializer_list<Marked> marks) {
        std::string cells(80, '.');
        for (const auto& [mark, numbers] : marks) {
            for (int number : numbers) {
                cells[static_cast<std::size_t>(number - 1)] = mark;
            }
        }
        return cells;
    }

    void terminate() {
        if (processMayEnd) {
            platform::terminateProcess();
        }
        ADD_FAILURE() << "the game ended the process; the test goes on in its place";
    }

    // What the purse, prize and day read-outs show.
    QString readOuts() {
        return labelText("Label5") + " | " + labelText("Label3") + " | " + labelText("Label9");
    }

    testing_support::ScriptedRandom random;
    bool processMayEnd = false;
    game::GameState game;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    MessageBoxWatcher watcher{[this] { return readOuts(); }};
};
