#include "platform/QtUiServices.h"

#include "common/Log.h"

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

// Nobody watches a screenshot run: no box opens, each is logged and takes its safe answer.
TEST(QtUiServices, UnattendedBoxesAreLoggedAndTakeTheirSafeAnswer) {
    std::vector<std::string> logged;
    ScopedLogSink sink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    QtUiServices ui;
    ui.SetUnattended(true);
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = QApplication::activeModalWidget()) {
            opened = true;
            box->close();
        }
    });
    watch.start(10);
    EXPECT_EQ(ui.ShowMessage("Update new firmware?", "Firmware Update", MessageButtons::kOkCancel),
              MessageAnswer::kCancel);
    EXPECT_EQ(ui.ShowMessage("No keyboard.", "Warning", MessageButtons::kOk), MessageAnswer::kOk);
    EXPECT_EQ(ui.AskChoice("Send ours again?", "Keyboard settings changed", {"Keep", "Send"}),
              std::nullopt);
    EXPECT_FALSE(opened);
    const std::vector<std::string> expected{"Firmware Update: Update new firmware?",
                                            "Warning: No keyboard.",
                                            "Keyboard settings changed: Send ours again?"};
    EXPECT_EQ(logged, expected);
}

} // namespace
} // namespace hx
