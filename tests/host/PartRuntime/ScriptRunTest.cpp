#include <gtest/gtest.h>

#include "PartRuntime/LibPart.hpp"

namespace {

/// Sets "ZZYZX" to A + B, negated for a mirrored element, and "points" to the centre line's length.
void SizeScript(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    const double height = parameters.GetParamA() + parameters.GetParamB();
    parameters.ModifyNumVar(parameters.GetIndexOfName("ZZYZX"), context.reflected ? -height : height);
    parameters.ModifyIntVar(parameters.GetIndexOfName("points"),
                            static_cast<Int32>(context.centreLine.size()));
}

KPS::Parameters Defaults() {
    KPS::Parameters defaults;
    defaults.AddNumber("A", 0.4);
    defaults.AddNumber("B", 0.2);
    defaults.AddNumber("ZZYZX", 0.0);
    defaults.AddInteger("points", 0);
    return defaults;
}

}  // namespace

TEST(ScriptRunTest, TheScriptRunsOnAnAdjustedCopy) {
    const LM::LibPart part(LM::LibPartId(QZ::Guid::Generate(), QZ::Guid::Generate(), "Sized"), Defaults(),
                           SizeScript);
    const KPS::Parameters stored = part.GetDefaultParameters();
    const auto widen = [](KPS::Parameters& parameters) { parameters.ModifyParamA(1.0); };
    LM::ScriptContext context{true, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};

    const KPS::Parameters result = LM::RunScript(part, stored, context, widen);
    EXPECT_DOUBLE_EQ(result.GetNumVar(result.GetIndexOfName("ZZYZX")),
                     -1.2);  // the script saw the adjusted A
    EXPECT_EQ(result.GetIntVar(result.GetIndexOfName("points")), 3);
    EXPECT_EQ(stored, Defaults());

    context = {};
    const KPS::Parameters unadjusted = LM::RunScript(part, stored, context);
    EXPECT_DOUBLE_EQ(unadjusted.GetNumVar(unadjusted.GetIndexOfName("ZZYZX")), 0.6);
}

TEST(ScriptRunTest, APartWithoutScriptIsOnlyAdjusted) {
    const LM::LibPart part(LM::LibPartId(QZ::Guid::Generate(), QZ::Guid::Generate(), "Plain"), Defaults(),
                           nullptr);
    const KPS::Parameters result =
        LM::RunScript(part, part.GetDefaultParameters(), {},
                      [](KPS::Parameters& parameters) { parameters.ModifyParamB(0.5); });
    KPS::Parameters expected = Defaults();
    expected.ModifyParamB(0.5);
    EXPECT_EQ(result, expected);
}
