#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Object.hpp"

namespace Testing {

/// A new object of the class through its registered constructor, as the host makes one when it reads; null
/// when the class has none or makes no `T`.
template <class T>
QZ::Owner<T> ConstructRegistered(const QZ::ClassInfo& classInfo) {
    const QZ::Constructor* constructor = classInfo.GetProperties().Find<QZ::Constructor>();
    if (constructor == nullptr) {
        return nullptr;
    }
    QZ::Owner<QZ::Object> object = constructor->function();
    return QZ::Owner<T>(dynamic_cast<T*>(object.release()));
}

}  // namespace Testing
