#include "game/settle_ticket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/str_to_int.h"
#include "tests/support/expected_texts.h"

namespace {

// Stands in for the window: keeps the read-outs and writes down every effect in order, with the
// read-outs as they stand whenever a message box opens.
class RecordingDesk final : public game::TicketDesk {
  public:
    std::string stake = "1";
    std::string prize = "выгрыш=";
    std::string day = "день-";
    std::vector<std::string> log;

    std::string stakeText() const override { return stake; }
    void setPrizeText(const std::string& text) override {
        prize = text;
        log.push_back("prize " + text);
    }
    void setDayText(const std::string& text) override {
        day = text;
        log.push_back("day " + text);
    }
    void pause(int milliseconds) override {
        log.push_back("pause " + std::to_string(milliseconds));
    }
    void alert(unsigned sound) override { log.push_back("alert " + std::to_string(sound)); }
    void showMessage(const std::string& text) override {
        log.push_back("message " + text + " | " + prize + " | " + day);
    }
    void terminate() override { log.push_back("terminate"); }
};

// Tables of tickets hold literals only, so they need no destructor.
struct Ticket {
    std::int32_t money;
    std::int32_t size;
    std::int32_t hits;
    std::string_view stake;
};

struct Outcome {
    RecordingDesk desk;
    game::GameState state;
};

Outcome settle(const Ticket& ticket, std::int32_t dayNo = 0) {
    Outcome out;
    out.state.Money = ticket.money;
    out.state.DayNo = dayNo;
    out.state.GameSize = ticket.size;
    out.state.Hits = ticket.hits;
    out.desk.stake = std::string(ticket.stake);
    game::SettleTicket(out.state, out.desk);
    return out;
}

const std::string kWin = std::string("message ") + expected::kWin;
const std::string kGoal = std::string("message ") + expected::kGoal;
const std::string kBankrupt = std::string("message ") + expected::kBankrupt;

TEST(SettleTicket, WorkedExamplePaysBeepsAndThenShowsTheAmount) {
    const Outcome out = settle({100, 5, 4, "3"});
    EXPECT_EQ(out.state.PrizeFactor, 15);
    EXPECT_EQ(out.state.Money, 142);
    EXPECT_EQ(out.state.DayNo, 1);
    const std::vector<std::string> expected = {
        "prize выгрыш=",   "day день-1", "pause 26", "alert 220", kWin + " | выгрыш= | день-1",
        "prize выгрыш=45",
    };
    EXPECT_EQ(out.desk.log, expected);
}

TEST(SettleTicket, WinAboveTheGoalShowsWinThenGoalWithTheAmountInPlace) {
    const Outcome out = settle({99000, 10, 10, "1"}, 41);
    EXPECT_EQ(out.state.Money, 99000 + 100000 - 1);
    const std::vector<std::string> expected = {
        "prize выгрыш=",
        "day день-42",
        "pause 26",
        "alert 220",
        kWin + " | выгрыш= | день-42",
        "prize выгрыш=100000",
        kGoal + " | выгрыш=100000 | день-42",
    };
    EXPECT_EQ(out.desk.log, expected);
}

TEST(SettleTicket, LossOnlyCostsTheStake) {
    const Outcome out = settle({100, 5, 2, "4"});
    EXPECT_EQ(out.state.Money, 96);
    EXPECT_EQ(out.state.PrizeFactor, 0);
    const std::vector<std::string> expected = {"prize выгрыш=", "day день-1"};
    EXPECT_EQ(out.desk.log, expected);
}

struct Threshold {
    std::int32_t money;
    std::string_view stake;
    bool goal;
    bool bankrupt;
};

TEST(SettleTicket, GoalAboveOneHundredThousandAndBankruptcyBelowOne) {
    const Threshold cases[] = {
        {100001, "1", false, false},  // exactly 100000 after the ticket
        {100002, "1", true, false},   // 100001
        {2, "1", false, false},       // exactly 1
        {1, "1", false, true},        // exactly 0
        {5, "10", false, true},       // below 0
    };
    for (const Threshold& c : cases) {
        SCOPED_TRACE(c.money);
        const Outcome out = settle({c.money, 2, 0, c.stake});
        std::vector<std::string> expected = {"prize выгрыш=", "day день-1"};
        if (c.goal) {
            expected.push_back(kGoal + " | выгрыш= | день-1");
        }
        if (c.bankrupt) {
            expected.push_back(kBankrupt + " | выгрыш= | день-1");
            expected.push_back("terminate");
        }
        EXPECT_EQ(out.desk.log, expected);
    }
}

TEST(SettleTicket, UnusualStakesAndSizes) {
    struct Case {
        Ticket ticket;
        std::int32_t money;
        std::string_view prize;
        bool winMessage;
    };
    const Case cases[] = {
        {{100, 10, 0, "1"}, 101, "выгрыш=2", true},   // zero hits pays on size 10
        {{100, 9, 0, "2"}, 102, "выгрыш=4", true},    // and on size 9
        {{100, 5, 5, "0"}, 100, "выгрыш=0", true},    // stake 0: a prize of 0 still beeps
        {{100, 5, 0, "0"}, 100, "выгрыш=", false},    // stake 0 and no prize
        {{100, 5, 0, "-7"}, 107, "выгрыш=", false},   // negative stake, factor 0
        {{100, 5, 4, "-7"}, 2, "выгрыш=-105", true},  // -7 * 15, purse - 7 * 14
        {{100, 11, 11, "1"}, 99, "выгрыш=", false},   // sizes outside 2 ... 10 pay nothing
        {{100, 0, 0, " $A"}, 90, "выгрыш=", false},   // the stake is read as any integer text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticket.stake) + " on size " + std::to_string(c.ticket.size));
        const Outcome out = settle(c.ticket);
        EXPECT_EQ(out.state.Money, c.money);
        EXPECT_EQ(out.desk.prize, c.prize);
        EXPECT_EQ(out.state.DayNo, 1);
        const bool shown = std::any_of(out.desk.log.begin(), out.desk.log.end(),
                                       [](const std::string& e) { return e.starts_with(kWin); });
        EXPECT_EQ(shown, c.winMessage);
    }
}

TEST(SettleTicket, StakeThatIsNotANumberStopsBeforeAnyChange) {
    game::GameState state;
    state.Money = 100;
    state.DayNo = 3;
    state.GameSize = 5;
    state.Hits = 4;
    RecordingDesk desk;
    desk.stake = "abc";
    EXPECT_THROW(game::SettleTicket(state, desk), core::ConvertError);
    EXPECT_EQ(state.PrizeFactor, 15) << "the lookup comes before the stake is read";
    EXPECT_EQ(state.Money, 100);
    EXPECT_EQ(state.DayNo, 3);
    EXPECT_TRUE(desk.log.empty());
}

TEST(SettleTicket, OverflowingStakeWrapsAsThirtyTwoBitArithmetic) {
    // 2000000000 * 40 wraps to -1604378624; the purse then wraps on both additions.
    const Outcome out = settle({100, 4, 4, "2000000000"});
    const auto win = static_cast<std::int32_t>(std::int64_t{2000000000} * 40);
    EXPECT_EQ(out.desk.prize, "выгрыш=" + std::to_string(win));
    const auto money =
        static_cast<std::int32_t>(std::int64_t{100} + win - std::int64_t{2000000000});
    EXPECT_EQ(out.state.Money, money);
    EXPECT_EQ(out.state.Money, 690588772);
}

// The purse itself crossing the 32-bit limits wraps too, on the prize or on the price.
TEST(SettleTicket, PurseWrapsWhereThePrizeOrThePriceCrossesTheLimit) {
    struct Case {
        Ticket ticket;
        std::int32_t money;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        // 2147483000 + 8 * 1000 crosses 2^31 and wraps negative: bankrupt after the win.
        {{2147483000, 2, 2, "1000"},
         -2147477296,
         {"prize выгрыш=", "day день-1", "pause 26", "alert 220", kWin + " | выгрыш= | день-1",
          "prize выгрыш=8000", kBankrupt + " | выгрыш=8000 | день-1", "terminate"}},
        // A purse of exactly 2^31 - 1 is reached without wrapping: above the goal.
        {{2147475647, 2, 2, "1000"},
         2147482647,
         {"prize выгрыш=", "day день-1", "pause 26", "alert 220", kWin + " | выгрыш= | день-1",
          "prize выгрыш=8000", kGoal + " | выгрыш=8000 | день-1"}},
        // -2147483000 less a price of 1000 crosses -2^31 and wraps to a purse above the goal.
        {{-2147483000, 2, 0, "1000"},
         2147483296,
         {"prize выгрыш=", "day день-1", kGoal + " | выгрыш= | день-1"}},
        // A negative price of -1000 lifts 2147483000 across 2^31.
        {{2147483000, 2, 0, "-1000"},
         -2147483296,
         {"prize выгрыш=", "day день-1", kBankrupt + " | выгрыш= | день-1", "terminate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticket.money) + " with stake " + std::string(c.ticket.stake));
        const Outcome out = settle(c.ticket);
        EXPECT_EQ(out.state.Money, c.money);
        EXPECT_EQ(out.desk.log, c.log);
    }
}

TEST(SettleTicket, DayCounterWrapsPastTheLargestDay) {
    const Outcome out = settle({100, 5, 0, "1"}, 2147483647);
    EXPECT_EQ(out.state.DayNo, -2147483647 - 1);
    EXPECT_EQ(out.desk.day, "день--2147483648");
}

}  // namespace
