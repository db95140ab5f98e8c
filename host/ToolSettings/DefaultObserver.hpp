#pragma once

namespace XQUtil {
class FieldMask;
}

namespace EDB {

class DefaultElem;

/// Hears of the changes of tool settings. An observer is told of each change with the mask of the fields that
/// changed; the observer interfaces of the classes of settings add one call per field.
///
/// An observer that is destroyed leaves every settings object that it observes; copies of an observer observe
/// nothing. Observers derive from this class virtually, so that settings can observe settings. It holds no
/// data: the settings that an observer observes are kept beside it.
class IDefaultObserver {
public:
    virtual void DefaultChanged(const DefaultElem& sender, const XQUtil::FieldMask& changes);

protected:
    IDefaultObserver() = default;
    IDefaultObserver(const IDefaultObserver& other) = default;
    IDefaultObserver& operator=(const IDefaultObserver& other) = default;
    virtual ~IDefaultObserver();
};

}  // namespace EDB
