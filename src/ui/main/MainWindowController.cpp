#include "ui/main/MainWindowController.h"

#include "common/Tr.h"
#include "common/Log.h"
#include "config/ApplyChanges.h"
#include "config/FactoryReset.h"
#include "work/JobParts.h"
#include "config/LocalFiles.h"
#include "ui/sync/FirmwareUpdate.h"
#include "config/EncodeAssignment.h"
#include "config/LaunchShortcut.h"
#include "config/MacroCommit.h"
#include "device/ReplyChecks.h"
#include "ui/main/HelpWindow.h"
#include "config/KeyCustomised.h"
#include "ui/frame/KeyHitTest.h"
#include "ui/main/KeyColourClick.h"
#include "ui/main/KeyboardPicture.h"
#include "ui/main/NotReadNotice.h"
#include "ui/main/BusyNotice.h"
#include "model/SettingRules.h"
#include "ui/frame/KeyRects.h"
#include "ui/frame/MainLayout.h"
#include "ui/panel/EffectList.h"
#include "ui/panel/LightingClicks.h"
#include "ui/panel/LightingSection.h"
#include "ui/panel/MainSliders.h"
#include "ui/panel/PerformanceSections.h"
#include "ui/panel/ResponseList.h"
#include "ui/sync/PendingPaint.h"
#include "ui/controls/FocusRing.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace hx {
namespace {

constexpr int kButtonLabelHeight = 13;
constexpr int kMacroLabelHeight = 15;

void PaintChrome(Canvas& c) {
    c.DrawSkinImage(kMainBackground, 0, 0);
    PaintMainButtons(c, MainButtonStrip::kTitle);
    c.DrawSkinImage("kb_BK.png", kKeyPictureX, kKeyPictureY);
}

// Each caption centred on its button; the profile button's right of its icon.
constexpr std::array<std::pair<int, const char*>, 3> kBottomCaptions{
    {{kHitReset, HX_TR("Скинути")},
     {kHitCancel, HX_TR("Скасувати")},
     {kHitSave, HX_TR("Зберегти")}}};
constexpr Rect kProfileCaptionArea{42, 606, 76, 26};

void PaintBottomButtons(Canvas& c) {
    PaintMainButtons(c, MainButtonStrip::kBottom);
    c.DrawLabelCentred(HX_TR("Конфігурація"), kButtonLabelHeight, kLabelColour,
                       kProfileCaptionArea);
    for (const auto& [code, text] : kBottomCaptions)
        c.DrawLabelCentred(text, kButtonLabelHeight, kLabelColour,
                           CaptionArea(FindMainButton(code)->look));
}

void PaintMacroRow(Canvas& c, int top) {
    c.DrawSkinImage("MacroManagementBK.png", 19, top);
    c.DrawSkinImage("MacroButton3.png", 19, top + 10);
    // Clear of the red mark at the button's left edge.
    c.DrawLabel(HX_TR("Диспетчер макросів"), 25, top + 12, kMacroLabelHeight, kLabelColour);
}

std::string UnsavedChangesQuestion(std::size_t pending, const Words& words) {
    return pending == 1 ? Say(words, kUnsavedChangeText)
                        : SayWith(words, kUnsavedChangesText, {std::to_string(pending)});
}

constexpr const char* kSavingText = HX_TR("Saving the changes to the keyboard");
constexpr const char* kResettingText = HX_TR("Resetting the keyboard to its factory settings");

// The sentence in the user's words; the reason (from below, in the words it came in) follows.
std::string WithReason(const Words& words, const char* text, const std::string& reason) {
    const std::string said = Say(words, text);
    return reason.empty() ? said : said + " (" + reason + ")";
}

} // namespace

MainWindowController::MainWindowController(AppState& state, DeviceLink& link, UiServices& ui,
                                           Shell& shell)
    : state_(state), link_(link), ui_(ui), shell_(shell), sync_(state, ui) {}

std::uint8_t MainWindowController::EffectMode() const {
    return LightingByte(state_.image, image::kLightingMode);
}

void MainWindowController::Paint(Canvas& canvas, PanelSliders& sliders) const {
    PaintChrome(canvas);
    // Keys of an image never read from any keyboard would all show as customised.
    const bool nothingKnown = !state_.keyboardRead && NeverSynchronised(state_.imageSnapshot);
    if (!window_.perKeyColourMode && !nothingKnown)
        PaintKeymapOverlay(canvas, window_.selectedKey, state_);
    else if (IsPerKeyMode(EffectMode()))
        PaintColourOverlay(canvas, window_.selectedKey, state_);
    PaintBottomButtons(canvas);
    PaintPendingPill(canvas, sync_.PendingCount(), sync_.TextWords());
    PaintNotReadNotice(canvas, state_, sync_.TextWords());
    PaintBusyNotice(canvas, busy_, holdsSettings_);
    PaintLightingSection(canvas, window_, state_.image, sliders);
    PaintMacroRow(canvas, ComputePanelLayout(window_).macroRowTop);
    PaintPerformanceSections(canvas, window_, state_.image, sliders);
    if (window_.effectListOpen)
        PaintEffectList(canvas, window_, sliders);
    if (window_.responseListOpen)
        PaintResponseList(canvas, window_, sliders);
    if (window_.helpVisible)
        PaintHelpWindow(canvas);
    if (pendingListOpen_)
        PaintPendingList(canvas, sync_.PendingLines(), sync_.TextWords());
    PaintFocus(canvas);
}

void MainWindowController::PaintFocus(Canvas& canvas) const {
    if (!window_.focusVisible || window_.effectListOpen || window_.responseListOpen)
        return;
    const std::vector<FocusStop> order = FocusStops();
    if (std::find(order.begin(), order.end(), window_.focus) != order.end())
        PaintFocusRing(canvas, FocusRingRect());
}

void MainWindowController::ReportFileError(const Status& saved, const char* when) {
    if (!saved)
        Log(LogLevel::kError, WithContext(saved.error(), when).message);
}

void MainWindowController::SayIfNotSaved(const Status& saved) {
    // Local assignments and macros live only in these files: a failed write is worth a box.
    if (!saved)
        ui_.ShowMessage("Could not save: " + saved.error().message, kWarningCaption,
                        MessageButtons::kOk);
}

MainWindowEffects MainWindowController::LeftButtonUp(int x, int y) {
    MainWindowEffects effects;
    effects.repaint = true;
    // The pill opens the list of what Save will send; any click closes it again, and a click on
    // Save also saves.
    if (pendingListOpen_ && HitTest(x, y, window_, EffectMode()) == kHitSave) {
        pendingListOpen_ = false;
        effects.work = MainWindowWork::kSave;
        return effects;
    }
    if (pendingListOpen_ || (kPendingPill.Contains(x, y) && sync_.PendingCount() > 0)) {
        pendingListOpen_ = !pendingListOpen_;
        return effects;
    }
    if (!Admit(KindOfClick(x, y), effects))
        return effects;
    if (!state_.keyboardRead) {
        NotReadClick(x, y, effects);
        return effects;
    }
    if (window_.effectListOpen) {
        EffectListClick(x, y, window_, state_.image);
    } else if (window_.responseListOpen) {
        ResponseListClick(x, y, window_, state_.image);
    } else if (window_.helpVisible) {
        HelpWindowClick(x, y, window_, state_, ui_, shell_);
    } else {
        const int hit = HitTest(x, y, window_, EffectMode());
        Dispatch(hit, effects);
        window_.selectedKey = KeyHitTest(x, y, window_.perKeyColourMode);
        // The focus follows the click, so Tab goes on from what was clicked.
        if (window_.selectedKey != kNone)
            window_.focus = {FocusKind::kKey, window_.selectedKey};
        else if (hit != kHitNone)
            window_.focus = {FocusKind::kRegion, hit};
        if (window_.selectedKey != kNone)
            KeyClick(window_.selectedKey, effects);
    }
    window_.focusVisible = false;
    sync_.Record();
    return effects;
}

void MainWindowController::NotReadClick(int x, int y, MainWindowEffects& effects) {
    window_.effectListOpen = window_.responseListOpen = false;
    if (kNotReadNotice.Contains(x, y)) {
        effects.retryRead = true;
        return;
    }
    if (window_.helpVisible) {
        HelpWindowClick(x, y, window_, state_, ui_, shell_);
        return;
    }
    if (const int hit = HitTest(x, y, window_, EffectMode()); WorksWithoutARead(hit))
        Dispatch(hit, effects);
}

void MainWindowController::SetBusy(std::string what, bool holdsSettings) {
    busy_ = std::move(what);
    holdsSettings_ = !busy_.empty() && holdsSettings;
    // A list left open would choose into settings about to be replaced.
    if (holdsSettings_)
        window_.effectListOpen = window_.responseListOpen = false;
}

bool MainWindowController::Admit(ActionKind kind, MainWindowEffects& effects) {
    const bool waits = (kind == ActionKind::kConversation && !busy_.empty()) ||
                       (kind == ActionKind::kEdit && holdsSettings_);
    if (waits) {
        effects.refusedBusy = true;
        return false;
    }
    if (kind == ActionKind::kEdit)
        ++state_.editVersion;
    return true;
}

ActionKind MainWindowController::KindOfClick(int x, int y) const {
    // A row of an open list chooses; a click beside it only closes the list.
    if (window_.effectListOpen || window_.responseListOpen)
        return ActionKind::kEdit;
    // The help window edits nothing; its updater talks to the keyboard.
    if (window_.helpVisible)
        return StartsUpdater(x, y, state_) ? ActionKind::kConversation : ActionKind::kView;
    // The strip there reads the keyboard again (the busy strip stands in its place).
    if (kNotReadNotice.Contains(x, y) && (!busy_.empty() || !state_.keyboardRead))
        return ActionKind::kConversation;
    if (KeyHitTest(x, y, window_.perKeyColourMode) != kNone)
        return ActionKind::kEdit;
    return KindOfRegion(HitTest(x, y, window_, EffectMode()));
}

void MainWindowController::Dispatch(int hit, MainWindowEffects& effects) {
    if (LightingClick(hit, window_, state_.image, ui_) ||
        PerformanceClick(hit, window_, state_.image))
        return;
    switch (hit) {
    case kHitHelp:
        window_.helpVisible = !window_.helpVisible;
        break;
    case kHitHide:
        effects.hide = true;
        break;
    case kHitClose:
        Close(effects);
        break;
    case kHitMacro:
        effects.dialog = MainWindowDialog::kMacroManager;
        break;
    case kHitProfile:
        effects.dialog = MainWindowDialog::kProfileManager;
        break;
    case kHitReset:
        FactoryResetClicked(effects);
        break;
    case kHitCancel:
        CancelEdits(effects);
        break;
    case kHitSave:
        effects.work = MainWindowWork::kSave;
        break;
    case kHitLightingHeader:
        window_.lightingCollapsed = !window_.lightingCollapsed;
        break;
    case kHitGameHeader:
        window_.gameCollapsed = !window_.gameCollapsed;
        break;
    case kHitResponseHeader:
        window_.responseCollapsed = !window_.responseCollapsed;
        break;
    case kHitRateHeader:
        window_.rateCollapsed = !window_.rateCollapsed;
        break;
    default:
        break;
    }
}

void MainWindowController::KeyClick(std::uint8_t key, MainWindowEffects& effects) {
    if (window_.perKeyColourMode) {
        PerKeyColourClick(key, state_, ui_);
        return;
    }
    // The assignment dialog edits the saved key table, keeping unsaved image edits.
    if (auto loaded = LoadKeymap(state_, /*keepImage=*/true); !loaded)
        ReportFileError(loaded.error(), "reloading the key table");
    assigningKey_ = key;
    effects.dialog = MainWindowDialog::kKeyAssignment;
    effects.dialogKey = key;
}

MainWindowEffects MainWindowController::DialogEnded(MainWindowDialog dialog, bool ok) {
    MainWindowEffects effects;
    effects.repaint = true;
    switch (dialog) {
    case MainWindowDialog::kMacroManager:
        if (ok)
            SayIfNotSaved(CommitMacroLibrary(state_));
        break;
    case MainWindowDialog::kKeyAssignment:
        if (ok && assigningKey_ != kNone)
            SayIfNotSaved(CommitKeyAssignment(state_, assigningKey_, assignment_));
        assigningKey_ = kNone;
        break;
    case MainWindowDialog::kProfileManager:
        // However it ended: the window shows what the profile manager left in the image.
        effects.settingsRead = SettingsRead::kRefresh;
        break;
    case MainWindowDialog::kNone:
        break;
    }
    sync_.Record();
    return effects;
}

MainWindowEffects MainWindowController::MouseMove(int x, int y, bool leftButtonDown) {
    MainWindowEffects effects;
    if (!leftButtonDown)
        window_.leftButtonHeld = false;
    const bool listOpen = window_.effectListOpen || window_.responseListOpen;
    const int hit = HitTest(x, y, window_, EffectMode());
    if (window_.effectListOpen) {
        EffectListHover(x, y, window_);
    } else if (window_.responseListOpen) {
        ResponseListHover(x, y, window_);
    } else {
        if (hit != kHitNone) {
            window_.lastHotSpot = static_cast<std::uint8_t>(hit);
        } else if (window_.lastHotSpot != kNone) {
            effects.repaint = true;
            window_.lastHotSpot = kNone;
        }
    }
    const std::uint8_t key = KeyHitTest(x, y, window_.perKeyColourMode);
    if (window_.leftButtonHeld && hit == kHitNone && key == kNone && !listOpen)
        effects.startMove = true;
    window_.selectedKey = key;
    if (key != window_.lastHoveredKey) {
        window_.lastHoveredKey = key;
        effects.repaint = true;
    } else if ((key == kNone && hit != kHitNone) || window_.hoverEffectRow != kNone ||
               window_.hoverResponseRow != kNone) {
        effects.repaint = true;
    }
    return effects;
}

void MainWindowController::OnSliderMoved(int id, int position) {
    // The trackbars are disabled while a conversation holds the settings; a move that still
    // comes is not an edit.
    MainWindowEffects refused;
    if (!Admit(ActionKind::kEdit, refused))
        return;
    StoreSliderPosition(state_.image, id, position);
}

void MainWindowController::OnSliderPressed(int id) {
    heldSlider_ = id;
    heldFrom_ = SliderSetting(state_.image, id);
}

template <typename Step> void MainWindowController::WithoutHeldSlider(Step step) {
    // Taken now: a box the step shows may end the press meanwhile.
    const int id = heldSlider_;
    if (id == 0) {
        step();
        return;
    }
    const int now = SliderSetting(state_.image, id);
    StoreSliderPosition(state_.image, id, heldFrom_);
    step();
    StoreSliderPosition(state_.image, id, now);
}

void MainWindowController::OnSliderMoveEnded() {
    heldSlider_ = 0;
    sync_.Record();
}

MainWindowEffects MainWindowController::RunWork(MainWindowWork work) {
    switch (work) {
    case MainWindowWork::kSave:
        return Save();
    case MainWindowWork::kFactoryReset:
        return FactoryReset();
    case MainWindowWork::kNone:
        break;
    }
    return {};
}

template <typename Outcome>
MainWindowEffects
MainWindowController::Converse(const char* what, const JobParts& parts,
                               std::function<Outcome(AppState&)> talk,
                               MainWindowEffects (MainWindowController::*ended)(const Outcome&)) {
    if (!work_)
        return (this->*ended)(talk(state_));
    struct Run {
        std::unique_ptr<JobCopy> copy;
        std::optional<Outcome> outcome;
    };
    auto run = std::make_shared<Run>();
    KeyboardWork::Job job;
    job.what = what;
    job.holdsSettings = parts.holdsSettings;
    // The worker talks on a copy of what it needs, taken when its turn comes; the window keeps
    // painting from the state, and takes edits unless the conversation holds the settings.
    job.begin = [this, run, &parts] { run->copy = std::make_unique<JobCopy>(state_, parts); };
    job.work = [run, talk = std::move(talk)] { run->outcome = talk(run->copy->work()); };
    job.end = [this, run, ended] {
        const MergeOutcome merged = run->copy->MergeInto(state_);
        ReportFileError(SettleMerge(merged, state_, run->copy->parts().holdsSettings),
                        "saving keymap.bin");
        const MainWindowEffects effects = (this->*ended)(*run->outcome);
        if (!ending_ && later_)
            later_(effects);
    };
    work_->Queue(std::move(job));
    MainWindowEffects effects;
    effects.repaint = true;
    return effects;
}

MainWindowEffects MainWindowController::Save() {
    pendingListOpen_ = false;
    // One conversation at a time: the edits stay pending for a Save once it is done.
    MainWindowEffects refused;
    if (!Admit(ActionKind::kConversation, refused)) {
        endAfterSave_ = false;
        return refused;
    }
    // The read-back leaves in the snapshot only what the keyboard holds; KeyboardSync names
    // what it did not keep.
    return Converse<SaveOutcome>(
        kSavingText, job::kSave, [this](AppState& state) { return SaveToKeyboard(link_, state); },
        &MainWindowController::SaveEnded);
}

MainWindowEffects MainWindowController::SaveEnded(const SaveOutcome& outcome) {
    MainWindowEffects effects;
    effects.repaint = true;
    if (ending_)
        return effects;
    WithoutHeldSlider([&] { sync_.Saved(outcome); });
    const ApplyResult& result = outcome.result;
    if (result.status == ApplyStatus::kNotConnected)
        effects.warning = kNoKeyboardText;
    else if (result.status == ApplyStatus::kNotRead)
        effects.warning = WithReason(ui_.TextWords(), kNotSavedUnreadText, result.detail);
    else if (result.status == ApplyStatus::kOutOfRange)
        effects.warning = WithReason(ui_.TextWords(), kNotSavedOutOfRangeText, result.detail);
    else if (!outcome.sent())
        effects.warning = kNotConfirmedText;
    else if (!outcome.keymapFile)
        effects.warning =
            WithReason(ui_.TextWords(), kKeymapNotWrittenText, outcome.keymapFile.error().message);
    if (std::exchange(endAfterSave_, false) && result.ok())
        End(effects);
    return effects;
}

void MainWindowController::CancelEdits(MainWindowEffects& effects) {
    effects.hide = true;
    state_.Revert();
    sync_.Synchronised();
    pendingListOpen_ = false;
    effects.trackbars = true;
    RecomputeCustomised(state_);
    window_.perKeyColourMode = IsPerKeyMode(EffectMode());
    ReportFileError(SaveKeymapKeepingKnownImage(state_), "saving keymap.bin");
}

void MainWindowController::FactoryResetClicked(MainWindowEffects& effects) {
    if (ui_.ShowMessage(kResetQuestion, kResetCaption, MessageButtons::kOkCancel) !=
        MessageAnswer::kOk)
        return;
    if (!link_.DeviceOpen()) {
        ui_.ShowMessage(kNoKeyboardText, kWarningCaption, MessageButtons::kOk);
        return;
    }
    effects.work = MainWindowWork::kFactoryReset;
}

MainWindowEffects MainWindowController::FactoryReset() {
    MainWindowEffects refused;
    if (!Admit(ActionKind::kConversation, refused))
        return refused;
    window_.perKeyColourMode = false;
    return Converse<ResetOutcome>(
        kResettingText, job::kFactoryReset,
        [this](AppState& state) { return ResetKeyboardAndState(link_, state); },
        &MainWindowController::ResetEnded);
}

MainWindowEffects MainWindowController::ResetEnded(const ResetOutcome& outcome) {
    MainWindowEffects effects;
    effects.repaint = true;
    WithoutHeldSlider([this] { sync_.Synchronised(); });
    pendingListOpen_ = false;
    effects.trackbars = true;
    if (!outcome.device && outcome.resetSent)
        effects.warning =
            WithReason(ui_.TextWords(), kResetNotReadText, outcome.device.error().message);
    else if (!outcome.device)
        effects.warning = kNotConfirmedText;
    ReportFileError(outcome.keymapFile, "saving keymap.bin");
    return effects;
}

void MainWindowController::Close(MainWindowEffects& effects) {
    const std::size_t pending = sync_.PendingCount();
    if (pending > 0) {
        const auto answer =
            ui_.AskChoice(UnsavedChangesQuestion(pending, ui_.TextWords()), kUnsavedChangesCaption,
                          {kSaveChoice, kDiscardChoice, kCancelChoice});
        if (answer == std::size_t{0}) {
            // Ends once Save went through; a Save that failed keeps the window and says why.
            endAfterSave_ = true;
            effects.work = MainWindowWork::kSave;
            return;
        }
        if (answer != std::size_t{1})
            return;
    }
    End(effects);
}

void MainWindowController::End(MainWindowEffects& effects) {
    // A conversation under way writes keymap.bin itself; the program writes it again from the
    // snapshots once that conversation has ended.
    if (busy_.empty())
        SayIfNotSaved(SaveKeymapFromSnapshots(state_));
    effects.end = DialogEnd::kOk;
}

MainWindowEffects MainWindowController::RequestEnd() {
    MainWindowEffects effects;
    Close(effects);
    return effects;
}

MainWindowEffects MainWindowController::OnSettingsRead(SettingsRead kind,
                                                       const StartupRead* startupRead) {
    // A failed read is kept in keyboardRead and said below. The read asked the report rate and
    // the lighting once more on its own thread; the window asks the keyboard nothing here, so a
    // refresh never puts the keyboard's values over a profile just loaded.
    if (startupRead)
        MergeStartupRead(*startupRead, state_).ok();
    MainWindowEffects effects;
    // The start-up read against what keymap.bin held from the last run: asked after the
    // keyboard's reads, so sending ours again is not overwritten by them; the Save it asks for
    // runs once this read is handled. A read that failed has nothing to compare.
    if (startupRead && state_.keyboardRead)
        AfterDriftDecision(sync_.AfterStartupRead(), effects);
    if (startupRead && state_.keyboardRead)
        sync_.Synchronised();
    RecomputeCustomised(state_);
    // A command wrote keymap.bin itself and is one step back in the history.
    if (kind == SettingsRead::kAfterCommand)
        WithoutHeldSlider([this] { sync_.Record(); });
    else
        ReportFileError(SaveKeymapKeepingKnownImage(state_), "saving keymap.bin");
    if (kind == SettingsRead::kFullRead)
        WarnAfterFullRead(effects);
    effects.trackbars = true;
    effects.repaint = true;
    return effects;
}

void MainWindowController::WarnAfterFullRead(MainWindowEffects& effects) {
    const Status version = CheckFirmwareVersion(state_.firmwareVersion);
    const std::string versionText = version ? std::string() : version.error().message;
    if (!state_.keyboardRead)
        effects.warning =
            WithReason(ui_.TextWords(), kNotReadText, state_.keyboardRead.error().message);
    else if (const auto bad = FindBadFields(state_.imageSnapshot); !bad.empty())
        effects.warning = WithReason(ui_.TextWords(), kKeyboardHoldsBadValueText,
                                     DescribeBadFields(bad) + (version ? "" : "; " + versionText));
    else if (!version)
        effects.warning = WithReason(ui_.TextWords(), kKeyboardReportsBadFirmwareText, versionText);
    else
        OfferFirmwareUpdate(state_, ui_, shell_);
}

MainWindowEffects MainWindowController::AfterHistoryStep(const Status& saved) {
    ReportFileError(saved, "saving after undo or redo");
    window_.perKeyColourMode = IsPerKeyMode(EffectMode());
    MainWindowEffects effects;
    effects.trackbars = true;
    effects.repaint = true;
    return effects;
}

MainWindowEffects MainWindowController::Undo() {
    // A step back may cross what a conversation is changing: undo waits for it, as Save does.
    MainWindowEffects refused;
    if (!Admit(ActionKind::kConversation, refused))
        return refused;
    Status saved;
    sync_.Undo(saved);
    return AfterHistoryStep(saved);
}

MainWindowEffects MainWindowController::Redo() {
    MainWindowEffects refused;
    if (!Admit(ActionKind::kConversation, refused))
        return refused;
    Status saved;
    sync_.Redo(saved);
    return AfterHistoryStep(saved);
}

void MainWindowController::AfterDriftDecision(DriftDecision decision, MainWindowEffects& effects) {
    if (decision == DriftDecision::kNoDrift)
        return;
    if (decision == DriftDecision::kSendOurs)
        effects.work = MainWindowWork::kSave;
    RecomputeCustomised(state_);
    effects.trackbars = true;
    effects.repaint = true;
}

MainWindowEffects MainWindowController::OnKeyboardReread(const Reread& before,
                                                         const DeviceImage& keyboard) {
    MainWindowEffects effects;
    WithoutHeldSlider([&] { AfterDriftDecision(sync_.AfterReread(before, keyboard), effects); });
    return effects;
}

void MainWindowController::OnDeviceKey(std::uint8_t code) {
    if (Status launched = LaunchShortcut(state_.keys, code, shell_); !launched)
        ReportFileError(launched, "launching a key's shortcut");
}

} // namespace hx
