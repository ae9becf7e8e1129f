// Decimal digits of a number, formed in place without allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace transport {

// A number in decimal, "-" first when negative, without leading zeros.
class DecimalText {
public:
    explicit DecimalText(int64_t value) {
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            *--first_ = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) *--first_ = '-';
    }
    DecimalText(const DecimalText&) = delete;
    DecimalText& operator=(const DecimalText&) = delete;
    std::string_view View() const { return {first_, static_cast<size_t>(digits_ + sizeof digits_ - first_)}; }

private:
    char digits_[24];
    char* first_ = digits_ + sizeof digits_;
};

}  // namespace transport
