// The escapes of the exports, the zip's CRC and the package's page and manifest.
#include <gtest/gtest.h>

#include <regex>

#include "exports/letters.h"
#include "exports/markup.h"
#include "exports/scorm_package.h"
#include "exports/questions.h"
#include "exports/zip_writer.h"
#include "generator/exercise_generator.h"
#include "reports/solve_report.h"
#include "texts/catalogue.h"

namespace transport {
namespace {

// Checks the text-level parts of the exports against exact strings: the escapes for Cloze, GIFT,
// XML, JSON and URLs, and the CRC and Base64 values. CDATA is tested the other way round, by
// reading the sections back and comparing with the source text. The later tests put these parts
// together: problem ids, the page that carries its problems inside a script element, the names a
// package accepts, and the feedback of a question too large for the console.
TEST(Exports, EveryCharacterTheClozeSyntaxReservesIsEscaped) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"}", "\\}"}, {"#", "\\#"}, {"~", "\\~"}, {"/", "\\/"}, {"\"", "\\\""}, {"\\", "\\\\"},
        {"a}b#c~d/e\"f\\g", "a\\}b\\#c\\~d\\/e\\\"f\\\\g"}, {"A1-B2 = 25", "A1-B2 = 25"}, {"{", "{"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClozeEscape(c.text), c.escaped) << c.text;
}

TEST(Exports, GiftAndXmlEscapes) {
    EXPECT_EQ(GiftEscape("~=#{}:\\ a\nb"), "\\~\\=\\#\\{\\}\\:\\\\ a\\nb");
    EXPECT_EQ(XmlText("<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;");
    // U+FFFE and U+FFFF are not allowed in XML, so each becomes U+FFFD. The literals are split
    // because a hex escape would otherwise swallow the b or c that follows.
    EXPECT_EQ(XmlText("a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c");
    EXPECT_EQ(JsonString("a\"\\</script>\n\xE2\x80\xA8"), "\"a\\\"\\\\\\u003c/script\\u003e\\u000a\\u2028\"");
    EXPECT_EQ(UrlPath("problems/в 1%.txt"), "problems/%D0%B2%201%25.txt");
}

TEST(Exports, NothingInTheTextEndsTheCdataSection) {
    for (const std::string text : {"plain", "]]>", "a]]>b]]]>c", "]]]]>>", ""}) {
        const std::string section = Cdata(text);
        // The sections read back: every one from <![CDATA[ to its first ]]>, joined.
        std::string read;
        // The lookahead stops a section at its first ]]>, and [\s\S] is used because a dot does
        // not match a newline.
        const std::regex sectionPattern("<!\\[CDATA\\[((?:(?!\\]\\]>)[\\s\\S])*)\\]\\]>");
        std::string rest = section;
        // Position 0 demands that sections follow one another without a gap. m points into rest,
        // so its text must be appended before rest is replaced.
        for (std::smatch m; std::regex_search(rest, m, sectionPattern) && m.position(0) == 0; rest = m.suffix())
            read += m[1];
        EXPECT_EQ(rest, "") << section;
        EXPECT_EQ(read, text) << section;
    }
}

TEST(Exports, Crc32AndBase64HaveTheirKnownValues) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Base64(""), "");
    // One byte over a group of three gives two padding signs, two bytes give one, and six bytes
    // give none.
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
}

TEST(Exports, TheSameProblemHasTheSameIdAndAnotherAnother) {
    TypedProblem p;
    p.Na = p.Nb = 2;
    p.A[1] = p.A[2] = p.B[1] = p.B[2] = 10;
    p.Cost[1][1] = 1;
    TypedProblem q = p;
    EXPECT_EQ(ProblemId(p), ProblemId(q));
    EXPECT_TRUE(std::regex_match(ProblemId(p), std::regex("transport-[0-9a-f]{16}")));
    for (auto change : {+[](TypedProblem& t) { t.Cost[2][2] = 1; }, +[](TypedProblem& t) { t.maximum = true; },
                        +[](TypedProblem& t) { t.prohibited[1][2] = 1; }, +[](TypedProblem& t) { t.A[1] = 11; }}) {
        TypedProblem other = p;
        change(other);
        EXPECT_NE(ProblemId(p), ProblemId(other));
    }
    // Two problems apart only in their limits are two questions.
    TypedProblem limited = p;
    limited.ReserveLimits(2, 2);
    TypedProblem tighter = limited;
    tighter.limit[1][2] = 5;
    EXPECT_NE(ProblemId(limited), ProblemId(tighter));
    EXPECT_EQ(ProblemId(tighter), ProblemId(TypedProblem(tighter)));
}

TEST(Exports, ThePackagesPageHoldsItsProblemsWhereThePlaceHolderWas) {
    const std::string page = std::string("<body>\n") + PackagePlace + "\n<script>x</script>";
    const auto packaged = PackagedPage(page, {{"01.txt", "2 2 </script> ]]>"}}, 75);
    ASSERT_TRUE(packaged.has_value());
    // The problem text travels as Base64, so the </script> inside it cannot end the element early.
    EXPECT_EQ(*packaged, "<body>\n<script type=\"application/json\" id=\"transport-package\">{\"pass\":75,\"problems\":"
                         "[{\"name\":\"01.txt\",\"text\":\"MiAyIDwvc2NyaXB0PiBdXT4=\"}]}</script>\n<script>x</script>");
    EXPECT_FALSE(PackagedPage("<body>no place</body>", {}, 60).has_value());
    EXPECT_FALSE(ScormPackage("<body>no place</body>", {}, 60).has_value());
}

// Letters of any script, the digits 0-9 and . - _; no character that shows nothing, no mark,
// no symbol, no other digit, nothing ill-formed.
TEST(Exports, NamesThePackageTakesAsTheyAre) {
    for (const char* name : {"01.txt", "вариант-5.txt", "a_b.c", "Ёлка.txt", "Übung.txt", "αβγ.txt", "題目1.txt",
                             "ﬁle.txt", "ǅ.txt", "ʼa.txt", "𝔄.txt"})
        EXPECT_TRUE(PackageNameIsPlain(name)) << name;
    for (const char* name : {"", ".hidden", "a b.txt", "a\"b", "a<b", "imsmanifest/x", "a%20",
                             "a\u200Bb.txt",      // zero-width space
                             "a\u200Db.txt",      // zero-width joiner
                             "a\u2060b.txt",      // word joiner
                             "a\u00ADb.txt",      // soft hyphen
                             "\uFEFFa.txt",       // byte order mark
                             "a\u202Eb.txt",      // right-to-left override
                             "a\u2028b.txt",      // line separator
                             "a\u00A0b.txt",      // no-break space
                             "a\u3000b.txt",      // ideographic space
                             "\u3164.txt",        // Hangul filler, a letter that shows nothing
                             "\u115F.txt",        // Hangul choseong filler
                             "e\u0301.txt",       // a combining accent
                             "\U0001F600.txt",    // an emoji
                             "a\u2764\uFE0F.txt",  // a heart and its variation selector
                             "\u00D7.txt",        // the sign ×
                             "\u0661\u0662.txt",  // Arabic-Indic digits
                             "\uFF11.txt",        // a fullwidth digit
                             "\xD0.txt",          // a sequence cut short
                             "\xC0\xAF.txt",     // an overlong /
                             "\xED\xA0\x80.txt"})  // a surrogate
        EXPECT_FALSE(PackageNameIsPlain(name)) << name;
}

TEST(Exports, LettersAreUnicodesOfEveryScript) {
    for (char32_t code : {U'A', U'z', U'ё', U'ß', U'ǅ', U'ʰ', U'ا', U'א', U'中', U'ㄱ', U'𝔄', U'\U00020000'})
        EXPECT_TRUE(IsLetter(code)) << std::hex << uint32_t{code};
    for (char32_t code : {U'0', U'@', U'[', U'`', U'{', U' ', U'\u00A9', U'\u00D7', U'\u00F7', U'\u0301', U'\u200B',
                          U'\u3164', U'\uFFA0', U'\U0001F600', U'\U0010FFFF', char32_t{0x110000}})
        EXPECT_FALSE(IsLetter(code)) << std::hex << uint32_t{code};
}

// A question past the console explains its solution by the plain tables, every one in order,
// where a console-sized one shows its screens.
TEST(Exports, AQuestionPastTheConsoleShowsItsPlainTablesInTheFeedback) {
    const auto problem = MakeExercise(7, 4, ExerciseKind::Surplus, 29, 1, false);
    ASSERT_TRUE(problem);
    const SolvedFile file = SolveFile("p7x4.txt", *problem, {}, true);
    ASSERT_EQ(file.size, SizeClass::Tables);
    // At least two tables are needed for the order checked below to mean anything.
    ASSERT_GE(file.plain.tables.size(), 2u);
    const std::string question = MoodleQuestion(file, true);
    const size_t feedback = question.find("<generalfeedback");
    ASSERT_NE(feedback, std::string::npos);
    size_t at = feedback;
    for (size_t k = 1; k <= file.plain.tables.size(); ++k) {
        // The angle brackets tie the match to an element's whole text, so the title of table 1 is
        // not found inside that of table 10.
        std::string title(1, '>');
        title += texts::Fill(texts::Id::TableTitle, {static_cast<int>(k)});
        title += '<';
        // The search goes on from the previous title, so tables out of order fail.
        at = question.find(title, at);
        ASSERT_NE(at, std::string::npos) << "table " << k;
    }
    EXPECT_EQ(question.find("<pre", feedback), std::string::npos);
}

}  // namespace
}  // namespace transport
