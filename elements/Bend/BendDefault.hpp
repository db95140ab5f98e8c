#pragma once

#include "Bend/Bend.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Fitting/FittingDefault.hpp"
#include "ObjectDatabase/Id.hpp"

namespace MEPPreferences {
class ElbowDNTableEntryBase;
class PreferenceTable;
}  // namespace MEPPreferences

namespace MEPElem {

class BendDefault;

/// Hears of the bend settings' own changes; each call does nothing unless overridden.
class MEP_API IBendDefaultObserver : public IFittingDefaultObserver {
public:
    virtual void RadiusFactorChanged(const BendDefault& /*settings*/) {}
    virtual void PreferenceTableChanged(const BendDefault& /*settings*/) {}

protected:
    IBendDefaultObserver() = default;
    IBendDefaultObserver(const IBendDefaultObserver&) = default;
    IBendDefaultObserver& operator=(const IBendDefaultObserver&) = default;
    ~IBendDefaultObserver() override = default;
};

/// The abstract tool settings of bends: the radius factor and the preference table whose elbow entries size
/// circular bends, with typed access to the bend's library-part parameters. The library part's radius
/// parameters are kept in step with the factor (UpdateRadius). A routing node's settings own one of a
/// domain variant.
class MEP_API BendDefault : public FittingDefault {
public:
    /// Abstract; "BendDefault", version 4.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    static const XQUtil::Field PreferenceTable;
    static const XQUtil::Field RadiusFactor;

    /// The accepted range of the factor in an object state, ends included.
    static constexpr double MinRadiusFactor = 0.6;
    static constexpr double MaxRadiusFactor = 3.0;

    ~BendDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// Factor 1.0, without notification.
    void Init() override;

    void Attach(IBendDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IBendDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FittingDefault::Attach;
    using FittingDefault::Detach;

    // Own values.

    double GetRadiusFactor() const { return mRadiusFactor; }
    /// Ignores a value within 1e-5 of the current one.
    void SetRadiusFactor(double factor);
    const ODB::Id& GetPreferenceTableId() const { return mPreferenceTableId; }
    void SetPreferenceTable(const ODB::Id& tableId);
    void SetPreferenceTable(const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);

    // The library part's parameters.

    /// "MEP_BendAngle", as the part holds it.
    double GetAngle() const;
    void SetAngle(double angle);
    BendStyle GetStyle() const;
    void SetStyle(BendStyle style);
    BendType GetType() const;
    void SetType(BendType type);
    /// Port 0's width times the factor for a rectangular port, "MEP_BendRadius" for a circular one; the
    /// former for every other shape.
    double GetRadius() const;
    double GetThroatLength() const;
    /// Writes the size parameters of the style from the factor; nothing for a style that is not defined.
    void UpdateRadius();
    /// UpdateRadius, with its notifications delivered together.
    void UpdateDerivedData();

    // The run's section, pushed in by the routing tool settings (ports 0 and 1).

    void SetDerivedWidthForUI(double width);
    void SetDerivedHeightForUI(double height);
    void SetDerivedShapeForUI(ConnectorShape shape);
    void ApplyPreferenceTableEntryForUI(const MEPPreferences::ElbowDNTableEntryBase& entry);
    void PropagateDerivedParamsForUI(const BendDefault& other);

    // Connector depth, by domain.

    virtual bool IsConnectorDepthExcludedFromCutback() const = 0;
    /// The depth (metres) that a port's connector adds.
    virtual double GetConnectorDepth(UInt32 portIndex) const = 0;

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;
    const QZ::HashSet<QZ::UniString>& GetRelevantAddParInCompare() const override;

    // Stored forms.

    /// Versions 1 to 4; another version reads nothing and succeeds. The first error otherwise.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// Versions 1 and 4; versions 2 and 3 are reported and get no body; another version writes nothing.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// Element "Bend": the MEP settings, "BendRadiusFactor", "PreferenceTableId".
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
    /// The MEP settings' state, then the radius factor as "factorRadius".
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

protected:
    explicit BendDefault(const QZ::ClassInfo& ownClass);
    BendDefault(const BendDefault& other);
    BendDefault& operator=(const BendDefault& other);

    /// The MEP settings' state, then "factorRadius" within [0.6, 3.0].
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    /// From a bend only: the MEP settings' pick-up, the factor and the table, one notification.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;

private:
    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode ReadVersion2(QZ::IChannel& ic);
    QZ::ErrorCode ReadVersion3(QZ::IChannel& ic);
    QZ::ErrorCode ReadVersion4(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;
    QZ::ErrorCode WriteVersion2(QZ::OChannel& oc) const;
    QZ::ErrorCode WriteVersion3(QZ::OChannel& oc) const;
    QZ::ErrorCode WriteVersion4(QZ::OChannel& oc) const;
    /// Stores a changed copy of the parameters; nothing for a null set.
    template <class Change>
    void ChangeParameters(Change change);
    /// Stores the factor, keeps the radius parameters in step and tells the observers.
    void StoreRadiusFactor(double factor);

    double mRadiusFactor = 1.0;
    ODB::Id mPreferenceTableId;
};

}  // namespace MEPElem
