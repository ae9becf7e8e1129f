// The gaps of a cloze question read as Moodle reads them: {WEIGHT:TYPE:ALTERNATIVES}, the
// alternatives separated by ~, each "=" or "%N%", then answer:tolerance and #feedback; a
// backslash takes the character after it as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace transport::oracle {

struct ClozeAlternative {
    std::string mark;  // "=" or "%N%"
    std::string answer;
    std::string tolerance;
    std::string feedback;  // unescaped
};

struct ClozeGap {
    std::string weight, type;
    std::vector<ClozeAlternative> alternatives;
    size_t end = 0;  // just after its closing brace
};

// Splits at every separator that no backslash escapes; the pieces keep their escapes.
inline std::vector<std::string> SplitUnescaped(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size()) {
            pieces.back() += text.substr(k, 2);
            ++k;
        } else if (text[k] == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += text[k];
        }
    }
    return pieces;
}

inline std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size()) ++k;
        out += text[k];
    }
    return out;
}

// Every gap of the text in order; nullopt (with why) when one breaks the grammar.
inline std::optional<std::vector<ClozeGap>> ParseCloze(const std::string& text, std::string& why) {
    std::vector<ClozeGap> gaps;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        size_t k = at + 1;
        std::string inside;
        bool closed = false;
        for (; k < text.size(); ++k) {
            if (text[k] == '\\' && k + 1 < text.size()) {
                inside += text.substr(k++, 2);
            } else if (text[k] == '}') {
                closed = true;
                break;
            } else {
                inside += text[k];
            }
        }
        if (!closed) return why = "a gap without its }", std::nullopt;
        ClozeGap gap;
        gap.end = k + 1;
        const size_t first = inside.find(':');
        const size_t second = first == std::string::npos ? first : inside.find(':', first + 1);
        if (second == std::string::npos) return why = "a gap without WEIGHT:TYPE: " + inside, std::nullopt;
        gap.weight = inside.substr(0, first);
        gap.type = inside.substr(first + 1, second - first - 1);
        for (const std::string& piece : SplitUnescaped(inside.substr(second + 1), '~')) {
            ClozeAlternative alternative;
            std::string rest = piece;
            if (rest.rfind("=", 0) == 0) {
                alternative.mark = "=";
                rest = rest.substr(1);
            } else if (rest.rfind("%", 0) == 0 && rest.find('%', 1) != std::string::npos) {
                alternative.mark = rest.substr(0, rest.find('%', 1) + 1);
                rest = rest.substr(alternative.mark.size());
            }
            const std::vector<std::string> parts = SplitUnescaped(rest, '#');
            if (parts.size() > 2) return why = "two # in an alternative: " + piece, std::nullopt;
            if (parts.size() == 2) alternative.feedback = Unescape(parts[1]);
            const std::vector<std::string> number = SplitUnescaped(parts[0], ':');
            alternative.answer = Unescape(number[0]);
            if (number.size() == 2) alternative.tolerance = Unescape(number[1]);
            if (number.size() > 2) return why = "two : in an answer: " + piece, std::nullopt;
            gap.alternatives.push_back(alternative);
        }
        gaps.push_back(gap);
        at = gap.end;
    }
    return gaps;
}

}  // namespace transport::oracle
