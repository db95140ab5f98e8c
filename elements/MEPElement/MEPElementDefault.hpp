#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/HashSet.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ToolSettings/KPSObjectDefault.hpp"
#include "ToolSettings/OwnedSymbDefaultExtension.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace MEPElem {

class MEPElementDefault;

/// Hears of the changes of MEP tool settings, one call per kind of change besides DefaultChanged. Every call
/// does nothing unless overridden.
class MEP_API IMEPElementDefaultObserver : public XQElem::IModelElementDefaultObserver {
public:
    virtual void MainSymbLibPartIdChanged(const MEPElementDefault& /*settings*/) {}
    virtual void MainSymbDataChanged(const MEPElementDefault& /*settings*/) {}
    /// No change of the settings calls it at present; kept for observers that override it.
    virtual void MainSymbUseOwnMaterialChanged(const MEPElementDefault& /*settings*/) {}
    virtual void LayerChanged(const MEPElementDefault& /*settings*/) {}
    virtual void HomeStoryChanged(const MEPElementDefault& /*settings*/) {}
    virtual void LevelChanged(const MEPElementDefault& /*settings*/) {}
    virtual void InfoStringChanged(const MEPElementDefault& /*settings*/) {}

protected:
    IMEPElementDefaultObserver() = default;
    IMEPElementDefaultObserver(const IMEPElementDefaultObserver&) = default;
    IMEPElementDefaultObserver& operator=(const IMEPElementDefaultObserver&) = default;
    ~IMEPElementDefaultObserver() override = default;
};

/// The tool settings of every MEP element, and the base of the tool settings of each kind of element. All
/// values live in the main symbol settings: the library part, its parameters and the symbol's attributes.
/// The MEP values (ports, insulation) are read from and written into those parameters under the names of the
/// MEP library parts.
///
/// Changes of the main symbol settings reach the observers of these settings under MainSymbSubFieldMaskId,
/// together with the fields of this class that stand for them. Each setter announces its change once.
class MEP_API MEPElementDefault : public XQElem::ModelElementDefault,
                                  public XQElem::IKPSObjectDefaultObserver {
public:
    /// "MEPElementDefault", version 1.1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    static const XQUtil::Field HomeStory;
    static const XQUtil::Field InfoString;
    static const XQUtil::Field Layer;
    static const XQUtil::Field Level;
    /// The library part's parameters.
    static const XQUtil::Field SymbData;
    static const XQUtil::Field SymbLibPartId;
    /// The sub-mask of the main symbol settings' own fields (those of XQElem::KPSObjectDefault).
    static const XQUtil::SubFieldMaskId MainSymbSubFieldMaskId;

    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~MEPElementDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    void Init() override;

    void Attach(IMEPElementDefaultObserver& observer) { ModelElementDefault::Attach(observer); }
    void Detach(IMEPElementDefaultObserver& observer) { ModelElementDefault::Detach(observer); }
    using ModelElementDefault::Attach;
    using ModelElementDefault::Detach;

    // The main symbol settings.

    const XQElem::SymbDefault& GetMainSymbDefault() const { return mainSymbDefault; }
    XQElem::SymbDefault& GetMainSymbDefault() { return mainSymbDefault; }
    XQElem::SymbDefault* GetMainSymbDefaultPtr() { return &mainSymbDefault; }
    /// Takes the values of `settings`, which must not be null.
    void SetMainSymbDefaultPtr(const XQElem::SymbDefault* settings);
    /// The main-symbol sub-mask of a mask of these settings.
    static const XQUtil::FieldMask& GetMainSymbDefaultFieldMask(
        const XQUtil::FieldMaskT<MEPElementDefault>& mask);
    static const XQUtil::FieldMask& GetMainSymbDefaultCompareFieldMask(
        const XQUtil::FieldMaskT<MEPElementDefault>& mask) {
        return GetMainSymbDefaultFieldMask(mask);
    }

    const LM::LibPartId& GetMainSymbLibPartId() const;
    void SetMainSymbLibPartId(const LM::LibPartId& id);
    const KPS::Parameters& GetMainSymbParameters() const;
    /// Refuses, with false, a list that has none of the parameters that mark an MEP library part
    /// ("MEP_Position", "MEP_NumberConnections", "SetProgram", "MEP_version"). Otherwise stores it, lets
    /// the class refresh its members (UpdateMembersFromAddpar) and answers the host's result.
    bool SetMainSymbParameters(const KPS::Parameters& parameters);

    // Values of the main symbol settings.

    const ADB::AttributeIndex& GetLayer() const;
    void SetLayer(const ADB::AttributeIndex& layer);
    ADB::AttributeIndex GetCommonLayer() const override;
    Int16 GetHomeStory() const;
    void SetHomeStory(Int16 homeStory);
    /// In metres, relative to the home story.
    double GetHomeStoryRelativeLevel() const;
    void SetHomeStoryRelativeLevel(double level);
    QZ::UniString GetInfoString() const override;
    void SetInfoString(const QZ::UniString& infoString) override;
    void IncrementInfoNum() override;
    QZ::UnID GetCreatorToolUnID() const override;
    void SetCreatorToolUnID(const QZ::UnID& id);
    /// The symbol's own material in place of the part's.
    bool GetUseOwnMaterial() const;
    void SetUseOwnMaterial(bool useOwnMaterial);
    /// No common pen: the ports and the body draw with their own.
    Int16 GetCommonPen() const override { return 0; }

    // MEP values in the parameters. Ports count from 0; port i owns row i + 1 of the connection arrays.

    /// "MEP_NumberConnections"; a negative count gives 0.
    UInt32 GetPortCount() const;
    /// The width, or the diameter of a circular port.
    double GetWidthOfPort(UInt32 portIndex) const;
    /// The width for a circular port.
    double GetHeightOfPort(UInt32 portIndex) const;
    ConnectorShape GetShapeOfPort(UInt32 portIndex) const;
    /// The style of the port's connection type; Unknown when the catalogue has no type of that GUID.
    ConnectionStyle GetConnectionStyleOfPort(UInt32 portIndex) const;
    bool HasInsulation() const;
    double GetInsulationThickness() const;
    /// Whether the library part has an insulation at all ("MEP_InsShow").
    bool SupportsInsulation() const;
    void SetInsulation(bool show);
    void SetInsulationThickness(double thickness);
    /// Asks the library part's script to compute its derived values at its next run.
    void SetProgram();

    // Masks, comparison and copying.

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    /// The comparison mask without the layer and the info string, which a reset keeps.
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetResetMask() const;
    /// The parameters whose values count when two settings compare their library-part data.
    virtual const QZ::HashSet<QZ::UniString>& GetRelevantAddParInCompare() const;
    virtual XQAttr::MEPDomain GetDomain() const = 0;
    /// Writes the class's own members into the parameters.
    virtual void UpdateAddpar() = 0;
    /// Refreshes the class's own members from the parameters; nothing here.
    virtual void UpdateMembersFromAddpar();
    virtual QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const = 0;

    // Sub-defaults.

    void EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) override;
    void EnumerateDirectSubDefaultsConst(
        const std::function<void(const EDB::DefaultElem&)>& function) const override;
    bool GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                  XQUtil::SubFieldMaskId& id) const override;
    bool GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                         XQUtil::SubFieldMaskId& id) const override;

    // Attributes.

    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    void CollectUsedPens(ADB::IUsedPenCollection& collection) const override;

    // Stored forms.

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
    /// The base's state, with the library part's name and the insulation, which restoring reads back.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

protected:
    explicit MEPElementDefault(const QZ::ClassInfo& ownClass);
    MEPElementDefault(const MEPElementDefault& other);
    MEPElementDefault& operator=(const MEPElementDefault& other);

    /// Stores the parameters with no test and no notification; the host's result.
    bool SetMainSymbParametersInternal(const KPS::Parameters& parameters);
    /// Compares the library parts and the relevant parameters (GetRelevantAddParInCompare).
    bool SymbAddParsAreMatching(const XQElem::SymbDefault& other) const;
    /// The version-1 body read within the caller's frame, for subclasses whose first form carried it inside
    /// their own frame.
    QZ::ErrorCode ReadVersion1HackForVQ27(QZ::IChannel& ic, const QZ::InputFrame& frame);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    /// Equal for a null mask.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask* mask,
                                  XQUtil::FieldMask* differences) const;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Takes the masked values of an MEP element into the main symbol settings. Another element is reported
    /// and taken no further than the base's values.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
    /// Reads the library part's name ("libpart") and the insulation. A name that the current library set
    /// does not know is an error, and nothing changes.
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;

    /// Announces a change of the main symbol settings with their sub-mask and the fields of this class that
    /// stand for the changed ones.
    void DefaultChanged(const EDB::DefaultElem& sender, const XQUtil::FieldMask& changes) override;
    // Each announces its field for symbol settings other than the own main symbol, whose changes
    // DefaultChanged announces already.
    void LayerChanged(const XQElem::KPSObjectDefault& settings) override;
    void LevelChanged(const XQElem::KPSObjectDefault& settings) override;
    void HomeStoryChanged(const XQElem::KPSObjectDefault& settings) override;
    void InfoStringChanged(const XQElem::KPSObjectDefault& settings) override;
    void LibPartIdChanged(const XQElem::KPSObjectDefault& settings) override;
    void LibraryPartDataChanged(const XQElem::KPSObjectDefault& settings) override;

private:
    bool IsOwnMainSymb(const XQElem::KPSObjectDefault& settings) const;
    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic, QZ::ClassVersion version);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc, QZ::ClassVersion version) const;
    /// Notifies a mask whose main-symbol sub-mask holds the given fields.
    void NotifyMainSymbFields(std::initializer_list<const XQUtil::Field*> fields);
    /// Stores a changed copy of the parameters.
    template <class Change>
    void ChangeParameters(Change change);

    XQElem::SymbDefault mainSymbDefault;
};

/// Lets the host treat the main symbol settings of every MEP tool settings object as symbol settings that
/// they own.
class MEP_API MEPElementDefaultSymbDefaultExtension : public XQElem::OwnedSymbDefaultExtension {
public:
    MEPElementDefaultSymbDefaultExtension();
    ~MEPElementDefaultSymbDefaultExtension() override;

    /// A copy of the main symbol settings; null for settings that are no MEP tool settings.
    QZ::Ref<XQElem::SymbDefault, QZ::Counter> GetOwnedSymbDefault(
        const EDB::DefaultElem& owner) const override;
};

}  // namespace MEPElem
