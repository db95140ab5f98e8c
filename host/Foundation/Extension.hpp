#pragma once

#include <typeinfo>

#include "Foundation/ClassInfo.hpp"

namespace QZ {

/// Behaviour attached to a class from outside. Each is one static object: constructing it registers it for
/// the class and all classes derived from it, destroying it removes it.
class ClassExtension {
public:
    ClassExtension(const ClassExtension&) = delete;
    ClassExtension& operator=(const ClassExtension&) = delete;
    virtual ~ClassExtension();

    /// The extension of that kind for the class or its nearest base; null when there is none.
    /// `Kind` is the interface that passed its own `typeid` to the constructor.
    template <class Kind>
    static const Kind* Find(const ClassInfo* classInfo) {
        return static_cast<const Kind*>(Find(classInfo, typeid(Kind)));
    }

protected:
    ClassExtension(const ClassInfo* extended, const std::type_info& kind);

private:
    static const ClassExtension* Find(const ClassInfo* classInfo, const std::type_info& kind);

    const ClassInfo* extended;
    const std::type_info* kind;
};

template <class Kind>
const Kind* ClassInfo::GetExtension() const {
    return ClassExtension::Find<Kind>(this);
}

}  // namespace QZ
