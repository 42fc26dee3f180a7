/*
 * A point's noise is blended from fixed scrambled numbers at the four corners of its grid cell.
 */
#include "platform/noise.h"

float Scramble(Int2 cell) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(cell.x) * 374761393u + static_cast<std::uint32_t>(cell.y) * 668265263u;
    bits = (bits ^ bits >> 13 ^ 0x5bd1e995u) * 1274126177u;
    // Sixteen bits divided by 65536 stay below 1.
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0x10000;
}

float Noise(Vec2 point, int period) {
    const Int2 cell = glm::floor(point);
    const Vec2 share = glm::smoothstep(0.f, 1.f, point - Vec2(cell));
    // The remainder keeps a negative sign, hence the second round: cell -1 with period 4 becomes
    // 3.
    const auto corner = [&](int x, int y) { return Scramble(((cell + Int2(x, y)) % period + period) % period); };
    return Blend(Blend(corner(0, 0), corner(1, 0), share.x), Blend(corner(0, 1), corner(1, 1), share.x), share.y);
}
