#include "Foundation/StaticInstantiable.hpp"

#include <algorithm>

#include "Foundation/ClassInfo.hpp"

namespace QZ {

namespace {

Array<StaticInstantiable*>& GetPending() {
    static Array<StaticInstantiable*> pending;
    return pending;
}

}  // namespace

StaticInstantiable::StaticInstantiable(std::initializer_list<const ClassInfo*> awaited,
                                       std::function<void()> action)
    : awaited(awaited), action(std::move(action)) {
    GetPending().push_back(this);
    ClassRegistered();
}

StaticInstantiable::~StaticInstantiable() {
    std::erase(GetPending(), this);
}

bool StaticInstantiable::IsReady() const {
    const Array<const ClassInfo*> registered = ClassInfo::GetAll();
    return std::ranges::all_of(awaited, [&](const ClassInfo* classInfo) {
        return std::ranges::find(registered, classInfo) != registered.end();
    });
}

void StaticInstantiable::ClassRegistered() {
    // An action may register classes itself, so the ready ones leave the list before any of them runs.
    Array<StaticInstantiable*>& pending = GetPending();
    Array<StaticInstantiable*> ready;
    std::erase_if(pending, [&](StaticInstantiable* instantiable) {
        const bool isReady = instantiable->IsReady();
        if (isReady) {
            ready.push_back(instantiable);
        }
        return isReady;
    });
    for (StaticInstantiable* instantiable : ready) {
        instantiable->hasRun = true;
        if (instantiable->action) {
            instantiable->action();
        }
    }
}

}  // namespace QZ
