/*
 * Two test doubles for the UI and shell services. ScriptedUi answers each message box, choice,
 * colour or file dialog and menu from its own deque, which the test fills beforehand and which is
 * consumed from the front in order. Each request is also logged in a matching vector, so the test
 * can check what was asked. When a queue is empty the answer is Cancel or nullopt. RecordingShell
 * only logs the paths, programs and URLs it is handed and returns Ok, so nothing is launched.
 */
#pragma once

#include "platform/Shell.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

namespace hx::test {

// Answers message boxes from a script and remembers what was shown. An unscripted box is
// answered Cancel, the safe choice.
class ScriptedUi : public UiServices {
public:
    struct Shown {
        std::string text, caption;
        MessageButtons buttons;
    };
    // The box is logged before it is answered, so a box that falls back to Cancel still appears in
    // `shown`. For example, with answers {kYes, kNo}, the first box gets Yes, the second No and a
    // third Cancel.
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override {
        shown.push_back({text, caption, buttons});
        if (answers.empty())
            return MessageAnswer::kCancel;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // An empty queue and a queued nullopt both return nullopt, so the caller sees the same closed
    // dialog either way.
    std::optional<std::size_t> AskChoice(const std::string& text, const std::string& caption,
                                         const std::vector<std::string>& choices) override {
        questions.push_back({text, caption, choices});
        if (choiceAnswers.empty())
            return std::nullopt;
        const auto a = choiceAnswers.front();
        choiceAnswers.pop_front();
        return a;
    }
    struct Question {
        std::string text, caption;
        std::vector<std::string> choices;
    };
    std::deque<std::optional<std::size_t>> choiceAnswers; // nullopt = closed without a choice
    std::vector<Question> questions;
    // The user's words, as the Qt host gives them; none leaves the design's.
    Words words{};
    Words TextWords() const override { return words; }
    // The initial colour is recorded even when the dialog is cancelled, so a test can check the
    // starting value of every dialog shown.
    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override {
        colourDialogInitial.push_back(initial);
        if (colours.empty())
            return std::nullopt;
        const auto c = colours.front();
        colours.pop_front();
        return c;
    }
    // The whole request is stored by value, so a test can inspect its fields after the call
    // returns.
    std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
    // The position is logged exactly as the caller passed it. The returned index is whatever was
    // queued and is not checked against `items`.
    std::optional<std::size_t> ShowContextMenu(const std::vector<std::string>& items, int x,
                                               int y) override {
        menus.push_back({items, x, y});
        if (menuChoices.empty())
            return std::nullopt;
        const auto choice = menuChoices.front();
        menuChoices.pop_front();
        return choice;
    }
    // This queue is separate from `menuChoices`, so a context menu never uses up an answer meant
    // for a command menu, or the reverse.
    std::optional<int> ShowCommandMenu(const std::vector<MenuEntry>& entries, int x,
                                       int y) override {
        commandMenus.push_back({entries, x, y});
        if (commandChoices.empty())
            return std::nullopt;
        const auto choice = commandChoices.front();
        commandChoices.pop_front();
        return choice;
    }
    struct Menu {
        std::vector<std::string> items;
        int x, y;
    };
    struct CommandMenu {
        std::vector<MenuEntry> entries;
        int x, y;
    };
    std::deque<std::optional<int>> commandChoices; // nullopt = dismissed
    std::vector<CommandMenu> commandMenus;
    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    std::deque<std::optional<std::filesystem::path>> files; // nullopt = Cancel
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::optional<std::size_t>> menuChoices; // nullopt = dismissed
    std::vector<Menu> menus;
    std::deque<std::optional<std::uint32_t>> colours; // nullopt = Cancel
    std::vector<std::uint32_t> colourDialogInitial;
};

// Records launches instead of starting anything.
class RecordingShell : public Shell {
public:
    // The working directory goes into `openedIn` at the same index as the file in `opened`, so the
    // two vectors pair up entry by entry.
    Status OpenPath(const std::filesystem::path& file,
                    const std::filesystem::path& workingDir) override {
        opened.push_back(file);
        openedIn.push_back(workingDir);
        return Status::Ok();
    }
    // Only the program is recorded; the working directory is ignored.
    Status StartProgram(const std::filesystem::path& program,
                        const std::filesystem::path&) override {
        started.push_back(program);
        return Status::Ok();
    }
    Status OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return Status::Ok();
    }
    std::vector<std::filesystem::path> opened, openedIn, started;
    std::vector<std::string> urls;
};

} // namespace hx::test
