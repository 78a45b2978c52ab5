#include "tests/windows/message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

namespace {

const char* iconName(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::NoIcon:
            return "no icon";
        case QMessageBox::Information:
            return "information icon";
        case QMessageBox::Warning:
            return "warning icon";
        case QMessageBox::Critical:
            return "error icon";
        case QMessageBox::Question:
            return "question icon";
    }
    return "unknown icon";
}

std::string describe(const MessageBoxWatcher::Box& box) {
    std::ostringstream out;
    PrintTo(box, &out);
    return out.str();
}

// A message box open anywhere, modal or not.
QMessageBox* openMessageBox() {
    if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        return modal;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace

void PrintTo(const MessageBoxWatcher::Box& box, std::ostream* out) {
    if (!box.otherWindow.isEmpty()) {
        *out << "modal window " << box.otherWindow.toStdString() << " ["
             << box.caption.toStdString() << "]";
        return;
    }
    *out << "message box [" << box.caption.toStdString() << "] \"" << box.text.toStdString()
         << "\", " << iconName(box.icon) << ", buttons (" << box.buttons.join(", ").toStdString()
         << ")";
}

MessageBoxWatcher::MessageBoxWatcher(std::function<QString()> readOuts)
    : readOuts_(std::move(readOuts)) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::closeOpenWindow);
    timer_.start(2);
}

MessageBoxWatcher::~MessageBoxWatcher() {
    for (const Box& box : boxes_) {
        ADD_FAILURE() << "unexpected " << describe(box);
    }
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::take() {
    return std::exchange(boxes_, {});
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::expectShown(
    const std::vector<Expected>& expected) {
    std::vector<Box> shown = take();
    const std::size_t common = std::min(shown.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Box& box = shown[i];
        const Expected& wanted = expected[i];
        SCOPED_TRACE(describe(box));
        EXPECT_TRUE(box.otherWindow.isEmpty());
        EXPECT_EQ(box.caption, wanted.caption);
        EXPECT_EQ(box.text, wanted.text);
        EXPECT_EQ(box.icon, wanted.icon)
            << iconName(box.icon) << ", wanted " << iconName(wanted.icon);
        EXPECT_EQ(box.buttons, wanted.buttons);
    }
    for (std::size_t i = common; i < shown.size(); ++i) {
        ADD_FAILURE() << "unexpected " << describe(shown[i]);
    }
    for (std::size_t i = common; i < expected.size(); ++i) {
        ADD_FAILURE() << "expected message box \"" << expected.begin()[i].text.toStdString()
                      << "\" was never shown";
    }
    return shown;
}

void MessageBoxWatcher::expectNone() {
    expectShown({});
}

void MessageBoxWatcher::takeAnyOf(const std::vector<Expected>& allowed) {
    std::erase_if(boxes_, [&allowed](const Box& box) {
        return box.otherWindow.isEmpty() &&
               std::any_of(allowed.begin(), allowed.end(), [&box](const Expected& wanted) {
                   return box.caption == wanted.caption && box.text == wanted.text &&
                          box.icon == wanted.icon && box.buttons == wanted.buttons;
               });
    });
}

void MessageBoxWatcher::closeOpenWindow() {
    Box seen;
    if (readOuts_) {
        seen.readOuts = readOuts_();
    }
    if (QMessageBox* box = openMessageBox()) {
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text().remove('&');
        }
        boxes_.push_back(seen);
        if (onBox_) {
            onBox_(seen);
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        seen.caption = modal->windowTitle();
        seen.otherWindow = QString::fromLatin1(modal->metaObject()->className());
        boxes_.push_back(seen);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
}
