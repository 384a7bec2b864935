/*
 * Runs the idler window's handlers on the toolkit and keeps no state of its own: counters, handle
 * and button text are read from and written to control captions. Load and Advertise send the
 * advert line, wait, then send a handle line. Each minute tick bumps the counters as text, then
 * posts status and reason lines, plus a download line when the check box is ticked.
 */
#include "quennetmain2.h"

#include <algorithm>
#include <cmath>

#include "chat_lines.h"
#include "harrow32.h"

namespace Redoz {
namespace {
constexpr Form kSelf = Form::quennetmain2;
constexpr std::string_view kStartIdle = "Start Idle";
constexpr double kSlideStepTwips = 300;
}  // namespace

std::string IncrementDecimal(std::string_view digits) {
    std::string n(digits);
    const bool whole = !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
    if (!whole) return "1";
    // Strips leading zeros but keeps the last digit: "007" becomes "7" and then "8", and "000"
    // becomes "0" and then "1".
    n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));  // no leading zeros
    for (auto it = n.rbegin(); it != n.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return n;
        }
        *it = '0';
    }
    // Every digit was 9 and has turned to 0: "99" becomes "00", then "100".
    return "1" + n;
}

void quennetmain2::Form_Load() {
    toolkit_.SetCaption(kSelf, "Label12", toolkit_.Text(Form::quennetID, "Text1"));
    toolkit_.InvokeMember(kSelf, "chat1", kChatDispatchId);
    Harrow32::SendChatLine(AdvertLine());
    Harrow32::WaitWholeSeconds(1);
    Harrow32::SendChatLine(OnloadLine(toolkit_.Caption(kSelf, "Label12")));
}

void quennetmain2::Command2_Click() {
    Harrow32::SendChatLine(AdvertLine());
    Harrow32::WaitWholeSeconds(1);
    // Read after the wait: the line carries the handle as it is then.
    Harrow32::SendChatLine(ExclusiveLine(toolkit_.Caption(kSelf, "Label12")));
}

void quennetmain2::Command1_Click() {
    // Any caption other than exactly Start Idle counts as stopping.
    const bool start = toolkit_.Caption(kSelf, "Command1") == kStartIdle;
    toolkit_.SetTimerEnabled(kSelf, "Timer1", start);
    Harrow32::SendChatLine(start ? EnabledLine() : DisabledLine());
    toolkit_.SetCaption(kSelf, "Command1", start ? "Stop Idle" : std::string(kStartIdle));
    toolkit_.SetCaption(kSelf, "Day", "0");
    toolkit_.SetCaption(kSelf, "Hour", "0");
    toolkit_.SetCaption(kSelf, "Min", "0");
}

void quennetmain2::Advance(std::string_view counter) {
    toolkit_.SetCaption(kSelf, counter, IncrementDecimal(toolkit_.Caption(kSelf, counter)));
}

void quennetmain2::Timer1_Timer() {
    Advance("Min");
    // Minutes roll over at 60 and hours at 24, checked one after the other: at 23 h 59 m, a tick
    // gives 0 h 0 m and one more day.
    if (toolkit_.Caption(kSelf, "Min") == "60") {
        Advance("Hour");
        toolkit_.SetCaption(kSelf, "Min", "0");
    }
    if (toolkit_.Caption(kSelf, "Hour") == "24") {
        Advance("Day");
        toolkit_.SetCaption(kSelf, "Hour", "0");
    }
    const std::string days = toolkit_.Caption(kSelf, "Day");
    const std::string hours = toolkit_.Caption(kSelf, "Hour");
    const std::string minutes = toolkit_.Caption(kSelf, "Min");
    Harrow32::SendChatLine(StatusLine(days, hours, minutes));
    Harrow32::PauseSeconds(0.6);

    // Everything below is read afresh: handlers may have run in the pause.
    const std::string handle = toolkit_.Caption(kSelf, "Label12");
    const std::string reason = toolkit_.Text(kSelf, "Text1");
    Harrow32::SendChatLine(ReasonLine(handle, reason));
    Harrow32::PauseSeconds(0.5);

    // Only a check value of exactly 1 sends the download line; any other value ends the tick here.
    if (toolkit_.Value(kSelf, "Check1") != 1) return;
    const std::string file = Harrow32::DownloadFileName();
    const std::string timeLeft = Harrow32::DownloadTimeLeft();
    const std::string percent = Harrow32::DownloadPercent();
    Harrow32::SendChatLine(DownloadLine(file, timeLeft, percent));
}

void quennetmain2::Label2_Click() { toolkit_.Minimize(kSelf); }

// The loop tests the width, not the height, so the window's bottom may still
// show when the program ends.
void quennetmain2::Label3_Click() {
    double top = 0;
    do {
        toolkit_.PumpPendingEvents();
        // The top is floored before each 300-twip step. If it reads back as set, then from a top
        // of 0 and a width of 3255 the loop runs 11 times and stops at -3300.
        toolkit_.SetTop(kSelf, std::floor(toolkit_.Top(kSelf)) - kSlideStepTwips);
        top = toolkit_.Top(kSelf);
    } while (top >= -toolkit_.Width(kSelf));
    toolkit_.EndProgram();
}

}  // namespace Redoz
