#include "platform/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* name;
    QPoint design;
    QSize frame;
    QRect available;
    QPoint expected;
};

TEST(PlaceOnScreen, KeepsTheDesignPlaceWhereItFitsAndMovesTheWindowOnTheScreenElsewhere) {
    const Placement cases[] = {
        {"main window, 1920 x 1080 at scale 1",
         {237, 197},
         {507, 408},
         {0, 0, 1920, 1080},
         {237, 197}},
        {"exactly fitting", {237, 197}, {507, 408}, {0, 0, 744, 605}, {237, 197}},
        {"one pixel too low", {237, 197}, {507, 408}, {0, 0, 744, 604}, {237, 196}},
        {"main window, 1920 x 1080 at scale 2",
         {237, 197},
         {507, 408},
         {0, 0, 960, 540},
         {237, 132}},
        {"help window, 1920 x 1080 at scale 1.5",
         {356, 105},
         {643, 634},
         {0, 0, 1280, 720},
         {356, 86}},
        {"help window, 1920 x 1080 at scale 2: taller than the screen",
         {356, 105},
         {643, 634},
         {0, 0, 960, 540},
         {317, 0}},
        {"main window, 1366 x 768 at scale 2: larger both ways",
         {237, 197},
         {700, 420},
         {0, 0, 683, 384},
         {0, 0}},
        {"a panel above", {237, 10}, {507, 408}, {0, 32, 1366, 736}, {237, 32}},
        {"a second screen to the right",
         {237, 197},
         {507, 408},
         {1920, 0, 1280, 1024},
         {1920, 197}},
    };
    for (const Placement& c : cases) {
        EXPECT_EQ(platform::placeOnScreen(c.design, c.frame, c.available), c.expected) << c.name;
    }
}

}  // namespace
