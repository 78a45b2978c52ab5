// What a screen reader finds in both windows, asked through Qt's accessibility interfaces as the
// platform's bridge asks.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QScrollArea>
#include <QTime>

#include <vector>

#include "platform/accessibility/accessibility.h"
#include "platform/widgets/digital_clock.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "tests/windows/game_window_fixture.h"

namespace {

QAccessibleInterface* accessibleOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
    return accessible;
}

QString spoken(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* accessible = accessibleOf(widget);
    return accessible ? accessible->text(what) : QString();
}

// The whole text a reader gets from the widget's text interface; "<none>" without one.
QString readText(QWidget* widget) {
    QAccessibleInterface* accessible = accessibleOf(widget);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<none>");
}

// The widgets related to widget in the given way, as the reader sees them.
std::vector<QObject*> related(QWidget* widget, QAccessible::Relation relation) {
    std::vector<QObject*> related;
    for (const auto& [other, kind] : accessibleOf(widget)->relations(relation)) {
        if (kind & relation) {
            related.push_back(other->object());
        }
    }
    return related;
}

void press(QWidget* widget) {
    QAccessibleInterface* accessible = accessibleOf(widget);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    ASSERT_NE(actions, nullptr) << widget->objectName().toStdString();
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// A button's press action clicks it the way a short press does, after a moment of showing it down.
void pressButton(QPushButton* button) {
    press(button);
    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }))
        << button->objectName().toStdString();
}

using Accessibility = GameWindowTest;

TEST_F(Accessibility, EveryNamedControlOfBothWindowsHasAName) {
    // The help's controls lie on the page it scrolls, which is named itself.
    auto* helpPage = form2->findChild<QScrollArea*>("HelpPage");
    ASSERT_NE(helpPage, nullptr);
    EXPECT_EQ(spoken(helpPage, QAccessible::Name), "Правила игры");
    for (QWidget* window : {static_cast<QWidget*>(form1.get()), helpPage->widget()}) {
        for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_FALSE(spoken(widget, QAccessible::Name).isEmpty());
        }
    }
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
        EXPECT_FALSE(spoken(control<QPushButton>(name), QAccessible::Description).isEmpty())
            << name << " says what it does";
    }
}

TEST_F(Accessibility, BothWindowsAreFramesNamedByTheirCaptions) {
    form2->show();
    for (const auto& [window, caption] :
         {std::pair<QWidget*, QString>{form1.get(), "Вирола"}, {form2.get(), "Помощь"}}) {
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(accessibleOf(window)->role(), QAccessible::Window);
        EXPECT_EQ(spoken(window, QAccessible::Name), caption);
    }
}

TEST_F(Accessibility, ReadOutsSayWhatTheyAreAndShowTheirValue) {
    struct ReadOut {
        const char* label;
        QString name;
        QString atStart;
        QString afterTicket;
    };
    const std::vector<ReadOut> readOutTable = {
        {"Label5", "Ваши деньги", "", "142"},
        {"Label3", "Выигрыш", "выгрыш=", "выгрыш=45"},
        {"Label9", "День", "день-", "день-1"},
    };
    for (const ReadOut& readOut : readOutTable) {
        SCOPED_TRACE(readOut.label);
        EXPECT_EQ(accessibleOf(label(readOut.label))->role(), QAccessible::StaticText);
        EXPECT_EQ(spoken(label(readOut.label), QAccessible::Name), readOut.name);
        EXPECT_EQ(spoken(label(readOut.label), QAccessible::Value), readOut.atStart);
        EXPECT_EQ(readText(label(readOut.label)), readOut.atStart);
    }

    // Game size 5, stake 3, four hits: a prize of 45, and 100 + 45 − 3 in the purse.
    typeInto("ComboBox1", "5");
    typeInto("ComboBox2", "3");
    for (int number : {1, 2, 3, 4, 5}) {
        press(form1->cellAt(number));
    }
    random.append({1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    pressButton(control<QPushButton>("Button2"));
    watcher.expectShown({gameMessage(expected::kWin)});

    for (const ReadOut& readOut : readOutTable) {
        SCOPED_TRACE(readOut.label);
        EXPECT_EQ(spoken(label(readOut.label), QAccessible::Name), readOut.name);
        EXPECT_EQ(spoken(label(readOut.label), QAccessible::Value), readOut.afterTicket);
        EXPECT_EQ(readText(label(readOut.label)), readOut.afterTicket);
    }
}

// Readers that review the screen place a text by its characters' boxes: each on the widget, in
// reading order, a wrapped text going down a line where a line is full.
TEST_F(Accessibility, TextsGiveTheirCharactersPlacesOnTheScreen) {
    for (const char* name : {"Label1", "Label3", "Label9"}) {
        SCOPED_TRACE(name);
        QWidget* widget = label(name);
        QAccessibleTextInterface* text = accessibleOf(widget)->textInterface();
        ASSERT_NE(text, nullptr);
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QRect previous;
        int lines = 1;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect box = text->characterRect(offset);
            ASSERT_FALSE(box.isEmpty()) << offset;
            EXPECT_TRUE(onScreen.adjusted(0, 0, 1, 1).contains(box)) << offset;
            if (offset > 0 && box.top() > previous.top()) {
                ++lines;
            } else if (offset > 0) {
                EXPECT_GE(box.left(), previous.right() - 1) << "left to right, at " << offset;
            }
            EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
            previous = box;
        }
        // The step-1 instruction wraps onto three lines of its box, as it shows; the others stay
        // on one.
        EXPECT_EQ(lines, std::string(name) == "Label1" ? 3 : 1);
    }
    EXPECT_TRUE(accessibleOf(label("Label3"))->textInterface()->characterRect(7).isEmpty())
        << "no box past the end of the text";
}

TEST_F(Accessibility, SelectorsAreLabelledByTheirInstructions) {
    const std::vector<std::pair<const char*, QString>> labelling = {
        {"Label1", "1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем."},
        {"Label2", "2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10"},
    };
    const std::vector<const char*> selectors = {"ComboBox1", "ComboBox2"};
    for (std::size_t index = 0; index < selectors.size(); ++index) {
        const auto& [labelName, instruction] = labelling[index];
        SCOPED_TRACE(selectors[index]);
        QWidget* choosing = selector(selectors[index]);
        EXPECT_EQ(related(choosing, QAccessible::Label), std::vector<QObject*>{label(labelName)});
        EXPECT_EQ(related(label(labelName), QAccessible::Labelled),
                  std::vector<QObject*>{choosing});
        EXPECT_EQ(spoken(label(labelName), QAccessible::Name), instruction);
    }
    EXPECT_EQ(spoken(selector("ComboBox1"), QAccessible::Value), "2");
    EXPECT_EQ(spoken(selector("ComboBox2"), QAccessible::Value), "1");
}

TEST_F(Accessibility, CellsArePressedByTheClickRuleAndSayTheirState) {
    platform::ColourLabel* cell = form1->cellAt(42);
    EXPECT_EQ(accessibleOf(cell)->role(), QAccessible::Button);
    EXPECT_EQ(accessibleOf(cell)->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // The focus reaches a cell through the board's keys only, and only the current one holds it.
    EXPECT_TRUE(accessibleOf(cell)->state().focusable);
    EXPECT_FALSE(accessibleOf(cell)->state().focused);
    EXPECT_EQ(spoken(cell, QAccessible::Name), "42");
    EXPECT_EQ(spoken(cell, QAccessible::Description), "свободно");

    // Game size 2: pressing a chosen cell again spends the second pick, as a click does.
    press(cell);
    EXPECT_EQ(spoken(cell, QAccessible::Description), "выбрано");
    EXPECT_EQ(state().PicksLeft, 1);
    press(cell);
    EXPECT_EQ(state().PicksLeft, 0);
    press(form1->cellAt(43));
    EXPECT_EQ(spoken(form1->cellAt(43), QAccessible::Description), "свободно");
    EXPECT_EQ(board(), boardWith({{'c', {42}}}));

    std::vector<int> draw = {42};
    for (int number = 1; number <= 19; ++number) {
        draw.push_back(number);
    }
    random.append(draw);
    pressButton(control<QPushButton>("Button2"));
    EXPECT_EQ(spoken(cell, QAccessible::Description), "угадано");
    EXPECT_EQ(spoken(form1->cellAt(5), QAccessible::Description), "неугадал");
    EXPECT_EQ(spoken(form1->cellAt(43), QAccessible::Description), "свободно");
    watcher.expectNone();  // one hit of two wins nothing

    pressButton(control<QPushButton>("Button3"));
    EXPECT_EQ(spoken(cell, QAccessible::Description), "свободно");
    EXPECT_EQ(spoken(form1->cellAt(5), QAccessible::Description), "свободно");
}

TEST_F(Accessibility, CellPressDoesNotReachPastAMessageBox) {
    std::vector<QString> whileOpen;
    watcher.setOnBox([&](const MessageBoxWatcher::Box&) {
        press(form1->cellAt(7));
        whileOpen.push_back(spoken(form1->cellAt(7), QAccessible::Description));
    });
    typeInto("ComboBox1", "x");
    watcher.expectShown({notAnIntegerBox("x")});
    EXPECT_EQ(whileOpen, std::vector<QString>{"свободно"});
    EXPECT_EQ(state().PicksLeft, 2);

    press(form1->cellAt(7));
    EXPECT_EQ(spoken(form1->cellAt(7), QAccessible::Description), "выбрано");
}

TEST_F(Accessibility, ClockIsATextShowingTheTime) {
    platform::installAccessibleInterfaces();
    platform::DigitalClock clock(nullptr, [] { return QTime(9, 5, 7); });
    EXPECT_EQ(accessibleOf(&clock)->role(), QAccessible::StaticText);
    EXPECT_EQ(spoken(&clock, QAccessible::Value), "09:05:07");
    EXPECT_EQ(readText(&clock), "09:05:07");

    QWidget* windowClock = control<platform::DigitalClock>("RxClock1");
    EXPECT_EQ(spoken(windowClock, QAccessible::Name), "Часы");
    EXPECT_TRUE(QTime::fromString(spoken(windowClock, QAccessible::Value), "HH:mm:ss").isValid())
        << spoken(windowClock, QAccessible::Value).toStdString();
}

TEST_F(Accessibility, PrizePicturesHaveThePrizeTableAsText) {
    const std::vector<std::pair<const char*, QString>> pictures = {
        {"Image1",
         "Выигрыш при ставке 1. Игра из 2 чисел: угадано 2 — 8. "
         "Игра из 3 чисел: угадано 2 — 2, угадано 3 — 17. "
         "Игра из 4 чисел: угадано 2 — 1, угадано 3 — 4, угадано 4 — 40. "
         "Игра из 5 чисел: угадано 3 — 2, угадано 4 — 15, угадано 5 — 240. "
         "Игра из 6 чисел: угадано 3 — 1, угадано 4 — 5, угадано 5 — 55, угадано 6 — 500. "
         "Игра из 7 чисел: угадано 4 — 4, угадано 5 — 20, угадано 6 — 100, угадано 7 — 2000."},
        {"Image2",
         "Выигрыш при ставке 1. Игра из 8 чисел: угадано 4 — 2, угадано 5 — 10, угадано 6 — 30, "
         "угадано 7 — 300, угадано 8 — 10000. "
         "Игра из 9 чисел: угадано 0 — 2, угадано 5 — 4, угадано 6 — 15, угадано 7 — 100, "
         "угадано 8 — 2500, угадано 9 — 25000. "
         "Игра из 10 чисел: угадано 0 — 2, угадано 5 — 2, угадано 6 — 10, угадано 7 — 55, "
         "угадано 8 — 500, угадано 9 — 5000, угадано 10 — 100000."},
    };
    for (const auto& [name, table] : pictures) {
        SCOPED_TRACE(name);
        QWidget* picture = control<platform::JpegPictureBox>(name, form2.get());
        EXPECT_EQ(accessibleOf(picture)->role(), QAccessible::Graphic);
        EXPECT_EQ(spoken(picture, QAccessible::Description), table);
        // Also as text on the picture, for readers that review the screen.
        EXPECT_EQ(readText(picture), table);
        QAccessibleTextInterface* text = accessibleOf(picture)->textInterface();
        const QRect onScreen(picture->mapToGlobal(QPoint(0, 0)), picture->size());
        EXPECT_TRUE(onScreen.contains(text->characterRect(0).center()));
        EXPECT_TRUE(onScreen.contains(text->characterRect(text->characterCount() - 1).center()));
    }
}

}  // namespace
