#pragma once

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Id.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"

namespace XQElem {
class SubElementRole;
}

namespace MEPElem {

/// The numbers that the host hands to an element class with a tool when it resolves the tools: the element
/// type id and the two neighbour types. All are 0 until then.
struct ElementToolIds {
    Int16 elemTypeId = 0;
    UInt32 neigType = 0;
    UInt32 onNeigType = 0;

    /// The element type id and variation 0.
    EDB::Tool GetTool() const { return {elemTypeId, 0}; }
};

/// What an element class with a tool tells the host of its neighbour types: its own type and the type of
/// points on it (also in sections).
class MEP_API ElementNeigInfo : public EDB::INeigInfo {
public:
    explicit ElementNeigInfo(const ElementToolIds& ids) : ids(&ids) {}

    /// The element's type, then the on-type; the answer of the second.
    bool StoreNeigs(EDB::NeigStore& store) const override;
    bool StoreElemNeig(EDB::NeigStore& store) const override;
    bool StoreOnNeig(EDB::NeigStore& store) const override;
    bool StoreSectionOnNeig(EDB::NeigStore& store) const override;

private:
    const ElementToolIds* ids;
};

/// True when the object behind the reference is a reference element cache: elements shown from another
/// project, in which nothing is generated.
MEP_API bool IsReferenceElemCache(const ODB::ConstRef<ODB::Object>& object);

/// The rigid segment of one domain. `Self` gives the identity: `dynamicClass`, `toolIds`, `Domain`, and
/// `FillWithDefaultsName` (the function named when FillWithDefaults gets settings of another class).
/// `Settings` is its tool-settings class.
template <class Self, class Settings>
class DomainRigidSegment : public RigidSegment {
public:
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &Self::dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Creates the routing segment's generator piece from the settings. Null, creating nothing, when the
    /// segment has no object, lies in a reference element cache, or the piece refuses the settings.
    static ODB::Ref<Self> CreateGeneratorSubElement(const ODB::Ref<RoutingSegment>& routingSegment,
                                                    const RigidSegmentConstructionParameters& parameters,
                                                    const Settings& settings, const ODB::Id& id);
    /// Creates a piece of the segment's ordered list with the settings of the segment's generator, except
    /// its classifications, which stay those of new settings. Null as for the generator.
    static ODB::Ref<Self> CreateDerivedSubElement(const ODB::Ref<RoutingSegment>& routingSegment,
                                                  const RigidSegmentConstructionParameters& parameters,
                                                  const ODB::Id& id);

    /// The element type id that the host gave the class; 0 before it resolved the tools.
    static Int16 GetStaticIDElem() { return Self::toolIds.elemTypeId; }

    QZ::Owner<QZ::Object> Clone() const override;
    /// Settings of another class are reported and handed to the base all the same.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    Int16 GetIDElem() const override { return GetStaticIDElem(); }
    bool IsSubElem() const override { return true; }
    /// True for every piece of a run's template segment and for a segment's generator; false for a piece
    /// without routing segment.
    bool IsDefaultSubElement() const override;
    /// The routing segment that owns the piece.
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override;
    UInt32 GetNeig() const override { return Self::toolIds.neigType; }
    UInt32 GetOnNeig() const override { return Self::toolIds.onNeigType; }
    XQAttr::MEPDomain GetDomain() const override { return Self::Domain; }
    /// The depths of both end ports' connectors for the routing segment's connection type; 0 without a
    /// routing segment.
    double GetMinimumLength(bool unused) const override;

protected:
    DomainRigidSegment() : RigidSegment(&Self::dynamicClass) {}
    DomainRigidSegment(const DomainRigidSegment& other) = default;
    DomainRigidSegment& operator=(const DomainRigidSegment& other) = default;

private:
    static ODB::Ref<Self> CreateSubElement(const ODB::Ref<RoutingSegment>& routingSegment,
                                           const XQElem::SubElementRole& role,
                                           const RigidSegmentConstructionParameters& parameters,
                                           const Settings& settings, const ODB::Id& id);
};

/// The tool settings of the rigid segments of one domain. `Self` gives the identity: `classInfo`, `Domain`
/// and `DefaultInfoString`. `Element` is the rigid-segment class and `Observer` its observer interface. The
/// wall thickness is column 14 of rows 1 and 2 of "MEP_NumConnectionData"; the settings keep no members.
template <class Self, class Element, class Observer>
class DomainRigidSegmentDefault : public RigidSegmentDefault {
public:
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    const QZ::ClassInfo* GetClassInfo() const override { return &Self::classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;
    /// Sets the domain's info string.
    void Init() override;

    void Attach(Observer& observer) { RigidSegmentDefault::Attach(observer); }
    void Detach(Observer& observer) { RigidSegmentDefault::Detach(observer); }
    using RigidSegmentDefault::Attach;
    using RigidSegmentDefault::Detach;

    /// Metres.
    double GetWallThickness() const;
    /// Stores rows 1 and 2 without comparing and without "SetProgram".
    void SetWallThickness(double thickness);

    /// Stores the parameters again, announcing a library-part data change, when they differ from the
    /// library part's own (or it has none).
    void UpdateAddpar() override;
    XQAttr::MEPDomain GetDomain() const override { return Self::Domain; }
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;

    /// Version 2 holds the MEP block; version 1 held it inside this frame. Another main version is skipped
    /// with NoError and changes nothing; errors are the first one met.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    DomainRigidSegmentDefault();
    DomainRigidSegmentDefault(const DomainRigidSegmentDefault& other);
    DomainRigidSegmentDefault& operator=(const DomainRigidSegmentDefault& other);
    ~DomainRigidSegmentDefault() override = default;

    /// The rigid segment's values, then "wallThickness".
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    /// Only from a loaded rigid segment of this domain; other elements change nothing.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
};

}  // namespace MEPElem
