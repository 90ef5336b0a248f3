#include "app/CommandLineRun.h"

#include "app/KeyboardBackend.h"
#include "app/SingleInstance.h"
#include "cli/ReportJson.h"
#include "cli/StandaloneRun.h"
#include "device/Pacer.h"

#include <filesystem>
#include <iostream>
#include <sstream>

namespace hx {
namespace {

// A running program carries the command out on its main thread: a full read or a profile with
// every macro slot and colour table takes seconds, each step bounded by the link's time-outs.
constexpr std::chrono::seconds kAnswerLimit{120};

void Warn(const std::string& message) {
    std::cerr << "hxtr720: " << message << '\n';
}

cli::CommandReply RunHere(const cli::Command& command, const Options& options,
                          const std::function<Result<Folders>()>& resolve) {
    auto folders = resolve();
    if (!folders)
        return {cli::ExitCode::kFailed, {}, folders.error().message};
    SteadyClock clock;
    auto keyboard = OpenKeyboardBackend(options, *folders, clock, Warn);
    if (!keyboard)
        return {cli::ExitCode::kFailed, {}, keyboard.error().message};
    SleepingPacer pacer;
    cli::StandaloneSetup setup{*(*keyboard)->backend,    pacer,
                               (*keyboard)->trace.get(), *folders,
                               (*keyboard)->note,        cli::ReportJson};
    cli::CommandReply reply = cli::RunStandalone(command, setup);
    if (Status saved = (*keyboard)->SaveVirtualKeyboard(); !saved)
        reply.err += (reply.err.empty() ? "" : "\n") + saved.error().message;
    return reply;
}

} // namespace

int PrintReply(const cli::CommandReply& reply) {
    std::cout << reply.out << std::flush;
    std::istringstream lines(reply.err);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            Warn(line);
    return static_cast<int>(reply.code);
}

int RunCommandLine(cli::Command command, const Options& options,
                   const std::function<Result<Folders>()>& folders) {
    // The running program has its own working folder.
    if (command.action == cli::Action::kLoadProfile &&
        command.argument.find('/') != std::string::npos) {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(command.argument, ec);
        if (!ec)
            command.argument = absolute.string();
    }
    const std::string message = cli::EncodeCommand(command);
    const SingleInstance::Answer answer = SingleInstance::SendCommand(
        SingleInstance::DefaultName(), QByteArray::fromStdString(message), kAnswerLimit);
    if (!answer.running)
        return PrintReply(RunHere(command, options, folders));
    if (!answer.reply)
        return PrintReply(
            {cli::ExitCode::kFailed, {}, "the running program did not answer the command in time"});
    auto reply = cli::DecodeReply(std::string_view(answer.reply->constData(),
                                                   static_cast<std::size_t>(answer.reply->size())));
    if (!reply)
        return PrintReply(
            {cli::ExitCode::kFailed,
             {},
             "the running program's answer was not understood: " + reply.error().message});
    return PrintReply(*reply);
}

} // namespace hx
