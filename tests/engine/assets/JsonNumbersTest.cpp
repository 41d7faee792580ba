// Numbers no number type holds are bad content with a file and a place, never
// a bare library error or a silently wrapped value.

#include "engine/assets/CheckedJson.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using engine::ContentError;
using engine::JsonDocument;

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    const char* place;
    const char* problem;
};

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

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, JsonNumbers,
    ::testing::Values(NumberCase{"PastDouble", "{\n  \"time\": 1e400,\n  \"index\": 0\n}", "line 2, column 11", "number overflow"},
                      NumberCase{"NegativePastDouble", "{\"index\": [-1e999]}", "line 1, column 12", "number overflow"},
                      NumberCase{"PastUnsigned64", "{\"index\": 18446744073709551615}", "/index", "integer out of range"},
                      NumberCase{"TwoToThe63", "{\"index\": 9223372036854775808}", "/index", "integer out of range"},
                      NumberCase{"TwoToThe31", "{\"index\": 2147483648}", "/index", "integer out of range"},
                      NumberCase{"PastSigned64Negative", "{\"index\": -9223372036854775809}", "/index", "expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckedJson, RefusesWholeNumbersPastAnInt) {
    EXPECT_EQ(engine::CheckedInt(nlohmann::json::parse("-2147483648")), -2147483648);
    EXPECT_EQ(engine::CheckedInt(nlohmann::json::parse("2147483647")), 2147483647);
    for (const char* text : {"18446744073709551615", "9223372036854775808", "2147483648", "-2147483649"}) {
        EXPECT_THROW(engine::CheckedInt(nlohmann::json::parse(text)), std::out_of_range) << text;
    }
    EXPECT_THROW(engine::CheckedInt(nlohmann::json::parse("1.5")), std::invalid_argument);
}
