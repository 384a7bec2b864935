#pragma once
// Harrow32: drives the chat client through window functions only. Texts are
// Windows-1252 byte strings, one byte per character. No operation keeps
// state between calls; every call looks the client's windows up afresh.
#include <cstdint>
#include <string>

#include "platform.h"

namespace Harrow32 {

// Chat room and line posting.
WindowHandle FindChatRoom();
void SendChatLine(const std::string& line);

// Waits that keep the user interface running.
void PauseSeconds(double seconds);
void WaitWholeSeconds(std::int32_t seconds);

// Window texts and the file-transfer window.
std::string GetControlText(WindowHandle window);
std::string GetWindowCaption(WindowHandle window);
WindowHandle FindDownloadWindow();

// Replace without regard to case (pumps events once per replacement).
std::string ReplaceAllText(const std::string& text, const std::string& search,
                           const std::string& replacement);

// Download fields: "n/a" without a file-transfer window.
std::string DownloadFileName();
std::string DownloadTimeLeft();
std::string DownloadPercent();

}  // namespace Harrow32
