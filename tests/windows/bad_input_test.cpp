// Whatever a player types or pastes into a selector ends as a number or in the error box: never a
// crash, never a frozen window.
#include <QClipboard>

#include "core/str_to_int.h"
#include "tests/windows/game_window_fixture.h"

namespace {

const QString kNasty[] = {
    QString(20000, '7'),
    QString(5000, 'x') + "1",
    "99999999999999999999999999",
    "-2147483649",
    "$",
    "0x",
    "-",
    "+",
    "   ",
    " 5",
    "5 ",
    "пять",
    "٣",
    QString(QChar(0x01)) + "3",
    "3\t",
    "4\n",
    "\n\n",
    "1\r\n2",
    QString(QChar(0xFFFD)),
    "$FFFFFFFF",
};

// The number a text stands for, or nothing when the conversion refuses it.
std::optional<std::int32_t> numberIn(const QString& text) {
    try {
        return core::strToInt(text.toStdString());
    } catch (const core::ConvertError&) {
        return std::nullopt;
    }
}

class BadInput : public GameWindowTest {
  protected:
    // Pastes over the whole text, as Ctrl+A then Ctrl+V would.
    QString paste(const char* name, const QString& text) {
        QApplication::clipboard()->setText(text);
        QLineEdit* edit = focusSelector(name);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return selector(name)->text();
    }

    void expectNumberOrErrorBox(const QString& shown, std::int32_t taken, std::int32_t before) {
        const std::optional<std::int32_t> number = numberIn(shown);
        if (number) {
            watcher.expectNone();
            EXPECT_EQ(taken, *number);
        } else {
            watcher.expectShown({notAnIntegerBox(shown)});
            EXPECT_EQ(taken, before);
        }
    }
};

TEST_F(BadInput, GameSizeBecomesANumberOrTheErrorBox) {
    for (const QString& text : kNasty) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::int32_t before = state().GameSize;
        const QString shown = paste("ComboBox1", text);
        expectNumberOrErrorBox(shown, state().GameSize, before);
        EXPECT_TRUE(form1->isVisible());
    }
}

TEST_F(BadInput, DrawCountBecomesANumberOrTheErrorBox) {
    selector("ComboBox3")->show();
    for (const QString& text : kNasty) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::int32_t before = state().DrawsLeft;
        const QString shown = paste("ComboBox3", text);
        expectNumberOrErrorBox(shown, state().DrawsLeft, before);
    }
}

TEST_F(BadInput, StakeIsSettledOrStoppedByTheErrorBox) {
    for (const QString& text : kNasty) {
        SCOPED_TRACE(text.left(40).toStdString());
        clickButton("Button3");
        const QString shown = paste("ComboBox2", text);
        clickCell(1);
        clickCell(2);
        std::vector<int> draw;
        for (int n = 41; n <= 60; ++n) {
            draw.push_back(n);
        }
        random.append(draw);
        const std::int32_t day = state().DayNo;
        const std::int32_t money = state().Money;
        clickButton("Button2");
        const std::optional<std::int32_t> stake = numberIn(shown);
        if (stake) {
            // The draw misses both numbers: the ticket only costs its stake.
            EXPECT_EQ(state().DayNo, day + 1);
            EXPECT_EQ(std::int64_t{state().Money}, std::int64_t{money} - *stake);
            watcher.expectNone();
        } else {
            watcher.expectShown({notAnIntegerBox(shown)});
            EXPECT_EQ(state().DayNo, day);
            EXPECT_EQ(state().Money, money);
        }
    }
}

// A selector's line holds 32767 characters, Qt's limit: a longer paste is cut there and a key
// typed into the full line goes nowhere, yet each is an edit the game answers with the error box.
TEST_F(BadInput, AHundredThousandDigitsAreCutAtTheLinesLimit) {
    const QString kept(32767, '7');
    const std::int32_t before = state().GameSize;
    EXPECT_EQ(paste("ComboBox1", QString(100000, '7')), kept);
    watcher.expectShown({notAnIntegerBox(kept)});

    QLineEdit* edit = selector("ComboBox1")->lineEdit();
    edit->end(false);
    type("ComboBox1", "7");
    EXPECT_EQ(selector("ComboBox1")->text(), kept);
    watcher.expectShown({notAnIntegerBox(kept)});
    EXPECT_EQ(state().GameSize, before);
}

}  // namespace
