#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Export.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "ToolSettings/FieldBasedData.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace KPS {
class ParameterGetter;
class Parameters;
}  // namespace KPS

namespace ADB {
class IAttributeNewIndexTable;
class IUsedAttrCollection;
class IUsedPenCollection;
}  // namespace ADB

namespace MEPElem {

class MEPElementDefault;

/// The attributes with which a run draws its generated parts (straight segments, bends, transitions) when it
/// overrides theirs: contour and fill pens, fill type, centre line, surface materials, and whether the MEP
/// system's attributes and surface are used. The pens and the fill type go into the parts' library-part
/// parameters ("qz_cont_pen", "qz_fill_type", "qz_fill_pen", "qz_back_pen"); the others are read by the run.
///
/// Setters and PartialCopy announce each changed field; assignment and reading announce nothing.
class MEP_API RoutingElementSubElemOverrideParameters
    : public XQUtil::FieldBasedDataT<RoutingElementSubElemOverrideParameters>,
      public XQUtil::FieldBasedData {
public:
    /// "MEPElem::RoutingElementSubElemOverrideParameters", version 1.1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::Field UseSystemAttributes;
    static const XQUtil::Field ContourPen;
    static const XQUtil::Field FillType;
    static const XQUtil::Field FillPen;
    static const XQUtil::Field FillBackgroundPen;
    static const XQUtil::Field ShowCenterLine;
    static const XQUtil::Field CenterLineType;
    static const XQUtil::Field CenterLinePen;
    static const XQUtil::Field UseSystemSurface;
    static const XQUtil::Field SurfaceMaterial;
    static const XQUtil::Field InsulationSurfaceMaterial;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    RoutingElementSubElemOverrideParameters() = default;
    RoutingElementSubElemOverrideParameters(const RoutingElementSubElemOverrideParameters& other) = default;
    RoutingElementSubElemOverrideParameters& operator=(const RoutingElementSubElemOverrideParameters& other);
    ~RoutingElementSubElemOverrideParameters() override;

    QZ::Array<const XQUtil::Field*> GetAllFields() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    bool GetUseSystemAttributes() const { return useSystemAttributes; }
    Int16 GetContourPen() const { return contourPen; }
    const ADB::AttributeIndex& GetFillType() const { return fillType; }
    Int16 GetFillPen() const { return fillPen; }
    Int16 GetFillBackgroundPen() const { return fillBackgroundPen; }
    bool GetShowCenterLine() const { return showCenterLine; }
    const ADB::AttributeIndex& GetCenterLineType() const { return centerLineType; }
    Int16 GetCenterLinePen() const { return centerLinePen; }
    bool GetUseSystemSurface() const { return useSystemSurface; }
    const ADB::AttributeIndex& GetSurfaceMaterial() const { return surfaceMaterial; }
    const ADB::AttributeIndex& GetInsulationSurfaceMaterial() const { return insulationSurfaceMaterial; }

    void SetUseSystemAttributes(bool value);
    void SetContourPen(Int16 pen);
    void SetFillType(const ADB::AttributeIndex& fill);
    void SetFillPen(Int16 pen);
    void SetFillBackgroundPen(Int16 pen);
    void SetShowCenterLine(bool value);
    void SetCenterLineType(const ADB::AttributeIndex& lineType);
    void SetCenterLinePen(Int16 pen);
    void SetUseSystemSurface(bool value);
    void SetSurfaceMaterial(const ADB::AttributeIndex& material);
    void SetInsulationSurfaceMaterial(const ADB::AttributeIndex& material);

    bool operator==(const RoutingElementSubElemOverrideParameters& other) const;

    /// Takes the source's value of each masked field, as its setter would.
    void PartialCopy(const RoutingElementSubElemOverrideParameters& source, const XQUtil::FieldMask& mask);
    /// Takes the pens and the fill type from a library part's parameters.
    void FillFromKPSParameters(const KPS::ParameterGetter& parameters);
    /// Writes the masked pens and fill type into a library part's parameters; nothing for a null set.
    virtual void UpdateDerivedDataInMEPElementSymb(
        KPS::Parameters& parameters,
        const XQUtil::FieldMaskT<RoutingElementSubElemOverrideParameters>& mask) const;
    /// Copies the pens and the fill type from the source's library-part parameters into the target's.
    static void PropagateRelatedAddPars(const MEPElementDefault& source, MEPElementDefault& target);

    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const;
    /// Renumbers the attribute indices; announces nothing.
    void ReindAttr(const ADB::IAttributeNewIndexTable& table);

    /// A framed block, version 1.1; another main version is BadParameter. The first error is returned.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix);
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const;
    /// The values have no object-state form: both give BadParameter.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

private:
    template <class T>
    void Change(T& member, const T& value, const XQUtil::Field& field);

    bool useSystemAttributes = false;
    Int16 contourPen = 1;
    ADB::AttributeIndex fillType = ADB::CreateAttributeIndex(24);
    Int16 fillPen = 39;
    Int16 fillBackgroundPen = 39;
    bool showCenterLine = true;
    ADB::AttributeIndex centerLineType = ADB::CreateAttributeIndex(6);
    Int16 centerLinePen = 1;
    bool useSystemSurface = false;
    ADB::AttributeIndex surfaceMaterial = ADB::CreateAttributeIndex(1);
    ADB::AttributeIndex insulationSurfaceMaterial = ADB::CreateAttributeIndex(1);
};

/// Hears of the changes of observable override parameters, one call per field.
class MEP_API RoutingElementSubElemOverrideParametersObserver
    : public XQUtil::FieldBasedEventObserver<RoutingElementSubElemOverrideParameters> {
public:
    RoutingElementSubElemOverrideParametersObserver();
    ~RoutingElementSubElemOverrideParametersObserver() override;

    /// Calls the callback of the field.
    void FieldChanged(const RoutingElementSubElemOverrideParameters& parameters,
                      const XQUtil::Field& field) override;

    using Parameters = RoutingElementSubElemOverrideParameters;
    virtual void UseSystemAttributesChanged(const Parameters& /*parameters*/) {}
    virtual void ContourPenChanged(const Parameters& /*parameters*/) {}
    virtual void FillTypeChanged(const Parameters& /*parameters*/) {}
    virtual void FillPenChanged(const Parameters& /*parameters*/) {}
    virtual void FillBackgroundPenChanged(const Parameters& /*parameters*/) {}
    virtual void ShowCenterLineChanged(const Parameters& /*parameters*/) {}
    virtual void CenterLineTypeChanged(const Parameters& /*parameters*/) {}
    virtual void CenterLinePenChanged(const Parameters& /*parameters*/) {}
    virtual void UseSystemSurfaceChanged(const Parameters& /*parameters*/) {}
    virtual void SurfaceMaterialChanged(const Parameters& /*parameters*/) {}
    virtual void InsulationSurfaceMaterialChanged(const Parameters& /*parameters*/) {}
};

}  // namespace MEPElem
