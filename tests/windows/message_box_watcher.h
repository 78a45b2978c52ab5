#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Closes every message box, and any other modal window, as soon as it opens, writing down what it
// showed and what the window's read-outs showed at that moment. A test owns the boxes it takes
// and checks them; a box still untaken when the watcher goes fails the test, named in full, so a
// fault that ends in an error box cannot pass unseen.
class MessageBoxWatcher : public QObject {
  public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;  // as shown, without the mnemonic's '&'
        QString readOuts;
        // The window's class when it was no message box: such a window is never expected.
        QString otherWindow;
    };
    // What a test expects of a box; the read-outs are checked separately where they matter.
    struct Expected {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    explicit MessageBoxWatcher(std::function<QString()> readOuts = {});
    ~MessageBoxWatcher() override;

    // The boxes shown since the last take, still untaken.
    const std::vector<Box>& boxes() const { return boxes_; }
    // Hands the boxes shown since the last take over to the test.
    std::vector<Box> take();
    // Takes the boxes and checks them, in order, against exactly these; returns what it took.
    std::vector<Box> expectShown(const std::vector<Expected>& expected);
    // Takes the boxes and checks that none was shown.
    void expectNone();
    // Takes every box that is exactly one of these; any other stays to fail the test.
    void takeAnyOf(const std::vector<Expected>& allowed);
    // Called with each box as it is written down, before it is closed.
    void setOnBox(std::function<void(const Box&)> onBox) { onBox_ = std::move(onBox); }

  private:
    void closeOpenWindow();

    std::function<QString()> readOuts_;
    std::function<void(const Box&)> onBox_;
    std::vector<Box> boxes_;
    QTimer timer_;
};

void PrintTo(const MessageBoxWatcher::Box& box, std::ostream* out);
