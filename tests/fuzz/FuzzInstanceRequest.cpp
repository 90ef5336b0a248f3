// A request on the single-instance socket, as the running program reads it: the bytes are
// decoded with every length capped, a whole request must encode back to the same bytes, and
// its command line goes where the running program sends it (the option parser, the command).
#include "app/CommandLine.h"
#include "app/InstanceWire.h"
#include "app/Options.h"
#include "cli/Command.h"

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size); // exact size: no slack to read
    const auto request = hx::DecodeRequest(bytes);
    const auto reply = hx::DecodeReply(bytes);
    if (reply.status == hx::WireStatus::kDone) {
        const auto back = hx::DecodeReply(hx::EncodeReply(reply.value));
        if (back.status != hx::WireStatus::kDone || back.value.exitCode != reply.value.exitCode ||
            back.value.text != reply.value.text || back.value.output != reply.value.output)
            std::abort();
    }
    if (request.status != hx::WireStatus::kDone)
        return 0;
    const auto encoded = hx::EncodeRequest(request.value);
    const auto back = hx::DecodeRequest(encoded);
    if (back.status != hx::WireStatus::kDone || back.value != request.value)
        std::abort();
    QStringList arguments;
    for (const std::u16string& a : request.value)
        arguments << QString::fromStdU16String(a);
    const hx::ParsedCommandLine line = hx::ParseCommandLine(arguments);
    if (const auto& command = line.options.command; command && *command)
        hx::cli::CommandArguments(**command);
    return 0;
}
