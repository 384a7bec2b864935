// The three download fields, each read afresh from the file-transfer window.
#include <initializer_list>
#include <utility>

#include "harrow32.h"

namespace Harrow32 {
namespace {

const char* const kNoWindow = "n/a";
constexpr std::size_t kFileNameCut = 15;

// Each word once, in order: a word that a later removal forms again stays.
std::string RemoveWords(std::string text, std::initializer_list<const char*> words) {
    for (const char* word : words) text = ReplaceAllText(text, word, "");
    return text;
}

}  // namespace

std::string DownloadFileName() {
    const WindowHandle window = FindDownloadWindow();
    if (window == 0) return kNoWindow;
    WindowFunctions& w = *Bound().windows;
    // Read again here, not taken over from the search: the client may have
    // changed it since.
    std::string text = GetControlText(w.FindWindowExA(window, 0, "_AOL_Static", nullptr));
    text = RemoveWords(std::move(text), {"AOL ", "Is ", "Now ", "Downloading ", "aol ", "is ", "now ",
                                         "downloading "});
    if (text.size() > kFileNameCut) text.resize(kFileNameCut);
    return text;
}

std::string DownloadTimeLeft() {
    const WindowHandle window = FindDownloadWindow();
    if (window == 0) return kNoWindow;
    WindowFunctions& w = *Bound().windows;
    // Without a second label the lookup gives 0, which reads as empty.
    const WindowHandle first = w.FindWindowExA(window, 0, "_AOL_Static", nullptr);
    const WindowHandle second = w.FindWindowExA(window, first, "_AOL_Static", nullptr);
    return RemoveWords(GetControlText(second), {"About ", " remaining.", "minutes"});
}

std::string DownloadPercent() {
    const WindowHandle window = FindDownloadWindow();
    if (window == 0) return kNoWindow;
    const std::string caption = GetWindowCaption(window);
    // Counted from 1, the dash's place is 0 when there is none, and the field
    // begins 3 places on: without a dash the first two characters go.
    const std::size_t dash = caption.find(" - ");
    const std::size_t place = dash == std::string::npos ? 0 : dash + 1;
    const std::size_t begin = place + 2;  // place + 3, counted from 0
    const std::string rest = begin < caption.size() ? caption.substr(begin) : std::string();
    return RemoveWords(rest, {"%"});
}

}  // namespace Harrow32
