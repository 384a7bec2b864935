#pragma once
// The stand-in's record of what its rooms received. One record per message:
//   "<unix seconds>.<milliseconds> <room> <counter seconds> <byte count>\n<raw bytes>\n"
// The counter seconds are the performance counter's, the clock the program's
// waits read, so a scenario can tell where in its second a wait began.
// The byte count makes a record unambiguous whatever bytes the message holds
// (newlines included). Each record goes to the file in one write, at once.
#include <string>

namespace Standin {

class Transcript {
public:
    Transcript() = default;
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // An empty path records nothing. False when the file cannot be opened.
    bool Open(const std::string& path);
    void Record(int room, const std::string& message);

private:
    void* file_ = nullptr;  // a HANDLE; kept opaque so the header stays light
};

}  // namespace Standin
