/*
 * Feeds byte strings to KeyDecoder and compares the keys that come out, written as short text,
 * with the expected ones. A table covers the sequences terminals send, with the timeout called
 * between chunks by hand, so no test depends on real time. Separate tests cover what the table
 * cannot show: the state between bytes, Reset, a decoder built without a character table, and
 * recovery after random input.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace transport {
namespace {

// Decoded keys as text: c<code> for a character code, s<scan> for a key without one, "break",
// "suspend".
std::string Describe(KeyDecoder& decoder) {
    // Takes keys until Next has none left, so the decoder's queue is empty afterwards and a second
    // call shows just what was decoded since.
    std::string out;
    while (const auto key = decoder.Next()) {
        if (!out.empty()) out += ' ';
        // Suspend is a kind of the decoded key itself, while break and end of input are kinds of
        // the event inside it, so it is tested first.
        if (key->kind == DecodedKey::Kind::Suspend) out += "suspend";
        else if (key->key.kind == KeyEvent::Kind::Break) out += "break";
        else if (key->key.kind == KeyEvent::Kind::EndOfInput) out += "end";
        else if (key->key.code != 0) out.append(1, 'c').append(std::to_string(key->key.code));
        else out.append(1, 's').append(std::to_string(key->key.scan));
    }
    return out;
}

// Gives the decoder the UTF-8 input table. A default-built decoder has none and drops bytes above
// ASCII, so tests with Russian letters need this one.
KeyDecoder Utf8Decoder() { return KeyDecoder(BuildCharset("UTF-8").input); }

// One row of the table. An empty last chunk makes the timeout run out after all the input, as a
// lone Esc needs: {"\x1b", ""} feeds Esc, times out, then feeds nothing. Literals such as "\x1b"
// "b" are split because a hex escape takes in every hex digit that follows it, so "\x1bb" would be
// read as a single escape.
struct Case {
    const char* name;
    std::vector<std::string> chunks;  // the timeout runs out between two chunks
    std::string keys;
};

// Every case is fed chunk by chunk; its keys must be decoded without a timeout at the end.
const Case Cases[] = {
    {"printable ASCII", {"aZ0 ~"}, "c97 c90 c48 c32 c126"},
    {"Russian letters in UTF-8", {"Жя"}, "c134 c239"},
    {"capital and small yo", {"Ёё"}, "c240 c241"},
    {"Enter as CR and as LF", {"\r\n"}, "c13 c13"},
    {"Backspace as DEL and as BS", {"\x7f\x08"}, "c8 c8"},
    {"Tab", {"\t"}, "c9"},
    {"Ctrl-C is the break key", {"\x03"}, "break"},
    {"Ctrl-Z suspends", {"\x1a"}, "suspend"},
    {"other control bytes", {"\x01\x11"}, "c1 c17"},
    {"lone Esc after the timeout", {"\x1b", ""}, "c27"},
    {"Esc Esc", {"\x1b\x1b", ""}, "c27 c27"},
    {"Alt with small letters", {"\x1b" "b\x1bn\x1bm\x1bq\x1bp\x1b" "a\x1bl\x1bz"},
     "s48 s49 s50 s16 s25 s30 s38 s44"},
    {"Alt with capital letters", {"\x1b" "B\x1bQ"}, "s48 s16"},
    {"Alt with digits", {"\x1b" "1\x1b" "9\x1b" "0"}, "s120 s128 s129"},
    {"Alt+O: ESC O cut by the timeout", {"\x1bO", ""}, "s24"},
    {"xterm arrows", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, "s72 s80 s77 s75"},
    {"application mode arrows", {"\x1bOA\x1bOB\x1bOC\x1bOD"}, "s72 s80 s77 s75"},
    {"xterm Home and End", {"\x1b[H\x1b[F\x1bOH\x1bOF"}, "s71 s79 s71 s79"},
    {"VT220 editing keys", {"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~"}, "s71 s82 s83 s79 s73 s81"},
    {"rxvt Home and End", {"\x1b[7~\x1b[8~"}, "s71 s79"},
    {"xterm F1..F4", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, "s59 s60 s61 s62"},
    {"VT220 F1..F5", {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~"}, "s59 s60 s61 s62 s63"},
    {"F6..F12", {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"},
     "s64 s65 s66 s67 s68 s133 s134"},
    {"Linux console F1..F5", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}, "s59 s60 s61 s62 s63"},
    {"rxvt modified keys", {"\x1b[3$\x1b[5^\x1b[11@\x1b[a\x1b[d\x1bOc"}, "s83 s73 s59 s72 s75 s77"},
    {"modified arrows and keys", {"\x1b[1;5A\x1b[1;2D\x1b[3;5~\x1b[1;3P\x1bO5Q"}, "s72 s75 s83 s59 s60"},
    {"Shift+Tab", {"\x1b[Z"}, "s15"},
    {"keypad in application mode", {"\x1bOp\x1bOy\x1bOk\x1bOM"}, "c48 c57 c43 c13"},
    {"unknown CSI dropped whole", {"\x1b[99~x\x1b[?1;2c\x1b[200~y\x1b[2 qz"}, "c120 c121 c122"},
    {"unknown SS3 dropped whole", {"\x1bOZx"}, "c120"},
    {"mouse and focus reports dropped", {"\x1b[<0;10;5M\x1b[Ix"}, "c120"},
    {"sequence cut by the timeout", {"\x1b[1", "x"}, "c120"},
    {"bare CSI cut by the timeout", {"\x1b[", "x"}, "c120"},
    {"Esc inside a sequence starts a new one", {"\x1b[1\x1b[A"}, "s72"},
    {"Ctrl-C inside a sequence still breaks", {"\x1b[1\x03" "A"}, "break c65"},
    {"overlong sequence", {"\x1b[" + std::string(100, '1') + "~x"}, "c120"},
    {"overlong parameters on a letter key", {"\x1b[" + std::string(60, ';') + "Ax"}, "c120"},
    {"invalid UTF-8 dropped", {"\xc3\x28\xff\xd0Ж"}, "c40 c134"},
    {"UTF-8 character outside the code page", {"é€x"}, "c120"},
    {"UTF-8 character cut by the timeout", {"\xd0", "x"}, "c120"},
    {"Esc then a Russian letter", {"\x1bЖ"}, "c27 c134"},
    {"Alt with punctuation has no key code", {"\x1b,x"}, "c120"},
    {"NUL is no key", {std::string(1, '\0') + "x"}, "c120"},
    // X10 mouse reports: ESC [ M and three bytes of 32 and above (127 for column or row 95).
    {"X10 mouse reports pasted into a field", {"\x1b[M 12\x1b[M#45"}, ""},
    {"X10 mouse reports dropped whole", {"\x1b[M !!x\x1b[M\x7f\x7f\x7fy"}, "c120 c121"},
    {"X10 mouse report cut by Ctrl-C", {"\x1b[M \x03" "1"}, "break c49"},
    {"X10 mouse report cut by an Esc", {"\x1b[M!\x1b[A"}, "s72"},
    {"X10 mouse report cut by the timeout", {"\x1b[M !", "x"}, "c120"},
    // Control strings, as terminals send them in reply or as they come in a paste.
    {"OSC ended by BEL", {"\x1b]11;rgb:0000/0000/0000\x07" "1"}, "c49"},
    {"OSC ended by ST", {"\x1b]10;rgb:ffff/ffff/ffff\x1b\\2"}, "c50"},
    {"DCS reply", {"\x1bP1$r0m\x1b\\3"}, "c51"},
    {"APC PM and SOS", {"\x1b_Gi=1;OK\x1b\\\x1b^pm 12\x07\x1bXsos 34\x1b\\4"}, "c52"},
    {"empty strings", {"\x1b]\x07\x1bP\x1b\\5"}, "c53"},
    {"Russian letters inside a string", {"\x1b]2;Жук 12\x07Ж"}, "c134"},
    {"very long string", {"\x1b]52;c;" + std::string(100000, '5') + "\x07" "6"}, "c54"},
    {"CR LF Tab inside a string", {"\x1b]0;a\rb\n\tc\x08\x07x"}, "c120"},
    {"CAN cancels a string", {"\x1bP12\x18" "7"}, "c55"},
    {"Ctrl-C inside a string breaks", {"\x1b]12\x03" "5"}, "break c53"},
    {"Ctrl-Z inside a string suspends", {"\x1b_12\x1a"}, "suspend"},
    {"Esc inside a string begins a new sequence", {"\x1b]12\x1b[A\x1bP3\x1b" "b"}, "s72 s48"},
    {"string cut by the timeout", {"\x1b]11;rgb:00", "7"}, "c55"},
    {"ST cut by the timeout", {"\x1bP1$r\x1b", "8"}, "c56"},
    {"Alt+P and Alt+X: ESC P and ESC X cut by the timeout", {"\x1bP", "\x1bX", ""}, "s25 s45"},
    {"ESC ] cut by the timeout is no key", {"\x1b]", "x"}, "c120"},
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeyDecoderCases : public testing::TestWithParam<Case> {};

// All chunks go through one decoder and the keys are collected once at the end, so the expected
// text also fixes the order of keys across timeouts.
TEST_P(KeyDecoderCases, DecodesToKeyCodes) {
    const Case& c = GetParam();
    KeyDecoder decoder = Utf8Decoder();
    for (size_t k = 0; k < c.chunks.size(); ++k) {
        if (k > 0) {
            // Each chunk but the last must leave something unfinished; otherwise the timeout would
            // have nothing to act on and the split in the table would be pointless.
            ASSERT_TRUE(decoder.Waiting()) << "nothing left waiting for the timeout";
            decoder.Timeout();
        }
        decoder.Feed(c.chunks[k]);
    }
    EXPECT_EQ(Describe(decoder), c.keys);
    // A case whose input ends in the middle of a sequence fails here, unless a further chunk
    // brings the timeout that settles it.
    EXPECT_FALSE(decoder.Waiting());
}

// GoogleTest wants unique test names without spaces or punctuation, so other characters become
// underscores: "Ctrl-Z suspends" runs as Ctrl_Z_suspends. Two names that differ in punctuation
// alone would collide.
INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Esc is both a key and the start of longer sequences, so the decoder must hold it back, yielding
// no key, until the timeout decides.
TEST(KeyDecoderTest, LoneEscWaitsForTheTimeout) {
    KeyDecoder decoder;
    decoder.Feed(0x1b);
    EXPECT_TRUE(decoder.Waiting());
    EXPECT_EQ(Describe(decoder), "");
    decoder.Timeout();
    EXPECT_EQ(Describe(decoder), "c27");
    EXPECT_FALSE(decoder.Waiting());
    decoder.Timeout();  // nothing held: the timeout changes nothing
    EXPECT_EQ(Describe(decoder), "");
}

TEST(KeyDecoderTest, SequenceSplitAcrossReadsIsOneKey) {
    KeyDecoder decoder;
    for (char c : std::string("\x1b[15~")) {
        // Checked before each byte is fed, so the first four bytes of ESC [ 1 5 ~ must yield
        // nothing, not even an early Esc; the final "~" completes F5, scan code 63.
        EXPECT_EQ(Describe(decoder), "");
        decoder.Feed(static_cast<uint8_t>(c));
    }
    EXPECT_EQ(Describe(decoder), "s63");
}

TEST(KeyDecoderTest, ResetDropsKeysAndPartialSequence) {
    KeyDecoder decoder = Utf8Decoder();
    // Leaves two finished keys that nobody has taken and a sequence cut after its parameter, so
    // Reset has both kinds of state to clear.
    decoder.Feed("ab\x1b[1");
    decoder.Reset();
    EXPECT_FALSE(decoder.Waiting());
    // Had the held ESC [ 1 survived, this "~" would complete it as Home (s71). Coming out as the
    // plain character 126 shows that the partial sequence is gone.
    decoder.Feed("~c");
    EXPECT_EQ(Describe(decoder), "c126 c99");
}

TEST(KeyDecoderTest, WithoutUtf8TableBytesAboveAsciiAreDropped) {
    KeyDecoder decoder;
    // The Russian letter arrives as two bytes above ASCII; both vanish, and the letter after them
    // still gets through.
    decoder.Feed("Жx");
    EXPECT_EQ(Describe(decoder), "c120");
}

// Random bytes never leave stray escape-sequence pieces: whatever comes out is a key, and the
// decoder always gets back to a clean state.
TEST(KeyDecoderTest, RandomInputAlwaysRecovers) {
    // The fixed seed makes each run repeat the same bytes. The standard defines this generator's
    // output exactly, and taking remainders rather than using library distributions keeps the
    // bytes the same across standard libraries.
    std::mt19937 random(866);
    // Pieces of real sequences: Esc, introducers, parameters, final bytes, Ctrl-C, a whole
    // two-byte Russian letter and the lead byte of a three-byte character. About three bytes in
    // four come from here, so the input often gets deep into a sequence, which evenly spread bytes
    // would seldom do.
    const std::string alphabet = "\x1b[O;1~5A\x03\xd0\x96\xe2x?$^@\x7f";
    KeyDecoder decoder = Utf8Decoder();
    for (int round = 0; round < 2000; ++round) {
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) {
            const uint8_t byte = random() % 4 == 0 ? static_cast<uint8_t>(random() % 256)
                                                   : static_cast<uint8_t>(alphabet[random() % alphabet.size()]);
            decoder.Feed(byte);
        }
        // Without a timeout, an unfinished sequence carries over into the next round, so sequences
        // longer than one round's 11 bytes can build up too.
        if (random() % 2 == 0) decoder.Timeout();
        while (decoder.Next()) {
        }
    }
    // The last round may have stopped inside a sequence or a control string, which would swallow
    // the arrow below. The timeout ends it, and draining the queue leaves the arrow as the one key
    // to describe.
    decoder.Timeout();
    while (decoder.Next()) {
    }
    decoder.Feed("\x1b[A");
    EXPECT_EQ(Describe(decoder), "s72");
}

// Checks both ends of each keyboard letter row, in mixed case: Q to P is 16 to 25, A to L is 30 to
// 38, Z to M is 44 to 50. A character that is no letter gives 0. The Alt cases in the table expect
// these same codes.
TEST(KeyDecoderTest, LetterScanCodes) {
    EXPECT_EQ(LetterScanCode('q'), 16);
    EXPECT_EQ(LetterScanCode('P'), 25);
    EXPECT_EQ(LetterScanCode('a'), 30);
    EXPECT_EQ(LetterScanCode('L'), 38);
    EXPECT_EQ(LetterScanCode('z'), 44);
    EXPECT_EQ(LetterScanCode('M'), 50);
    EXPECT_EQ(LetterScanCode('1'), 0);
}

}  // namespace
}  // namespace transport
