/*
 * Keeps the list of element tools, numbers their element types and neighbour types, and holds the
 * current settings of each tool. Registrations enter themselves in one shared registry when built
 * and leave it when destroyed. Resolve then writes the numbers into the variables that the
 * registrations point to and refills the neighbour store. Find goes by those numbers, so it and
 * the settings methods that use it find a tool only after Resolve has numbered it.
 */
#include "ElementDatabase/ToolRegistration.hpp"

#include <algorithm>
#include <limits>

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "Foundation/Report.hpp"
#include "ToolSettings/DefaultElem.hpp"

namespace EDB {

namespace {

struct CurrentDefault {
    const ToolRegistration* tool;
    QZ::Owner<DefaultElem> settings;
};

struct Registry {
    QZ::Array<ToolRegistration*> tools;
    NeigStore neigStore;
    QZ::Array<CurrentDefault> currentDefaults;
};

// Made on first use, so a static registration in another source file can enter itself whatever the
// order of static construction. As it is complete before that registration's constructor ends, it
// is also destroyed later, and the destructor can still use it.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

/// Settings of the tool's class, or of one derived from it; null otherwise.
QZ::Owner<DefaultElem> AsSettingsOf(const ToolRegistration& tool, QZ::Owner<QZ::Object> object) {
    // Ownership passes to the result only after both checks succeed. On failure the object is
    // still held by the parameter and is deleted with it. A null object fails the first check.
    auto* settings = dynamic_cast<DefaultElem*>(object.get());
    if (settings == nullptr || !settings->GetClassInfo()->IsCompatibleWith(tool.GetSettingsClass())) {
        return nullptr;
    }
    static_cast<void>(object.release());
    return QZ::Owner<DefaultElem>(settings);
}

bool ByElementClass(const ToolRegistration* first, const ToolRegistration* second) {
    const QZ::ClassInfo& left = *first->GetElementClass();
    const QZ::ClassInfo& right = *second->GetElementClass();
    // The name decides only between classes with equal GUIDs.
    if (left.GetGuid() != right.GetGuid()) {
        return left.GetGuid() < right.GetGuid();
    }
    return left.GetName() < right.GetName();
}

}  // namespace

namespace Deprecated {

Int16 GetIDElem(const QZ::ClassInfo* classInfo) {
    if (classInfo == nullptr) {
        return 0;
    }
    const auto* property = classInfo->GetProperties().Find(GetXQElemIDProperty());
    return property != nullptr && property->value != nullptr ? *property->value : Int16{0};
}

}  // namespace Deprecated

ToolRegistration::ToolRegistration(const QZ::ClassInfo& elementClass, const QZ::ClassInfo& settingsClass,
                                   Int16* elemTypeId, QZ::Array<NeigClaim> neigClaims)
    : elementClass(&elementClass),
      settingsClass(&settingsClass),
      elemTypeId(elemTypeId),
      neigClaims(std::move(neigClaims)) {
    // The registry keeps this address, so a registration must stay where it was built; that is why
    // it cannot be copied.
    GetRegistry().tools.push_back(this);
}

ToolRegistration::~ToolRegistration() {
    Registry& registry = GetRegistry();
    std::erase(registry.tools, this);
    std::erase_if(registry.currentDefaults,
                  [this](const CurrentDefault& entry) { return entry.tool == this; });
    // The store is keyed by the element type id, so the pairs have to go before the id is set to 0
    // below.
    registry.neigStore.RemoveElemNeigs(*elemTypeId);
    *elemTypeId = 0;
    for (const NeigClaim& claim : neigClaims) {
        *claim.neigType = 0;
    }
}

void ToolRegistry::Resolve() {
    Registry& registry = GetRegistry();
    // Numbering goes on from the highest numbers still in use. With ids 1, 2 and 3, the next new
    // tool gets 4, also if tool 2 has gone; if tool 3 has gone, it gets 3 again.
    Int16 lastId = 0;
    UInt32 lastNeig = 0;
    for (const ToolRegistration* tool : registry.tools) {
        lastId = std::max(lastId, *tool->elemTypeId);
        for (const NeigClaim& claim : tool->neigClaims) {
            lastNeig = std::max(lastNeig, *claim.neigType);
        }
    }

    // A copy is sorted, because the registry's own list has to stay in registration order for
    // GetAll.
    QZ::Array<ToolRegistration*> tools = registry.tools;
    std::ranges::sort(tools, &ByElementClass);
    for (ToolRegistration* tool : tools) {
        const auto* idProperty = tool->elementClass->GetProperties().Find(GetXQElemIDProperty());
        QZ::Assert(idProperty == nullptr || idProperty->value == tool->elemTypeId,
                   "idProperty == nullptr || idProperty->value == elemTypeId",
                   "the element class names another element type id than its tool");
        if (*tool->elemTypeId == 0) {
            if (!QZ::Assert(lastId < std::numeric_limits<Int16>::max(), "lastId < INT16_MAX",
                            "the element type ids are used up")) {
                // The tool stays at id 0, which Find never matches, and its neighbour types are
                // not numbered either. Tools that already have an id are still handled.
                continue;
            }
            *tool->elemTypeId = ++lastId;
        }
        // Numbers follow the claim index, not the order in which the claims were listed. If the
        // last number is 4 and new claims come as index 1, then 0, index 0 gets 5 and index 1 gets
        // 6.
        QZ::Array<NeigClaim> claims = tool->neigClaims;
        std::ranges::stable_sort(claims, {}, &NeigClaim::index);
        for (const NeigClaim& claim : claims) {
            if (*claim.neigType == 0) {
                *claim.neigType = ++lastNeig;
            }
        }
    }

    // Refilled from scratch, and only after all the numbering, because the store refuses pairs in
    // which either number is still 0.
    registry.neigStore.Clear();
    for (const ToolRegistration* tool : registry.tools) {
        const auto* function = tool->elementClass->GetProperties().Find(XQElemNeigInfoFuncProperty);
        if (function == nullptr || function->value == nullptr) {
            continue;
        }
        if (const INeigInfo* neigInfo = function->value()) {
            static_cast<void>(neigInfo->StoreNeigs(registry.neigStore));
        }
    }
}

const ToolRegistration* ToolRegistry::Find(const Tool& tool) {
    // Unresolved tools all have id 0, so without this check an empty Tool would match the first of
    // them.
    if (tool.elemType == 0) {
        return nullptr;
    }
    for (const ToolRegistration* registration : GetRegistry().tools) {
        if (registration->GetElemTypeId() == tool.elemType) {
            return registration;
        }
    }
    return nullptr;
}

const ToolRegistration* ToolRegistry::FindByElementClass(const QZ::ClassInfo* elementClass) {
    for (const ToolRegistration* registration : GetRegistry().tools) {
        if (registration->GetElementClass() == elementClass) {
            return registration;
        }
    }
    return nullptr;
}

QZ::Array<const ToolRegistration*> ToolRegistry::GetAll() {
    const QZ::Array<ToolRegistration*>& tools = GetRegistry().tools;
    return {tools.begin(), tools.end()};
}

const NeigStore& ToolRegistry::GetNeigStore() {
    return GetRegistry().neigStore;
}

// The pointer stays valid when other tools get settings, since the entry owns the object
// separately. It dangles once SetCurrentDefault replaces the settings or the tool is unregistered.
DefaultElem* ToolRegistry::GetCurrentDefault(const Tool& tool) {
    const ToolRegistration* registration = Find(tool);
    if (registration == nullptr) {
        return nullptr;
    }
    QZ::Array<CurrentDefault>& currentDefaults = GetRegistry().currentDefaults;
    for (const CurrentDefault& entry : currentDefaults) {
        if (entry.tool == registration) {
            return entry.settings.get();
        }
    }
    QZ::Owner<DefaultElem> settings =
        AsSettingsOf(*registration, registration->GetSettingsClass()->CreateInstance());
    // A failure is not remembered, so the next call tries to make the settings again.
    if (settings == nullptr) {
        return nullptr;
    }
    return currentDefaults.emplace_back(CurrentDefault{registration, std::move(settings)}).settings.get();
}

bool ToolRegistry::SetCurrentDefault(const Tool& tool, const DefaultElem& settings) {
    const ToolRegistration* registration = Find(tool);
    if (!QZ::Precondition(registration != nullptr, "the tool is registered")) {
        return false;
    }
    // The copy is made and checked before the old settings are touched. A wrong class thus changes
    // nothing, and passing in the tool's own current settings works too.
    QZ::Owner<DefaultElem> copy = AsSettingsOf(*registration, settings.Clone());
    if (!QZ::Precondition(copy != nullptr, "settings are of the tool's settings class")) {
        return false;
    }
    QZ::Array<CurrentDefault>& currentDefaults = GetRegistry().currentDefaults;
    for (CurrentDefault& entry : currentDefaults) {
        if (entry.tool == registration) {
            entry.settings = std::move(copy);
            return true;
        }
    }
    currentDefaults.push_back(CurrentDefault{registration, std::move(copy)});
    return true;
}

}  // namespace EDB
