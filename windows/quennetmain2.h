#pragma once
// The idler window: load and advertising, idle start and stop, the minute
// tick, minimise and the slide-away exit. All state lives in the window's
// controls and is read from them when needed: handlers can run inside one
// another's waits.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit.h"

namespace Redoz {

// The chat-room component's one operation.
constexpr std::int32_t kChatDispatchId = 0x60030008;

class quennetmain2 {
public:
    explicit quennetmain2(Toolkit& toolkit) : toolkit_(toolkit) {}

    void Form_Load();
    void Command1_Click();  // "Start Idle" / "Stop Idle"
    void Command2_Click();  // "Advertise"
    void Timer1_Timer();    // the minute tick
    void Label2_Click();    // " -": minimise
    void Label3_Click();    // "   X": slide away and end

private:
    void Advance(std::string_view counter);
    Toolkit& toolkit_;
};

// A counter's decimal text plus one, with no upper limit: "9" -> "10",
// "999" -> "1000". A text that is not a whole number counts as 0.
std::string IncrementDecimal(std::string_view digits);

}  // namespace Redoz
