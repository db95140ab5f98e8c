#pragma once

#include <functional>
#include <initializer_list>

#include "Foundation/Containers.hpp"

namespace QZ {

class ClassInfo;

/// An action for a static object that needs other classes to be registered first. Static objects of different
/// source files are made in no fixed order: the action runs at once when every awaited class is registered,
/// and otherwise right after the registration of the last one. It runs once; it never runs when this object
/// is destroyed before. A class counts as registered once its ClassInfo part is made: the action may read the
/// registration (name, properties), but not the part of a class derived from ClassInfo that is still being
/// made.
class StaticInstantiable {
public:
    StaticInstantiable(std::initializer_list<const ClassInfo*> awaited, std::function<void()> action);
    StaticInstantiable(const StaticInstantiable&) = delete;
    StaticInstantiable& operator=(const StaticInstantiable&) = delete;
    ~StaticInstantiable();

    bool HasRun() const { return hasRun; }

private:
    friend class ClassInfo;

    /// Runs the actions whose classes are all registered now.
    static void ClassRegistered();

    bool IsReady() const;

    Array<const ClassInfo*> awaited;
    std::function<void()> action;
    bool hasRun = false;
};

}  // namespace QZ
