/*
 * Pins down the exact results of the number helpers: decimal arithmetic and conversion, number
 * formatting and parsing, random rolls and draws, and curve evaluation. Expected values are
 * written out as text or small sets, so a change in rounding, clamping or range ends shows up as a
 * plain mismatch. The random tests use fixed seeds and therefore repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/curve.h"
#include "platform/core/draw.h"
#include "platform/core/number_format.h"
#include "platform/core/random.h"

namespace ember {
namespace {

// Worked by Python's decimal module at 80 digits, then rounded half to even to fit 96 bits.
TEST(DecimalTest, AgreesWithAnIndependentImplementation) {
    // The long rows sit at the edge of 96 bits, whose largest value ends in 335. Adding 0.5 to the
    // one ending in 334 is a tie and stays on the even digit. 5033.5 + 0.05 would round to 5033.6,
    // one step too large for 96 bits, so it gives up its last decimal and becomes 5034. The
    // product 2.5e-28 is a tie at the 28th decimal and becomes 2e-28.
    const std::tuple<const char*, char, const char*, const char*> kSums[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.50", '-', "2.755", "-1.255"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        {"12345678901234.56789", '*', "-98765432109.87654321", "-1219326311370217952237463.8011"},
        {"0.00000000000001", '*', "0.000000000000025", "0.0000000000000000000000000002"},
        {"51.771", '*', "1.15", "59.53665"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"-200", '/', "3", "-66.666666666666666666666666667"},
        {"79228162514264337593543950335", '/', "7.5", "10563755001901911679139193378"},
        {"1", '/', "0.0000000000000000000000000007", "1428571428571428571428571428.6"},
        {"10", '/', "4", "2.5"},
        {"4294967296", '-', "0.000000001", "4294967295.999999999"},
    };
    for (const auto& [left, sign, right, expected] : kSums) {
        const Decimal a = *Decimal::Parse(left), b = *Decimal::Parse(right);
        const Decimal result = sign == '+' ? a + b : sign == '-' ? a - b : sign == '*' ? a * b : a / b;
        EXPECT_EQ(result.ToString(), expected) << left << sign << right;
    }
}

TEST(DecimalTest, ConvertsAndRefusesAtItsLimits) {
    EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
    // A float is taken at seven significant digits, so 123456789 becomes 123456800, and 0.1f above
    // gives 0.1 without its binary tail.
    EXPECT_EQ(Decimal(123456789.0f).ToString(), "123456800");
    EXPECT_EQ(Decimal(-2.5f).Floor(), -3);
    // Round sends a half to the even neighbour, Floor goes down and ToInt cuts towards zero.
    EXPECT_EQ(Decimal(-2.5f).Round(), -2);
    EXPECT_EQ(Decimal(-2.9f).ToInt(), -2);
    EXPECT_EQ(Decimal::Max().ToInt(), INT32_MAX);
    EXPECT_LT(Decimal(-2), Decimal(-1.5f));
    EXPECT_THROW(Decimal::Max() + 1, std::overflow_error);
    EXPECT_THROW(Decimal(1e30f), std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    for (const char* text : {"", "-", "1.2.3", "1e", "1e99", "abc"}) EXPECT_FALSE(Decimal::Parse(text)) << text;
}

// Where the constructor throws, as for 1e30f, Saturated returns the nearest end of the range, and
// NaN becomes 0. Values that fit convert as usual.
TEST(DecimalTest, SaturatedConversionsStopAtTheEnds) {
    EXPECT_EQ(Decimal::Saturated(123456789.0f).ToString(), "123456800");
    EXPECT_EQ(Decimal::Saturated(-2.5), Decimal(-2.5));
    EXPECT_EQ(Decimal::Saturated(1e30f), Decimal::Max());
    EXPECT_EQ(Decimal::Saturated(-std::numeric_limits<double>::infinity()), -Decimal::Max());
    EXPECT_EQ(Decimal::Saturated(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NumberFormatTest, FollowsItsPicture) {
    // Unlike Decimal::Round, formatting takes a half away from zero: 0.125 gives 0.13 and -999.5
    // gives -1,000. A # shows nothing for a zero digit, and a negative value that rounds to zero
    // loses its sign.
    const std::tuple<double, const char*, const char*> kCases[] = {{1234567, "#,###", "1,234,567"},
                                                                   {0, "#,###", ""},
                                                                   {-999.5, "N0", "-1,000"},
                                                                   {0.125, "0.##", "0.13"},
                                                                   {2.5, "0.##", "2.5"},
                                                                   {0.5, "#.#", ".5"},
                                                                   {7, "00", "07"},
                                                                   {7, "D3", "007"},
                                                                   {-0.04, "F1", "0.0"},
                                                                   {99.96, "F1", "100.0"},
                                                                   {12.5, "", "12.5"}};
    for (const auto& [value, pattern, expected] : kCases) EXPECT_EQ(FormatNumber(value, pattern), expected);
    // Inserted text is not scanned again, so the {0} that came in through {1} stays as it is. A
    // placeholder without an argument and a lone brace are also left alone.
    EXPECT_EQ(FillText("{1}/{0} {2} {", {"a", "{0}"}), "{0}/a {2} {");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_EQ(ToInt(1e20), INT32_MAX);
}

TEST(RandomTest, RollsKeepToTheirRangeAndNeighbouringSeedsDiffer) {
    std::set<int> rolls, firstRolls;
    RandomSource source(7);
    for (int i = 0; i < 200; ++i) {
        rolls.insert(source.Range(-1, 2));
        // A new source for each seed, of which only the first roll counts: seeds that differ by
        // one must not start alike.
        firstRolls.insert(RandomSource(i).Range(0, 1000));
    }
    EXPECT_EQ(rolls, (std::set{-1, 0, 1}));
    // Some repeats are natural: 200 even draws from 1000 values give about 181 different ones.
    EXPECT_GT(firstRolls.size(), 160u);
    // The upper end is excluded, yet an empty range returns its lower end.
    EXPECT_EQ(source.Range(4, 4), 4);
}

TEST(RandomTest, DrawsReachEveryEntryAndRefuseAnEmptyList) {
    Random::Seed(3);
    constexpr int kFaces[] = {2, 4, 6};
    const std::vector<int> coins = {0, 1};
    std::set<int> faces, sides;
    for (int i = 0; i < 100; ++i) {
        faces.insert(DrawFrom(kFaces));
        sides.insert(DrawFrom(coins));
    }
    EXPECT_EQ(faces, (std::set{2, 4, 6}));
    EXPECT_EQ(sides, (std::set{0, 1}));
    EXPECT_THROW(DrawFrom(std::vector<int>{}), std::out_of_range);

    std::vector<int> bag = {1, 2, 3, 4};
    std::multiset<int> drawn;
    while (!bag.empty()) drawn.insert(DrawOutOf(bag));
    EXPECT_EQ(drawn, (std::multiset{1, 2, 3, 4}));
    EXPECT_THROW(DrawOutOf(bag), std::out_of_range);
}

TEST(CurveTest, ClampsOutsideItsKeysAndNeverOvershoots) {
    // The steep rise from 1.1 to 5 between two nearly flat stretches is where a plain smooth curve
    // would swing past its keys. Going above 5 would mean falling back later, which the rising
    // check below catches.
    const Curve curve({{0, 1}, {1, 1.1f}, {1.1f, 5}, {3, 5}}, Curve::Shape::Smooth);
    float previous = 1;
    for (float x = -1; x < 4; x += 0.01f) {
        EXPECT_GE(curve.Evaluate(x), previous - 1e-5f);
        previous = curve.Evaluate(x);
    }
    EXPECT_EQ(previous, 5);
}

}  // namespace
}  // namespace ember
