#include <QApplication>
#include <QCursor>

#include <set>

#include "platform/widgets/jpeg_picture_box.h"

#include "tests/windows/game_window_fixture.h"

namespace {

struct Placed {
    const char* name;
    QRect place;
    const char* text;  // nullptr: the control shows no text of its own
    bool visible;
};

const Placed kMainWindow[] = {
    {"Image1", {0, 0, 497, 73}, nullptr, true},
    {"Image2", {0, 72, 145, 161}, nullptr, true},
    {"Image3", {0, 72, 33, 41}, nullptr, true},
    {"Image4", {136, 72, 358, 224}, nullptr, true},
    {"Label1",
     {0, 232, 137, 57},
     "1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем.",
     true},
    {"Label2", {56, 312, 209, 17}, "2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10", true},
    {"Label3", {56, 336, 209, 17}, "выгрыш=", true},
    {"Label4", {0, 112, 65, 13}, "Ваши деньги", true},
    {"Label5", {3, 128, 70, 25}, "", true},
    {"Label6", {272, 336, 65, 17}, "угадано", true},
    {"Label7", {336, 335, 57, 18}, "неугадал", true},
    {"Label8", {392, 334, 57, 18}, "выбор", true},
    {"Label9", {0, 160, 57, 13}, "день-", true},
    {"RxGIFAnimator1", {88, 168, 50, 59}, nullptr, true},
    {"ComboBox1", {0, 288, 57, 21}, "2", true},
    {"ComboBox2", {0, 312, 57, 21}, "1", true},
    {"ComboBox3", {0, 336, 57, 21}, "1", false},
    {"Button1", {408, 304, 57, 25}, "Помощь", true},
    {"Button2", {264, 304, 137, 25}, "Результат игры +1 день", true},
    {"Button3", {336, 280, 81, 25}, "играть еще", true},
    {"Button4", {248, 280, 81, 25}, "Авто", true},
    {"RxClock1", {0, 0, 81, 17}, nullptr, true},
};

QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* selector = qobject_cast<platform::Selector*>(widget)) {
        return selector->text();
    }
    return {};
}

using MainWindowLayout = GameWindowTest;

TEST_F(MainWindowLayout, EveryControlAtItsPlaceWithItsText) {
    EXPECT_EQ(form1->windowTitle(), "Вирола");
    EXPECT_EQ(form1->size(), QSize(500, 375));
    for (const Placed& expected : kMainWindow) {
        SCOPED_TRACE(expected.name);
        auto* widget = control<QWidget>(expected.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), expected.place);
        if (expected.text) {
            EXPECT_EQ(textOf(widget), QString::fromUtf8(expected.text));
        }
        EXPECT_EQ(widget->isVisible(), expected.visible);
    }
    const std::pair<const char*, QSize> pictures[] = {{"Image1", {500, 80}},
                                                      {"Image2", {152, 204}},
                                                      {"Image3", {30, 42}},
                                                      {"Image4", {358, 224}}};
    for (const auto& [name, size] : pictures) {
        EXPECT_EQ(control<platform::JpegPictureBox>(name)->pictureSize(), size) << name;
    }
    EXPECT_EQ(label("Label5")->toolTip(), "что неверите");
    EXPECT_EQ(control<QPushButton>("Button2")->toolTip(), "проверить лоторею");
}

TEST_F(MainWindowLayout, BoardIsAGridWithThirtyOneCellsShifted) {
    const std::set<int> shifted = {32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 48, 49, 61,
                                   62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 74, 75, 76, 77, 78};
    ASSERT_EQ(shifted.size(), 31u);
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        platform::ColourLabel* cell = label(QStringLiteral("L%1").arg(n).toUtf8().constData());
        ASSERT_EQ(cell, form1->cellAt(n));
        const int left = 144 + 32 * ((n - 1) % 10) + (shifted.count(n) ? 2 : 0);
        // The place on the window, whatever the cell's parent there.
        EXPECT_EQ(QRect(cell->mapTo(form1.get(), QPoint(0, 0)), cell->size()),
                  QRect(left, 88 + 24 * ((n - 1) / 10), 33, 17));
        EXPECT_EQ(cell->text(), QStringLiteral("[ %1 ]").arg(n));
        EXPECT_EQ(CellNumber(*cell), n);
        EXPECT_TRUE(cell->font().bold());
        EXPECT_EQ(cell->cursor().shape(), Qt::UpArrowCursor);
        EXPECT_EQ(stateOf(*cell), CellState::Free);
    }
}

TEST_F(MainWindowLayout, StartsWithTheGameOfTwoAndAnEmptyPurse) {
    EXPECT_EQ(state().GameSize, 2);
    EXPECT_EQ(state().PicksLeft, 2);
    EXPECT_EQ(state().DrawsLeft, 1);
    EXPECT_EQ(state().Money, 100);
    EXPECT_EQ(state().DayNo, 0);
    EXPECT_EQ(readOuts(), " | выгрыш= | день-");
    EXPECT_EQ(board(), std::string(80, '.'));
    const QStringList sizes = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const QStringList stakes = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const QStringList draws = {"1", "2", "3", "4", "5", "6", "7", "14", "28"};
    const std::pair<const char*, QStringList> lists[] = {
        {"ComboBox1", sizes}, {"ComboBox2", stakes}, {"ComboBox3", draws}};
    for (const auto& [name, items] : lists) {
        platform::Selector* box = selector(name);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) {
            shown << box->itemText(i);
        }
        EXPECT_EQ(shown, items) << name;
        EXPECT_TRUE(box->isEnabled()) << name;
    }
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(Form1, form1.get());
    EXPECT_EQ(Form2, form2.get());
}

TEST_F(MainWindowLayout, ResizingSpringsBack) {
    for (QSize asked : {QSize(640, 480), QSize(300, 200), QSize(500, 376)}) {
        form1->resize(asked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form1->size() == QSize(500, 375); }));
    }
}

TEST_F(MainWindowLayout, TabMovesThroughSelectorsThenButtonsThenTheBoard) {
    const char* order[] = {"ComboBox1", "ComboBox2", "Button1", "Button2",
                           "Button3",   "Button4",   "Board"};
    // An editable selector hands its focus on to its line edit.
    auto hasFocus = [this](const char* name) {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr && (focused == control<QWidget>(name) ||
                                      focused->parentWidget() == control<QWidget>(name));
    };
    QApplication::setActiveWindow(form1.get());
    selector("ComboBox1")->setFocus();
    for (const char* name : order) {
        ASSERT_TRUE(hasFocus(name)) << "expected the focus on " << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(hasFocus("ComboBox1")) << "the order wraps around";
}

}  // namespace
