#pragma once

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/Tool.hpp"

namespace MEPElem {

/// The neighbour information of one domain's class, registered beside its tool (EDB::Tool): its element
/// type id with `neig`, then with `onNeig`. The class's dynamic class names `Get` as its
/// neighbour-information function.
template <class Element>
class ElementNeigInfo final : public EDB::INeigInfo {
public:
    /// The one object of the class, made on first use.
    static const EDB::INeigInfo* Get() {
        static const ElementNeigInfo info;
        return &info;
    }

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
