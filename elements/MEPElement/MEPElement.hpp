#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/HashTable.hpp"
#include "Foundation/Result.hpp"
#include "Foundation/UniString.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "Kernel/RenovationStatus.hpp"
#include "MEPElement/MEPPortFindingError.hpp"
#include "ModelElements/AdjustAddParResult.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ModelElements/OnStoryVisibility.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"

namespace KPS {
class ParameterGetter;
class Parameters;
}  // namespace KPS

namespace LM {
class LibrarySet;
class LibPartId;
}  // namespace LM

namespace XQElem {
class LibPartReference;
class Symb;
class SymbDefault;
}  // namespace XQElem

namespace MEPElem {

class MEPPort;
class MEPElementConstructionParameters;
class RoutingNode;

/// The abstract base of every MEP element: placed equipment and fittings, and the elements that route
/// generation creates. A library part draws the element; the element keeps that part's parameters (its
/// add-pars) in step with its own state and connects to other elements through its ports.
///
/// Life cycle. A concrete class constructs the element with its own dynamic class; the element then holds the
/// field defaults and has no ports, no main symbol and no library-part reference. Its creation function links
/// a new, empty reference (ConnectNewLibPart) and fills the element from its tool settings
/// (FillWithDefaults), which sets the library part and builds the ports from the part's connection rows
/// (CreatePorts). Applying construction parameters places it (ApplyConstructionParameters). Each change of
/// state ends with the derived data written into the add-pars and the part's script run
/// (UpdateDerivedDataInSymb).
///
/// Ports. A port keeps no data of its own: port i owns row i + 1 of the part's connection arrays. The element
/// owns its ports; when it has fewer ports than its part declares (extra ports aside), it deletes itself.
class MEP_API MEPElement : public XQElem::ModelElement {
public:
    /// Which level GetAbsoluteLevel answers.
    enum class LevelType : Int32 { Placement = 0, Bottom = 1, Top = 2 };

    /// Links a newly created main symbol to its element; handed to the host when the symbol is created.
    class MEP_API MainSymbRole : public XQElem::SubElementRole {
    public:
        MainSymbRole() = default;
        ~MainSymbRole() override;

        /// Reports and links nothing when the owner is no MEP element or the sub-element no symbol.
        void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
    };

    // Registration.

    /// Abstract; "MEP::MEPElement". Concrete element classes register with it as their base.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    // Stored fields, in the order of their history steps. Lengths in metres, angles in radians.

    /// Origin of the element's own frame, in the library part's frame.
    static const ODB::InternalField<Geometry::Vector3<double>, 0> mMEPPosition;
    /// Unit direction and width vectors of the element's own frame, in the library part's frame.
    static const ODB::InternalField<Geometry::Vector3<double>, 0> mDirVector;
    static const ODB::InternalField<Geometry::Vector3<double>, 0> mWidthVector;
    /// The library part's A and B sizes.
    static const ODB::InternalField<double, 0> mXSize;
    static const ODB::InternalField<double, 0> mYSize;
    static const ODB::InternalField<ADB::AttributeIndex, 0> mCutFill;
    static const ODB::InternalField<Int16, 0> mCutLinePen;
    static const ODB::InternalField<Int16, 0> mCutFillForegroundPen;
    static const ODB::InternalField<Int16, 0> mCutFillBackgroundPen;
    static const ODB::InternalField<bool, 0> mOverrideCutFillAttributes;
    static const ODB::InternalField<Int16, 0> mLibPartFixPoint;
    static const ODB::InternalField<bool, 0> mIsLibPartOnePen;
    static const ODB::InternalField<Int16, 0> mLibPartMainPen;
    static const ODB::InternalField<bool, 0> mIsLibPartUseLineType;
    static const ODB::InternalField<ADB::AttributeIndex, 0> mLibPartLineType;
    static const ODB::InternalField<bool, 0> mIsLibPartUseMaterial;
    static const ODB::InternalField<ADB::AttributeIndex, 0> mLibPartMaterial;
    /// The library part's placement: mirrored, turned about the vertical, plan point, level above the home
    /// story.
    static const ODB::InternalField<bool, 0> mLibPartReflected;
    static const ODB::InternalField<double, 0> mLibPartAngle;
    static const ODB::InternalField<Geometry::Point2<double>, 0> mLibPartPosition;
    static const ODB::InternalField<double, 0> mLibPartLevel;
    /// The element's own info string.
    static const ODB::InternalField<QZ::UniString, 0> mInfoString2;

    // Fields that the history added and deleted again; only old data carries them.

    static const ODB::InternalField<QZ::UniString, 0> mInfoString;
    static const ODB::InternalField<QZ::Array<Geometry::Vector3<double>>, 0> mFlexibleSegmentControlPoints;
    static const ODB::InternalField<bool, 0> mFlexibleSegmentNeedsParamScriptUpdate;

    // Fields that the database reads through getters or computes; not stored.

    static const ODB::ExternalField<bool, 0> isAutoOnStoryVisibility;
    static const ODB::ExternalField<XQElem::OnStoryVisibility, 0> showContour;
    /// A copy of the parameters of the element's library-part reference, as they are at the time of reading.
    static const ODB::ExpressionFieldStatic kpsParameters;
    /// Empty while the story visibility is automatic, else "showContour".
    static const ODB::ExpressionFieldStatic showContourOpt;

    /// The library-part parameters that the element reads or writes.
    static constexpr UInt32 ParamCount = 18;
    static const QZ::FixArray<const char*, ParamCount> mParams;

    static const ODB::OrderedAssociation1N<MEPElement, MEPPort>& GetPortsAssociation();
    static const ODB::Association11<MEPElement, XQElem::Symb>& GetMainSymbAssociation();
    static const ODB::Association11<MEPElement, XQElem::LibPartReference>& GetLibPartAssociation();

    ~MEPElement() override;

    /// The element's own reference.
    ODB::Ref<MEPElement> ThisMEPElement();
    ODB::ConstRef<MEPElement> ThisMEPElement() const;

    // Host slots.

    /// Deletes the element when a deleted port leaves it with fewer ports than its part declares, extra
    /// ports aside.
    void ObjectDeleted(const ODB::Association& association, const ODB::Object& deletedPartner) override;
    /// Moves, turns, mirrors and lifts the library part's placement.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// Takes the element's state from MEP tool settings under the mask: 0; InvalidArgument (-50) for other
    /// settings; BadParameter (-7003) when the element refuses the settings' parameters or creator tool.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// GetNeig() and GetOnNeig() of the concrete class.
    UInt32 GetNeigType() const override;
    UInt32 GetNeigLineType() const override;
    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void GetOwnInfoString(QZ::UniString& infoString) const override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;
    /// The main pen.
    Int16 GetMainPenForSectionDisplay() const override;

    // The element's own slots, in slot order.

    /// Equal ports, inner frame and connected segments: a route update may keep the element.
    virtual bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const;
    /// The same for two elements that may be missing: two missing ones are equal, one missing differs.
    static bool AreEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& first,
                                        const ODB::ConstRef<MEPElement>& second);
    /// The neighbour type numbers of the concrete class.
    virtual UInt32 GetNeig() const = 0;
    virtual UInt32 GetOnNeig() const = 0;
    /// Absolute level (metres): stored relative to the home story; nothing without a home story.
    virtual void SetLevel(double level);
    virtual double GetBaseRotation() const;
    virtual void SetBaseRotation(double angle);
    virtual Geometry::Point2<double> GetPosition2D() const;
    virtual void SetPosition2D(Geometry::Point2<double> position);
    virtual double GetRelativeLevel() const;
    virtual void SetRelativeLevel(double level);
    /// Stores the model vectors, made unit and turned into the library part's frame; a vector not longer than
    /// 1e-12 becomes (1, 0, 0).
    virtual void SetInnerRotation(const Geometry::Vector3<double>& direction,
                                  const Geometry::Vector3<double>& width);
    /// Nothing here; elements with associative ports update them after the ports were rebuilt.
    virtual void UpdateAssociativePorts();
    /// True when the element's ports match the part's declared count.
    virtual bool DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const;
    /// Writes "MEP_Position", and when the ports match the part, the ports' rows and "SetProgram".
    virtual void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const;
    /// Absolute level: the relative level plus that of the home story.
    virtual double GetLevel() const;
    /// Plan position and absolute level.
    virtual Geometry::Vector3<double> GetPosition() const;
    virtual Geometry::Vector3<double> GetDirVector() const;
    virtual Geometry::Vector3<double> GetWidthVector() const;
    virtual double GetAbsoluteLevel(LevelType type) const;
    /// False when a rectangular or oval port's section is tilted.
    virtual bool IsValid() const;
    /// Nothing here; subclasses make their own port fit the other one (with width and height swapped).
    virtual void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                                  bool swap);
    /// False here.
    virtual bool IsAsymmetrical() const;
    /// How many of the last ports are additional ones that the part does not declare (holes); 0 here.
    virtual UInt32 GetExtraPortCount() const;
    /// The first port that its row marks as representative; null when none is.
    virtual ODB::Ref<MEPPort> GetRepresentativePort();
    virtual ODB::ConstRef<MEPPort> GetRepresentativePort() const;
    virtual bool HasInsulation() const;
    virtual double GetInsulationThickness() const;
    virtual void SetInsulation(bool insulation);
    /// Switches insulation on first for a positive thickness.
    virtual void SetInsulationThickness(double thickness);
    virtual bool GetUseSystemMaterial() const;
    virtual void SetUseSystemMaterial(bool useSystemMaterial);
    /// Detaches the ports and attaches one new port per connection row of the library part.
    virtual void CreatePorts();
    /// Takes the ports' shapes and sizes from MEP tool settings; InvalidArgument (-50) for other settings.
    virtual Int32 FillWithDefaultsFromLibPartData(const EDB::DefaultElem& defaults);
    /// Snaps port 0 to the clicked port; when there is none, or it cannot snap, takes the given position and
    /// rotation (without both vectors the element keeps its rotation). A clicked routing node is the
    /// routing model's to snap to; here it takes the given placement as well.
    virtual void ApplyConstructionParameters(const MEPElementConstructionParameters& parameters);
    /// The first MEP domain that a port has; None when no port has one.
    virtual XQAttr::MEPDomain GetDomain() const;

    // Parameters and ports.

    /// Attaches the port at the end of the port list; the association's result.
    Int32 ConnectPort(const ODB::Ref<MEPPort>& port);
    Int32 DisconnectPort(const ODB::Ref<MEPPort>& port);
    UInt32 GetPortCount() const;
    /// The ports that the library part declares ("MEP_NumberConnections"); 0 when absent or negative.
    UInt32 GetKPSPortCount() const;
    ODB::RefList<MEPPort> GetPorts();
    ODB::ConstRefList<MEPPort> GetPorts() const;
    static ODB::RefList<MEPPort> GetPorts(const ODB::Ref<MEPElement>& element);
    static ODB::ConstRefList<MEPPort> GetPorts(const ODB::ConstRef<MEPElement>& element);
    /// Reports and answers null for an index past the last port.
    ODB::Ref<MEPPort> GetPort(UInt32 index);
    ODB::ConstRef<MEPPort> GetPort(UInt32 index) const;
    static ODB::Ref<MEPPort> GetPort(const ODB::Ref<MEPElement>& element, UInt32 index);
    static ODB::ConstRef<MEPPort> GetPort(const ODB::ConstRef<MEPElement>& element, UInt32 index);
    /// The port's place in its element's list; MaxUInt32 for a port of no element.
    static UInt32 GetIndexOfPort(const ODB::ConstRef<MEPPort>& port);
    /// The element that owns the port; null when none does.
    static ODB::Ref<MEPElement> GetMEPElement(const ODB::Ref<MEPPort>& port);
    static ODB::ConstRef<MEPElement> GetMEPElement(const ODB::ConstRef<MEPPort>& port);
    bool IsConnectedPort(const ODB::ConstRef<MEPPort>& port) const;

    /// The element's library-part parameters; the null set without a library-part reference.
    const KPS::Parameters& GetAddPar() const;
    /// Stores the parameters on the element, then gives ids to the objects they brought.
    void UpdateAddPar(const KPS::Parameters& parameters);
    /// Sets "SetProgram" to 1 and stores the parameters.
    void SetProgram();
    /// The element's renovation status as the host kernel gives it.
    Phasing::RenovationStatusType GetRenovationStatus() const;
    /// False when the other element is null; else whether the two statuses may connect.
    bool IsConnectableByRenovationStatus(const ODB::ConstRef<MEPElement>& other) const;

    /// The MEP system of the representative port; without one, the module's fallback index.
    ADB::AttributeIndex GetMEPSystemByRepresentationPort(bool connected) const;
    /// The elements connected to the ports, in port order; an element connected twice is listed twice.
    ODB::RefList<MEPElement> GetConnectedMEPElements();
    ODB::ConstRefList<MEPElement> GetConnectedMEPElements() const;
    bool IsConnected(const ODB::ConstRef<MEPElement>& other) const;
    /// The first free port at the plan point or model point, of the domain when one is given.
    static QZ::Result<ODB::Ref<MEPPort>, MEPUtils::MEPPortFindingError> GetNotConnectedPortBy2DCoord(
        const ODB::Ref<MEPElement>& element, const Geometry::Point2<double>& point,
        const QZ::Optional<XQAttr::MEPDomain>& domain);
    static QZ::Result<ODB::Ref<MEPPort>, MEPUtils::MEPPortFindingError> GetNotConnectedPortBy3DCoord(
        const ODB::Ref<MEPElement>& element, const Geometry::Vector3<double>& point,
        const QZ::Optional<XQAttr::MEPDomain>& domain);

    // Library part and main symbol.

    /// Links a new, empty library-part reference.
    static void ConnectNewLibPart(const ODB::Ref<MEPElement>& element);
    /// Links the reference, replacing any linked one.
    static void ConnectLibPart(const ODB::Ref<MEPElement>& element,
                               const ODB::Ref<XQElem::LibPartReference>& reference);
    /// Unlinks the reference and hands it over; the reference lives on while it is held.
    static ODB::Ref<XQElem::LibPartReference> ReleaseLibPart(const ODB::Ref<MEPElement>& element);
    /// Reports and answers null when the element has no reference.
    static ODB::Ref<XQElem::LibPartReference> GetLibPartReference(const ODB::Ref<MEPElement>& element);
    static ODB::ConstRef<XQElem::LibPartReference> GetLibPartReference(
        const ODB::ConstRef<MEPElement>& element);
    /// The main symbol; null when the element has none.
    static ODB::Ref<XQElem::Symb> GetSymbDoNotUse(const ODB::Ref<MEPElement>& element);
    static ODB::ConstRef<XQElem::Symb> GetSymbDoNotUse(const ODB::ConstRef<MEPElement>& element);
    /// Sets "same_con": whether all connections take the type and system of the one that changed.
    void SetSameConnector(bool sameConnector);
    /// Switches to another library part of the set (the default set when null): new parameters, sizes, fix
    /// point 0 and ports. Nothing for the part the element has, or a part the set does not hold.
    void SetValidLibPartId(const LM::LibPartId& id, const LM::LibrarySet* librarySet);
    /// Takes the part's A and B as the X and Y sizes, where they differ by more than 1e-5.
    static void CopyABParametersToMembers(const ODB::Ref<MEPElement>& element,
                                          const KPS::ParameterGetter& parameters);
    /// Gives the element a plain main symbol, for writing it in an older form; 0.
    Int32 CreateMainSymbForBackwardConversion(const XQElem::SymbDefault& symbolDefault,
                                              const Geometry::Point2<double>& position, double level);

    // Creation and port-to-port placement.

    /// Snaps the own port onto the other one, turned about it by the angle (radians): true when the ports
    /// could connect and the element was placed; otherwise the parameters, sizes and shapes are as before.
    bool AdjustPortToPortMain(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                              double angle);
    /// Puts the own port on the other one, facing it, its width vector turned by the angle about the
    /// direction.
    void SetPositionAndRotation(const ODB::ConstRef<MEPPort>& ownPort,
                                const ODB::ConstRef<MEPPort>& otherPort, double angle);
    /// Turns and moves the element so that the port lies at the position with the given direction and width.
    void SetPositionAndRotation(const ODB::ConstRef<MEPPort>& port, const Geometry::Vector3<double>& position,
                                const Geometry::Vector3<double>& direction,
                                const Geometry::Vector3<double>& width);

    // Parameter script and derived data.

    /// Has the host recalculate the element's parameters, then runs the parameter script.
    static void UpdateDerivedDataInSymb(const ODB::Ref<MEPElement>& element);
    /// Runs the parameter script and gives ids to new objects; nothing while a creation guard suspends it.
    static void CallElemParamScript(const ODB::Ref<MEPElement>& element);
    /// True when the element's add-pars lag behind its ports or frame.
    bool NeedDerivedDataUpdate(bool unused = false) const;
    /// The adjuster's work: Adjusted when the derived data was written into the parameters.
    static XQElem::AdjustAddParResult SetDerivedDataToAddPars(const ODB::ConstRef<MEPElement>& element,
                                                              KPS::Parameters& parameters);

    // Placement (metres, radians; the library part's frame is the model turned by the base rotation about the
    // vertical, mirrored in x first when reflected, with its origin at GetPosition()).

    void SetPosition(const Geometry::Vector3<double>& position);
    /// Plan point, then the level relative to the home story, which the element must have.
    void SetPositionAndFloor(const Geometry::Vector3<double>& position);
    /// Nothing for offsets within 1e-5 unless forced.
    void OffsetPosition2D(const Geometry::Vector2<double>& offset, bool force);
    void OffsetPosition(const Geometry::Vector3<double>& offset, bool force);
    Geometry::Vector3<double> GetInnerPosition() const;
    void GetInnerPosition(Geometry::Vector3<double>& position) const;
    void SetInnerPosition(const Geometry::Vector3<double>& position);
    /// The inner direction and width vectors, in the library part's frame.
    void GetInnerRotation(Geometry::Vector3<double>& direction, Geometry::Vector3<double>& width) const;
    /// The inner direction and width vectors turned into the model.
    void GetRotation(Geometry::Vector3<double>& direction, Geometry::Vector3<double>& width) const;
    bool GetReflected() const;
    void SetReflected(bool reflected);
    Int16 GetFixPoint() const;
    void SetFixPoint(Int16 fixPoint);
    double GetXSize() const;
    void SetXSize(double size);
    double GetYSize() const;
    void SetYSize(double size);
    /// The number of the element's story in its connected story structure.
    Int16 GetFloorNumber() const;
    void TransformPointToGlobal(Geometry::Vector3<double>& point) const;
    void TransformPointToLocal(Geometry::Vector3<double>& point) const;
    void TransformVectorToGlobal(Geometry::Vector3<double>& vector) const;
    void TransformVectorToLocal(Geometry::Vector3<double>& vector) const;

    // Attributes.

    ADB::AttributeIndex GetCutFill() const;
    void SetCutFill(const ADB::AttributeIndex& fill);
    Int16 GetCutLinePen() const;
    void SetCutLinePen(Int16 pen);
    Int16 GetCutFillForegroundPen() const;
    void SetCutFillForegroundPen(Int16 pen);
    Int16 GetCutFillBackgroundPen() const;
    void SetCutFillBackgroundPen(Int16 pen);
    bool GetOverrideCutFillAttributes() const;
    void SetOverrideCutFillAttributes(bool overrideAttributes);
    Int16 GetMainPen() const;
    void SetMainPen(Int16 pen);
    bool IsOnePen() const;
    void SetOnePen(bool onePen);
    ADB::AttributeIndex GetLineType() const;
    void SetLineType(const ADB::AttributeIndex& lineType);
    bool IsUseLineType() const;
    void SetUseLineType(bool useLineType);
    ADB::AttributeIndex GetMaterial() const;
    void SetMaterial(const ADB::AttributeIndex& material);
    bool IsUseMaterial() const;
    void SetUseMaterial(bool useMaterial);
    /// Switches the element's own material off, then sets it.
    void SetMaterialAndForceUseMaterialOff(const ADB::AttributeIndex& material);
    /// One module-wide string, overwritten at every call.
    const QZ::UniString& GetOwnInfoString() const;
    void SetOwnInfoString(const QZ::UniString& infoString);
    /// Whether the part has "MEP_InsShow".
    bool SupportsInsulation() const;
    /// Sets the named attribute parameters and the part's "map_xform" from the transformation.
    void SetIFCParameters(const QZ::HashTable<ADB::AttributeIndex, QZ::UniString>& attributes,
                          const TRANMAT& transformation);
    /// The name in the library-part id.
    QZ::UniString GetName() const;

    // Levels and story visibility.

    /// The part's "ZZYZX"; 0 without it.
    double GetHeight() const;
    XQElem::OnStoryVisibility GetOnStoryVisibility() const;
    /// Stores the value as the element's manual visibility.
    void SetOnStoryVisibility(const XQElem::OnStoryVisibility& visibility);
    /// True when the element has no manual visibility.
    bool GetAutoOnStoryVisibility() const;
    /// Computes the automatic data when there is none; false removes it. The manual data stays.
    void SetAutoOnStoryVisibility(bool automatic);

protected:
    /// The concrete class's dynamic class; the element holds the field defaults and no links.
    explicit MEPElement(const ODB::DynamicClass* dynamicClass);
    MEPElement(const MEPElement& other);
    MEPElement& operator=(const MEPElement& other);

    /// The host's checks of a model element; none of the element's own.
    bool CheckAndCorrect(XQElem::CheckedElements& checked, XQElem::IntegrityCheckOperations& operations,
                         UInt32 flags, XQElem::IntegrityCheckMode mode) override;

private:
    /// Computes the automatic visibility from the bottom and top, on the element's home story.
    void CalcStoryVisibilityInternal();
    /// Puts port 0 on the node, facing away from its run with the run's connection type and MEP system, and
    /// connects it when the node can take it: true then.
    bool PlaceAtRoutingNode(const ODB::Ref<RoutingNode>& node);
};

/// Gives ids to the objects that the element's links and its library-part reference's links brought, when the
/// element is identified in an id space; nothing otherwise.
MEP_API void GenerateIdsOfNewConnectedObjects(const ODB::Ref<MEPElement>& element);
MEP_API void GenerateIdsOfNewLibPartConnectedObjects(const ODB::Ref<XQElem::LibPartReference>& reference);

}  // namespace MEPElem

// Placement: the library-part frame transforms of an element, defined with its placement.
namespace MEPUtils {

/// Each changes the argument in place between the element's library-part frame and the model (mirrored in x
/// first when reflected, then turned about the vertical by the base rotation; points also move by the
/// element's position). Reports and changes nothing for a null element.
MEP_API void TransformLibVectorToGlobal(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                        Geometry::Vector3<double>& vector);
MEP_API void TransformLibPointToGlobal(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                       Geometry::Vector3<double>& point);
MEP_API void TransformVectorToLib(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                  Geometry::Vector3<double>& vector);
MEP_API void TransformPointToLib(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                 Geometry::Vector3<double>& point);

}  // namespace MEPUtils
