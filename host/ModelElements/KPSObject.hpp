#pragma once

#include <concepts>
#include <type_traits>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/ModelElement.hpp"

namespace XQElem {

class LibPartReference;

/// A model element drawn by a library part that the host places itself: at a plan point, at a level above
/// its home story, turned about the vertical and optionally mirrored, with the pens, fills, line type and
/// material with which the part is drawn. It owns its LibPartReference, through which its library-part
/// extension answers for the part and its parameters.
class KPSObject : public ModelElement {
public:
    /// Abstract.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~KPSObject() override;

    /// The reference of the object's part, constant for a constant object; null until one is connected.
    template <class T>
        requires std::derived_from<std::remove_const_t<T>, KPSObject>
    static ODB::CommonRef<std::conditional_t<std::is_const_v<T>, const LibPartReference, LibPartReference>>
    GetLibPartReference(const ODB::CommonRef<T>& object) {
        return FindLibPartReference(object.Get());
    }
    /// Links a new, empty reference to the object, in place of any that it had.
    static ODB::Ref<LibPartReference> ConnectNewLibPartReference(const ODB::Ref<KPSObject>& object);

    // Placement.
    Geometry::Point2<double> GetPosition() const;
    void SetPosition(const Geometry::Point2<double>& position);
    /// The plan position, and z as the absolute level (SetLevel).
    void SetPosition(const Geometry::Vector3<double>& position);
    /// The absolute level: the level above the home story plus the home story's level (the relative level
    /// alone without a home story).
    double GetLevel() const;
    /// Takes an absolute level and keeps it as the level above the home story.
    void SetLevel(double absoluteLevel);
    double GetRelativeLevel() const;
    void SetRelativeLevel(double level);
    /// Radians, about the vertical.
    double GetAngle() const;
    void SetAngle(double angle);
    bool GetReflected() const;
    void SetReflected(bool reflected);
    Int32 GetFixPoint() const;
    void SetFixPoint(Int32 fixPoint);
    double GetXSize() const;
    void SetXSize(double size);
    double GetYSize() const;
    void SetYSize(double size);

    // Attributes.
    bool IsOnePen() const;
    void SetOnePen(bool onePen);
    Int16 GetMainPen() const;
    void SetMainPen(Int16 pen);
    bool IsUseMaterial() const;
    void SetUseMaterial(bool use);
    const ADB::AttributeIndex& GetMaterial() const;
    void SetMaterial(const ADB::AttributeIndex& material);
    bool IsUseLineType() const;
    void SetUseLineType(bool use);
    const ADB::AttributeIndex& GetLineType() const;
    void SetLineType(const ADB::AttributeIndex& lineType);
    void SetUseSectionAttributes(bool use);
    const ADB::AttributeIndex& GetSideFill() const;
    void SetSideFill(const ADB::AttributeIndex& fill);
    Int16 GetContourPen() const;
    void SetContourPen(Int16 pen);
    Int16 GetSideFillPen() const;
    void SetSideFillPen(Int16 pen);
    Int16 GetSideFillBkgPen() const;
    void SetSideFillBkgPen(Int16 pen);
    void SetOwnInfoString(const QZ::UniString& infoString);

    /// Takes the masked values of KPSObjectDefault settings: placement, story visibility, attributes, and the
    /// library part with its parameters and creator tool. InvalidArgument (-50) for other settings;
    /// BadParameter when the reference refuses the parameters.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Moves, turns and mirrors the placement, and lifts the level by the transformation's z offset.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    void GetOwnInfoString(QZ::UniString& infoString) const override;
    Int16 GetMainPenForSectionDisplay() const override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;
    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;

protected:
    explicit KPSObject(const ODB::DynamicClass* dynamicClass);
    KPSObject(const KPSObject& other);
    KPSObject& operator=(const KPSObject& other);

private:
    static LibPartReference* FindLibPartReference(const KPSObject* object);
};

}  // namespace XQElem
