#include "Geometry/Point2.hpp"

#include "Foundation/Channel.hpp"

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

template QZ::ErrorCode Point2<double>::Read(QZ::IChannel&);
template QZ::ErrorCode Point2<double>::Write(QZ::OChannel&) const;

}  // namespace Geometry
