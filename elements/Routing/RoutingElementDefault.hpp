#pragma once

#include <functional>

#include "Export.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ModelElements/ElemDisplayOptions.hpp"
#include "ModelElements/ElemViewDepthLimitations.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Id.hpp"
#include "Routing/CutPlanePosition.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "ToolSettings/ModelElementDefault.hpp"
#include "ToolSettings/OnStoryVisibility.hpp"

namespace MEPElem {

class RoutingElementDefault;
class RoutingNodeDefault;

/// Hears of the changes of run tool settings, one call per field, and of their override parameters, one call
/// per override field.
class MEP_API IRoutingElementDefaultObserver : public XQElem::IModelElementDefaultObserver,
                                               public RoutingElementSubElemOverrideParametersObserver {
public:
    using Settings = RoutingElementDefault;
    virtual void HomeStoryChanged(const Settings& /*settings*/) {}
    virtual void LevelChanged(const Settings& /*settings*/) {}
    virtual void LayerChanged(const Settings& /*settings*/) {}
    virtual void InfoStringChanged(const Settings& /*settings*/) {}
    virtual void OnStoryVisibilityChanged(const Settings& /*settings*/) {}
    virtual void IsAutoOnStoryVisibilityChanged(const Settings& /*settings*/) {}
    virtual void MEPSystemChanged(const Settings& /*settings*/) {}
    virtual void BranchPreferenceTableIdChanged(const Settings& /*settings*/) {}
    virtual void FloorPlanDisplaySelectionChanged(const Settings& /*settings*/) {}
    virtual void ViewDepthLimitationSelectionChange(const Settings& /*settings*/) {}
    virtual void OverheadLinesChanged(const Settings& /*settings*/) {}
    virtual void OverheadLinePenChanged(const Settings& /*settings*/) {}
    virtual void CutPlanePositionChanged(const Settings& /*settings*/) {}

protected:
    IRoutingElementDefaultObserver() = default;
    IRoutingElementDefaultObserver(const IRoutingElementDefaultObserver&) = default;
    IRoutingElementDefaultObserver& operator=(const IRoutingElementDefaultObserver&) = default;
    ~IRoutingElementDefaultObserver() override = default;
};

/// The tool settings of a run: layer, info string, home story and level, story visibility, floor-plan
/// display, MEP system, branch preference table, overhead lines, cut-plane position, the override parameters
/// of the generated parts, and the owned segment and node settings, through which it reaches the settings of
/// the straight parts, bends and transitions. Abstract: each domain gives Clone, GetDomain and the reading
/// and writing of the owned settings, which follow this class's block.
///
/// Life cycle: constructed with both owned settings, which it initialises and observes. From then on it keeps
/// the generated parts' settings in step: the override parameters go into their library-part parameters
/// (every field at construction and on a new library part, the changed ones on every change), and the
/// segment settings' width, height and shape go into the bend and transition settings.
class MEP_API RoutingElementDefault : public XQElem::ModelElementDefault,
                                      public IMEPElementDefaultObserver,
                                      public IRoutingSegmentDefaultObserver {
public:
    /// "RoutingElementDefault", version 5.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::Field Layer;
    static const XQUtil::Field InfoString;
    static const XQUtil::Field HomeStory;
    static const XQUtil::Field Level;
    static const XQUtil::Field OnStoryVisibility;
    static const XQUtil::Field DisplayOption;
    static const XQUtil::Field ViewDepthLimitation;
    static const XQUtil::Field IsAutoOnStoryVisibility;
    static const XQUtil::Field MEPSystem;
    static const XQUtil::Field BranchPreferenceTableId;
    static const XQUtil::Field OverheadLines;
    static const XQUtil::Field OverheadLinePen;
    static const XQUtil::Field CutPlanePositionId;
    static const XQUtil::SubFieldMaskId OverrideParametersSubFieldMaskId;
    static const XQUtil::SubFieldMaskId RoutingSegmentDefaultSubFieldMaskId;
    static const XQUtil::SubFieldMaskId RoutingNodeDefaultSubFieldMaskId;

    using OverrideParameters = RoutingElementSubElemOverrideParameters;
    using OverrideMask = XQUtil::FieldMaskT<RoutingElementSubElemOverrideParameters>;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~RoutingElementDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override = 0;
    QZ::Owner<QZ::Object> Clone() const override = 0;
    /// The values of new settings, then Init of both owned settings.
    void Init() override;

    /// Attaches to these settings and to their override parameters.
    void Attach(IRoutingElementDefaultObserver& observer);
    void Detach(IRoutingElementDefaultObserver& observer);
    using ModelElementDefault::Attach;
    using ModelElementDefault::Detach;

    const ADB::AttributeIndex& GetLayer() const { return layer; }
    QZ::UniString GetInfoString() const override { return infoString; }
    Int16 GetHomeStory() const { return homeStory; }
    /// Metres above the home story.
    double GetHomeStoryRelativeLevel() const { return homeStoryRelativeLevel; }
    const XQElem::OnStoryVisibility& GetOnStoryVisibility() const { return onStoryVisibility; }
    XQElem::ElemDisplayOptions GetElemDisplayOption() const { return elemDisplayOption; }
    XQElem::ElemViewDepthLimitations GetElemViewDepthLimitation() const { return elemViewDepthLimitation; }
    bool GetAutoOnStoryVisibility() const { return autoOnStoryVisibility; }
    const ADB::AttributeIndex& GetMEPSystemIndex() const { return mepSystemIndex; }
    const ODB::Id& GetBranchPreferenceTableId() const { return branchPreferenceTableId; }
    const ADB::AttributeIndex& GetOverheadLines() const { return overheadLines; }
    Int16 GetOverheadLinePen() const { return overheadLinePen; }
    CutPlanePosition GetCutPlanePosition() const { return cutPlanePosition; }
    const OverrideParameters& GetOverrideParameters() const { return overrideParameters; }
    const RoutingSegmentDefault& GetRoutingSegmentDefault() const { return *segmentDefault; }
    RoutingSegmentDefault& GetRoutingSegmentDefault() { return *segmentDefault; }
    const RoutingNodeDefault& GetRoutingNodeDefault() const { return *nodeDefault; }
    RoutingNodeDefault& GetRoutingNodeDefault() { return *nodeDefault; }
    bool HasOwnedDefaults() const { return segmentDefault != nullptr && nodeDefault != nullptr; }
    /// A display option above ProjectedWithOverhead fixes the view depth to Entire.
    bool IsViewDepthLimitationLocked() const;

    // Each setter announces its field when the stored value changes.

    /// Gives the layer to the owned settings too.
    void SetLayer(const ADB::AttributeIndex& value);
    void SetInfoString(const QZ::UniString& value) override;
    void SetHomeStory(Int16 value);
    /// Changes only by more than 1e-5.
    void SetHomeStoryRelativeLevel(double value);
    void SetOnStoryVisibility(const XQElem::OnStoryVisibility& value);
    /// Above ProjectedWithOverhead, also forces the view depth to Entire.
    void SetElemDisplayOption(XQElem::ElemDisplayOptions value);
    /// Refused while the view depth is locked.
    void SetElemViewDepthLimitation(XQElem::ElemViewDepthLimitations value);
    void SetAutoOnStoryVisibility(bool value);
    /// False, and the index unchanged, for a system of the current attributes that serves another domain.
    /// A valid index makes the parts use the system's attributes and surface, the invalid one stops it.
    bool SetMEPSystemIndex(const ADB::AttributeIndex& index);
    void SetBranchPreferenceTableId(const ODB::Id& id);
    void SetOverheadLines(const ADB::AttributeIndex& value);
    void SetOverheadLinePen(Int16 value);
    /// Back to Story also turns ProjectedWithOverhead into Projected.
    void SetCutPlanePosition(CutPlanePosition value);
    void IncrementInfoNum() override;

    /// Copies the masked fields into the owned settings.
    void SetRoutingSegmentDefault(const RoutingSegmentDefault& settings, const XQUtil::FieldMask& mask);
    void SetRoutingNodeDefault(const RoutingNodeDefault& settings, const XQUtil::FieldMask& mask);

    /// The only way to change the override parameters: the fields that `change` announces go into the
    /// generated parts' settings.
    void ModifyOverrideParameters(const std::function<void(OverrideParameters&)>& change);
    /// Writes the masked override fields into the library-part parameters of the rigid-segment, bend and
    /// transition settings.
    void TransferOverrideParametersToSymbDefaults(const OverrideMask& mask);

    static XQUtil::FieldMask& GetRoutingSegmentDefaultFieldMask(
        XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static const XQUtil::FieldMask& GetRoutingSegmentDefaultFieldMask(
        const XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static XQUtil::FieldMask& GetRoutingNodeDefaultFieldMask(XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static const XQUtil::FieldMask& GetRoutingNodeDefaultFieldMask(
        const XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static XQUtil::FieldMask& GetOverrideParametersFieldMask(XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static const XQUtil::FieldMask& GetOverrideParametersFieldMask(
        const XQUtil::FieldMaskT<RoutingElementDefault>& mask);
    static void SetRoutingSegmentDefaultField(XQUtil::FieldMaskT<RoutingElementDefault>& mask,
                                              const XQUtil::Field& field);
    static void SetRoutingNodeDefaultField(XQUtil::FieldMaskT<RoutingElementDefault>& mask,
                                           const XQUtil::Field& field);
    static void ClearRoutingSegmentDefaultField(XQUtil::FieldMaskT<RoutingElementDefault>& mask,
                                                const XQUtil::Field& field);
    static void ClearRoutingNodeDefaultField(XQUtil::FieldMaskT<RoutingElementDefault>& mask,
                                             const XQUtil::Field& field);
    static bool IsRoutingSegmentDefaultFieldSet(const XQUtil::FieldMaskT<RoutingElementDefault>& mask,
                                                const XQUtil::Field& field);
    static bool IsRoutingNodeDefaultFieldSet(const XQUtil::FieldMaskT<RoutingElementDefault>& mask,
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
    /// The comparison mask without the fields that a reset keeps: all but the home story, the base's fields
    /// and the sub-masks.
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetResetMask() const;
    Int16 GetCommonPen() const override { return 0; }
    ADB::AttributeIndex GetCommonLayer() const override { return layer; }
    virtual XQAttr::MEPDomain GetDomain() const = 0;
    /// No domain here; each domain's class gives its own.
    virtual Int32 GetMEPDomain() const { return 0; }

    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;

    /// A framed block, version 5.0; versions 1 to 4 are read and written too. Another main version is
    /// BadParameter. The first error is returned. The owned settings are not part of it.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The element "RoutingElementDefault", the owned settings' elements last.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    RoutingElementDefault(const QZ::ClassInfo& ownClass, QZ::Owner<RoutingSegmentDefault> segment,
                          QZ::Owner<RoutingNodeDefault> node);
    RoutingElementDefault(const RoutingElementDefault& other);
    RoutingElementDefault& operator=(const RoutingElementDefault& other);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Takes the settings of a run, of its template segment and of its template node; another element gives
    /// nothing.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;

    /// A sub-default took a new library part: it gets every override field, and a bend or transition also
    /// the segment settings' size.
    void MainSymbLibPartIdChanged(const MEPElementDefault& settings) override;
    void CrossSectionWidthChanged(const RoutingSegmentDefault& settings) override;
    void CrossSectionHeightChanged(const RoutingSegmentDefault& settings) override;
    void CrossSectionShapeChanged(const RoutingSegmentDefault& settings) override;

private:
    QZ::ErrorCode ReadFields(QZ::IChannel& ic, QZ::ClassVersion version);
    QZ::ErrorCode WriteFields(QZ::OChannel& oc, QZ::ClassVersion version) const;
    /// Steps of construction once the owned settings are in place.
    void ConnectOwnedDefaults();
    /// Gives the segment settings' size to the bend and transition settings.
    void PropagateCrossSection(bool width, bool height, bool shape);

    ADB::AttributeIndex layer = ADB::GeneralLayerAttributeIndex;
    QZ::UniString infoString;
    Int16 homeStory = 0;
    double homeStoryRelativeLevel = 0.0;
    XQElem::OnStoryVisibility onStoryVisibility;
    XQElem::ElemDisplayOptions elemDisplayOption = XQElem::ElemDisplayOptions::Projected;
    XQElem::ElemViewDepthLimitations elemViewDepthLimitation = XQElem::ElemViewDepthLimitations::Entire;
    bool autoOnStoryVisibility = true;
    ADB::AttributeIndex mepSystemIndex = ADB::InvalidAttributeIndex;
    ODB::Id branchPreferenceTableId;
    ADB::AttributeIndex overheadLines = ADB::SolidLineAttributeIndex;
    Int16 overheadLinePen = 1;
    CutPlanePosition cutPlanePosition = CutPlanePosition::Story;
    XQUtil::ObservableFieldBasedData<OverrideParameters> overrideParameters;
    XQUtil::FieldBasedNotificationTransmitter<OverrideParameters> transmitter;
    QZ::Owner<RoutingSegmentDefault> segmentDefault;
    QZ::Owner<RoutingNodeDefault> nodeDefault;
};

}  // namespace MEPElem
