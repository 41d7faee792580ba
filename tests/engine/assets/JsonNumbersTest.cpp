// Numbers no number type holds are bad content with a file and a place, never
// a bare library error or a silently wrapped value.

#include "engine/assets/CheckedJson.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <functional>

using engine::ContentError;
using engine::JsonDocument;

namespace {

// Checks how JSON numbers and vectors that don't fit their target type are refused. A NumberCase
// pairs a text with the place and problem expected, ErrorOf turns the text into the ContentError
// it causes, and the parameterized test compares the two. The later tests call CheckedInt directly
// and read vectors and colours, where wrong lengths are refused as well.
struct NumberCase {
    const char* name;
    const char* text;
    const char* place;
    const char* problem;
};

// The error may come from Parse or from AsInt, since both run inside the try. When neither throws,
// the failure is recorded and a blank error returned, so the caller's comparisons still run.
ContentError ErrorOf(const char* text) {
    try {
        auto doc = JsonDocument::Parse(text, "level.json");
        doc->Root()["index"].AsInt();
    } catch (const ContentError& e) {
        return e;
    }
    ADD_FAILURE() << "no error for " << text;
    return ContentError("", "", "");
}

} // namespace

class JsonNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumbers, AreReportedWithTheirFileAndPlace) {
    const auto e = ErrorOf(GetParam().text);
    EXPECT_EQ(e.file, "level.json");
    EXPECT_EQ(e.place, GetParam().place);
    EXPECT_NE(e.problem.find(GetParam().problem), std::string::npos) << e.problem;
}

// The first two numbers already fail while parsing, so their place is the line and column where
// the number starts. The others parse and fail at AsInt, so their place is the path of the value.
// 2147483648 is one past the largest int. The last is below the signed 64-bit range, is kept by
// the parser as a floating-point value, and so is reported as no integer.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, JsonNumbers,
    ::testing::Values(NumberCase{"PastDouble", "{\n  \"time\": 1e400,\n  \"index\": 0\n}", "line 2, column 11", "number overflow"},
                      NumberCase{"NegativePastDouble", "{\"index\": [-1e999]}", "line 1, column 12", "number overflow"},
                      NumberCase{"PastUnsigned64", "{\"index\": 18446744073709551615}", "/index", "integer out of range"},
                      NumberCase{"TwoToThe63", "{\"index\": 9223372036854775808}", "/index", "integer out of range"},
                      NumberCase{"TwoToThe31", "{\"index\": 2147483648}", "/index", "integer out of range"},
                      NumberCase{"PastSigned64Negative", "{\"index\": -9223372036854775809}", "/index", "expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends of the int range are accepted, and one step beyond either is refused. A fraction gets
// a different exception type from a whole number that is too large.
TEST(CheckedJson, RefusesWholeNumbersPastAnInt) {
    EXPECT_EQ(engine::CheckedInt(nlohmann::json::parse("-2147483648")), -2147483648);
    EXPECT_EQ(engine::CheckedInt(nlohmann::json::parse("2147483647")), 2147483647);
    for (const char* text : {"18446744073709551615", "9223372036854775808", "2147483648", "-2147483649"}) {
        EXPECT_THROW(engine::CheckedInt(nlohmann::json::parse(text)), std::out_of_range) << text;
    }
    EXPECT_THROW(engine::CheckedInt(nlohmann::json::parse("1.5")), std::invalid_argument);
}

// Two numbers read as a Vec3 get z = 0, and a colour of three gets alpha 1.
TEST(JsonVectors, ReadAsFloatsWithTheirShapeAndRange) {
    auto doc = JsonDocument::Parse(R"({"p": [1, 2], "q": [1, 2, 3], "c": [0.5, 0.25, 1], "far": [1, 1e39], "short": [1], "long": [1, 2, 3, 4, 5]})",
                                   "scene.json");
    const auto root = doc->Root();
    EXPECT_EQ(root["p"].AsVec3(), engine::Vec3(1, 2, 0));
    EXPECT_EQ(root["q"].AsVec3(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(root["p"].AsVec2(), engine::Vec2(1, 2));
    const auto c = root["c"].AsColor();
    EXPECT_EQ(c.a, 1.0f);
    // Holding the read as a function delays it until the loop calls it inside the try.
    struct Bad {
        std::function<void()> read;
        const char* place;
        const char* problem;
    };
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38; the place names the
    // element, not just the array.
    const Bad cases[] = {{[&] { root["far"].AsVec2(); }, "/far/1", "out of range"},
                         {[&] { root["short"].AsVec3(); }, "/short", "expected [x, y] or [x, y, z]"},
                         {[&] { root["q"].AsVec2(); }, "/q", "expected [x, y]"},
                         {[&] { root["long"].AsColor(); }, "/long", "expected [r, g, b] or [r, g, b, a]"}};
    for (const auto& bad : cases) {
        try {
            bad.read();
            ADD_FAILURE() << "no error at " << bad.place;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.place, bad.place);
            EXPECT_NE(e.problem.find(bad.problem), std::string::npos) << e.problem;
        }
    }
}
