/*
 * Reads and writes an attribute index as a plain number in binary, XML and object state form. Each
 * reader fills a local number first and passes it through CreateAttributeIndex, so a failed read
 * leaves the index as it was and a stored -5 becomes the invalid index 0.
 */
#include "AttributeDatabase/AttributeIndex.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"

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

QZ::ErrorCode AttributeIndex::ReadXML(QZ::XMLIChannel& ix, std::string_view name) {
    Int32 stored = 0;
    if (QZ::Failed(ix.ReadXML(name, stored))) {
        return ix.GetStatus();
    }
    *this = CreateAttributeIndex(stored);
    return QZ::NoError;
}

QZ::ErrorCode AttributeIndex::WriteXML(QZ::XMLOChannel& ox, std::string_view name) const {
    return ox.WriteXML(name, number);
}

QZ::ErrorCode AttributeIndex::Store(QZ::ObjectState& os) const {
    return os.Add(IndexKey, number);
}

QZ::ErrorCode AttributeIndex::Restore(const QZ::ObjectState& os) {
    Int32 stored = 0;
    if (QZ::Failed(os.Get(IndexKey, stored))) {
        // Whatever made the lookup fail, the caller gets this one code.
        return QZ::ErrorCode::BadParameter;
    }
    *this = CreateAttributeIndex(stored);
    return QZ::NoError;
}

}  // namespace ADB
