#pragma once

#include "common/Tr.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hx {

// The pill left of Reset that counts what Save will send; a click opens the list.
inline constexpr SkinnedButton kPendingPill{
    {716, 608, 793, 631}, "pending-pill.png", "pending-pill.png"};
// The list of what Save will send, above the bottom buttons; any click closes it.
inline constexpr HotRect kPendingListArea{560, 250, 979, 597};
// Rows the list shows before it counts the rest.
inline constexpr std::size_t kPendingListRows = 16;

// "1 to send", "12 to send" in the user's words; the pill is drawn only while something is
// pending.
std::string PendingPillText(std::size_t count, const Words& words = {});
void PaintPendingPill(Canvas& canvas, std::size_t count, const Words& words = {});
void PaintPendingList(Canvas& canvas, const std::vector<std::string>& lines,
                      const Words& words = {});

} // namespace hx
