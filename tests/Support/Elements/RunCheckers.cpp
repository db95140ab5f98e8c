/*
 * Checks that the parts along a run come in an expected order and fit together joint by joint.
 * RunJoinsUp compares the kinds as one string, then hands the parts to ChainJoinsUp, which tests
 * each joint's pose with PortsMeet and its section with SectionsMatch. Each check returns at its
 * first mismatch, so a failure message describes one joint.
 */
#include "Support/Elements/RunCheckers.hpp"

#include <cmath>

#include "Bend/Bend.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Tools/RunTools.hpp"
#include "Transition/Transition.hpp"

namespace Testing {

namespace {

constexpr double SectionTolerance = 1e-5;

bool Near(double a, double b) {
    return std::abs(a - b) <= SectionTolerance;
}

}  // namespace

// The order of the arguments matters: the joint is between port 1 of the left part and port 0 of
// the right one.
testing::AssertionResult SectionsMatch(const ODB::ConstRef<MEPElem::MEPElement>& left,
                                       const ODB::ConstRef<MEPElem::MEPElement>& right) {
    const auto far = MEPElem::MEPElement::GetPort(left, 1);
    const auto near = MEPElem::MEPElement::GetPort(right, 0);
    if (far.IsNull() || near.IsNull()) {
        return testing::AssertionFailure() << "a part lacks the port of the joint";
    }
    if (far->GetShape() != near->GetShape()) {
        return testing::AssertionFailure() << "the shapes differ: " << far->GetShapeString().ToUtf8()
                                           << " and " << near->GetShapeString().ToUtf8();
    }
    // The dot product is the cosine only because width vectors are unit vectors. The absolute
    // value lets opposite vectors count as parallel, since a half turn leaves a rectangle's
    // outline unchanged.
    const double cosine = std::abs(Geometry::Dot(far->GetWidthVector(), near->GetWidthVector()));
    const bool parallel = Near(cosine, 1.0);
    const bool square = Near(cosine, 0.0);
    // At any other angle neither pairing of width with height applies, so agreeing shapes are
    // enough here.
    if (!parallel && !square) {
        return testing::AssertionSuccess();
    }
    // At a right angle the near sides swap: 400 x 200 meets 200 x 400, because the near height 400
    // is compared with the far width.
    const double width = parallel ? near->GetWidth() : near->GetHeight();
    const double height = parallel ? near->GetHeight() : near->GetWidth();
    if (!Near(far->GetWidth(), width) || !Near(far->GetHeight(), height)) {
        return testing::AssertionFailure()
               << "the sections differ: " << far->GetWidth() << " x " << far->GetHeight() << " meets "
               << near->GetWidth() << " x " << near->GetHeight();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ChainJoinsUp(const PartChain& parts) {
    // Starting at 1 pairs each part with its predecessor, so an empty chain or a single part has
    // no joint and passes.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto far = MEPElem::MEPElement::GetPort(parts[i - 1], 1);
        const auto near = MEPElem::MEPElement::GetPort(parts[i], 0);
        if (far.IsNull() || near.IsNull()) {
            return testing::AssertionFailure()
                   << "part " << i - 1 << " or " << i << " lacks the joint's port";
        }
        if (auto meet = PortsMeet(PoseOf(far), PoseOf(near)); !meet) {
            return testing::AssertionFailure() << "parts " << i - 1 << " and " << i << ": " << meet.message();
        }
        if (auto match = SectionsMatch(parts[i - 1], parts[i]); !match) {
            return testing::AssertionFailure()
                   << "parts " << i - 1 << " and " << i << ": " << match.message();
        }
    }
    return testing::AssertionSuccess();
}

std::string KindsAlong(const ODB::ConstRef<MEPElem::RoutingElement>& run) {
    std::string kinds;
    for (const auto& part : Workbench::PartsAlong(run)) {
        // A part that no cast recognises still adds a word, so it shows up in the comparison
        // instead of vanishing.
        const char* kind = "other";
        if (!MEPElem::AsBendRef(part).IsNull()) {
            kind = "bend";
        } else if (!MEPElem::AsTransitionRef(part).IsNull()) {
            kind = "transition";
        } else if (!MEPElem::AsRigidSegmentRef(part).IsNull()) {
            kind = "straight";
        }
        kinds += (kinds.empty() ? "" : " ") + std::string(kind);
    }
    return kinds;
}

testing::AssertionResult RunJoinsUp(const ODB::ConstRef<MEPElem::RoutingElement>& run,
                                    const std::string& expectedKinds) {
    // The null check must come first, since KindsAlong and PartsAlong are both given the run
    // afterwards.
    if (run.IsNull()) {
        return testing::AssertionFailure() << "there is no run";
    }
    if (const std::string kinds = KindsAlong(run); kinds != expectedKinds) {
        return testing::AssertionFailure()
               << "the parts are \"" << kinds << "\", expected \"" << expectedKinds << "\"";
    }
    return ChainJoinsUp(Workbench::PartsAlong(run));
}

}  // namespace Testing
