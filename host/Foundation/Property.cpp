#include "Foundation/Property.hpp"

namespace QZ {

bool PropertyList::Has(Marker marker) const {
    return FindIf<Marker>([&](Marker item) { return item.name == marker.name; }) != nullptr;
}

PropertyList operator+(PropertyList head, const PropertyList& tail) {
    head.items.insert(head.items.end(), tail.items.begin(), tail.items.end());
    return head;
}

}  // namespace QZ
