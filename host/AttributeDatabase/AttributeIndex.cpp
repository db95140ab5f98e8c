#include "AttributeDatabase/AttributeIndex.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace ADB {

namespace {

constexpr std::string_view IndexKey = "index";

}  // namespace

QZ::ErrorCode AttributeIndex::Read(QZ::IChannel& ic) {
    Int32 stored = 0;
    if (QZ::Failed(ic.Read(stored))) {
        return ic.GetStatus();
    }
    *this = CreateAttributeIndex(stored);
    return QZ::NoError;
}

QZ::ErrorCode AttributeIndex::Write(QZ::OChannel& oc) const {
    return oc.Write(number);
}

QZ::ErrorCode AttributeIndex::Store(QZ::ObjectState& os) const {
    return os.Add(IndexKey, number);
}

QZ::ErrorCode AttributeIndex::Restore(const QZ::ObjectState& os) {
    Int32 stored = 0;
    if (QZ::Failed(os.Get(IndexKey, stored))) {
        return QZ::ErrorCode::BadParameter;
    }
    *this = CreateAttributeIndex(stored);
    return QZ::NoError;
}

}  // namespace ADB
