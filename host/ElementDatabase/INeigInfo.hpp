#pragma once

#include "Foundation/Property.hpp"

namespace EDB {

class NeigStore;

/// What an element type tells the host of its neighbour types. Each element class with a tool has one
/// static object of its own class and names the function that returns it with XQElemNeigInfoFuncProperty.
class INeigInfo {
public:
    /// Records every neighbour type of the element type; the host calls this once it resolved the tools.
    virtual bool StoreNeigs(NeigStore& store) const = 0;
    /// The neighbour type of the element itself.
    virtual bool StoreElemNeig(NeigStore& store) const = 0;
    /// The neighbour type of points on the element.
    virtual bool StoreOnNeig(NeigStore& store) const = 0;
    /// The neighbour type of points on the element in sections.
    virtual bool StoreSectionOnNeig(NeigStore& store) const = 0;

    virtual ~INeigInfo() = default;

protected:
    INeigInfo() = default;
    INeigInfo(const INeigInfo&) = default;
    INeigInfo& operator=(const INeigInfo&) = default;
};

/// The function through which the host reaches the neighbour information of a class.
using NeigInfoFunction = const INeigInfo* (*)();

/// The class property that names it: `EDB::XQElemNeigInfoFuncProperty(&ductNeigInfoFunc,
/// "ductNeigInfoFunc")`.
inline constexpr QZ::PropertyKey<NeigInfoFunction> XQElemNeigInfoFuncProperty{
    "EDB::XQElemNeigInfoFuncProperty"};

}  // namespace EDB
