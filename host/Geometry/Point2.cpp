#include "Geometry/Point2.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace Geometry {

template <class T>
QZ::ErrorCode Point2<T>::Read(QZ::IChannel& ic) {
    double readX = 0;
    double readY = 0;
    if (Failed(QZ::ReadAll(ic, readX, readY))) {
        return ic.GetStatus();
    }
    x = static_cast<T>(readX);
    y = static_cast<T>(readY);
    return QZ::NoError;
}

template <class T>
QZ::ErrorCode Point2<T>::Write(QZ::OChannel& oc) const {
    return QZ::WriteAll(oc, static_cast<double>(x), static_cast<double>(y));
}

template <class T>
QZ::ErrorStatus Point2<T>::Store(QZ::ObjectState& os) const {
    if (os.Contains("x") || os.Contains("y")) {
        return {QZ::ErrorCode::BadParameter,
                "The state already holds \"x\" or \"y\"; store the point in a state of its own."};
    }
    os.Add("x", static_cast<double>(x));
    os.Add("y", static_cast<double>(y));
    return {};
}

template <class T>
QZ::ErrorStatus Point2<T>::Restore(const QZ::ObjectState& os) {
    double readX = 0;
    double readY = 0;
    if (Failed(os.Get("x", readX)) || Failed(os.Get("y", readY))) {
        return {QZ::ErrorCode::BadParameter, "A point needs the numbers \"x\" and \"y\"."};
    }
    x = static_cast<T>(readX);
    y = static_cast<T>(readY);
    return {};
}

template QZ::ErrorCode Point2<double>::Read(QZ::IChannel&);
template QZ::ErrorCode Point2<double>::Write(QZ::OChannel&) const;
template QZ::ErrorStatus Point2<double>::Store(QZ::ObjectState&) const;
template QZ::ErrorStatus Point2<double>::Restore(const QZ::ObjectState&);

}  // namespace Geometry
