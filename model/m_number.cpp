#include "model/m_number.h"

namespace transport {

namespace {

// The decimal digits of a magnitude, appended to out.
void AppendMagnitude(MNumberText& out, uint64_t magnitude) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) out.text[out.length++] = digits[--count];
}

uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

}  // namespace

MNumberText WriteMNumber(MNumber value) {
    MNumberText out;
    if (value.m != 0) {
        if (value.m < 0) out.text[out.length++] = '-';
        if (Magnitude(value.m) != 1) AppendMagnitude(out, Magnitude(value.m));
        out.text[out.length++] = 'M';
        if (value.n == 0) return out;
        out.text[out.length++] = value.n < 0 ? '-' : '+';
    } else if (value.n < 0) {
        out.text[out.length++] = '-';
    }
    AppendMagnitude(out, Magnitude(value.n));
    return out;
}

}  // namespace transport
