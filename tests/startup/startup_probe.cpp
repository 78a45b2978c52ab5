// A Qt generic plugin that looks at the real program from inside once its event loop runs, with
// not a line of the program changed: started with QT_QPA_GENERIC_PLUGINS=startup_probe and this
// target's plugin folder on QT_PLUGIN_PATH, Qt loads it while the application object is made. It
// writes what it finds to standard output, one line each, for startup_test.sh to compare:
// the top-level windows, the first of Qt's own texts in a selector's menu, the default error box
// for a refused selector text and the loop going on after it, the help button showing the one help
// window, and the loop ending when the main window closes with help still open.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void say(const QString& line) {
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QWidget* topLevel(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits(className)) {
            return window;
        }
    }
    return nullptr;
}

QString iconName(QMessageBox::Icon icon) {
    return icon == QMessageBox::Critical ? "error icon"
           : icon == QMessageBox::NoIcon ? "no icon"
                                         : "other icon";
}

class StartupProbe final : public QObject {
  public:
    StartupProbe() { QTimer::singleShot(0, this, &StartupProbe::look); }

  private:
    void look() {
        int windows = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            windows += window->inherits("TForm1") || window->inherits("TForm2") ? 1 : 0;
        }
        say(QString("%1 windows of the game").arg(windows));
        QWidget* main = topLevel("TForm1");
        QWidget* help = topLevel("TForm2");
        if (main == nullptr || help == nullptr) {
            say("windows missing");
            std::_Exit(2);
        }
        for (QWidget* window : {main, help}) {
            say(QString("window %1 [%2] %3, %4")
                    .arg(window->metaObject()->className(), window->windowTitle(),
                         window->isVisible() ? "shown" : "hidden",
                         window->testAttribute(Qt::WA_QuitOnClose) ? "ends the game"
                                                                   : "does not end the game"));
        }
        const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
        say(iconSizes.contains(QSize(32, 32)) ? "application icon 32 x 32"
                                              : "no application icon of 32 x 32");

        auto* gameSize = main->findChild<QComboBox*>("ComboBox1");
        // Qt's own texts, in the player's language where Qt has it.
        const std::unique_ptr<QMenu> menu(gameSize->lineEdit()->createStandardContextMenu());
        say("the selector's menu begins with " +
            menu->actions().value(0)->text().section('\t', 0, 0).remove('&'));
        QTimer boxWatch;
        connect(&boxWatch, &QTimer::timeout, [] { closeBox(); });
        boxWatch.start(5);
        gameSize->lineEdit()->setFocus();
        gameSize->lineEdit()->selectAll();
        QTest::sendKeyEvent(QTest::Click, gameSize->lineEdit(), Qt::Key_X, QString("x"),
                            Qt::NoModifier);
        boxWatch.stop();
        say(QString("after the box: main window %1, game size text '%2'")
                .arg(main->isVisible() ? "shown" : "hidden", gameSize->currentText()));

        main->findChild<QPushButton*>("Button1")->click();
        say(QString("help button: %1, the same window: %2")
                .arg(help->isVisible() ? "help shown" : "help hidden",
                     topLevel("TForm2") == help ? "yes" : "no"));

        // Closing the main window must end the loop, help or no help; a loop that goes on is
        // cut short here, and the missing last line tells.
        QTimer::singleShot(5000, [] {
            say("the loop went on after the main window closed");
            std::_Exit(3);
        });
        main->close();
    }

    static void closeBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text().remove('&');
        }
        say(QString("box [%1] \"%2\", %3, buttons (%4)")
                .arg(box->windowTitle(), box->text(), iconName(box->icon()), buttons.join(", ")));
        box->button(QMessageBox::Ok)->click();
    }
};

}  // namespace

class StartupProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")

  public:
    // Qt owns what this returns and deletes it with the application object.
    QObject* create(const QString&, const QString&) override { return new StartupProbe; }
};

#include "startup_probe.moc"
