#pragma once

#include <limits>

#include "PartRuntime/Parameters.hpp"

namespace Testing {

/// A parameter set as a library part declares it, with one parameter of each kind.
struct SampleParameters {
    KPS::Parameters parameters;
    Int32 a = parameters.AddNumber("A", 0.4);
    Int32 b = parameters.AddNumber("B", 0.2, 3);
    Int32 count = parameters.AddInteger("MEP_NumberConnections", 2);
    Int32 visible = parameters.AddBoolean("visible", true);
    Int32 name = parameters.AddText("name", "Bend \"90\"");
    Int32 fill = parameters.AddAttribute("qz_fill_type", ADB::CreateAttributeIndex(12));
    Int32 numbers = parameters.AddNumberArray("MEP_NumConnectionData", 2, 26);
    Int32 integers = parameters.AddIntegerArray("ids", 2, 2);
    Int32 texts = parameters.AddTextArray("MEP_StrConnectionData", 2, 4);

    SampleParameters() {
        parameters.ModifyNumArrayVal(numbers, 1, 1, 1.5);
        parameters.ModifyNumArrayVal(numbers, 2, 26, std::numeric_limits<double>::quiet_NaN());
        parameters.ModifyIntArrayVal(integers, 2, 1, -7);
        parameters.ModifyUStrArrayVal(texts, 1, 1, "{51E5E5B4-48F3-4E61-958F-DF9D168056B0}");
        parameters.ModifyUStrArrayVal(texts, 2, 3, "Größe\nzwei");
    }
};

}  // namespace Testing
