#pragma once

#include <QChar>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Types text into a widget as a keyboard does: one key press and release per character, each
// carrying that character as its text. QTest::keyClicks maps characters through Latin-1 and
// aborts on Cyrillic, so the key code is given here: a printable ASCII character's own Qt key
// (letters by their capital), any other character none.
inline void typeText(QWidget* target, const QString& text) {
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const Qt::Key key =
            code >= 0x20 && code < 0x7F ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(character), Qt::NoModifier);
    }
}

}  // namespace testing_support
