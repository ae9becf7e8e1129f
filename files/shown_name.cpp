#include "files/shown_name.h"

#include <cerrno>
#include <cstring>

#include "console/utf8.h"

namespace transport {

bool MovesOrHidesText(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

namespace {

bool Hidden(char32_t code) { return MovesOrHidesText(code); }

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
        const Utf8Character character = DecodeUtf8(rest);
        plain = character.valid && !Hidden(character.code);
        rest.remove_prefix(character.length);
    }
    if (plain) return std::string(name);
    std::string out = "$'";
    for (std::string_view rest = name; !rest.empty();) {
        const Utf8Character character = DecodeUtf8(rest);
        const std::string_view bytes = rest.substr(0, character.length);
        rest.remove_prefix(character.length);
        if (!character.valid || Hidden(character.code)) {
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
    switch (fault) {
    case ENOENT: return "нет такого файла или каталога";
    case EACCES: return "доступ запрещён";
    case EPERM: return "операция не разрешена";
    case EISDIR: return "это каталог";
    case ENOTDIR: return "не является каталогом";
    case ENOSPC: return "на устройстве не осталось места";
    case EDQUOT: return "превышена дисковая квота";
    case EFBIG: return "файл слишком велик";
    case EROFS: return "файловая система только для чтения";
    case EEXIST: return "файл уже существует";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case EMLINK: return "слишком много ссылок";
    case ELOOP: return "слишком много уровней символьных ссылок";
    default: return std::strerror(fault);
    }
}

}  // namespace transport
