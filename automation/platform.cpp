#include "platform.h"

namespace Harrow32 {
namespace {
Platform g_platform;
}

Platform Bind(const Platform& platform) {
    Platform previous = g_platform;
    g_platform = platform;
    return previous;
}

const Platform& Bound() { return g_platform; }

}  // namespace Harrow32
