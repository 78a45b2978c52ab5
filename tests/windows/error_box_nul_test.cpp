// A selector text with a NUL in it reaches the error box whole: the NUL appears as its sign,
// U+2400, and the text after it and the message's tail are still there.
#include <QClipboard>

#include "tests/windows/game_window_fixture.h"

namespace {

class ErrorBoxNul : public GameWindowTest {};

TEST_F(ErrorBoxNul, ShowsTheWholeTextWithEachNulAsItsSign) {
    struct Pasted {
        QString text;
        const char* box;
    };
    const Pasted cases[] = {
        {QString("1") + QChar(0) + "2", "'1\u24002' is not a valid integer value."},
        {QString(QChar(0)), "'\u2400' is not a valid integer value."},
        {QString("5") + QChar(0) + QChar(0), "'5\u2400\u2400' is not a valid integer value."},
    };
    for (const Pasted& c : cases) {
        SCOPED_TRACE(c.box);
        QApplication::clipboard()->setText(c.text);
        QTest::keyClick(focusSelector("ComboBox1"), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(selector("ComboBox1")->text(), c.text);
        watcher.expectShown(
            {{expected::kTitle, QString::fromUtf8(c.box), QMessageBox::Critical, {"OK"}}});
    }
}

}  // namespace
