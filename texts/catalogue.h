// Every text the program shows or writes, by name: Text(id) is the text in the program's
// language (UTF-8), Fill(id, values) the same with its values in place of {1}, {2}, ... Each
// language's table (texts/russian.h, texts/english.h) holds every name once; Languages has
// each language of the list (texts/language.h) with its table.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "texts/language.h"
#include "texts/text_id.h"

namespace transport::texts {

// One text of a language's table, under its name.
struct Entry {
    Id id;
    std::string_view text;
};

// A table is whole when it names every text once, in the order of Id.
template <size_t N>
constexpr bool IsWholeTable(const Entry (&table)[N]) {
    if (N != static_cast<size_t>(Id::Count)) return false;
    for (size_t k = 0; k < N; ++k)
        if (static_cast<size_t>(table[k].id) != k) return false;
    return true;
}

}  // namespace transport::texts

// The tables of the languages of the list, each under its enumerator's name.
#include "texts/english.h"
#include "texts/russian.h"
#ifdef TRANSPORT_PSEUDO_LANGUAGE
#include "texts/pseudo.h"
#endif

namespace transport::texts {

// A language of the list as every place that names one reads it.
struct LanguageInfo {
    Language language;
    std::string_view code;     // --lang's value, the HTML lang attribute, the page's ?lang=
    std::string_view name;     // as the page's button shows it
    std::string_view locales;  // the locale names that pick it, ':' between them
    bool mustFit;              // its console texts fit their places, or the program is not built
    const Entry* table;
};

inline constexpr LanguageInfo Languages[] = {
#define TRANSPORT_LANGUAGE_INFO(name, code, shown, locales, mustFit) {Language::name, code, shown, locales, mustFit, name},
    TRANSPORT_LANGUAGES(TRANSPORT_LANGUAGE_INFO)
#undef TRANSPORT_LANGUAGE_INFO
};
static_assert(std::size(Languages) == LanguageCount);

constexpr const LanguageInfo& InfoOf(Language language) { return Languages[static_cast<size_t>(language)]; }

constexpr std::string_view Text(Id id, Language language) { return InfoOf(language).table[static_cast<size_t>(id)].text; }

// The program's language's code, as an HTML page's lang attribute gives it.
inline std::string_view LanguageCode() { return InfoOf(ProgramLanguage()).code; }

inline std::string_view Text(Id id) { return Text(id, ProgramLanguage()); }

// A text with one value inside, split at its {1}: the part before the value and the part
// after it (the whole text before it when it has none).
struct TextParts {
    std::string_view before;
    std::string_view after;
};

constexpr TextParts Parts(Id id, Language language) {
    const std::string_view text = Text(id, language);
    const size_t at = text.find("{1}");
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 3)};
}

inline TextParts Parts(Id id) { return Parts(id, ProgramLanguage()); }

// A value that stands inside a text: a piece of text or a whole number.
class Value {
public:
    Value(std::string_view text) : text_(text) {}
    Value(const std::string& text) : text_(text) {}
    Value(const char* text) : text_(text) {}
    template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
                                                            !std::is_same_v<Integer, char>>>
    Value(Integer number) {
        const auto [end, fault] = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number);
        (void)fault;
        text_ = std::string_view(digits_.data(), static_cast<size_t>(end - digits_.data()));
    }
    Value(const Value& other) : digits_(other.digits_), text_(other.text_) {
        if (other.text_.data() == other.digits_.data()) text_ = std::string_view(digits_.data(), other.text_.size());
    }
    Value& operator=(const Value&) = delete;

    std::string_view View() const { return text_; }

private:
    std::array<char, 24> digits_{};
    std::string_view text_;
};

// The text with {k} replaced by the k-th value (from 1), and {k:forms} by the form of a word
// that agrees with the k-th value's number (texts/count_words.h); a place with no value stays
// as it is.
std::string Fill(std::string_view text, std::initializer_list<Value> values);

inline std::string Fill(Id id, std::initializer_list<Value> values) { return Fill(Text(id), values); }

inline std::string Fill(Id id, Language language, std::initializer_list<Value> values) {
    return Fill(Text(id, language), values);
}

}  // namespace transport::texts
