#pragma once
// The eight kinds of decorated line the idler window posts into the chat
// room. Every result is Windows-1252, one byte per character; every value
// is a Windows-1252 text that enters the line unchanged (nothing escaped,
// trimmed or cut).
#include <string>
#include <string_view>

namespace Redoz {

// The fixed pieces, exposed so that tests and callers can compare against
// the same building blocks.
const std::string& LeadIn();           // 107 characters, begins every line
const std::string& Separator();        // chevron run and a space
const std::string& ExclusivePrefix();  // ends with the black tag, no space
const std::string& OnloadPrefix();     // ends with the black tag, no space
const std::string& StatusPrefix();     // ends with the black tag and a space
const std::string& DownloadPrefix();   // ends with the black tag and a space

const std::string& AdvertLine();
const std::string& EnabledLine();
const std::string& DisabledLine();
std::string ExclusiveLine(std::string_view handle);
std::string OnloadLine(std::string_view handle);
std::string StatusLine(std::string_view days, std::string_view hours, std::string_view minutes);
std::string ReasonLine(std::string_view handle, std::string_view reason);
std::string DownloadLine(std::string_view file, std::string_view timeLeft, std::string_view percent);

}  // namespace Redoz
