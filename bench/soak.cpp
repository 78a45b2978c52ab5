// Plays 10,000 tickets through the real main window and prints the resident memory as it goes,
// to show that a long session does not grow. Stake 0 keeps the purse whole, so the game never ends.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "core/random.h"
#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/widgets/selector.h"
#include "tests/support/game_application.h"
#include "tests/support/key_typing.h"

namespace {

long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

void type(platform::Selector& selector, const char* text) {
    selector.setFocus(Qt::TabFocusReason);
    selector.lineEdit()->selectAll();
    testing_support::typeText(selector.lineEdit(), QString::fromUtf8(text));
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::preferOffscreenPlatform();
    testing_support::GameApplication application(argc, argv);

    core::ClockSeededRandom random;
    game::GameState game;
    TForm2 form2;
    TForm1 form1(game, form2, random, [] {});
    form1.show();
    form2.show();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    closer.start(1);

    auto& gameSize = *form1.findChild<platform::Selector*>("ComboBox1");
    type(*form1.findChild<platform::Selector*>("ComboBox2"), "0");
    auto* quickPick = form1.findChild<QPushButton*>("Button4");
    auto* result = form1.findChild<QPushButton*>("Button2");
    const char* sizes[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    long afterFirstHundred = 0;
    for (int ticket = 1; ticket <= 10000; ++ticket) {
        // The focus moves between the boxes and the buttons as it does for a player; the
        // message boxes take the activation with them when they close.
        QApplication::setActiveWindow(&form1);
        type(gameSize, sizes[ticket % 9]);
        QTest::mouseClick(quickPick, Qt::LeftButton);
        QTest::mouseClick(result, Qt::LeftButton);
        QApplication::processEvents();
        if (ticket == 100) {
            afterFirstHundred = residentKilobytes();
        }
        if (ticket % 1000 == 0 || ticket == 100) {
            std::printf("ticket %5d  resident %6ld kB  growth since ticket 100 %+ld kB\n", ticket,
                        residentKilobytes(), residentKilobytes() - afterFirstHundred);
            std::fflush(stdout);
        }
    }
    return 0;
}
