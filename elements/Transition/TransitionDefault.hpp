#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Fitting/FittingDefault.hpp"
#include "ObjectDatabase/Id.hpp"

namespace MEPElem {

class TransitionDefault;

/// Hears of the changes of transition tool settings besides those of every MEP tool settings. Both calls do
/// nothing unless overridden.
class MEP_API ITransitionDefaultObserver : public IFittingDefaultObserver {
public:
    virtual void AngleChanged(const TransitionDefault& /*settings*/) {}
    virtual void PreferenceTableIdChanged(const TransitionDefault& /*settings*/) {}

protected:
    ITransitionDefaultObserver() = default;
    ITransitionDefaultObserver(const ITransitionDefaultObserver&) = default;
    ITransitionDefaultObserver& operator=(const ITransitionDefaultObserver&) = default;
    ~ITransitionDefaultObserver() override = default;
};

/// The tool settings of transitions: the library part with its parameters, the slope angle (radians) and
/// the id of a preference table. A node's tool settings own one; transitions take their angle from it. The
/// settings keep a preview length in their own "MEP_StraightLength", computed from the sizes of the two
/// connection rows of their library part, the offsets in its parameters and the angle.
///
/// Only port 0 (row 1) receives the run's sizes for display (the ...ForUI operations); none of them
/// recomputes the length, UpdateDerivedData does.
class MEP_API TransitionDefault : public FittingDefault {
public:
    /// "TransitionDefault", version 2.0; abstract.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::Field SlopeAngle;
    static const XQUtil::Field PreferenceTableId;

    /// pi/3.
    static constexpr double DefaultAngle = 1.0471975511965976;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~TransitionDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// Angle pi/3 and no preference table.
    void Init() override;

    void Attach(ITransitionDefaultObserver& observer) { FittingDefault::Attach(observer); }
    void Detach(ITransitionDefaultObserver& observer) { FittingDefault::Detach(observer); }
    using FittingDefault::Attach;
    using FittingDefault::Detach;

    double GetAngle() const { return slopeAngle; }
    /// Stores the angle, updates the length and notifies, also when the value stays.
    void SetAngle(double newAngle);
    const ODB::Id& GetPreferenceTableId() const { return preferenceTableId; }
    /// Stores and notifies only when the id changes.
    void SetPreferenceTableId(const ODB::Id& id);

    /// "MEP_StraightLength", "MEP_offset_y" and "MEP_offset_z" of the settings' parameters.
    double GetLength() const;
    double GetOffsetY() const;
    double GetOffsetZ() const;
    /// Writes "MEP_StraightLength" and stores the parameters.
    virtual void SetLength(double length);
    /// The preview length from the rows' sizes; nothing without a library part.
    void UpdateLength();
    /// UpdateLength, announced once.
    void UpdateDerivedData();

    /// Port 0's width, height or shape, as the run's segment settings give them.
    void SetDerivedWidthForUI(double width);
    void SetDerivedHeightForUI(double height);
    void SetDerivedShapeForUI(ConnectorShape shape);
    /// Both ports' sizes and shapes from the source, then the length.
    void PropagateDerivedParamsForUI(const TransitionDefault& source);

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;
    /// "MEP_InsShow", "MEP_InsThickness", "MEP_CoveredCableTray".
    const QZ::HashSet<QZ::UniString>& GetRelevantAddParInCompare() const override;

    // Stored forms: version 1 holds the angle, version 2 the preference table id too.

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
    /// The base's state, then the angle as "transitionAngle" in degrees, the form that restoring reads.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

protected:
    explicit TransitionDefault(const QZ::ClassInfo& ownClass);
    TransitionDefault(const TransitionDefault& other);
    TransitionDefault& operator=(const TransitionDefault& other);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    /// Different when the masked angles differ by more than 1e-7, or the base finds a difference; the
    /// preference table id does not count.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Takes the masked angle of a transition; the variants check the element's class.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
    /// The base's state, then "transitionAngle" in degrees, refused outside [1, 89].
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;

private:
    double slopeAngle = DefaultAngle;
    ODB::Id preferenceTableId;
};

}  // namespace MEPElem
