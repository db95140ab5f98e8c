#pragma once

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/Tool.hpp"

namespace MEPElem {

/// The neighbour information of one domain's class, registered beside its tool (EDB::Tool): its element
/// type id with `neig`, then with `onNeig`. The domain's source file holds the one object and the function
/// that hands it out.
template <class Element>
class ElementNeigInfo final : public EDB::INeigInfo {
public:
    bool StoreNeigs(EDB::NeigStore& store) const override {
        StoreElemNeig(store);
        return StoreOnNeig(store);
    }
    bool StoreElemNeig(EDB::NeigStore& store) const override {
        return store.SetElemNeig(Element::elemTypeId, Element::neig);
    }
    bool StoreOnNeig(EDB::NeigStore& store) const override {
        return store.SetElemNeig(Element::elemTypeId, Element::onNeig);
    }
    bool StoreSectionOnNeig(EDB::NeigStore& store) const override { return StoreOnNeig(store); }
};

}  // namespace MEPElem
