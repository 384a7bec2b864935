// Creates the chat-room component by its ProgID through the program's own
// holder, calls one member by dispatch id and writes the outcome to a file:
//   ok
//   failed: <message>
//   not creatable: <message>
// Usage: component_probe <out-file> [dispid, hex or decimal] [progid]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chat_component.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: component_probe <out-file> [dispid] [progid]\n");
        return 2;
    }
    const std::int32_t dispid =
        argc > 2 ? static_cast<std::int32_t>(std::strtoul(argv[2], nullptr, 0)) : static_cast<std::int32_t>(0x60030008);
    const char* progId = argc > 3 ? argv[3] : Redoz::ChatComponent::kProgId;

    std::string outcome;
    {
        Redoz::ComApartment ole;  // the program holds one in WinMain
        Redoz::ChatComponent component(progId);
        std::string error;
        if (!component.Created())
            outcome = "not creatable: " + component.CreateError();
        else if (component.Invoke(dispid, &error))
            outcome = "ok";
        else
            outcome = "failed: " + error;
    }

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 3;
    std::fprintf(out, "%s\n", outcome.c_str());
    std::fclose(out);
    return 0;
}
