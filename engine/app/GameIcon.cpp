#include "engine/app/GameIcon.h"

#include "platform/Platform.h"

#include <cmath>
#include <cstdint>
#include <vector>

void AddGameIcon() {
    constexpr int kSize = 32;
    std::vector<std::uint32_t> pixels(kSize * kSize, 0x00000000);
    auto put = [&](int x, int y, std::uint32_t argb) {
        if (x >= 0 && x < kSize && y >= 0 && y < kSize) pixels[static_cast<std::size_t>(y * kSize + x)] = argb;
    };
    // The shield: a blue disc with a lighter rim.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5);
            if (d <= 15.0) put(x, y, d >= 13.5 ? 0xFF8AA8E0 : 0xFF1C3A78);
        }
    }
    // The blade, corner to corner, with its light edge; then the gold guard and grip.
    for (int i = 6; i <= 26; ++i) {
        put(i, 31 - i, 0xFFE8EEF4);
        put(i + 1, 31 - i, 0xFFA8B4C0);
        put(i, 30 - i, 0xFFFFFFFF);
    }
    for (int i = -4; i <= 4; ++i) put(9 + i, 22 + i, 0xFFE0B030);
    for (int i = 0; i < 4; ++i) {
        put(5 - i + 2, 26 + i - 2, 0xFF7A4A1A);
        put(6 - i + 2, 26 + i - 2, 0xFF7A4A1A);
    }
    platform::AddIconResource(kGameIconId, kSize, std::move(pixels));
}
