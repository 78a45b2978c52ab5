// The window fixture's watchers must speak up: a box or a script fault nobody expected fails the
// test that met it, and says what it was.
#include <gtest/gtest-spi.h>

#include "platform/desktop/application.h"
#include "platform/desktop/guarded.h"
#include "platform/desktop/message_boxes.h"
#include "platform/pictures/picture_resources.h"
#include "tests/windows/game_window_fixture.h"

namespace {

TEST(LoudFixture, BoxNobodyTookFailsNamingIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxWatcher watcher;
            platform::showMessage("вы банкрот");
        },
        "unexpected message box [ВИРОЛА] \"вы банкрот\", no icon, buttons (OK)");
}

TEST(LoudFixture, BoxUnlikeTheExpectedOneFails) {
    struct Case {
        MessageBoxWatcher::Expected wanted;
        const char* complaint;
    };
    const Case cases[] = {
        {{"ВИРОЛА", "'x' is not a valid integer value.", QMessageBox::NoIcon, {"OK"}},
         "error icon"},
        {{"Вирола", "'x' is not a valid integer value.", QMessageBox::Critical, {"OK"}}, "Вирола"},
        {{"ВИРОЛА", "'x' is not a valid integer value", QMessageBox::Critical, {"OK"}}, "value"},
        {{"ВИРОЛА", "'x' is not a valid integer value.", QMessageBox::Critical, {}}, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complaint);
        EXPECT_NONFATAL_FAILURE(
            {
                MessageBoxWatcher watcher;
                platform::showErrorBox("'x' is not a valid integer value");
                watcher.expectShown({c.wanted});
            },
            c.complaint);
    }
}

TEST(LoudFixture, ExpectedBoxThatNeverCameFails) {
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxWatcher watcher;
            watcher.expectShown({gameMessage(expected::kWin)});
        },
        "was never shown");
}

TEST(LoudFixture, ScriptThatRunsDryIsWrittenDownThoughTheErrorBoxCatchesIt) {
    testing_support::ScriptedRandom random({7});
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxWatcher watcher;
            platform::runGuarded([&random] {
                random.random(80);
                random.random(80);
            });
        },
        "scripted random sequence ran dry after 1 numbers.\", error icon");
    EXPECT_EQ(random.faults(),
              std::vector<std::string>{"scripted random sequence ran dry after 1 numbers"});
}

using LoudWindowFixture = GameWindowTest;

TEST_F(LoudWindowFixture, BankruptcyTheTestDidNotLetEndTheProcessFailsIt) {
    typeInto("ComboBox2", "100");
    clickCell(1);
    clickCell(2);
    random.append({41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60});
    EXPECT_NONFATAL_FAILURE(clickButton("Button2"), "the game ended the process");
    watcher.expectShown({gameMessage(expected::kBankrupt)});
}

TEST(LoudFixture, PictureAWindowCouldNotShowFailsNamingIt) {
    EXPECT_NONFATAL_FAILURE(platform::reportMissingPicture(":/pictures/nothing.jpg"),
                            ":/pictures/nothing.jpg is missing or cannot be decoded");
}

}  // namespace
