#pragma once

#include "ToolSettings/DefaultElem.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace EDB {

/// An observer that collects what changes in tool settings of class T: it unites every mask that it is told
/// of into its own. `Observer` is the observer interface of T, whose own calls it leaves as they are.
template <class T, class Observer>
class DefaultElemChagesType : public Observer {
public:
    void DefaultChanged(const DefaultElem& sender, const XQUtil::FieldMask& changes) override {
        Observer::DefaultChanged(sender, changes);
        collected |= changes;
    }

    const XQUtil::FieldMaskT<T>& GetChanges() const { return collected; }
    void Clear() { collected.ClearAll(); }

private:
    XQUtil::FieldMaskT<T> collected;
};

}  // namespace EDB
