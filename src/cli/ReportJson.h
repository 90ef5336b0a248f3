#pragma once

#include "cli/KeyboardReport.h"

#include <string>

namespace hx::cli {

// The report as one JSON document (schema version 1, described in README.md), UTF-8, indented,
// ending with a newline.
std::string ReportJson(const KeyboardReport& report);

} // namespace hx::cli
