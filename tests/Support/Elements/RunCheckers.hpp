#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {
class MEPElement;
class RoutingElement;
}  // namespace MEPElem

namespace Testing {

/// The parts of a run in the order in which they follow each other: each part's far port (port 1) faces the
/// next part's port 0.
using PartChain = QZ::Array<ODB::ConstRef<MEPElem::MEPElement>>;

/// Sections on the two sides of a joint match when their shapes agree and their widths and heights agree
/// within 1e-5, exchanged where the two width vectors stand at a right angle. A rectangle turned obliquely
/// against its neighbour is not compared.
testing::AssertionResult SectionsMatch(const ODB::ConstRef<MEPElem::MEPElement>& left,
                                       const ODB::ConstRef<MEPElem::MEPElement>& right);

/// Every joint of the chain meets (within 2e-5, facing) with matching sections.
testing::AssertionResult ChainJoinsUp(const PartChain& parts);

/// The kinds of the parts along the run, in order, as words: "straight bend transition straight".
std::string KindsAlong(const ODB::ConstRef<MEPElem::RoutingElement>& run);

/// The parts along the run join up and their kinds are the expected ones.
testing::AssertionResult RunJoinsUp(const ODB::ConstRef<MEPElem::RoutingElement>& run,
                                    const std::string& expectedKinds);

}  // namespace Testing
