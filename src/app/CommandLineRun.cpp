#include "app/CommandLineRun.h"

#include "app/KeyboardBackend.h"
#include "app/PermissionHelp.h"
#include "app/SingleInstance.h"
#include "cli/ReportJson.h"
#include "cli/StandaloneRun.h"
#include "common/Log.h"
#include "device/Pacer.h"
#include "platform/QtTranslate.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace hx {
namespace {

// A running program carries the command out on its keyboard worker, after the jobs queued there
// before it: a full read, or a profile with every macro slot and colour table, takes seconds,
// each step bounded by the link's time-outs.
constexpr std::chrono::seconds kAnswerLimit{120};
// How long a command waits for another command that has the keyboard: a full profile with
// every macro slot takes seconds, each step bounded.
constexpr std::chrono::seconds kTurnLimit{120};

void Warn(const std::string& message) {
    Log(LogLevel::kWarning, message);
}

std::string PermissionHelpFor(const Error& e) {
    return NotPermittedHelp(e, HX_UDEV_RULES_DIR, TranslatedUtf8);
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
    cli::StandaloneSetup setup{*(*keyboard)->backend,
                               pacer,
                               (*keyboard)->trace.get(),
                               *folders,
                               (*keyboard)->Note(TranslatedUtf8),
                               cli::ReportJson,
                               PermissionHelpFor};
    setup.words = TranslatedUtf8;
    cli::CommandReply reply = cli::RunStandalone(command, setup);
    // The virtual keyboard's memory is a file like any other: a command that could not keep it
    // did not fully succeed.
    if (Status saved = (*keyboard)->SaveVirtualKeyboard(); !saved) {
        reply.err += (reply.err.empty() ? "" : "\n") + saved.error().message;
        if (reply.code == cli::ExitCode::kDone)
            reply.code = cli::ExitCode::kFailed;
    }
    return reply;
}

int Print(const SingleInstance::Reply& reply) {
    return PrintReply({static_cast<cli::ExitCode>(reply.exitCode), reply.output.toStdString(),
                       reply.text.toStdString()});
}

} // namespace

int PrintReply(const cli::CommandReply& reply) {
    std::cout << reply.out << std::flush;
    std::istringstream lines(reply.err);
    // The command's own answer, not a diagnostic: it goes to standard error whatever the log does.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            std::cerr << "hxtr720: " << line << '\n';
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
    QStringList arguments{QCoreApplication::arguments().value(0)};
    for (const std::string& arg : cli::CommandArguments(command))
        arguments << QString::fromStdString(arg);

    auto paths = SingleInstance::DefaultPaths();
    if (!paths)
        return PrintReply({cli::ExitCode::kFailed, {}, paths.error().message});
    // The running program carries the command out; without one this process holds the
    // keyboard for its run, after any other command that has it.
    SingleInstance instance(*paths);
    auto turn =
        instance.Acquire(arguments, SingleInstance::Role::kCommand, {kAnswerLimit, kTurnLimit});
    if (!turn)
        return PrintReply({cli::ExitCode::kFailed, {}, turn.error().message});
    if (*turn)
        return Print(**turn);
    return PrintReply(RunHere(command, options, folders));
}

} // namespace hx
