/*
 * Checks library part parameters against the needs of a kind of tool settings, finds free ports by
 * coordinate, and passes the override parameters of a routing element on to its elements. The
 * parameter check combines names needed by every kind with lists chosen through the class of the
 * settings. The port search only chooses between the plan and the spatial search of MEPElement.
 * Overrides are written through a field mask that is kept between calls, since it depends only on
 * the class and the state of the field registry.
 */
#include "MEPUtils.hpp"

#include <array>
#include <string_view>

#include "Foundation/ClassInfo.hpp"
#include "Geometry/Point2.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPUtils {

namespace {

// GetIndexOfName gives this index for a name that the parameters do not hold.
constexpr int MissingName = -1;

/// The names that the library part of a kind of tool settings must offer. A kind is named by its class, so
/// that the list applies to every class derived from it once that class is registered.
struct RequiredNames {
    // Looked up with ClassInfo::Find, so it must equal the registered class name; a name that is
    // not found makes the check skip this list without an error.
    std::string_view settingsClass;
    std::initializer_list<std::string_view> names;
};

const std::array<RequiredNames, 7>& RequiredNamesByKind() {
    static const std::array<RequiredNames, 7> kinds = {{
        {"RigidSegmentDefault", {"MEP_StraightLength", "qz_symb_display_option_id"}},
        {"FlexibleSegmentDefault",
         {"MEP_NumberConnections", "MEP_Position", "SetProgram", "ui_current_con", "qz_ui_current_page",
          "ui_page_idx", "qz_detlevel_3D", "qz_detlevel_3D_m", "useSysMat", "MEP_InsShow", "MEP_InsThickness",
          "MEP_version", "vq_toplevel", "vq_bottomlevel", "vq_mep_connectionpage_active", "qz_Connections",
          "MEP_NumConnectionData", "same_con"}},
        {"JunctionDefault", {"MEP_StraightLength", "ConLength_3", "MEP_BranchOffset"}},
        {"BendDefault",
         {"ConThroatLength_1", "ConThroatLength_2", "MEP_BendRadius", "MEP_BendAngle", "MEP_BendStyleID",
          "MEP_BendTypeID"}},
        {"TransitionDefault", {"MEP_StraightLength", "MEP_offset_y", "MEP_offset_z"}},
        {"CableCarrierTransitionDefault", {"MEP_TransitionLength"}},
        {"TeeDefault", {"MEP_BranchAngle"}},
    }};
    return kinds;
}

/// Names that a bend's part may lack: the throat lengths have defaults of their own.
bool IsExempt(std::string_view name) {
    // The exemption goes by name alone and would hold for these names in any list. Of the six
    // names listed for bends, four are therefore really demanded.
    return name == "ConThroatLength_1" || name == "ConThroatLength_2";
}

bool HasName(const KPS::Parameters& parameters, std::string_view name) {
    // The view is copied into a string because the lookup takes a C string; the temporary lives
    // until the call has returned.
    return parameters.GetIndexOfName(QZ::String(name).c_str()) != MissingName;
}

}  // namespace

int CheckMEPElemKPSParameters(const MEPElem::MEPElementDefault& defaults, const KPS::Parameters& parameters) {
    constexpr const char* requiredOfEveryKind[] = {MEPElem::PortParameter::NumberConnections,
                                                   MEPElem::PortParameter::Position,
                                                   MEPElem::PortParameter::NumConnectionData};
    // These names are tested before the class is looked at, so they are demanded even of settings
    // that match no listed kind.
    for (const char* name : requiredOfEveryKind) {
        if (!HasName(parameters, name)) {
            return static_cast<int>(QZ::ErrorCode::BadParameter);
        }
    }
    const QZ::ClassInfo* settingsClass = defaults.GetClassInfo();
    for (const RequiredNames& kind : RequiredNamesByKind()) {
        const QZ::ClassInfo* kindClass = QZ::ClassInfo::Find(kind.settingsClass);
        // The loop goes on after a match, so settings compatible with several listed classes must
        // satisfy each of those lists. Settings derived from "TeeDefault", for example, need
        // "MEP_BranchAngle".
        if (kindClass == nullptr || settingsClass == nullptr || !settingsClass->IsCompatibleWith(kindClass)) {
            continue;
        }
        for (std::string_view name : kind.names) {
            if (!IsExempt(name) && !HasName(parameters, name)) {
                return static_cast<int>(QZ::ErrorCode::BadParameter);
            }
        }
    }
    return static_cast<int>(QZ::NoError);
}

QZ::Result<ODB::Ref<MEPElem::MEPPort>, MEPPortFindingError> GetNotConnectedPortByCoord(
    const ODB::Ref<MEPElem::MEPElement>& element, const Geometry::Vector3<double>& coordinate, bool inPlan,
    XQAttr::MEPDomain domain) {
    // In plan the z of the coordinate is dropped, so a port at another height can be found. The
    // domain is always passed on, so a free port of another domain is never returned.
    if (inPlan) {
        return MEPElem::MEPElement::GetNotConnectedPortBy2DCoord(
            element, Geometry::Point2<double>{coordinate.x, coordinate.y}, domain);
    }
    return MEPElem::MEPElement::GetNotConnectedPortBy3DCoord(element, coordinate, domain);
}

void UpdateRoutingElementSubElemOverrideParameters(const ODB::Ref<MEPElem::RoutingElement>& element) {
    MEPElem::RoutingElement::EnumerateAllMEPElements(
        element, [](const ODB::Ref<MEPElem::MEPElement>& mepElement) {
            // The templates may be missing; a null one has nothing to update.
            if (!mepElement.IsNull()) {
                MEPElem::MEPElement::UpdateDerivedDataInSymb(mepElement);
            }
        });
}

namespace {

/// The mask of every field of the overrides, built once per class and kept until the field registry changes.
const XQUtil::FieldMaskT<MEPElem::RoutingElementSubElemOverrideParameters>& AllOverrideFields(
    const MEPElem::RoutingElementSubElemOverrideParameters& overrides) {
    struct Kept {
        const QZ::ClassInfo* classInfo = nullptr;
        UInt64 generation = 0;
        XQUtil::FieldMaskT<MEPElem::RoutingElementSubElemOverrideParameters> mask;
    };
    // There is a single slot, not one per class: overrides of another class replace the mask. The
    // returned reference therefore shows the fields of the class asked for last and should be used
    // at once.
    static Kept kept;
    // The slot starts with a null class, so the first call builds the mask. Afterwards a change of
    // either the class or the registry generation makes it stale.
    if (kept.classInfo != overrides.GetClassInfo() ||
        kept.generation != XQUtil::FieldRegistry::GetGeneration()) {
        // Without clearing, fields of the previous class or generation would stay set in the mask.
        kept.mask.ClearAll();
        for (const XQUtil::Field* field : overrides.GetAllFields()) {
            kept.mask.SetField(*field);
        }
        kept.classInfo = overrides.GetClassInfo();
        kept.generation = XQUtil::FieldRegistry::GetGeneration();
    }
    return kept.mask;
}

}  // namespace

void UpdateOverrideParametersInSymb(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                    KPS::Parameters& parameters) {
    if (element.IsNull()) {
        return;
    }
    const ODB::ConstRef<MEPElem::RoutingElement> run =
        MEPElem::AsRoutingElementRef(element->GetHierarchicalMainElem());
    // The main element may be missing or may not be a routing element; in both cases the
    // parameters stay as they were.
    if (run.IsNull()) {
        return;
    }
    const MEPElem::RoutingElementSubElemOverrideParameters& overrides = run->GetOverrideParameters();
    // The values go into the caller's parameters object; storing it in the element is not done
    // here.
    overrides.UpdateDerivedDataInMEPElementSymb(parameters, AllOverrideFields(overrides));
}

}  // namespace MEPUtils
