#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Property.hpp"

namespace EDB {

class DefaultElem;
class NeigStore;

/// The class property that gives the address of the variable in which the host writes the element type id
/// of the class: `EDB::GetXQElemIDProperty()(&idDuctBend, "idDuctBend")`.
constexpr QZ::PropertyKey<Int16*> GetXQElemIDProperty() {
    return {"EDB::XQElemIDProperty"};
}

namespace Deprecated {
/// The element type id of a class: the value behind its own GetXQElemIDProperty; 0 for a class without
/// one, for null, and before the tools are resolved.
Int16 GetIDElem(const QZ::ClassInfo* classInfo);
}  // namespace Deprecated

/// A variable that receives a neighbour type from the host. Index 0 claims the element's own neighbour
/// type, index 1 the type of points on it; a class may claim more.
struct NeigClaim {
    UInt32* neigType;
    UInt32 index;
};

/// The registration of an element tool: the element class, the class of its tool settings, the variable
/// that receives the element type id and the variables that receive neighbour types. One static object per
/// tool; it keeps only addresses, so it may be built before the classes it names.
///
/// The variables stay 0 until the host resolves the tools (ToolRegistry::Resolve). Destroying the
/// registration, as unloading its module does, removes the tool with its current settings and sets the
/// variables back to 0.
class ToolRegistration {
public:
    ToolRegistration(const QZ::ClassInfo& elementClass, const QZ::ClassInfo& settingsClass, Int16* elemTypeId,
                     QZ::Array<NeigClaim> neigClaims = {});
    ToolRegistration(const ToolRegistration&) = delete;
    ToolRegistration& operator=(const ToolRegistration&) = delete;
    virtual ~ToolRegistration();

    const QZ::ClassInfo* GetElementClass() const { return elementClass; }
    const QZ::ClassInfo* GetSettingsClass() const { return settingsClass; }
    /// 0 until the tools are resolved.
    Int16 GetElemTypeId() const { return *elemTypeId; }
    /// The tool of the element type, variation 0.
    Tool GetTool() const { return {*elemTypeId, 0}; }

private:
    friend class ToolRegistry;

    const QZ::ClassInfo* elementClass;
    const QZ::ClassInfo* settingsClass;
    Int16* elemTypeId;
    QZ::Array<NeigClaim> neigClaims;
};

/// The element tools of the host and their current settings.
class ToolRegistry {
public:
    /// The host step after loading or unloading a module: hands out element type ids and neighbour types
    /// to the tools that have none yet, then fills the neighbour store from each tool's neighbour
    /// information. Tools keep the numbers they have, and new ones get theirs in the order of their element
    /// classes' GUIDs, so the numbers do not depend on the order in which registrations were built.
    static void Resolve();

    /// Null when no registered tool has that element type (variations share their tool's registration).
    static const ToolRegistration* Find(const Tool& tool);
    static const ToolRegistration* FindByElementClass(const QZ::ClassInfo* elementClass);
    /// In registration order.
    static QZ::Array<const ToolRegistration*> GetAll();

    /// The neighbour types recorded by the last Resolve.
    static const NeigStore& GetNeigStore();

    /// The settings from which the tool makes new elements: made from the tool's settings class on first
    /// use and kept until the tool is unregistered. Null for an unknown tool or a class that cannot be made.
    static DefaultElem* GetCurrentDefault(const Tool& tool);
    /// Replaces them by a copy of the given settings, which must be of the tool's settings class (or derived
    /// from it). False, changing nothing, otherwise.
    static bool SetCurrentDefault(const Tool& tool, const DefaultElem& settings);
};

}  // namespace EDB
