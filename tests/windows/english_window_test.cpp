// Both windows as a player in an English locale meets them: CTest starts this binary under
// en_US.UTF-8, and its main puts the game in the player's language as the game's start-up does.
// Every text is English, whole inside its box, and the pictures with words are the English ones.
#include <QAccessible>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <set>
#include <vector>

#include "main_window/window_ticket_desk.h"
#include "platform/accessibility/announcer.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "tests/windows/game_window_fixture.h"

namespace {

// One letter from the Cyrillic block is enough for a match, so a half-translated text counts as
// Russian too.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

MessageBoxWatcher::Expected englishMessage(const char* text) {
    return {"VIROLA", text, QMessageBox::NoIcon, {"OK"}};
}

// Every text a screen reader can reach from the window: names, descriptions, values and what
// a text interface holds, of every object in the tree.
void collectSpoken(QAccessibleInterface* object, std::vector<QString>& texts) {
    // Covers a window or a child for which Qt returns no interface; the walk skips it and goes on
    // with the next child.
    if (object == nullptr) {
        return;
    }
    for (QAccessible::Text what :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        texts.push_back(object->text(what));
    }
    // An editable field's content is read through this interface as well, since it need not equal
    // the name or value gathered above.
    if (QAccessibleTextInterface* text = object->textInterface()) {
        texts.push_back(text->text(0, text->characterCount()));
    }
    for (int i = 0; i < object->childCount(); ++i) {
        collectSpoken(object->child(i), texts);
    }
}

// The texts a sighted player sees or hovers in a window, and its caption.
void collectShown(QWidget& window, std::vector<QString>& texts) {
    texts.push_back(window.windowTitle());
    // findChildren searches the whole tree and includes hidden widgets, so a text that is not on
    // view yet is checked too. Empty tooltips and captions are added as they are; they do no harm
    // to the search for Russian.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts.push_back(widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts.push_back(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts.push_back(button->text());
        }
    }
}

// Returns the offending texts and not just a yes or no, so that the caller can report each one by
// its wording.
std::vector<QString> russianAmong(const std::vector<QString>& texts) {
    std::vector<QString> russian;
    for (const QString& text : texts) {
        if (text.contains(kCyrillic)) {
            russian.push_back(text);
        }
    }
    return russian;
}

using EnglishWindows = GameWindowTest;

TEST_F(EnglishWindows, NoRussianWordIsShownOrSpokenThroughATicket) {
    const auto check = [this](const char* when) {
        std::vector<QString> texts;
        for (QWidget* window :
             {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get())}) {
            collectShown(*window, texts);
            collectSpoken(QAccessible::queryAccessibleInterface(window), texts);
        }
        // Guards against an empty pass: if the walk reached nothing, no Russian would be found
        // either. Each accessible object adds at least four entries, blank ones included, so the
        // 80 cells alone give 320.
        EXPECT_GT(texts.size(), 200u) << when;
        for (const QString& text : russianAmong(texts)) {
            ADD_FAILURE() << when << ": Russian text \"" << text.toStdString() << "\"";
        }
    };
    // The help window is opened first so that its texts are checked as shown. The three checks
    // then meet the cells when free, when chosen, and when guessed or missed after the draw.
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    check("at start-up");
    clickCell(7);
    check("with a number chosen");
    clickCell(8);
    // Both chosen numbers, 7 and 8, are among the twenty drawn, which brings up the winning
    // message and the prize read-out for the last check.
    random.append({7, 8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    clickButton("Button2");
    watcher.expectShown({englishMessage("Incredible, but you won!!!")});
    ASSERT_EQ(readOuts().toStdString(), "107 | prize=8 | day-1");
    check("after a ticket");
}

TEST_F(EnglishWindows, TextsAreEnglish) {
    // Label3 and Label9 are read-outs, and before the first ticket they hold their prefix with no
    // amount. Label5, the purse, is left out because it shows a number.
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"Label1", "1-Choose the game: 2,3,4,5,6,7,8,9,10 numbers to mark."},
        {"Label2", "2-Place your stake 1,2,3,4,5,6,7,8,9,10"},
        {"Label3", "prize="},
        {"Label4", "Your money"},
        {"Label6", "guessed"},
        {"Label7", "missed"},
        {"Label8", "chosen"},
        {"Label9", "day-"},
    };
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(labelText(name), QString(text)) << name;
    }
    const struct {
        const char* name;
        const char* text;
        const char* description;
    } buttons[] = {
        {"Button1", "Help", "Open the rules of the game and the prize table"},
        {"Button2", "Game result +1 day", "Draw 20 numbers and count the prize"},
        {"Button3", "play again", "Start a new ticket"},
        {"Button4", "Auto", "The computer chooses the numbers for you"},
    };
    for (const auto& [name, text, description] : buttons) {
        EXPECT_EQ(control<QPushButton>(name)->text(), QString(text)) << name;
        EXPECT_EQ(control<QPushButton>(name)->accessibleDescription(), QString(description))
            << name;
    }
    EXPECT_EQ(form1->windowTitle(), "Virola");
    EXPECT_EQ(form2->windowTitle(), "Help");
    EXPECT_EQ(control<QPushButton>("Button2")->toolTip(), "check the lottery");
    EXPECT_EQ(label("Label5")->toolTip(), "Can't believe it?");
    // A cell's description is the word for its state, and no cell has been clicked in this test,
    // so it is the word for a free one.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(form1->cellAt(1))->text(QAccessible::Description),
        "free");
}

// The settlement's texts, each in English; a prefix keeps the amount after it.
TEST_F(EnglishWindows, SettlementTextsAreEnglish) {
    // The Russian text is the input and the English one the expected result. Both a bare prefix
    // and a prefix with an amount are tried: "выгрыш=-45" must keep its minus sign and digits and
    // become "prize=-45".
    const struct {
        const char* russian;
        const char* english;
    } cases[] = {
        {"выгрыш=", "prize="},
        {"выгрыш=-45", "prize=-45"},
        {"день-12", "day-12"},
        {"Невероятно но вы выграли !!!", "Incredible, but you won!!!"},
        {"100.000 Очень хорошо вы победитель. Поздравляю.",
         "100,000! Very good, you are the winner. Congratulations."},
        {"вы банкрот", "You are bankrupt."},
    };
    for (const auto& [russian, english] : cases) {
        EXPECT_EQ(WindowTicketDesk::inPlayersLanguage(russian), QString(english)) << english;
    }
}

TEST_F(EnglishWindows, TicketIsToldInEnglish) {
    // Starts the purse at the winner's sum so that the ticket brings up both messages. The stake
    // is 1 and two hits of three pay 2, so it ends at 100000 - 1 + 2 = 100001.
    state().Money = 100000;
    typeInto("ComboBox1", "3");
    for (int n : {1, 2, 3}) {
        clickCell(n);
    }
    // 1 and 2 are drawn and 3 is not, so two of the three chosen numbers are guessed.
    random.append({1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
    clickButton("Button2");
    const auto shown = watcher.expectShown(
        {englishMessage("Incredible, but you won!!!"),
         englishMessage("100,000! Very good, you are the winner. Congratulations.")});
    ASSERT_EQ(shown.size(), 2u);
    // The read-outs noted with each box show the order of the settlement: the day is already
    // counted at the first box, the prize appears before the second, and the purse stays blank
    // until both are closed.
    EXPECT_EQ(shown[0].readOuts, " | prize= | day-1");
    EXPECT_EQ(shown[1].readOuts, " | prize=2 | day-1");
    EXPECT_EQ(readOuts(), "100001 | prize=2 | day-1");
    EXPECT_EQ(form1->findChild<platform::Announcer*>()->accessibleName(),
              "Guessed 2 of 3: 1, 2. prize=2. Your money 100001. Day 1. Drawn: 1, 2, 10, 11, 12, "
              "13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27.");

    // Typing a bad stake brings up no box, and neither does starting a new ticket, because the
    // stake is converted at the settlement. The single box expected at the end therefore comes
    // from Button2.
    typeInto("ComboBox2", "x");
    clickButton("Button3");
    typeInto("ComboBox1", "2");
    clickCell(5);
    clickCell(6);
    random.append({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    clickButton("Button2");
    // The conversion error keeps its standard English text.
    watcher.expectShown(
        {{"VIROLA", "'x' is not a valid integer value.", QMessageBox::Critical, {"OK"}}});
}

// A text is whole when the box's font lays it out inside the box, wrapped where the box wraps.
void expectWhole(const QLabel& label) {
    const QRect box = label.contentsRect();
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The layout gets the box's width but a height of 10000, so the result tells how tall the text
    // wants to be instead of being held to the box. The width can still come out too large, when a
    // line does not wrap or one word is wider than the box.
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(QRect(box.left(), box.top(), box.width(), 10000), flags, label.text());
    EXPECT_LE(needed.width(), box.width())
        << label.objectName().toStdString() << ": " << label.text().toStdString();
    EXPECT_LE(needed.height(), box.height())
        << label.objectName().toStdString() << ": " << label.text().toStdString();
}

void expectWhole(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The style says how much room is left for the caption inside the button's frame, which is
    // less than the button's full width. The caption is taken as one line, so its width alone is
    // compared.
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.text()), room.width())
        << button.objectName().toStdString() << ": " << button.text().toStdString();
}

void expectEveryTextWhole(QWidget& window) {
    int checked = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // The clock's digits are the same in every language, drawn over its bevel by design.
        if (!label->text().isEmpty() && label->isVisibleTo(&window) &&
            label->objectName() != "RxClock1") {
            expectWhole(*label);
            ++checked;
        }
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        expectWhole(*button);
        ++checked;
    }
    // Makes sure that the searches found something, since two empty loops would pass without
    // measuring a single text.
    EXPECT_GT(checked, 4);
}

TEST_F(EnglishWindows, EveryTextIsWholeInItsBox) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    expectEveryTextWhole(*form1);
    expectEveryTextWhole(*form2);
    // A read-out holds an amount as long as the Russian one does: its prefix is no wider.
    const QFontMetrics metrics(label("Label3")->font());
    // Both prefixes are measured in Label3's font. If the English one is no wider, an amount that
    // fits after the Russian prefix fits after it as well.
    EXPECT_LE(metrics.horizontalAdvance("prize="), metrics.horizontalAdvance("выгрыш="));
    EXPECT_LE(metrics.horizontalAdvance("day-"), metrics.horizontalAdvance("день-"));
}

// What a box shows, as plain pixels whatever the grab's format, less a rim where a centred
// picture may leave the window's background showing.
QImage pixelsOf(QWidget& box) {
    // Images in different formats may compare as unequal although they look alike, so both sides
    // are brought to RGB32 first. The copy below then drops 3 pixels on each side.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown.copy(shown.rect().adjusted(3, 3, -3, -3));
}

TEST_F(EnglishWindows, PicturesWithWordsAreTheEnglishDrawings) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->isVisible(); }));
    using Placement = platform::JpegPictureBox::Placement;
    const struct {
        QWidget* window;
        const char* name;
        Placement placement;
        const char* russian;
        const char* english;
    } pictures[] = {
        {form1.get(), "Image1", Placement::TopLeft, ":/pictures/banner.jpg",
         ":/pictures/en/banner.jpg"},
        {form1.get(), "Image3", Placement::Centred, ":/pictures/sticker.jpg",
         ":/pictures/en/sticker.jpg"},
        {form2.get(), "Image1", Placement::TopLeft, ":/pictures/prizes_small.jpg",
         ":/pictures/en/prizes_small.jpg"},
        {form2.get(), "Image2", Placement::TopLeft, ":/pictures/prizes_large.jpg",
         ":/pictures/en/prizes_large.jpg"},
    };
    for (const auto& [window, name, placement, russian, english] : pictures) {
        // The window must be passed, because both windows have a picture named Image1 and the
        // helper searches the main window by default.
        auto* shown = control<platform::JpegPictureBox>(name, window);
        ASSERT_NE(shown, nullptr);
        // The shown picture must equal the English drawing and differ from the Russian one. The
        // second half proves that the comparison can tell the two apart; without it, two blank
        // boxes would pass.
        for (const auto& [resource, same] : {std::pair{english, true}, std::pair{russian, false}}) {
            platform::JpegPictureBox drawing(nullptr, placement);
            // The reference box gets the same size and placement as the one on the window, so the
            // picture falls on the same pixels and the two grabs can be compared directly.
            drawing.setGeometry(shown->geometry());
            ASSERT_TRUE(drawing.loadResource(resource)) << resource;
            EXPECT_EQ(pixelsOf(*shown) == pixelsOf(drawing), same)
                << name << " against " << resource;
        }
    }
}

}  // namespace
