#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/UnID.hpp"
#include "PartRuntime/LibPartId.hpp"
#include "PartRuntime/Parameters.hpp"
#include "ToolSettings/ModelElementDefault.hpp"
#include "ToolSettings/OnStoryVisibility.hpp"

namespace XQElem {

class KPSObjectDefault;

/// Hears of the changes of the settings of library-part objects that matter to the settings that hold them.
class IKPSObjectDefaultObserver : public IModelElementDefaultObserver {
public:
    virtual void LayerChanged(const KPSObjectDefault& /*settings*/) {}
    virtual void LevelChanged(const KPSObjectDefault& /*settings*/) {}
    virtual void HomeStoryChanged(const KPSObjectDefault& /*settings*/) {}
    virtual void InfoStringChanged(const KPSObjectDefault& /*settings*/) {}
    virtual void LibPartIdChanged(const KPSObjectDefault& /*settings*/) {}
    virtual void LibraryPartDataChanged(const KPSObjectDefault& /*settings*/) {}

protected:
    IKPSObjectDefaultObserver() = default;
    IKPSObjectDefaultObserver(const IKPSObjectDefaultObserver&) = default;
    IKPSObjectDefaultObserver& operator=(const IKPSObjectDefaultObserver&) = default;
    ~IKPSObjectDefaultObserver() override = default;
};

/// The tool settings of objects drawn by a library part: the part and its parameters, and how the object is
/// placed and drawn. Each value is a field of its own; a setter that changes its value announces its field.
///
/// The level has two field ids: `Level`, by which observers hear of it, and `OpLevel`, which operations that
/// take values over (copying, filling elements) test. Its setter announces both; either one selects it.
class KPSObjectDefault : public ModelElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::Field LibPartId;
    static const XQUtil::Field LibraryPartData;
    static const XQUtil::Field Layer;
    static const XQUtil::Field Level;
    static const XQUtil::Field OpLevel;
    static const XQUtil::Field HomeStory;
    static const XQUtil::Field InfoString;
    static const XQUtil::Field FixPoint;
    static const XQUtil::Field OnePen;
    static const XQUtil::Field Pen;
    static const XQUtil::Field UseSymbMaterial;
    static const XQUtil::Field Material;
    static const XQUtil::Field UseSymbLineType;
    static const XQUtil::Field LineType;
    static const XQUtil::Field UseSymbSectAttrs;
    static const XQUtil::Field SideFill;
    static const XQUtil::Field ContourPen;
    static const XQUtil::Field SideFillPen;
    static const XQUtil::Field SideFillBGPen;
    static const XQUtil::Field VisibilityOnStories;
    static const XQUtil::Field AutoOnStoryVisibility;
    static const XQUtil::Field Reflected;
    static const XQUtil::Field Angle;
    static const XQUtil::Field XRatioOrSize;
    static const XQUtil::Field YRatioOrSize;
    static const XQUtil::Field UseXYFixSize;

    /// The values as one record, in the order of the binary form.
    struct Values {
        LM::LibPartId libPartId;
        /// The tool that made the parameters; it belongs to them, under LibraryPartData.
        QZ::UnID creatorToolUnID;
        KPS::Parameters parameters;
        ADB::AttributeIndex layer = ADB::GeneralLayerAttributeIndex;
        Int16 homeStory = 0;
        double level = 0.0;
        QZ::UniString infoString;
        Int32 fixPoint = 0;
        bool onePen = false;
        Int16 pen = 1;
        bool useSymbMaterial = false;
        ADB::AttributeIndex material = ADB::CreateAttributeIndex(1);
        bool useSymbLineType = false;
        ADB::AttributeIndex lineType = ADB::SolidLineAttributeIndex;
        bool useSymbSectAttrs = false;
        ADB::AttributeIndex sideFill = ADB::CreateAttributeIndex(1);
        Int16 contourPen = 1;
        Int16 sideFillPen = 1;
        Int16 sideFillBGPen = 0;
        OnStoryVisibility visibilityOnStories;
        bool autoOnStoryVisibility = true;
        bool reflected = false;
        double angle = 0.0;
        double xRatioOrSize = 1.0;
        double yRatioOrSize = 1.0;
        bool useXYFixSize = false;
    };

    /// Resets every value to that of new settings; the observers hear of every field that changed.
    void Init() override;

    using ModelElementDefault::Attach;
    using ModelElementDefault::Detach;

    // The library part.

    const LM::LibPartId& GetLibPartId() const { return values.libPartId; }
    void SetLibPartId(const LM::LibPartId& libPartId);
    /// The parameters of the library part.
    const KPS::Parameters& GetParameters() const { return values.parameters; }
    /// False, and nothing changes, for a null list while the settings name a library part, which always has
    /// parameters.
    bool SetParameters(const KPS::Parameters& parameters);
    QZ::UnID GetCreatorToolUnID() const override { return values.creatorToolUnID; }
    void SetCreatorToolUnID(const QZ::UnID& creatorToolUnID);

    // Placement and identity.

    const ADB::AttributeIndex& GetLayer() const { return values.layer; }
    void SetLayer(const ADB::AttributeIndex& layer);
    /// The home story's number.
    Int16 GetHomeStory() const { return values.homeStory; }
    void SetHomeStory(Int16 homeStory);
    /// The level relative to the home story, in metres.
    double GetLevel() const { return values.level; }
    void SetLevel(double level);
    QZ::UniString GetInfoString() const override { return values.infoString; }
    void SetInfoString(const QZ::UniString& infoString) override;
    void IncrementInfoNum() override;
    /// The anchor point by which the object is placed.
    Int32 GetFixPoint() const { return values.fixPoint; }
    void SetFixPoint(Int32 fixPoint);
    bool GetReflected() const { return values.reflected; }
    void SetReflected(bool reflected);
    /// The rotation about the vertical, in radians.
    double GetAngle() const { return values.angle; }
    void SetAngle(double angle);
    /// The size in x and y: a ratio to the part's own size, or a size in metres when UseXYFixSize is set.
    double GetXRatioOrSize() const { return values.xRatioOrSize; }
    void SetXRatioOrSize(double value);
    double GetYRatioOrSize() const { return values.yRatioOrSize; }
    void SetYRatioOrSize(double value);
    bool GetUseXYFixSize() const { return values.useXYFixSize; }
    void SetUseXYFixSize(bool value);

    // Story visibility.

    /// The stories on which the object is shown when it is not automatic.
    const OnStoryVisibility& GetShowContour() const { return values.visibilityOnStories; }
    void SetShowContour(const OnStoryVisibility& visibility);
    bool GetAutoOnStoryVisibility() const { return values.autoOnStoryVisibility; }
    void SetAutoOnStoryVisibility(bool value);

    // Pens, materials, line type and section attributes.

    /// One pen for the whole object in place of the part's own pens.
    bool GetOnePen() const { return values.onePen; }
    void SetOnePen(bool value);
    Int16 GetPen() const { return values.pen; }
    void SetPen(Int16 pen);
    /// The object's material in place of the part's own materials.
    bool GetUseSymbMaterial() const { return values.useSymbMaterial; }
    void SetUseSymbMaterial(bool value);
    const ADB::AttributeIndex& GetMaterial() const { return values.material; }
    void SetMaterial(const ADB::AttributeIndex& material);
    bool GetUseSymbLineType() const { return values.useSymbLineType; }
    void SetUseSymbLineType(bool value);
    const ADB::AttributeIndex& GetLineType() const { return values.lineType; }
    void SetLineType(const ADB::AttributeIndex& lineType);
    /// The section attributes below in place of the part's own where the object is cut.
    bool GetUseSymbSectAttrs() const { return values.useSymbSectAttrs; }
    void SetUseSymbSectAttrs(bool value);
    const ADB::AttributeIndex& GetSideFill() const { return values.sideFill; }
    void SetSideFill(const ADB::AttributeIndex& fill);
    Int16 GetContourPen() const { return values.contourPen; }
    void SetContourPen(Int16 pen);
    Int16 GetSideFillPen() const { return values.sideFillPen; }
    void SetSideFillPen(Int16 pen);
    Int16 GetSideFillBGPen() const { return values.sideFillBGPen; }
    void SetSideFillBGPen(Int16 pen);

    // What the host asks every class of settings for.

    Int16 GetCommonPen() const override { return values.pen; }
    ADB::AttributeIndex GetCommonLayer() const override { return values.layer; }
    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;

    // Stored forms. Version 1.0 lacked AutoOnStoryVisibility and UseXYFixSize; reading it leaves them as they
    // are.

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    explicit KPSObjectDefault(const QZ::ClassInfo& ownClass);
    KPSObjectDefault(const KPSObjectDefault& other) = default;
    /// Assigns the values; the observers hear of every field that changed.
    KPSObjectDefault& operator=(const KPSObjectDefault& other);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;

private:
    /// Takes the new values and announces every field whose value changed, once.
    void Assign(const Values& newValues);
    template <auto Member, class T>
    void SetValue(const T& value);

    Values values;
};

}  // namespace XQElem
