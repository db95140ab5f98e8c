#pragma once

#include "Export.hpp"
#include "ModelElements/SubElementRole.hpp"

namespace MEPElem {

/// Appends a new rigid segment to its routing segment's generated rigid segments, passing on the segment's
/// shared-project owner user. An owner that is no routing segment, or a sub-element that is no rigid
/// segment, is reported and linked to nothing.
class MEP_API RigidSegmentSubElemRole : public XQElem::SubElementRole {
public:
    RigidSegmentSubElemRole() = default;
    RigidSegmentSubElemRole(const RigidSegmentSubElemRole&) = default;
    RigidSegmentSubElemRole& operator=(const RigidSegmentSubElemRole&) = default;
    ~RigidSegmentSubElemRole() override;

    /// Takes a rigid segment out of the segment's list and makes it the segment's generator.
    static void ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                       const ODB::Ref<EDB::GeneralElem>& subElement);

private:
    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

/// Makes a new rigid segment its routing segment's generator, as RigidSegmentSubElemRole does for the list.
class MEP_API GeneratorRigidSegmentSubElemRole : public XQElem::SubElementRole {
public:
    GeneratorRigidSegmentSubElemRole() = default;
    GeneratorRigidSegmentSubElemRole(const GeneratorRigidSegmentSubElemRole&) = default;
    GeneratorRigidSegmentSubElemRole& operator=(const GeneratorRigidSegmentSubElemRole&) = default;
    ~GeneratorRigidSegmentSubElemRole() override;

private:
    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

}  // namespace MEPElem
