#pragma once

#include "DuctTakeOff/DuctTakeOffDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"
#include "TakeOff/TakeOff.hpp"
#include "TakeOff/TakeOffConstructionParameters.hpp"

namespace MEPElem {

/// A duct branch on the side of a duct routing segment. It hands its library part the host duct's size,
/// wall thickness, shape and axes, and gives the hole that holds it the size of its port 0.
class MEP_API DuctTakeOff final
    : public PlacedElement<DuctTakeOff, TakeOff, DuctTakeOffDefault, TakeOffConstructionParameters> {
public:
    /// The take-off fills as every take-off does; the creator extension checks the settings' class.
    static constexpr SettingsCheck FillingCheck = SettingsCheck::Base;
    static constexpr const char* OwnParametersExpression =
        "parameters.GetClassInfo () == TakeOffConstructionParameters::GetClassInfoStatic ()";
    static constexpr const char* OwnSettingsExpression =
        "defaultElem.GetClassInfo () == DuctTakeOffDefault::GetClassInfoStatic ()";

    /// "MEPElem::DuctTakeOff".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctTakeOff();
    DuctTakeOff(const DuctTakeOff& other);
    DuctTakeOff(DuctTakeOff&& other) noexcept;
    DuctTakeOff& operator=(const DuctTakeOff& other);
    ~DuctTakeOff() override;

    /// A new take-off in a new hole of the parameters' segment, at their distance and rotation, filled from
    /// the settings; the hole takes the size of its port 0. It joins the set before its hole is made. Null,
    /// with nothing left behind, when the parameters name no segment, the settings' home story is missing
    /// or the filling fails.
    static ODB::Ref<DuctTakeOff> Create(const TakeOffConstructionParameters& parameters,
                                        const DuctTakeOffDefault& settings,
                                        const ODB::Ref<XQES::ElemSet>& elemSet,
                                        const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                        const ODB::Id& id);
    /// The same from MEP settings of any class; the creator extension uses it for settings of another
    /// family. It hides the placed families' CreateFrom, whose steps come in another order.
    static ODB::Ref<DuctTakeOff> CreateFrom(const TakeOffConstructionParameters& parameters,
                                            const MEPElementDefault& settings,
                                            const ODB::Ref<XQES::ElemSet>& elemSet,
                                            const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                            const ODB::Id& id);

    /// The ports of the library part, once: an element with ports keeps them when its part changes.
    void CreatePorts() override;
    /// The host duct's "DuctWidth", "DuctDepth", "DuctWallThickness", "DuctShapeType" and
    /// "Duct_Straight_Position" (zero, the duct's direction, its width vector), then the take-off's data.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
};

using DuctTakeOffNeigInfo = ElementNeigInfo<DuctTakeOff>;

MEP_API Int16 GetDuctTakeOffIDElem();
MEP_API EDB::Tool GetDuctTakeOffTool();

}  // namespace MEPElem
