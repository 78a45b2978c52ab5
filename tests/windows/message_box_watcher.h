#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// Closes every modal message box as soon as it opens, writing down what it showed, and what the
// window's read-outs showed at that moment.
class MessageBoxWatcher : public QObject {
  public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString readOuts;
    };

    explicit MessageBoxWatcher(std::function<QString()> readOuts = {});

    const std::vector<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }
    // Called with each box as it is written down, before it is closed.
    void setOnBox(std::function<void(const Box&)> onBox) { onBox_ = std::move(onBox); }

  private:
    void closeOpenBox();

    std::function<QString()> readOuts_;
    std::function<void(const Box&)> onBox_;
    std::vector<Box> boxes_;
    QTimer timer_;
};
