// The page's own texts, from the catalogue: run when the page is built, it writes a CMake
// script that names each text of the first language (Russian) PAGE_TEXT_<name>, for
// web/assemble_page.cmake to put in place of {{<name>}} in the page's HTML, and
// PAGE_TEXTS_OBJECT, the texts of every language of the list as a script's object under its
// code, in the list's order ({"ru": {"<name>": "..."}, "en": {...}}), that the scripts'
// '{{<name>}}' are read from. The language's code and the next language's name and code (the
// button's) come from the list. A text that the page's HTML or a script's quoted string could
// not hold as it is (< > & " ' \ or a line end) fails the build.
#include <cstdio>
#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace {

using transport::texts::Id;
using transport::texts::LanguageInfo;
using transport::texts::Languages;

// What the list of languages gives in place of a catalogue's text.
enum class Listed { No, Code, NextName, NextCode };

struct PageText {
    const char* name;
    Id id;
    Listed listed = Listed::No;
};

constexpr PageText PageTexts[] = {
    {"LanguageCode", Id::Count, Listed::Code},
    {"PageTitle", Id::PageTitle},
    {"PageScreenLabel", Id::PageScreenLabel},
    {"PageLoading", Id::PageLoading},
    {"PageRestart", Id::PageRestart},
    {"PageOpenProblem", Id::PageOpenProblem},
    {"PageSaveTranscript", Id::PageSaveTranscript},
    {"PagePasteProblem", Id::PagePasteProblem},
    {"PagePrintSolution", Id::PagePrintSolution},
    {"PagePractice", Id::PagePractice},
    {"PagePracticeTitle", Id::PagePracticeTitle},
    {"PageKeypad", Id::PageKeypad},
    {"PageKeyUp", Id::PageKeyUp},
    {"PageKeyDown", Id::PageKeyDown},
    {"PageKeyLeft", Id::PageKeyLeft},
    {"PageKeyRight", Id::PageKeyRight},
    {"PageKeyAny", Id::PageKeyAny},
    {"PageKeyEnter", Id::PageKeyEnter},
    {"PageKeyHint", Id::PageKeyHint},
    {"PageKeyMTitle", Id::PageKeyMTitle},
    {"PageKeyMoreTitle", Id::PageKeyMoreTitle},
    {"PressAnyKey", Id::PressAnyKey},
    {"AnyKey", Id::AnyKey},
    {"PageNoScript", Id::PageNoScript},
    {"PageEndSolved", Id::PageEndSolved},
    {"PageEndNoAdmissiblePlan", Id::PageEndNoAdmissiblePlan},
    {"PageEndSoftware", Id::PageEndSoftware},
    {"PageEndBadCount", Id::PageEndBadCount},
    {"PageEndBreak", Id::PageEndBreak},
    {"PageEnded", Id::PageEnded},
    {"PageEndedBecause", Id::PageEndedBecause},
    {"PagePressButtons", Id::PagePressButtons},
    {"PageTypeOnKeyboard", Id::PageTypeOnKeyboard},
    {"PageClickScreen", Id::PageClickScreen},
    {"PagePastedName", Id::PagePastedName},
    {"PageLinkedName", Id::PageLinkedName},
    {"PagePastePrompt", Id::PagePastePrompt},
    {"PageSolution", Id::PageSolution},
    {"PageNotStarted", Id::PageNotStarted},
    {"PageOtherLanguage", Id::Count, Listed::NextName},
    {"PageOtherLanguageCode", Id::Count, Listed::NextCode},
    {"PageScormVariant", Id::PageScormVariant},
    {"PageScormNoLms", Id::PageScormNoLms},
    {"PageScormPassed", Id::PageScormPassed},
    {"PageScormFailed", Id::PageScormFailed},
    {"PageScormSaved", Id::PageScormSaved},
    {"PageScormNotSaved", Id::PageScormNotSaved},
    {"PageScormUnanswered", Id::PageScormUnanswered},
    {"PageScormNotScored", Id::PageScormNotScored},
    {"PageScormRecorded", Id::PageScormRecorded},
    {"PageScormRecordedScore", Id::PageScormRecordedScore},
    {"PageScormStatusPassed", Id::PageScormStatusPassed},
    {"PageScormStatusFailed", Id::PageScormStatusFailed},
    {"PageScormStatusCompleted", Id::PageScormStatusCompleted},
    {"PageScormPractice", Id::PageScormPractice},
    {"PageScormReview", Id::PageScormReview},
    {"PageScormBrowse", Id::PageScormBrowse},
    {"PageScormRefused", Id::PageScormRefused},
    {"PageScormResumed", Id::PageScormResumed},
};

// A text as a CMake string holds it: a dollar not a variable, a quote not the string's end.
void AppendForCmake(std::string& script, std::string_view text) {
    for (char c : text) {
        if (c == '$' || c == '"') script += '\\';
        script += c;
    }
}

// A page's text in a language: the catalogue's, or the list's.
std::string_view TextOf(const PageText& page, size_t language) {
    const LanguageInfo& info = Languages[language];
    const LanguageInfo& next = Languages[(language + 1) % std::size(Languages)];
    switch (page.listed) {
    case Listed::Code: return info.code;
    case Listed::NextName: return next.name;
    case Listed::NextCode: return next.code;
    case Listed::No: break;
    }
    return transport::texts::Text(page.id, info.language);
}

}  // namespace

int main() {
    std::string script;
    for (size_t language = 0; language < std::size(Languages); ++language)
        for (const PageText& page : PageTexts) {
            const std::string_view text = TextOf(page, language);
            if (text.find_first_of("<>&\"'\\\n\r") != std::string_view::npos) {
                std::fprintf(stderr, "page_texts: the text %s cannot stand in the page as it is\n", page.name);
                return 1;
            }
        }
    for (const PageText& page : PageTexts) {
        script += "set(PAGE_TEXT_";
        script += page.name;
        script += " \"";
        AppendForCmake(script, TextOf(page, 0));
        script += "\")\n";
    }
    std::string object = "{";
    for (size_t language = 0; language < std::size(Languages); ++language) {
        object += language == 0 ? "\"" : ", \"";
        object += Languages[language].code;
        object += "\": {";
        for (const PageText& page : PageTexts) {
            object += &page == PageTexts ? "\"" : ", \"";
            object += page.name;
            object += "\": \"";
            object += TextOf(page, language);
            object += '"';
        }
        object += '}';
    }
    object += '}';
    script += "set(PAGE_TEXTS_OBJECT \"";
    AppendForCmake(script, object);
    script += "\")\n";
    script += "set(PAGE_TEXTS";
    for (const PageText& page : PageTexts) {
        script += ' ';
        script += page.name;
    }
    script += ")\n";
    return std::fputs(script.c_str(), stdout) < 0 ? 1 : 0;
}
