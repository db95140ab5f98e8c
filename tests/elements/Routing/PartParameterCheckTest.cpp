#include <string_view>

#include <gtest/gtest.h>

#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"
#include "DuctBend/DuctBendDefault.hpp"
#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "DuctTransition/DuctTransitionDefault.hpp"
#include "MEPUtils.hpp"
#include "PartRuntime/Parameters.hpp"

namespace {

/// The names that every part needs, and the given ones, less the one left out.
KPS::Parameters PartWith(const QZ::Array<std::string_view>& names, std::string_view leftOut = {}) {
    KPS::Parameters parameters;
    for (const char* name : {"MEP_NumberConnections", "MEP_Position", "MEP_NumConnectionData"}) {
        parameters.AddInteger(name, 0);
    }
    for (const std::string_view name : names) {
        if (name != leftOut) {
            parameters.AddNumber(name, 0.0);
        }
    }
    return parameters;
}

TEST(PartParameterCheckTest, EachKindOfGeneratedPartNeedsItsOwnParameters) {
    const MEPElem::DuctBendDefault bend;
    const MEPElem::DuctTransitionDefault transition;
    const MEPElem::CableCarrierTransitionDefault trayTransition;
    const MEPElem::DuctRigidSegmentDefault straight;
    const QZ::Array<std::string_view> bendNames = {"MEP_BendRadius", "MEP_BendAngle", "MEP_BendStyleID",
                                                   "MEP_BendTypeID"};
    const QZ::Array<std::string_view> transitionNames = {"MEP_StraightLength", "MEP_offset_y",
                                                         "MEP_offset_z"};
    const QZ::Array<std::string_view> trayTransitionNames = {"MEP_StraightLength", "MEP_offset_y",
                                                             "MEP_offset_z", "MEP_TransitionLength"};
    const QZ::Array<std::string_view> straightNames = {"MEP_StraightLength", "qz_symb_display_option_id"};
    struct Case {
        const char* name;
        const MEPElem::MEPElementDefault& settings;
        KPS::Parameters parameters;
        int expected;
    };
    const Case cases[] = {
        {"a bend without throat lengths", bend, PartWith(bendNames), 0},
        {"a bend without its type", bend, PartWith(bendNames, "MEP_BendTypeID"), -7003},
        {"a transition", transition, PartWith(transitionNames), 0},
        {"a transition without its z offset", transition, PartWith(transitionNames, "MEP_offset_z"), -7003},
        {"a tray transition without its length", trayTransition, PartWith(transitionNames), -7003},
        {"a tray transition needs the transition's names too", trayTransition,
         PartWith(trayTransitionNames, "MEP_offset_y"), -7003},
        {"a tray transition", trayTransition, PartWith(trayTransitionNames), 0},
        {"a straight", straight, PartWith(straightNames), 0},
        {"a straight without its display option", straight,
         PartWith(straightNames, "qz_symb_display_option_id"), -7003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MEPUtils::CheckMEPElemKPSParameters(c.settings, c.parameters), c.expected);
    }
}

}  // namespace
