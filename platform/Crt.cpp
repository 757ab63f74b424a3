// The C runtime's rand and srand: seed * 214013 + 2531011, the high 15 bits of the low word.
#include "platform/Platform.h"

namespace crt {
namespace {
unsigned int g_seed = 1;
}

void srand(unsigned int seed) { g_seed = seed; }

int rand() {
    g_seed = g_seed * 214013u + 2531011u;
    return static_cast<int>((g_seed >> 16) & 0x7FFF);
}
}  // namespace crt
