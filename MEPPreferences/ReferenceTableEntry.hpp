#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "SharedProjects/IClientCreatableObject.hpp"
#include "SharedProjects/Object.hpp"

namespace QZ {
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace MEPPreferences {

inline constexpr std::string_view XMLTag_ReferenceId = "ReferenceId";

/// One DN key of a domain's reference set.
class MEP_API ReferenceTableEntry : public JZ::Object, public JZ::IClientCreatableObject {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<UInt32, 0> mReferenceId;
    static const ODB::InternalField<bool, 0> mIsClientCreated;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ReferenceTableEntry();
    explicit ReferenceTableEntry(UInt32 referenceId);
    ReferenceTableEntry(const ReferenceTableEntry& other);
    ReferenceTableEntry& operator=(const ReferenceTableEntry& other);
    ~ReferenceTableEntry() override;

    UInt32 GetReferenceId() const;
    /// Also tells the database, so that the set keeps its entries in order.
    void SetReferenceId(UInt32 referenceId);

    /// Same reference id; the client-created flags do not count.
    bool IsEqual(const ReferenceTableEntry& other) const;

    bool IsClientCreated() const override;
    void SetClientCreated(bool clientCreated) override;
    QZ::ErrorCode ReadJZIsolatedState(QZ::IChannel& ic);

    /// The element "ReferenceTableEntry" with "ReferenceId".
    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const;
    virtual QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

}  // namespace MEPPreferences
