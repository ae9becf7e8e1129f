// A test build's trial language, as localisation teams try a program: each Russian text a
// third longer, to show where a longer translation would not fit. A text of n letters (its
// places {1}, {1:a|b|c} not counted, and kept as they are) becomes ° text ~~~ ¤, the two marks
// and the tildes adding n/3 letters, rounded up (at least the two marks); the marks show on a
// screen or a page whether a text stands whole. Every letter is in code page 866. An empty
// text stays empty. Included by texts/catalogue.h alone, in a build with
// TRANSPORT_PSEUDO_LANGUAGE.
#pragma once

#include <array>

namespace transport::texts {

namespace pseudo {

inline constexpr std::string_view Open = "°";   // U+00B0, code page 866 0xF8
inline constexpr std::string_view Close = "¤";  // U+00A4, code page 866 0xFD
inline constexpr char Padding = '~';

// The letters of a text outside its places: UTF-8 lead bytes, a place {k...} not counted.
constexpr size_t Letters(std::string_view text) {
    size_t letters = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '{' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            size_t end = k;  // by hand: a sanitizer's build cannot read find's pointers as constants
            while (end < text.size() && text[end] != '}') ++end;
            if (end < text.size()) {
                k = end;
                continue;
            }
        }
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++letters;
    }
    return letters;
}

// The tildes of a text: a third of its letters, rounded up, less the two marks.
constexpr size_t Tildes(std::string_view text) {
    const size_t added = (Letters(text) + 2) / 3;
    return added > 2 ? added - 2 : 0;
}

// The line ends a text ends with stay its end: the closing mark goes before them.
constexpr size_t Body(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '\n') --end;
    return end;
}

constexpr size_t Length(std::string_view text) {
    return text.empty() ? 0 : text.size() + Open.size() + Tildes(text) + Close.size();
}

constexpr size_t TotalLength() {
    size_t total = 0;
    for (const Entry& entry : Russian) total += Length(entry.text);
    return total;
}

constexpr std::array<char, TotalLength()> MakeLetters() {
    std::array<char, TotalLength()> letters{};
    size_t at = 0;
    auto Put = [&](std::string_view part) {
        for (char c : part) letters[at++] = c;
    };
    for (const Entry& entry : Russian) {
        const std::string_view text = entry.text;
        if (text.empty()) continue;
        Put(Open);
        Put(text.substr(0, Body(text)));
        for (size_t k = 0; k < Tildes(text); ++k) letters[at++] = Padding;
        Put(Close);
        Put(text.substr(Body(text)));
    }
    return letters;
}

inline constexpr std::array<char, TotalLength()> AllLetters = MakeLetters();

constexpr std::array<Entry, static_cast<size_t>(Id::Count)> MakeTable() {
    std::array<Entry, static_cast<size_t>(Id::Count)> table{};
    size_t at = 0;
    for (size_t k = 0; k < table.size(); ++k) {
        const size_t length = Length(Russian[k].text);
        table[k] = Entry{Russian[k].id, std::string_view(AllLetters.data() + at, length)};
        at += length;
    }
    return table;
}

inline constexpr std::array<Entry, static_cast<size_t>(Id::Count)> Table = MakeTable();

}  // namespace pseudo

inline constexpr const Entry* Pseudo = pseudo::Table.data();

}  // namespace transport::texts
