/*
 * Turns text, bytes and a problem's numbers into strings that can stand inside XML, cloze gaps,
 * GIFT, JSON, base64 data and URL paths. The functions share no state: each goes through its input
 * in order and returns a new string. The text escapes work byte by byte on UTF-8, which is sound
 * because the characters they escape are ASCII and a multibyte sequence has no byte below 0x80.
 * Escapes nest from the inside out: a gap's feedback is escaped for cloze first, and the text
 * around it is then wrapped in CDATA.
 */
#include "exports/markup.h"

namespace transport {

std::string XmlText(std::string_view text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        // The two sequences differ only in the last bit of the third byte, so the mask 0xFE brings
        // both BE and BF to BE. The length is tested first, so a sequence cut short at the end is
        // copied as it is.
        default:
            // U+FFFE and U+FFFF: EF BF BE, EF BF BF.
            if (static_cast<unsigned char>(c) == 0xEF && k + 2 < text.size() &&
                static_cast<unsigned char>(text[k + 1]) == 0xBF &&
                (static_cast<unsigned char>(text[k + 2]) & 0xFE) == 0xBE) {
                out += "\xEF\xBF\xBD";
                // The loop's own step passes the third byte.
                k += 2;
            } else {
                out.push_back(c);
            }
        }
    }
    return out;
}

std::string Cdata(std::string_view text) {
    std::string out = "<![CDATA[";
    for (size_t at = 0;;) {
        const size_t end = text.find("]]>", at);
        if (end == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        // The cut falls inside the marker: "a]]>b" becomes one section holding "a]]" and a second
        // holding ">b", which a parser joins back into the same text.
        out += text.substr(at, end - at);
        out += "]]]]><![CDATA[>";
        at = end + 3;
    }
    return out + "]]>";
}

std::string ClozeEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string GiftEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            // Written directly, since the test below would have to leave this backslash alone.
            out += "\\n";
            continue;
        }
        // Dropped, so that CR LF gives one \n and not two marks.
        if (c == '\r') continue;
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string JsonString(std::string_view text) {
    static const char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            out += "\\u00";
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        } else if (c == 0xE2 && k + 2 < text.size() && static_cast<unsigned char>(text[k + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[k + 2]) == 0xA8 || static_cast<unsigned char>(text[k + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[k + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            k += 2;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out + "\"";
}

std::string Base64(std::string_view bytes) {
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for every three bytes begun: 4 bytes take (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const size_t left = bytes.size() - k;
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << 16;
        if (left > 1) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k + 1])) << 8;
        if (left > 2) n |= static_cast<unsigned char>(bytes[k + 2]);
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        // Bytes missing from the last group show as padding: the single byte "M" gives "TQ==".
        out.push_back(left > 1 ? Alphabet[(n >> 6) & 63] : '=');
        out.push_back(left > 2 ? Alphabet[n & 63] : '=');
    }
    return out;
}

std::string UrlPath(std::string_view path) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        }
    }
    return out;
}

std::string ProblemId(const TypedProblem& p) {
    uint64_t hash = 14695981039346656037ull;
    // Each number goes in as eight bytes, lowest first, taken by shifts, so the machine's own byte
    // order has no part in the hash.
    auto Take = [&hash](int64_t value) {
        for (int k = 0; k < 8; ++k) {
            hash ^= static_cast<uint64_t>(value >> (8 * k)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    // The counts go first, so the same run of numbers laid out as 2 x 3 and as 3 x 2 is hashed
    // differently. Changing the order or the set of numbers taken changes the identifiers.
    Take(p.Na);
    Take(p.Nb);
    for (int i = 1; i <= p.Na; ++i) Take(p.A[i]);
    for (int j = 1; j <= p.Nb; ++j) Take(p.B[j]);
    // A prohibited route counts as -1 whatever Cost holds for it.
    for (int i = 1; i <= p.Na; ++i)
        for (int j = 1; j <= p.Nb; ++j) Take(p.prohibited[i][j] != 0 ? -1 : p.Cost[i][j]);
    Take(p.maximum ? 1 : 0);
    // With limits every route's limit too (-1 for none), so that two problems apart only in
    // their limits are two questions.
    if (p.limited)
        for (int i = 1; i <= p.Na; ++i)
            for (int j = 1; j <= p.Nb; ++j) Take(p.limit[i][j]);
    static const char Hex[] = "0123456789abcdef";
    std::string id = "transport-";
    // Highest digit first, with leading zeros kept, so the length is constant.
    for (int shift = 60; shift >= 0; shift -= 4) id.push_back(Hex[(hash >> shift) & 15]);
    return id;
}

}  // namespace transport
