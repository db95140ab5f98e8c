#include "PartRuntime/LibPart.hpp"

namespace LM {

KPS::Parameters RunScript(const LibPart& part, const KPS::Parameters& stored, const ScriptContext& context,
                          const ParameterAdjuster& adjust) {
    KPS::Parameters parameters = stored;
    if (adjust) {
        adjust(parameters);
    }
    if (const Script script = part.GetScript()) {
        script(parameters, context);
    }
    return parameters;
}

}  // namespace LM
