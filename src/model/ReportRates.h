#pragma once

#include <array>
#include <string_view>

namespace hx {

// What each position 0..3 of the report-rate slider sets, as the skin writes it under the
// slider and as the list of pending changes names it.
inline constexpr std::array<std::string_view, 4> kReportRateCaptions{"125Hz", "250Hz", "500Hz",
                                                                     "1000Hz"};

} // namespace hx
