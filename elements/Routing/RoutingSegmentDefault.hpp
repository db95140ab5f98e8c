#pragma once

#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Friend.hpp"
#include "ModelElements/Anchor.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Id.hpp"
#include "Routing/RoutingSegment.hpp"
#include "ToolSettings/ModelElementDefault.hpp"

namespace MEPPreferences {
class SegmentDNTableEntry;
}

namespace MEPElem {

class RigidSegmentDefault;
class RoutingElementDefault;
class RoutingSegmentDefault;

/// Hears of the changes of segment tool settings, besides DefaultChanged.
class MEP_API IRoutingSegmentDefaultObserver : public XQElem::IModelElementDefaultObserver {
public:
    using Settings = RoutingSegmentDefault;
    virtual void RigidSegmentDefaultChanged(const Settings& /*settings*/,
                                            const XQUtil::FieldMaskT<RigidSegmentDefault>& /*changes*/) {}
    virtual void CrossSectionWidthChanged(const Settings& /*settings*/) {}
    virtual void CrossSectionHeightChanged(const Settings& /*settings*/) {}
    virtual void CrossSectionShapeChanged(const Settings& /*settings*/) {}
    virtual void PreferenceTableChanged(const Settings& /*settings*/) {}
    virtual void CrossSectionDNChanged(const Settings& /*settings*/) {}
    virtual void CrossSectionSelectedDNChanged(const Settings& /*settings*/) {}
    virtual void ConnectionTypeChanged(const Settings& /*settings*/) {}
    virtual void FlangeWidthChanged(const Settings& /*settings*/) {}
    virtual void WallThicknessChanged(const Settings& /*settings*/) {}
    virtual void AnchorChanged(const Settings& /*settings*/) {}
    virtual void ReferenceOffsetXChanged(const Settings& /*settings*/) {}
    virtual void ReferenceOffsetYChanged(const Settings& /*settings*/) {}

protected:
    IRoutingSegmentDefaultObserver() = default;
    IRoutingSegmentDefaultObserver(const IRoutingSegmentDefaultObserver&) = default;
    IRoutingSegmentDefaultObserver& operator=(const IRoutingSegmentDefaultObserver&) = default;
    ~IRoutingSegmentDefaultObserver() override = default;
};

/// The tool settings of a run's segments: those of the straight parts generated along a segment, which it
/// owns, the preference table, the nominal size (the table entry's DN and the one the user selected), the
/// connection type, flange width, wall thickness, anchor and reference-line offsets (metres). Width, height
/// and shape are held by each domain's class, which also gives Clone and the initial sizes.
///
/// Life cycle: constructed with its rigid-segment settings, which it initialises and observes; their
/// changes reach its observers under the rigid-segment sub-mask.
class MEP_API RoutingSegmentDefault : public XQElem::ModelElementDefault {
public:
    /// "RoutingSegmentDefault", version 3.1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::SubFieldMaskId RigidSegmentDefaultSubFieldMaskId;
    static const XQUtil::Field PreferenceTable;
    static const XQUtil::Field CrossSectionDN;
    static const XQUtil::Field CrossSectionRequiredDN;
    static const XQUtil::Field AnchorField;
    static const XQUtil::Field ReferenceOffsetXField;
    static const XQUtil::Field ReferenceOffsetYField;
    static const XQUtil::Field ConnectionTypeField;
    static const XQUtil::Field FlangeWidthField;
    static const XQUtil::Field WallThicknessField;
    /// Fields of the values that each domain's class holds.
    static const XQUtil::Field CrossSectionWidth;
    static const XQUtil::Field CrossSectionHeight;
    static const XQUtil::Field CrossSectionShape;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~RoutingSegmentDefault() override;
    /// Takes every value of `other`, the owned settings' too; the observers hear of it once.
    RoutingSegmentDefault& operator=(const RoutingSegmentDefault& other);

    const QZ::ClassInfo* GetClassInfo() const override = 0;
    QZ::Owner<QZ::Object> Clone() const override = 0;
    /// Initialises the rigid-segment settings; the domains set their sizes.
    void Init() override;

    void Attach(IRoutingSegmentDefaultObserver& observer) { ModelElementDefault::Attach(observer); }
    void Detach(IRoutingSegmentDefaultObserver& observer) { ModelElementDefault::Detach(observer); }
    using ModelElementDefault::Attach;
    using ModelElementDefault::Detach;

    const RigidSegmentDefault& GetRigidSegmentDefault() const { return *rigidSegmentDefault; }
    RigidSegmentDefault& GetRigidSegmentDefault() { return *rigidSegmentDefault; }
    bool HasRigidSegmentDefault() const { return rigidSegmentDefault != nullptr; }

    const ODB::Id& GetPreferenceTableId() const { return preferenceTableId; }
    /// The DN of the preference-table entry that the size came from.
    const QZ::Optional<UInt32>& GetCrossSectionDN() const { return crossSectionDN; }
    /// The DN that the user selected.
    const QZ::Optional<UInt32>& GetCrossSectionSelectedDN() const { return crossSectionSelectedDN; }
    XQElem::Anchor GetAnchor() const { return anchor; }
    double GetReferenceOffsetX() const { return referenceOffsetX; }
    double GetReferenceOffsetY() const { return referenceOffsetY; }
    ConnectionType GetConnectionType() const { return connectionType; }
    double GetFlangeWidth() const { return flangeWidth; }
    double GetWallThickness() const { return wallThickness; }

    // Each setter announces its field when the value changes; offsets change by more than 1e-5 only.
    void SetPreferenceTable(const ODB::Id& id);
    void SetCrossSectionDN(const QZ::Optional<UInt32>& dn);
    void SetCrossSectionSelectedDN(const QZ::Optional<UInt32>& dn);
    void SetAnchor(XQElem::Anchor value);
    void SetReferenceOffsetX(double offset);
    void SetReferenceOffsetY(double offset);
    void SetConnectionType(const ConnectionType& type);
    void SetFlangeWidth(double width);
    void SetWallThickness(double thickness);
    /// Takes the entry's wall thickness, diameter (as width and height) and DN; the selected DN stays.
    void ApplyPreferenceTableEntry(const MEPPreferences::SegmentDNTableEntry& entry);

    /// Copies the masked fields into the owned rigid-segment settings.
    void SetRigidSegmentDefault(const RigidSegmentDefault& settings, const XQUtil::FieldMask& mask);
    /// The run's layer, given to the rigid-segment settings.
    void SetLayer(QZ::Friend<RoutingElementDefault> token, const ADB::AttributeIndex& layer);

    static XQUtil::FieldMask& GetRigidSegmentDefaultFieldMask(
        XQUtil::FieldMaskT<RoutingSegmentDefault>& mask);
    static const XQUtil::FieldMask& GetRigidSegmentDefaultFieldMask(
        const XQUtil::FieldMaskT<RoutingSegmentDefault>& mask);
    static void SetRigidSegmentDefaultField(XQUtil::FieldMaskT<RoutingSegmentDefault>& mask,
                                            const XQUtil::Field& field);
    static void ClearRigidSegmentDefaultField(XQUtil::FieldMaskT<RoutingSegmentDefault>& mask,
                                              const XQUtil::Field& field);
    static void ClearRigidSegmentDefaultFields(XQUtil::FieldMaskT<RoutingSegmentDefault>& mask);
    static bool IsRigidSegmentDefaultFieldSet(const XQUtil::FieldMaskT<RoutingSegmentDefault>& mask,
                                              const XQUtil::Field& field);

    void EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) override;
    void EnumerateDirectSubDefaultsConst(
        const std::function<void(const EDB::DefaultElem&)>& function) const override;
    bool GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                  XQUtil::SubFieldMaskId& id) const override;
    bool GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                         XQUtil::SubFieldMaskId& id) const override;

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    virtual QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetResetMask() const;
    Int16 GetCommonPen() const override { return 1; }

    virtual SegmentDimensionConcept GetDimensionConcept() const = 0;
    /// Metres; the diameter of a circular section.
    virtual double GetCrossSectionWidth() const = 0;
    virtual void SetCrossSectionWidth(double width) = 0;
    virtual double GetCrossSectionHeight() const = 0;
    virtual void SetCrossSectionHeight(double height) = 0;
    virtual ConnectorShape GetCrossSectionShape() const = 0;
    virtual void SetCrossSectionShape(ConnectorShape shape) = 0;
    virtual XQAttr::MEPDomain GetDomain() const = 0;

    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;

    /// A framed block, version 3.1; versions 1 and 2 are read too, and 1 written on request. A block of
    /// another main version is skipped with NoError. The first error is returned.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    RoutingSegmentDefault(const QZ::ClassInfo& ownClass, QZ::Owner<RigidSegmentDefault> rigidSegment);
    RoutingSegmentDefault(const RoutingSegmentDefault& other);

    /// Restores the rigid-segment settings from the same state.
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Takes the settings of a routing segment and its generator straight part; another element gives
    /// nothing.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;

private:
    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic, QZ::ClassVersion version);
    QZ::ErrorCode ReadVersion2(QZ::IChannel& ic, QZ::ClassVersion version);
    QZ::ErrorCode ReadVersion3(QZ::IChannel& ic, QZ::ClassVersion version);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;
    QZ::ErrorCode WriteVersion2(QZ::OChannel& oc) const;
    QZ::ErrorCode WriteVersion3(QZ::OChannel& oc, QZ::ClassVersion version) const;

    QZ::Owner<RigidSegmentDefault> rigidSegmentDefault;
    ODB::Id preferenceTableId;
    QZ::Optional<UInt32> crossSectionDN;
    QZ::Optional<UInt32> crossSectionSelectedDN;
    XQElem::Anchor anchor = XQElem::Anchor::Center;
    double referenceOffsetX = 0.0;
    double referenceOffsetY = 0.0;
    ConnectionType connectionType;
    double flangeWidth = 0.0;
    double wallThickness = 0.0;
};

/// Holds back the notifications of segment settings, their rigid-segment settings and that one's main
/// symbol, while a compound change is made.
class MEP_API RoutingSegmentDefaultNotificationGuard {
public:
    /// An inactive guard does nothing.
    RoutingSegmentDefaultNotificationGuard(RoutingSegmentDefault& settings, bool active = true);
    RoutingSegmentDefaultNotificationGuard(const RoutingSegmentDefaultNotificationGuard&) = delete;
    RoutingSegmentDefaultNotificationGuard& operator=(const RoutingSegmentDefaultNotificationGuard&) = delete;
    ~RoutingSegmentDefaultNotificationGuard();

private:
    QZ::Array<QZ::Owner<EDB::DefaultElem::NotificationGuard>> guards;
};

}  // namespace MEPElem
