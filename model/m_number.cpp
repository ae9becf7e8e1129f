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

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The parts of a text read so far: where each ends, and whether it is whole.
struct MNumberParts {
    bool negative = false;
    std::string_view coefficient;  // the digits before M, or the whole number's
    bool hasM = false;
    char sign = 0;  // '+' or '-' after M, 0 when none
    std::string_view tail;  // the digits after the sign
    bool read = false;  // the text followed the grammar as far as it went
};

MNumberParts Split(std::string_view text) {
    MNumberParts parts;
    size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        parts.negative = true;
        ++at;
    }
    const size_t digits = at;
    while (at < text.size() && Digit(text[at])) ++at;
    parts.coefficient = text.substr(digits, at - digits);
    if (at < text.size() && text[at] == 'M') {
        parts.hasM = true;
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            parts.sign = text[at];
            ++at;
            const size_t from = at;
            while (at < text.size() && Digit(text[at])) ++at;
            parts.tail = text.substr(from, at - from);
        }
    }
    parts.read = at == text.size();
    return parts;
}

int64_t DecimalOf(std::string_view digits) {
    int64_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::optional<MNumber> ReadMNumber(std::string_view text) {
    const MNumberParts parts = Split(text);
    // 18 digits at most a part: far above any field, and below the 64-bit limit.
    if (!parts.read || parts.coefficient.size() > 18 || parts.tail.size() > 18) return std::nullopt;
    const int64_t sign = parts.negative ? -1 : 1;
    if (!parts.hasM) {
        if (parts.coefficient.empty()) return std::nullopt;
        return MNumber::Whole(sign * DecimalOf(parts.coefficient));
    }
    if (parts.sign != 0 && parts.tail.empty()) return std::nullopt;
    const int64_t m = sign * (parts.coefficient.empty() ? 1 : DecimalOf(parts.coefficient));
    const int64_t n = parts.sign == '-' ? -DecimalOf(parts.tail) : DecimalOf(parts.tail);
    return MNumber{m, n};
}

bool StartsMNumber(std::string_view text) { return Split(text).read; }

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
