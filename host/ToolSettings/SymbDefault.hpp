#pragma once

#include "ToolSettings/KPSObjectDefault.hpp"

namespace XQElem {

/// The tool settings of a symbol: a library-part object placed on its own or held by other settings, as the
/// main symbol of an element's settings.
class SymbDefault : public KPSObjectDefault {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<SymbDefault>(); }

    SymbDefault() : KPSObjectDefault(classInfo) {}
    SymbDefault(const SymbDefault& other) = default;
    SymbDefault& operator=(const SymbDefault& other) = default;

    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<SymbDefault>(*this); }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    explicit SymbDefault(const QZ::ClassInfo& ownClass) : KPSObjectDefault(ownClass) {}
};

}  // namespace XQElem
