#pragma once

#include "common/Tr.h"

#include <array>
#include <string_view>

namespace hx {

// The profile manager's own texts, shown exactly as written here.
inline constexpr std::string_view kProfileTitle = HX_TR("Конфігурація");
inline constexpr std::string_view kProfileCaption = HX_TR("Profile");
inline constexpr std::string_view kTooManyProfilesText = HX_TR("Only Create Six Profile mostly\n");
inline constexpr std::string_view kSelectToSaveText = HX_TR("Please select a profile to Save\n");
inline constexpr std::string_view kSelectToOpenText = HX_TR("Please select a profile to Open\n");
inline constexpr std::string_view kKeepOneProfileText = HX_TR("Please keep a profile\n");
inline constexpr std::string_view kSelectToDeleteText =
    HX_TR("Please select a profile to delete\n");
inline constexpr std::string_view kDeleteQuestion = HX_TR("Delete current profile ?");
inline constexpr std::string_view kSelectToCopyText = HX_TR("Please select a profile to copy\n");
inline constexpr std::string_view kRenameFailedText = HX_TR("Fail");
inline constexpr std::string_view kCopyPrefix = "Скопіювати of ";

// The save and open dialogs' file type.
inline constexpr std::string_view kProfileFilterName = "bin Files(*.bin)";
inline constexpr std::string_view kProfileFilterPattern = "*.bin";
inline constexpr std::string_view kProfileDefaultSuffix = "bin";

enum class ProfileCommand { kNew, kCopy, kSave, kOpen, kDelete };

struct ProfileMenuItem {
    ProfileCommand command;
    int id; // the command's number, kept so the items stay recognisable in traces and tests
    std::string_view text;
};

// The context menu, in its order.
inline constexpr std::array kProfileMenu{
    ProfileMenuItem{ProfileCommand::kNew, 32785, HX_TR("Новий")},
    ProfileMenuItem{ProfileCommand::kCopy, 32817, HX_TR("Скопіювати")},
    ProfileMenuItem{ProfileCommand::kSave, 32786, HX_TR("Зберегти")},
    ProfileMenuItem{ProfileCommand::kOpen, 32787, HX_TR("Відкрити")},
    ProfileMenuItem{ProfileCommand::kDelete, 32788, HX_TR("Видалити")},
};

} // namespace hx
