/*
 * Checks the text dump of a parameter set against exact expected lines. Dump resets the shared
 * lines and stopAfter, hands Collect to KPSDumpVariableHdl as its callback, and returns what
 * Collect gathered. The two globals carry this state because the callback's parameters, a line and
 * an id, leave no room for a context of its own.
 */
#include <gtest/gtest.h>

#include "PartRuntime/ParameterDump.hpp"
#include "PartRuntime/Parameters.hpp"

namespace {

QZ::Array<QZ::String> lines;
std::size_t stopAfter = 0;

Int16 Collect(const QZ::UniString& line, const QZ::Guid* id) {
    EXPECT_EQ(id, nullptr);
    lines.push_back(line.ToUtf8());
    // The line is pushed before the comparison, so the size is at least 1 here and a stopAfter of
    // 0 means no stop.
    return lines.size() == stopAfter ? Int16{7} : Int16{0};
}

QZ::Array<QZ::String> Dump(const KPS::ParameterGetter& parameters, std::size_t stop = 0) {
    lines.clear();
    stopAfter = stop;
    EXPECT_EQ(KPS::KPSDumpVariableHdl(parameters, Collect), stop == 0 ? 0 : 7);
    return lines;
}

}  // namespace

TEST(ParameterDumpTest, OneLinePerValueAndPerArrayRow) {
    KPS::Parameters parameters;
    parameters.AddNumber("A", 0.4);
    parameters.AddInteger("MEP_NumberConnections", 2, 5);
    parameters.AddBoolean("visible", true);
    parameters.AddText("name", "a \"b\"\nc\\");
    parameters.AddAttribute("qz_fill_type", ADB::InvalidAttributeIndex);
    parameters.AddNumberArray("MEP_Position", 2, 3);
    parameters.ModifyNumArrayVal(5, 2, 1, -1.25);
    parameters.AddTextArray("MEP_StrConnectionData", 1, 2);
    parameters.ModifyUStrArrayVal(6, 1, 2, "x");

    EXPECT_EQ(Dump(parameters), (QZ::Array<QZ::String>{
                                    "A: number = 0.4",
                                    "MEP_NumberConnections: integer, flags 5 = 2",
                                    "visible: boolean = true",
                                    R"(name: text = "a \"b\"\nc\\")",
                                    "qz_fill_type: attribute = invalid",
                                    "MEP_Position: number array 2 x 3",
                                    "  row 1: 0, 0, 0",
                                    "  row 2: -1.25, 0, 0",
                                    "MEP_StrConnectionData: text array 1 x 2",
                                    R"(  row 1: "", "x")",
                                }));
    // The full dump has ten lines, so a size of 3 shows that nothing more is sent after the
    // callback returns 7.
    EXPECT_EQ(Dump(parameters, 3).size(), 3u);
    EXPECT_TRUE(Dump(KPS::Parameters()).empty());
}
