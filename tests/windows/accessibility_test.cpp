#include <QAccessible>

#include "tests/windows/game_window_fixture.h"

namespace {

QString Spoken(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(what) : QString();
}

using Accessibility = GameWindowTest;

TEST_F(Accessibility, EveryNamedControlOfBothWindowsHasAName) {
    for (QWidget* window :
         {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get())}) {
        for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_FALSE(Spoken(widget, QAccessible::Name).isEmpty());
        }
    }
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
        EXPECT_FALSE(Spoken(control<QPushButton>(name), QAccessible::Description).isEmpty())
            << name << " says what it does";
    }
}

TEST_F(Accessibility, CellsSayTheirNumberAndFollowTheirState) {
    platform::ColourLabel* cell = form1->Cell(42);
    EXPECT_EQ(Spoken(cell, QAccessible::Name), "42");
    EXPECT_EQ(Spoken(cell, QAccessible::Description), "свободно");
    clickCell(42);
    clickCell(43);
    EXPECT_EQ(Spoken(cell, QAccessible::Description), "выбрано");
    std::vector<int> draw = {42};
    for (int n = 1; n <= 19; ++n) {
        draw.push_back(n);
    }
    random.Append(draw);
    clickButton("Button2");
    EXPECT_EQ(Spoken(cell, QAccessible::Description), "угадано");
    EXPECT_EQ(Spoken(form1->Cell(5), QAccessible::Description), "неугадал");
    EXPECT_EQ(Spoken(form1->Cell(43), QAccessible::Description), "выбрано");
    clickButton("Button3");
    EXPECT_EQ(Spoken(cell, QAccessible::Description), "свободно");
}

}  // namespace
