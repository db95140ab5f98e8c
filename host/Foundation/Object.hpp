#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"

namespace QZ {

class IChannel;
class OChannel;
class ObjectState;

/// The root of all classes that the host knows by name.
class Object {
public:
    virtual ~Object();

    virtual const ClassInfo* GetClassInfo() const = 0;
    virtual Owner<Object> Clone() const = 0;

    /// The binary form. A class without one fails the channel with BadParameter.
    virtual ErrorCode Read(IChannel& ic);
    virtual ErrorCode Write(OChannel& oc) const;

    /// The object-state form. By default storing fails. Restoring checks the state against the schema that
    /// the class or its nearest base names (`QZ::ObjectStateSchema`; no check without one) and hands it to
    /// RestoreValidated, which fails by default. Failures carry a message.
    virtual ErrorStatus Store(ObjectState& os) const;
    virtual ErrorStatus Restore(const ObjectState& os);

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    virtual ErrorStatus RestoreValidated(const ObjectState& os);
};

/// A copy of an object that keeps its static type.
template <class T>
Owner<T> CloneOf(const T& object) {
    return Owner<T>(static_cast<T*>(object.Clone().release()));
}

/// The Constructor of a class: a default-constructed object, or null when construction throws.
template <class T>
Owner<Object> Construct() noexcept {
    try {
        return std::make_unique<T>();
    } catch (...) {
        return nullptr;
    }
}

/// Derive from this to give a value class its identity. `Self` declares `static QZ::ClassInfo classInfo`.
template <class Self, class Base>
class AbstractClass : public Base {
public:
    using Base::Base;

    static const ClassInfo* GetClassInfoStatic() { return &Self::classInfo; }
    const ClassInfo* GetClassInfo() const override { return &Self::classInfo; }
};

/// The same for a class that can be made and copied.
template <class Self, class Base>
class ConcreteClass : public AbstractClass<Self, Base> {
public:
    using AbstractClass<Self, Base>::AbstractClass;

    static Owner<Object> ConstructorFunction() { return Construct<Self>(); }
    Owner<Object> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace QZ
