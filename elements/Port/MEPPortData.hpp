#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

/// The cross sections of ports, routing segments and holes: how wide and high a connection is, of which
/// shape, and which nominal size (DN) of the preference tables it stands for. Lengths are in metres; an
/// empty DN means that no nominal size is selected. The values live in registered fields of the classes.
namespace MEPElem {

class AssociativeCrossSectionData;

/// The abstract cross section. Setters are called on an object opened for modification.
class MEP_API MEPCrossSectionData : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~MEPCrossSectionData() override;

    /// Equal widths and heights within 1e-5, the same shape and the same DN (both empty, or both the same).
    virtual bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual ConnectorShape GetShape() const = 0;
    virtual QZ::Optional<UInt32> GetDN() const = 0;
    virtual void SetWidth(double width) = 0;
    virtual void SetHeight(double height) = 0;
    virtual void SetShape(ConnectorShape shape) = 0;
    virtual void SetDN(UInt32 dn) = 0;
    /// Forgets the DN when a size is converted to another table; nothing in the base.
    virtual void InvalidateDN_ForConversion();

    /// True when this section's larger dimension is not larger than the other's (1e-5); at equal size the
    /// shapes rank circular, oval, rectangular, U-shaped, the first the narrowest.
    bool IsNarrower(const ODB::ConstRef<MEPCrossSectionData>& other) const;
    /// Circular, or width and height within 1e-5.
    bool IsSymmetric() const;

protected:
    explicit MEPCrossSectionData(const ODB::DynamicClass* dynamicClass);
    MEPCrossSectionData(const MEPCrossSectionData& other);
    MEPCrossSectionData& operator=(const MEPCrossSectionData& other);
};

/// The section of a duct port: width and height in metres, its shape and, when a table sized it, its DN.
class MEP_API DuctCrossSectionData : public MEPCrossSectionData {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Defaults 0.8, 0.5, Rectangular, no DN.
    static const ODB::InternalField<double, 0> mDuctWidth;
    static const ODB::InternalField<double, 0> mDuctHeight;
    static const ODB::InternalField<ConnectorShape, 0> mDuctShape;
    static const ODB::InternalField<QZ::Optional<UInt32>, 0> mDuctDN;

    DuctCrossSectionData();
    DuctCrossSectionData(const DuctCrossSectionData& other);
    DuctCrossSectionData& operator=(const DuctCrossSectionData& other);
    ~DuctCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    double GetWidth() const override;
    /// A circular duct is as high as it is wide: its height is its width.
    double GetHeight() const override;
    ConnectorShape GetShape() const override;
    QZ::Optional<UInt32> GetDN() const override;
    void SetWidth(double width) override;
    /// Sets the width of a circular duct; the stored height shows again when the shape changes back.
    void SetHeight(double height) override;
    void SetShape(ConnectorShape shape) override;
    void SetDN(UInt32 dn) override;
    void InvalidateDN_ForConversion() override;
};

/// Always circular: width and height are the diameter, in metres.
class MEP_API PipeCrossSectionData : public MEPCrossSectionData {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Defaults 0.025, no DN.
    static const ODB::InternalField<double, 0> mPipeDiameter;
    static const ODB::InternalField<QZ::Optional<UInt32>, 0> mPipeDN;

    PipeCrossSectionData();
    PipeCrossSectionData(const PipeCrossSectionData& other);
    PipeCrossSectionData& operator=(const PipeCrossSectionData& other);
    ~PipeCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    double GetWidth() const override;
    double GetHeight() const override;
    ConnectorShape GetShape() const override;
    QZ::Optional<UInt32> GetDN() const override;
    void SetWidth(double diameter) override;
    void SetHeight(double diameter) override;
    /// A pipe stays circular.
    void SetShape(ConnectorShape shape) override;
    void SetDN(UInt32 dn) override;
    void InvalidateDN_ForConversion() override;
};

/// Always rectangular, and without a DN; width and height in metres.
class MEP_API CableCarrierCrossSectionData : public MEPCrossSectionData {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Defaults 0.8, 0.4.
    static const ODB::InternalField<double, 0> mCableCarrierWidth;
    static const ODB::InternalField<double, 0> mCableCarrierHeight;

    CableCarrierCrossSectionData();
    CableCarrierCrossSectionData(const CableCarrierCrossSectionData& other);
    CableCarrierCrossSectionData& operator=(const CableCarrierCrossSectionData& other);
    ~CableCarrierCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    double GetWidth() const override;
    double GetHeight() const override;
    ConnectorShape GetShape() const override;
    QZ::Optional<UInt32> GetDN() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void SetShape(ConnectorShape shape) override;
    /// Reported: a cable carrier has no DN. Nothing changes.
    void SetDN(UInt32 dn) override;
};

/// A cross section that follows another one, its source: it reads and writes the source's dimensions,
/// capped by GetMaxWidth and GetMaxHeight and turned when DimensionsAreSwapped; its own DN is always empty.
/// Without a source, the dimension operations dereference a null reference and throw.
class MEP_API AssociativeCrossSectionData : public MEPCrossSectionData {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Source (left, one) to followers (right, many).
    static const ODB::Association1N<MEPCrossSectionData, AssociativeCrossSectionData> followsSource;

    AssociativeCrossSectionData();
    /// For derived classes of generated elements.
    explicit AssociativeCrossSectionData(const ODB::DynamicClass* dynamicClass);
    AssociativeCrossSectionData(const AssociativeCrossSectionData& other);
    AssociativeCrossSectionData& operator=(const AssociativeCrossSectionData& other);
    ~AssociativeCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    double GetWidth() const override;
    double GetHeight() const override;
    ConnectorShape GetShape() const override;
    /// Always empty; GetAssociativeDN gives the source's.
    QZ::Optional<UInt32> GetDN() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void SetShape(ConnectorShape shape) override;
    /// Reported: the DN belongs to the source, which is left alone.
    void SetDN(UInt32 dn) override;

    virtual bool DimensionsAreSwapped() const;
    /// This class's width and height at once, the swap worked out once: for callers that need both. The
    /// section follows a source.
    QZ::Pair<double, double> GetWidthAndHeight() const;

    /// The source's DN.
    QZ::Optional<UInt32> GetAssociativeDN() const;

    /// Makes `source` the source of `associative`, releasing the one it followed before.
    static void ConnectCrossSection(const ODB::Ref<AssociativeCrossSectionData>& associative,
                                    const ODB::Ref<MEPCrossSectionData>& source);
    /// The source; null when there is none.
    static ODB::ConstRef<MEPCrossSectionData> GetOriginalCrossSectionData(
        const ODB::ConstRef<AssociativeCrossSectionData>& associative);
    static ODB::Ref<MEPCrossSectionData> GetOriginalCrossSectionData(
        const ODB::Ref<AssociativeCrossSectionData>& associative);
    /// The followers of a source, in the order they were linked.
    static ODB::RefList<AssociativeCrossSectionData> GetAssociatedCrossSectionDataList(
        const ODB::Ref<MEPCrossSectionData>& source);
    static ODB::ConstRefList<AssociativeCrossSectionData> GetAssociatedCrossSectionDataListConst(
        const ODB::ConstRef<MEPCrossSectionData>& source);

protected:
    /// Limits of the dimensions taken from the source; the largest finite double here.
    virtual double GetMaxWidth() const;
    virtual double GetMaxHeight() const;

private:
    ODB::ConstRef<MEPCrossSectionData> GetSource() const;
    ODB::Ref<MEPCrossSectionData> GetSource();
};

/// True when the reference names an associative cross section.
MEP_API bool IsAssociativeCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection);

}  // namespace MEPElem
