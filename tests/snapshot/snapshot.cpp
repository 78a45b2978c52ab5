// Renders both windows to PNG files, as a player sees them at start-up and after one ticket of
// five numbers, so a change of look can be checked by eye and shown in the README.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "core/random.h"
#include "game/game_state.h"
#include "help_window/tform2.h"
#include "main_window/tform1.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/selector.h"
#include "tests/support/game_application.h"
#include "tests/support/offscreen_platform.h"

namespace {
bool save(QWidget& window, const QDir& folder, const char* name) {
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Renders to files only: no display needed unless QT_QPA_PLATFORM names one.
    testing_support::preferOffscreenPlatform();
    testing_support::GameApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        return 1;
    }

    // A fixed seed: the snapshot shows the same ticket every time.
    core::ClockSeededRandom random([] { return 20261222u; });
    game::GameState game;
    TForm2 helpWindow;
    TForm1 mainWindow(game, helpWindow, random, [] {});
    mainWindow.show();
    helpWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow) || !QTest::qWaitForWindowExposed(&helpWindow)) {
        return 1;
    }
    bool saved = save(mainWindow, folder, "main_window.png");
    saved = save(helpWindow, folder, "help_window.png") && saved;

    auto* gameSize = mainWindow.findChild<platform::Selector*>("ComboBox1");
    gameSize->lineEdit()->selectAll();
    QTest::keyClick(gameSize->lineEdit(), '5');
    for (int number : {4, 13, 33, 42, 60}) {
        QTest::mouseClick(mainWindow.cellAt(number), Qt::LeftButton);
    }
    // The settlement's message boxes would wait for a player: close each as it opens.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    closer.start(10);
    QTest::mouseClick(mainWindow.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    saved = save(mainWindow, folder, "main_window_after_draw.png") && saved;
    return saved ? 0 : 1;
}
