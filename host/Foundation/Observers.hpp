#pragma once

#include <algorithm>

#include "Foundation/Containers.hpp"

namespace QZ {

/// The observers of one subject, told of changes in the order in which they attached. An observer may attach
/// and detach others, or itself, while it is being told, and a delivery may start another. Copies take no
/// observers: a copied subject starts unobserved, and an assigned one keeps its own.
///
/// The list does not own its observers; an observer detaches before it is destroyed.
template <class Observer>
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) {}
    ObserverList& operator=(const ObserverList&) { return *this; }

    /// False, and no change, when the observer is attached already.
    bool Attach(Observer& observer) {
        if (IsAttached(observer)) {
            return false;
        }
        observers.push_back(&observer);
        return true;
    }

    /// False when the observer is not attached.
    bool Detach(Observer& observer) {
        const auto found = std::find(observers.begin(), observers.end(), &observer);
        if (found == observers.end()) {
            return false;
        }
        if (deliveries > 0) {
            *found = nullptr;  // a running delivery is indexing the list
        } else {
            observers.erase(found);
        }
        return true;
    }

    bool IsAttached(const Observer& observer) const {
        return std::find(observers.begin(), observers.end(), &observer) != observers.end();
    }

    UInt32 GetCount() const {
        return static_cast<UInt32>(
            std::count_if(observers.begin(), observers.end(),
                          [](const Observer* observer) { return observer != nullptr; }));
    }

    /// Calls `tell(observer)` for every observer that was attached when the delivery began and is still
    /// attached when its turn comes. Observers attached meanwhile hear from the next delivery on.
    template <class Tell>
    void Notify(Tell&& tell) {
        const Delivery delivery(*this);
        const std::size_t count = observers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Observer* observer = observers[i]) {
                tell(*observer);
            }
        }
    }

private:
    /// Counts a running delivery and compacts the list once the outermost one ends, also when it throws.
    class Delivery {
    public:
        explicit Delivery(ObserverList& list) : list(list) { ++list.deliveries; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        ~Delivery() {
            if (--list.deliveries == 0) {
                std::erase(list.observers, nullptr);
            }
        }

    private:
        ObserverList& list;
    };

    Array<Observer*> observers;  // null where an observer left during a delivery
    UInt32 deliveries = 0;
};

}  // namespace QZ
