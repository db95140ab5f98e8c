#pragma once

#include "Export.hpp"
#include "Foundation/Friend.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "Routing/RoutingNodeTransitionPlacement.hpp"
#include "ToolSettings/ModelElementDefault.hpp"

namespace MEPElem {

class BendDefault;
class RoutingElementDefault;
class RoutingNodeDefault;
class TransitionDefault;

/// Hears of the changes of node tool settings, besides DefaultChanged.
class MEP_API IRoutingNodeDefaultObserver : public XQElem::IModelElementDefaultObserver {
public:
    virtual void PreferredTransitionPlacementChanged(const RoutingNodeDefault& /*settings*/) {}

protected:
    IRoutingNodeDefaultObserver() = default;
    IRoutingNodeDefaultObserver(const IRoutingNodeDefaultObserver&) = default;
    IRoutingNodeDefaultObserver& operator=(const IRoutingNodeDefaultObserver&) = default;
    ~IRoutingNodeDefaultObserver() override = default;
};

/// The tool settings of a run's nodes: those of the bends and transitions generated at a node, which it
/// owns, and the preferred placement of transitions. Abstract: each domain gives its class, its bend and
/// transition settings and Clone.
///
/// Life cycle: constructed with both owned settings, which it initialises and observes; changes of either
/// reach its observers under the bend or the transition sub-mask. A copy of settings that lack the owned
/// ones lacks them too, and can then be neither written nor read.
class MEP_API RoutingNodeDefault : public XQElem::ModelElementDefault {
public:
    /// "RoutingNodeDefault", version 1.1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::SubFieldMaskId BendDefaultSubFieldMaskId;
    static const XQUtil::SubFieldMaskId TransitionDefaultSubFieldMaskId;
    static const XQUtil::Field PreferredTransitionPlacementField;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~RoutingNodeDefault() override;
    /// Takes every value of `other`, the owned settings' too; the observers hear of it once.
    RoutingNodeDefault& operator=(const RoutingNodeDefault& other);

    const QZ::ClassInfo* GetClassInfo() const override = 0;
    QZ::Owner<QZ::Object> Clone() const override = 0;
    void Init() override;

    void Attach(IRoutingNodeDefaultObserver& observer) { ModelElementDefault::Attach(observer); }
    using ModelElementDefault::Attach;
    using ModelElementDefault::Detach;

    const BendDefault& GetBendDefault() const { return *bendDefault; }
    BendDefault& GetBendDefault() { return *bendDefault; }
    const TransitionDefault& GetTransitionDefault() const { return *transitionDefault; }
    TransitionDefault& GetTransitionDefault() { return *transitionDefault; }
    bool HasOwnedDefaults() const { return bendDefault != nullptr && transitionDefault != nullptr; }

    RouteGeneration::PreferredTransitionPlacement GetPreferredTransitionPlacement() const {
        return preferredTransitionPlacement;
    }
    void SetPreferredTransitionPlacement(RouteGeneration::PreferredTransitionPlacement placement);

    /// Copies the masked fields into the owned settings.
    void SetBendDefault(const BendDefault& settings, const XQUtil::FieldMask& mask);
    void SetTransitionDefault(const TransitionDefault& settings, const XQUtil::FieldMask& mask);
    /// The run's layer, given to the bend and the transition settings.
    void SetLayer(QZ::Friend<RoutingElementDefault> token, const ADB::AttributeIndex& layer);

    static XQUtil::FieldMask& GetBendDefaultFieldMask(XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static const XQUtil::FieldMask& GetBendDefaultFieldMask(
        const XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static XQUtil::FieldMask& GetTransitionDefaultFieldMask(XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static const XQUtil::FieldMask& GetTransitionDefaultFieldMask(
        const XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static void SetBendDefaultField(XQUtil::FieldMaskT<RoutingNodeDefault>& mask, const XQUtil::Field& field);
    static void SetTransitionDefaultField(XQUtil::FieldMaskT<RoutingNodeDefault>& mask,
                                          const XQUtil::Field& field);
    static void ClearBendDefaultField(XQUtil::FieldMaskT<RoutingNodeDefault>& mask,
                                      const XQUtil::Field& field);
    static void ClearTransitionDefaultField(XQUtil::FieldMaskT<RoutingNodeDefault>& mask,
                                            const XQUtil::Field& field);
    static void ClearBendDefaultFields(XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static void ClearTransitionDefaultFields(XQUtil::FieldMaskT<RoutingNodeDefault>& mask);
    static bool IsBendDefaultFieldSet(const XQUtil::FieldMaskT<RoutingNodeDefault>& mask,
                                      const XQUtil::Field& field);
    static bool IsTransitionDefaultFieldSet(const XQUtil::FieldMaskT<RoutingNodeDefault>& mask,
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
    virtual XQAttr::MEPDomain GetDomain() const = 0;

    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;

    /// A framed block, version 1.1. A block of another main version is skipped with NoError; writing
    /// without the owned settings is BadParameter. The first error is returned.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    RoutingNodeDefault(const QZ::ClassInfo& ownClass, QZ::Owner<BendDefault> bend,
                       QZ::Owner<TransitionDefault> transition);
    RoutingNodeDefault(const RoutingNodeDefault& other);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Takes the settings of a routing node, its first bend and transition (or else its generators); another
    /// element gives nothing.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;

private:
    QZ::Owner<BendDefault> bendDefault;
    QZ::Owner<TransitionDefault> transitionDefault;
    RouteGeneration::PreferredTransitionPlacement preferredTransitionPlacement =
        RouteGeneration::PreferredTransitionPlacement::Narrower;
};

/// Holds back the notifications of node settings, their bend and transition settings and those settings'
/// main symbols, while a compound change is made.
class MEP_API RoutingNodeDefaultNotificationGuard {
public:
    /// An inactive guard does nothing.
    RoutingNodeDefaultNotificationGuard(RoutingNodeDefault& settings, bool active = true);
    RoutingNodeDefaultNotificationGuard(const RoutingNodeDefaultNotificationGuard&) = delete;
    RoutingNodeDefaultNotificationGuard& operator=(const RoutingNodeDefaultNotificationGuard&) = delete;
    ~RoutingNodeDefaultNotificationGuard();

private:
    QZ::Array<QZ::Owner<EDB::DefaultElem::NotificationGuard>> guards;
};

}  // namespace MEPElem
