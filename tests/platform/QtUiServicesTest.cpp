#include "platform/QtUiServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hx {
namespace {

// Answers the question box, once it is shown, with one key.
std::optional<std::size_t> AnswerWithKey(Qt::Key key) {
    QtUiServices ui;
    bool pressed = false;
    int waited = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && !pressed) {
            pressed = true;
            QTest::keyClick(box, key);
        } else if (box && ++waited > 100) {
            // The key did nothing: end the box with its first choice so the test fails, not hangs.
            box->defaultButton()->click();
        }
    });
    timer.start();
    const std::vector<std::string> choices{"Save", "Discard", "Cancel"};
    const auto answer = ui.AskChoice("1 change has not been sent.", "Unsaved changes", choices);
    EXPECT_TRUE(pressed);
    return answer;
}

// A person on the keyboard alone answers a question box: Enter takes the first choice, Escape
// closes it with none (the callers' safe answer), never with a choice the person did not make.
TEST(QtUiServices, AQuestionAnswersEnterAndEscape) {
    EXPECT_EQ(AnswerWithKey(Qt::Key_Return), std::optional<std::size_t>(0));
    EXPECT_EQ(AnswerWithKey(Qt::Key_Escape), std::nullopt);
}

} // namespace
} // namespace hx
