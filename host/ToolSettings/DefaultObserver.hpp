#pragma once

#include "Foundation/Containers.hpp"
#include "ToolSettings/ObserverLinks.hpp"

namespace XQUtil {
class FieldMask;
}

namespace EDB {

class DefaultElem;

/// Hears of the changes of tool settings. An observer is told of each change with the mask of the fields that
/// changed; the observer interfaces of the classes of settings add one call per field.
///
/// An observer that is destroyed leaves every settings object that it observes; copies of an observer observe
/// nothing. Observers derive from this class virtually, so that settings can observe settings.
class IDefaultObserver {
public:
    virtual void DefaultChanged(const DefaultElem& sender, const XQUtil::FieldMask& changes);

protected:
    IDefaultObserver() = default;
    IDefaultObserver(const IDefaultObserver& other) = default;
    IDefaultObserver& operator=(const IDefaultObserver& other) = default;
    virtual ~IDefaultObserver();

private:
    friend class DefaultElem;

    XQUtil::ObserverLinks<DefaultElem> observed;
};

}  // namespace EDB
