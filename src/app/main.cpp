#include "app/Options.h"
#include "app/ProgramParts.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

// The executable only chooses the part that does the work and loads it: the command part for a
// command from a script, the window part for every other start (the window, a screenshot,
// --help, --version). It links neither Qt nor the core.
int main(int argc, char** argv) {
    const std::vector<std::string> raw(argv + std::min(argc, 1), argv + argc);
    const hx::ProgramPart& part =
        hx::NamesCommand(raw) && !hx::OnlyPrints(raw) ? hx::kCommandPart : hx::kWindowPart;
    auto start = hx::LoadProgramPart(hx::ExecutableDir(argc > 0 ? argv[0] : "hxtr720"),
                                     HX_PARTS_FROM_BINDIR, part);
    if (!start) {
        std::cerr << "hxtr720: " << start.error().message << '\n';
        return 1;
    }
    return (*start)(argc, argv);
}
