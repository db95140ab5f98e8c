/*
 * Links sources and observers of field changes. Each link is held on both sides, in the source's
 * `observers` and the observer's `sources`, and whichever side ends first erases itself from the
 * other.
 */
#include "ToolSettings/FieldBasedData.hpp"

#include <algorithm>

namespace XQUtil {

FieldBasedData::~FieldBasedData() = default;

void FieldBasedData::ProcessChange(const Field& /*field*/, FieldChangeKind /*kind*/) {}

FieldBasedEventSourceBase::~FieldBasedEventSourceBase() {
    // An observer may detach from other sources while it hears of this one's end.
    while (!observers.empty()) {
        // The link is cut on both sides before the callback, which therefore finds the observer
        // already detached.
        FieldBasedEventObserverBase* observer = observers.back();
        observers.pop_back();
        std::erase(observer->sources.items, this);
        observer->SourceDestroyedBase(*this);
    }
}

bool FieldBasedEventSourceBase::IsAttached(const FieldBasedEventObserverBase& observer) const {
    return std::ranges::find(observers, &observer) != observers.end();
}

void FieldBasedEventSourceBase::AttachBase(FieldBasedEventObserverBase& observer) {
    if (!IsAttached(observer)) {
        observers.push_back(&observer);
        observer.sources.items.push_back(this);
    }
}

void FieldBasedEventSourceBase::DetachBase(FieldBasedEventObserverBase& observer) {
    std::erase(observers, &observer);
    std::erase(observer.sources.items, this);
}

void FieldBasedEventSourceBase::Deliver(const FieldBasedData& data, const Field& field,
                                        FieldChangeKind kind) {
    // Iterates over a copy, since a callback may attach or detach and so alter `observers`. If A
    // detaches B during its call, B is skipped; an observer that A attaches hears only of later
    // changes.
    const QZ::Array<FieldBasedEventObserverBase*> attached = observers;
    for (FieldBasedEventObserverBase* observer : attached) {
        if (IsAttached(*observer)) {
            observer->HandleChangeBase(data, field, kind);
        }
    }
}

FieldBasedEventObserverBase::~FieldBasedEventObserverBase() {
    while (!sources.items.empty()) {
        FieldBasedEventSourceBase* source = sources.items.back();
        sources.items.pop_back();
        std::erase(source->observers, this);
    }
}

}  // namespace XQUtil
