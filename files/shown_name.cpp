/*
 * Turns a name from outside into text that a message can print, and an errno value into the reason
 * that message gives. ShownName decodes the name once to find out whether anything in it needs
 * escaping, and only then decodes it again to build the quoted form. Both passes apply the same
 * test, so whatever forces the quoting is also escaped.
 */
#include "files/shown_name.h"

#include <cerrno>
#include <cstring>

#include "console/charset/utf8.h"
#include "texts/catalogue.h"

namespace transport {

// C1 controls need their own range because they are well-formed UTF-8: U+009B comes as C2 9B and
// passes the validity check.
bool MovesOrHidesText(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool ShowsNothing(char32_t code) {
    const auto in = [code](char32_t low, char32_t high) { return code >= low && code <= high; };
    return code == 0xAD || code == 0x34F || code == 0x61C || code == 0x115F || code == 0x1160 || code == 0x17B4 ||
           code == 0x17B5 || in(0x180B, 0x180F) || in(0x200B, 0x200F) || in(0x2060, 0x206F) || code == 0x3164 ||
           in(0xFE00, 0xFE0F) || code == 0xFEFF || code == 0xFFA0 || in(0xFFF0, 0xFFFB) || in(0x1D173, 0x1D17A) ||
           in(0xE0000, 0xE0FFF);
}

namespace {

// A name that looks like another ("a<zero-width space>b.txt" as "ab.txt") is shown escaped too.
bool Hidden(char32_t code) { return MovesOrHidesText(code) || ShowsNothing(code); }

// Writes exactly three digits, so a digit that follows in the name cannot be read as part of the
// escape: 0x1B before "7" gives \0337.
void AppendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: AppendOctal(out, byte);
    }
}

}  // namespace

std::string ShownName(std::string_view name) {
    bool plain = true;
    for (std::string_view rest = name; !rest.empty() && plain;) {
        // Both loops advance by this length, so they end only if it is at least 1 for invalid
        // bytes too.
        const Utf8Character character = DecodeUtf8(rest);
        plain = character.valid && !Hidden(character.code);
        rest.remove_prefix(character.length);
    }
    // A quote or backslash alone does not force quoting: a'b comes back unchanged, and so does an
    // empty name.
    if (plain) return std::string(name);
    std::string out = "$'";
    for (std::string_view rest = name; !rest.empty();) {
        const Utf8Character character = DecodeUtf8(rest);
        const std::string_view bytes = rest.substr(0, character.length);
        rest.remove_prefix(character.length);
        if (!character.valid || Hidden(character.code)) {
            // Each byte of the character is escaped by itself: U+200B (E2 80 8B) becomes
            // \342\200\213.
            for (char byte : bytes) AppendEscaped(out, static_cast<unsigned char>(byte));
        } else if (character.code == '\'' || character.code == '\\') {
            out += '\\';
            out += bytes;
        } else {
            out += bytes;
        }
    }
    return out + "'";
}

std::string SystemReason(int fault) {
    using texts::Id;
    auto Reason = [](Id id) { return std::string(texts::Text(id)); };
    switch (fault) {
    case ENOENT: return Reason(Id::ReasonNoEntry);
    case EACCES: return Reason(Id::ReasonAccess);
    case EPERM: return Reason(Id::ReasonPermission);
    case EISDIR: return Reason(Id::IsAFolder);
    case ENOTDIR: return Reason(Id::ReasonNotFolder);
    case ENOSPC: return Reason(Id::ReasonNoSpace);
    case EDQUOT: return Reason(Id::ReasonQuota);
    case EFBIG: return Reason(Id::ReasonTooBig);
    case EROFS: return Reason(Id::ReasonReadOnly);
    case EEXIST: return Reason(Id::ReasonExists);
    case ENAMETOOLONG: return Reason(Id::ReasonNameTooLong);
    case EMLINK: return Reason(Id::ReasonTooManyLinks);
    case ELOOP: return Reason(Id::ReasonLinkLoop);
    default: return std::strerror(fault);
    }
}

}  // namespace transport
