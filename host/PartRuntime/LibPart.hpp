#pragma once

#include <functional>

#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "PartRuntime/LibPartId.hpp"
#include "PartRuntime/Parameters.hpp"

namespace LM {

/// What a script knows of its element besides the parameters.
struct ScriptContext {
    bool reflected = false;  ///< The element is mirrored.
    /// A flexible segment's centre line, in the library part's frame; empty for every other element.
    QZ::Array<Geometry::Vector3<double>> centreLine;
};

/// A library part's script: computes the part's outputs (port positions and directions, levels) from its
/// parameters and writes them into the same set. It is a pure function of the parameters and the context.
using Script = void (*)(KPS::Parameters& parameters, const ScriptContext& context);

/// A library part: an id, default parameters and a script. The defaults are the set that every element of the
/// part starts from; the copies that elements make share its table of names.
class LibPart {
public:
    /// A part without a script computes nothing.
    LibPart(LibPartId id, KPS::Parameters defaults, Script script)
        : id(std::move(id)), defaults(std::move(defaults)), script(script) {}

    const LibPartId& GetId() const { return id; }
    const QZ::UniString& GetName() const { return id.GetName(); }
    const KPS::Parameters& GetDefaultParameters() const { return defaults; }
    Script GetScript() const { return script; }

    /// The id under which the host's registries know the part: its main and revision GUIDs.
    QZ::UnID GetOwnUnID() const { return id.GetUnID(); }

private:
    LibPartId id;
    KPS::Parameters defaults;
    Script script;
};

/// Lets the element layer write an element's own data into the parameters before the script sees them.
using ParameterAdjuster = std::function<void(KPS::Parameters& parameters)>;

/// Runs a part's script for an element whose stored parameters are given: copies them, lets the adjuster
/// (when there is one) write the element's data into the copy, and runs the script on it. The caller stores
/// the result; the stored set itself is not touched.
KPS::Parameters RunScript(const LibPart& part, const KPS::Parameters& stored, const ScriptContext& context,
                          const ParameterAdjuster& adjust = {});

}  // namespace LM
