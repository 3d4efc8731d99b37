// The per-character shift and the check that the other tool would undo it.
#include "cipher/shift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cipher/read_back.h"
#include "cipher/shift_block.h"

namespace kestrom::cipher {
namespace {

// ---- checked 16-bit arithmetic -----------------------------------------------------------------

struct CodeCase {
    std::int16_t code;
    Direction direction;
    std::optional<std::int16_t> expected;
};

class ShiftCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ShiftCodeTest, MovesByTheKeyOrRefusesToWrap) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(shiftCode(c.code, c.direction), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, ShiftCodeTest,
                         ::testing::Values(CodeCase{97, Direction::Encrypt, 74},
                                           CodeCase{74, Direction::Decrypt, 97},
                                           CodeCase{9, Direction::Encrypt, -14},
                                           CodeCase{-14, Direction::Decrypt, 9},
                                           CodeCase{-32745, Direction::Encrypt, -32768},
                                           CodeCase{-32746, Direction::Encrypt, std::nullopt},
                                           CodeCase{-32768, Direction::Encrypt, std::nullopt},
                                           CodeCase{32744, Direction::Decrypt, 32767},
                                           CodeCase{32745, Direction::Decrypt, std::nullopt},
                                           CodeCase{32767, Direction::Decrypt, std::nullopt}));

// ---- which lines can be shifted and undone -----------------------------------------------------

struct LineCase {
    const char* label;
    Direction direction;
    std::string line;
    std::optional<std::size_t> faultyCharacter{};  // nothing: the line must shift and come back
    std::size_t faultyOffset = 0;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) {
    return out << c.label;
}

class ReversibilityTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReversibilityTest, RefusesExactlyTheCharactersThatWouldNotComeBack) {
    const LineCase& c = GetParam();
    const LineOutcome there = shiftLine(c.line, c.direction);
    if (!c.faultyCharacter) {
        ASSERT_FALSE(there.fault) << "refused character " << there.fault->character;
        const LineOutcome back = shiftLine(there.shifted, opposite(c.direction));
        ASSERT_FALSE(back.fault);
        EXPECT_EQ(back.shifted, c.line);
        return;
    }
    ASSERT_TRUE(there.fault);
    EXPECT_EQ(there.fault->kind, Fault::Kind::NotReversible);
    EXPECT_EQ(there.fault->character, *c.faultyCharacter);
    EXPECT_EQ(there.fault->offset, c.faultyOffset);
}

const std::string kPlain40(40, 'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, ReversibilityTest,
    ::testing::Values(
        // 加密: "$" (36) becomes a carriage return, which ends the line when read back.
        LineCase{"DollarInsideLine", Direction::Encrypt, "a$b", 1, 1},
        LineCase{"DollarAlone", Direction::Encrypt, "$", 0, 0},
        LineCase{"DollarAfterPlainRun", Direction::Encrypt, kPlain40 + "$" + kPlain40, 40, 40},
        // 加密: a pair whose high byte drops below 0x81 is read back as two characters.
        LineCase{"PairFallsBelowLeadBytes", Direction::Encrypt, "\x81\x16", 0, 0},
        LineCase{"PairStaysALeadByte", Direction::Encrypt, "\x81\x17"},
        // 加密: a pair whose low byte becomes a carriage return.
        LineCase{"PairLowByteBecomesReturnOnEncrypt", Direction::Encrypt, "x\xB0\x24y", 1, 1},
        LineCase{"ControlCharactersBecomePairs", Direction::Encrypt,
                 std::string("\0\t\x16\x17", 4)},
        LineCase{"LoneLastLeadByte", Direction::Encrypt, "ab\x81"},
        LineCase{"ByteEightyIsOneByte", Direction::Encrypt, "\x80z"},
        // 解密: a one-byte character shifted to 0x81 or more joins the next byte.
        LineCase{"ShiftedIntoLeadByte", Direction::Decrypt, "ka", 0, 0},
        LineCase{"ShiftedIntoLeadByteAfterRun", Direction::Decrypt, kPlain40 + "ka", 40, 40},
        LineCase{"ShiftedIntoLeadByteAtEnd", Direction::Decrypt, "ak"},
        LineCase{"ByteEightyJoinsNext", Direction::Decrypt, "\x80z", 0, 0},
        // 解密: pairs that become a carriage return, or contain one.
        LineCase{"PairBecomesReturn", Direction::Decrypt, "\xFF\xF6", 0, 0},
        LineCase{"PairLowByteBecomesReturnOnDecrypt", Direction::Decrypt, "a\xB0\xF6", 1, 1},
        LineCase{"PairBecomesOneByte", Direction::Decrypt, "\xFF\xFF\xFF\xE9"},
        // 解密: a lone last byte shifted past 255 takes two bytes that read back as two characters.
        LineCase{"LoneLastByteGrows", Direction::Decrypt, "ab\xF0", 2, 2},
        LineCase{"EmptyLine", Direction::Decrypt, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The check compares what it is given, not what it expects the shift to have produced.
TEST(ReversibilityCheckTest, FindsAWrongByteInsideALongPlainRun) {
    const std::string original(40, 'a');
    std::string shifted(40, 'J');  // 'a' - 23
    EXPECT_FALSE(findIrreversible(original, shifted, Direction::Encrypt));
    shifted[5] = 'K';
    const auto fault = findIrreversible(original, shifted, Direction::Encrypt);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->character, 5u);
    shifted[5] = 'J';
    shifted.pop_back();  // one character short
    EXPECT_TRUE(findIrreversible(original, shifted, Direction::Encrypt));
}

// The shifted line may arrive in parts: a pair split between parts is still one character, and
// the first carriage return ends the line whatever follows in later parts.
struct PartsCase {
    const char* label;
    Direction direction;
    std::string original;
    std::vector<std::string> parts;
    std::optional<std::size_t> faultyOffset;
};

std::ostream& operator<<(std::ostream& out, const PartsCase& c) {
    return out << c.label;
}

class ReadBackPartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(ReadBackPartsTest, ReadsThePartsAsOneLine) {
    const PartsCase& c = GetParam();
    ReadBackCheck check(c.original, c.direction);
    for (const std::string& part : c.parts) check.take(part);
    const std::optional<Fault> fault = check.finish();
    ASSERT_EQ(fault.has_value(), c.faultyOffset.has_value());
    if (fault) {
        EXPECT_EQ(fault->offset, *c.faultyOffset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ReadBackPartsTest,
    ::testing::Values(
        PartsCase{"Whole", Direction::Encrypt, "ab", {"JK"}, std::nullopt},
        PartsCase{"OneByteAtATime", Direction::Encrypt, "ab", {"J", "", "K"}, std::nullopt},
        PartsCase{"PairSplit", Direction::Encrypt, "\xB0\xA1", {"\xB0", "\x8A"}, std::nullopt},
        PartsCase{
            "LoneLastByteInItsOwnPart", Direction::Decrypt, "ak", {"x", "\x82"}, std::nullopt},
        PartsCase{"ReturnEndsThePart", Direction::Encrypt, "ab", {"J\rK"}, 1},
        PartsCase{"ReturnEndsTheLaterParts", Direction::Encrypt, "ab", {"J\r", "K"}, 1},
        PartsCase{"ShortOfTheOriginal", Direction::Encrypt, "abc", {"J", "K"}, 2},
        // 啊 (B0 A1) shifts to B0 8A: a pair whose second byte alone is wrong does not come back.
        PartsCase{"PairWithAWrongSecondByte", Direction::Encrypt, "\xB0\xA1", {"\xB0\x8B"}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- against a plain model of both tools -------------------------------------------------------

// A direct transcription of how the tools read and write characters, one at a time.
std::string modelShift(const std::string& line, int delta) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        int code = b;
        if (b >= 0x81 && i + 1 < line.size()) {
            code = static_cast<std::int16_t>((b << 8) | static_cast<unsigned char>(line[i + 1]));
            i += 2;
        } else {
            i += 1;
        }
        const int shifted = code + delta;
        if (shifted >= 0 && shifted <= 255) {
            out += static_cast<char>(shifted);
        } else {
            out += static_cast<char>((shifted >> 8) & 0xFF);
            out += static_cast<char>(shifted & 0xFF);
        }
    }
    return out;
}

// Random lines without carriage returns, long enough to be shifted in whole blocks: runs of
// plain ASCII, runs of bytes from 0x81 up (odd and even lengths, so pairs fall across block
// edges), GBK pairs, low control bytes, and arbitrary bytes.
std::string randomLine(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    std::string line;
    const int pieces = pick(0, 24);
    for (int i = 0; i < pieces; ++i) {
        const int kind = pick(0, 4);
        const int n = pick(1, kind == 0 ? 150 : 40);
        for (int k = 0; k < n; ++k) {
            int b = '\r';
            switch (kind) {
                case 0:
                    b = pick(' ', '~');
                    break;
                case 1:
                    b = pick(0x81, 0xFF);
                    break;
                case 2:
                    b = k % 2 == 0 ? pick(0x81, 0xFE) : pick(0x40, 0xFE);
                    break;
                case 3:
                    b = k % 4 == 0 ? pick(0, 0x1F) : pick('A', 'z');
                    break;
                default:
                    while (b == '\r') b = pick(0, 255);
            }
            if (b == '\r') b = '\n';
            line += static_cast<char>(b);
        }
    }
    return line;
}

TEST(ShiftModelTest, AgreesWithTheModelOnRandomLines) {
    std::mt19937 rng(20240517);
    for (int round = 0; round < 4000; ++round) {
        const std::string line = randomLine(rng);
        for (Direction d : {Direction::Encrypt, Direction::Decrypt}) {
            const std::string expected = modelShift(line, static_cast<int>(d) * kKey);
            // What the other tool reads back: up to the first carriage return.
            const std::string readBack = expected.substr(0, expected.find('\r'));
            const bool reversible = modelShift(readBack, -static_cast<int>(d) * kKey) == line;

            const LineOutcome got = shiftLine(line, d);
            ASSERT_EQ(got.shifted, expected) << "round " << round;
            ASSERT_EQ(!got.fault, reversible) << "round " << round;

            // Read back in parts of random sizes, the verdict and the blamed character stay.
            ReadBackCheck check(line, d);
            for (std::size_t at = 0; at < got.shifted.size();) {
                const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 600)(rng);
                check.take(std::string_view(got.shifted).substr(at, size));
                at += size;
            }
            const std::optional<Fault> inParts = check.finish();
            ASSERT_EQ(inParts.has_value(), got.fault.has_value()) << "round " << round;
            if (inParts) {
                ASSERT_EQ(inParts->offset, got.fault->offset) << "round " << round;
            }
        }
    }
}

// Random stretches for whole blocks: mostly printable ASCII and bytes from 0x81 up, which most
// blocks can take, with now and then a byte that makes a character change width.
std::string randomBlock(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    std::string bytes;
    const int odd = pick(0, 400);  // per thousand
    for (std::size_t k = 0; k <= kBlockSize; ++k) {
        const int roll = pick(0, 999);
        const int b = roll < odd ? pick(0, 255) : roll % 2 == 0 ? pick(' ', '~') : pick(0x81, 0xFF);
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// Each kernel this processor runs takes the same blocks and gives the model's bytes for them.
TEST(BlockKernelTest, EveryKernelMatchesTheModel) {
    std::mt19937 rng(11);
    int taken = 0, left = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string stretch = randomBlock(rng);
        const auto* in = reinterpret_cast<const unsigned char*>(stretch.data());
        for (Direction d : {Direction::Encrypt, Direction::Decrypt}) {
            std::optional<std::size_t> first;
            for (BlockKernel kernel : blockKernels()) {
                unsigned char out[kBlockSize];
                const std::size_t n = shiftBlockWith(kernel, in, out, d);
                if (first) {
                    ASSERT_EQ(n, *first) << "round " << round;
                }
                first = n;
                if (n == 0) continue;
                ASSERT_EQ(std::string(reinterpret_cast<char*>(out), n),
                          modelShift(stretch.substr(0, n), static_cast<int>(d) * kKey))
                    << "round " << round;
            }
            (first.value_or(0) == 0 ? left : taken) += 1;
        }
    }
    if (!blockKernels().empty()) {
        EXPECT_GT(taken, 1000);  // the stretches exercise both outcomes
        EXPECT_GT(left, 1000);
    }
}

// Which bytes of a long stretch are second bytes of a pair, found all at once, against going
// through the stretch byte by byte.
TEST(SecondBytesTest, MatchesReadingByteByByte) {
    std::mt19937_64 rng(99);
    for (int round = 0; round < 20000; ++round) {
        // Dense and sparse masks, so that long runs of high bytes occur.
        std::uint64_t high = rng();
        if (round % 3 == 1) high |= rng();
        if (round % 3 == 2) high &= rng();
        std::uint64_t expected = 0;
        bool takesNext = false;
        for (int k = 0; k < 64; ++k) {
            if (takesNext) {
                expected |= std::uint64_t{1} << k;
                takesNext = false;
            } else {
                takesNext = (high >> k) & 1;
            }
        }
        ASSERT_EQ(secondBytes(high), expected) << std::hex << high;
    }
}

}  // namespace
}  // namespace kestrom::cipher
