#include "tests/windows/message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <utility>

MessageBoxWatcher::MessageBoxWatcher(std::function<QString()> readOuts)
    : readOuts_(std::move(readOuts)) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::closeOpenBox);
    timer_.start(2);
}

QStringList MessageBoxWatcher::texts() const {
    QStringList texts;
    for (const Box& box : boxes_) {
        texts << box.text;
    }
    return texts;
}

void MessageBoxWatcher::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    Box seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text();
    }
    if (readOuts_) {
        seen.readOuts = readOuts_();
    }
    boxes_.push_back(seen);
    if (onBox_) {
        onBox_(seen);
    }
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}
