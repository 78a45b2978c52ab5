#include "platform/widgets/pinned_colours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <ostream>
#include <string>

#include "tests/support/colour_printing.h"

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);  // the classic scheme's grey text

// A dark desktop theme, put in force for one test and taken back after it.
class DarkThemePins : public ::testing::Test {
  protected:
    DarkThemePins() { QApplication::setPalette(dark); }
    ~DarkThemePins() override { QApplication::setPalette(before); }

    const QPalette before = QApplication::palette();
    const QPalette dark{QColor(50, 50, 50), QColor(40, 40, 40)};
};

TEST_F(DarkThemePins, PinnedRolesHoldInEveryStateAndPassToChildren) {
    QWidget window;
    auto* label = new QLabel(&window);
    platform::pinColours(window, {{QPalette::Window, kYellow}, {QPalette::WindowText, kBlack}});

    const struct {
        std::string what;
        const QWidget* widget;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor colour;
    } cases[] = {
        {"window, active", &window, QPalette::Active, QPalette::Window, kYellow},
        {"window, inactive", &window, QPalette::Inactive, QPalette::Window, kYellow},
        {"window, disabled", &window, QPalette::Disabled, QPalette::Window, kYellow},
        {"text, active", &window, QPalette::Active, QPalette::WindowText, kBlack},
        {"text, inactive", &window, QPalette::Inactive, QPalette::WindowText, kBlack},
        {"text, disabled", &window, QPalette::Disabled, QPalette::WindowText, kGrey},
        {"child's text", label, QPalette::Active, QPalette::WindowText, kBlack},
        {"child's disabled text", label, QPalette::Disabled, QPalette::WindowText, kGrey},
        {"child's background", label, QPalette::Active, QPalette::Window, kYellow},
        {"a role left out follows the theme", &window, QPalette::Active, QPalette::Button,
         QColor(50, 50, 50)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.widget->palette().color(c.group, c.role), c.colour) << c.what;
    }
}

TEST_F(DarkThemePins, PinsAddUpAndAChildsOwnWinsOverItsParents) {
    QWidget window;
    auto* label = new QLabel(&window);
    platform::pinColours(window, {{QPalette::WindowText, kBlack}});
    platform::pinColours(*label, {{QPalette::WindowText, QColor(255, 0, 0)}});
    platform::pinColours(*label, {{QPalette::Window, kYellow}});
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->palette().color(QPalette::Window), kYellow);
    EXPECT_EQ(window.palette().color(QPalette::WindowText), kBlack);
}

}  // namespace
