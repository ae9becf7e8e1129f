// The fuzzers' encoding of a key script in bytes: most bytes are keys with that character
// code; 0xF0 takes the next byte as the scan code of a key without a character code; 0xF1 is
// the break key; 0xF2 ends the input. A plain typed text is therefore a script of itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/console.h"

namespace transport {

inline std::vector<KeyEvent> DecodeKeyScript(const uint8_t* data, size_t size) {
    std::vector<KeyEvent> keys;
    keys.reserve(size);
    for (size_t k = 0; k < size; ++k) {
        switch (data[k]) {
        case 0xF0:
            if (k + 1 < size) keys.push_back(KeyEvent::Scan(data[++k]));
            break;
        case 0xF1:
            keys.push_back(KeyEvent::BreakKey());
            break;
        case 0xF2:
            keys.push_back(KeyEvent::End());
            return keys;
        default:
            keys.push_back(KeyEvent::Char(data[k]));
        }
    }
    return keys;
}

}  // namespace transport
